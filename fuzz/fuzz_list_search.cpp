// Fuzz target: type-ahead in a list. The input's first line gives the
// entries, split at each NUL; the rest is keys, each byte a character with
// the byte after it as the pause before it, in tens of milliseconds. Each
// choice is checked against what the search holds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "list_search.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    const size_t line_end = input.find('\n');
    std::vector<std::string> entries;
    const std::string list = input.substr(0, line_end);
    for (size_t at = 0; at <= list.size() && entries.size() < 64;) {
        const size_t nul = list.find('\0', at);
        const size_t end = nul == std::string::npos ? list.size() : nul;
        entries.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    const std::string keys = line_end == std::string::npos ? "" : input.substr(line_end + 1);
    const int count = static_cast<int>(entries.size());

    ListSearch search;
    int current = -1;
    for (size_t i = 0; i + 1 < keys.size(); i += 2) {
        const unsigned pause = static_cast<unsigned char>(keys[i + 1]) * 10u;
        const int chosen = list_search_choice(entries, search, keys[i], pause, current);
        if (search.typed.empty() || search.typed.size() > list_search_typed_max ||
            (search.typed.back() != list_search_fold(keys[i]) && search.typed.size() < list_search_typed_max))
            std::abort();
        if (chosen == current)
            continue;
        if (chosen < 0 || chosen >= count)
            std::abort();
        // A new choice begins with the whole search, and is the first that
        // does; or, for a repeated character, with that character.
        const std::string &entry = entries[static_cast<size_t>(chosen)];
        if (list_entry_begins_with(entry, search.typed)) {
            for (int earlier = 0; earlier < chosen; ++earlier)
                if (list_entry_begins_with(entries[static_cast<size_t>(earlier)], search.typed))
                    std::abort();
        } else if (!search.repeated || !list_entry_begins_with(entry, search.typed.substr(0, 1))) {
            std::abort();
        }
        current = chosen;
    }
    return 0;
}
