// Type-ahead in a list: the rule of which entry typed characters choose.
#include "list_search.hpp"

#include "name.hpp"

char list_search_fold(char byte)
{
    const char letter = canonical_letter(byte);
    return letter != 0 ? letter : byte;
}

bool list_entry_begins_with(const std::string &entry, const std::string &typed)
{
    // Keeps entry[i] below within the entry, since the loop runs over the length of `typed`.
    if (entry.size() < typed.size())
        return false;
    for (size_t i = 0; i < typed.size(); ++i)
        if (list_search_fold(entry[i]) != typed[i])
            return false;
    return true;
}

int list_search_choice(std::span<const std::string> entries, ListSearch &search, char key, unsigned pause_ms,
                       int current)
{
    const char folded = list_search_fold(key);
    if (pause_ms > list_search_pause_ms)
        search.typed.clear();
    // Must come before the append: an empty search counts as repeated, and front() is read only
    // when there is one. "MM" stays repeated; "MA" ends it until the search is cleared.
    search.repeated = search.typed.empty() || (search.repeated && search.typed.front() == folded);
    if (search.typed.size() < list_search_typed_max)
        search.typed += folded;

    const int count = static_cast<int>(entries.size());
    // Searches from the top whatever `current` is, so "1" then "2" moves from entry "1" to "12".
    for (int i = 0; i < count; ++i)
        if (list_entry_begins_with(entries[static_cast<size_t>(i)], search.typed))
            return i;
    if (!search.repeated || count == 0)
        return current;
    const std::string first(1, folded);
    // From -1 the first step lands on entry 0.
    const int from = current >= 0 && current < count ? current : -1;
    // With 5 entries and `from` 3 this tries 4, 0, 1, 2 and lastly 3 itself.
    for (int step = 1; step <= count; ++step) {
        const int i = (from + step) % count;
        if (list_entry_begins_with(entries[static_cast<size_t>(i)], first))
            return i;
    }
    return current;
}
