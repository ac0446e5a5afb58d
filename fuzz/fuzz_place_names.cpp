// Fuzz target: the input is read as the content of comuni-nomi.txt; every
// name read must be one the reader keeps, and the names sorted for the
// suggestions are narrowed to starts taken from the input: what is given is
// exactly the names with the typed start's letters, and every name that a
// case-blind comparison finds is among them; the names offered are the
// first of them, no more than the bound.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "capitals.hpp"
#include "fuzz_input.hpp"
#include "name.hpp"
#include "place_names.hpp"

namespace {

bool starts_case_blind(const std::string &name, const std::string &typed)
{
    if (name.size() < typed.size())
        return false;
    for (size_t i = 0; i < typed.size(); ++i)
        if (capital_of(name[i]) != capital_of(typed[i]))
            return false;
    return true;
}

bool starts_by_letters(const std::string &name, const std::string &typed)
{
    if (name.size() < typed.size())
        return false;
    for (size_t i = 0; i < typed.size(); ++i)
        if (compared_letter(name[i]) != compared_letter(typed[i]))
            return false;
    return true;
}

void check_narrowing(const std::vector<std::string> &names, const std::string &typed)
{
    const auto [first, last] = place_names_starting(names, typed);
    if (first > last || last > names.size())
        std::abort();
    // The names offered are the first of those, as many as the bound lets.
    const auto offered = place_names_offered(names, typed);
    if (offered.first != first || offered.second - offered.first != std::min(last - first, place_suggestions_max))
        std::abort();
    for (size_t i = 0; i < names.size(); ++i) {
        const bool given = i >= first && i < last;
        if (given != starts_by_letters(names[i], typed))
            std::abort();
        if (!given && starts_case_blind(names[i], typed))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    std::vector<std::string> names = place_names_of(bytes, size);
    for (const std::string &name : names) {
        if (name.empty() || name.size() > data_name_max || has_control_byte(name))
            std::abort();
    }
    sort_place_names(names);
    // Starts of the input itself, and of the names read: short and long.
    for (const size_t length : {size_t{0}, size_t{1}, size_t{2}, size_t{5}})
        check_narrowing(names, std::string(bytes, std::min(size, length)));
    for (size_t i = 0; i < names.size() && i < 4; ++i)
        for (const size_t length : {size_t{1}, size_t{3}})
            check_narrowing(names, names[i].substr(0, length));
    return 0;
}
