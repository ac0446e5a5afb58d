// The names that the place field suggests: the reader of comuni-nomi.txt.
#include "place_names.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "file_bytes.hpp"
#include "name.hpp"

namespace {

// The names of a companion file's text.
std::vector<std::string> names_of(std::string_view text)
{
    std::vector<std::string> names;
    DataLines lines{text};
    while (const std::optional<std::string_view> line = lines.next()) {
        const std::string_view name = line->substr(0, line->find('\t'));
        if (!name.empty() && name.size() <= data_name_max && !holds_control_byte(name))
            names.emplace_back(name);
    }
    return names;
}

} // namespace

std::vector<std::string> place_names_of(const char *bytes, size_t size)
{
    return names_of(companion_text(bytes, size, place_names_file_max));
}

namespace {

// The letter of each byte, made once from the names' own fold
// (compared_letter), for the comparisons of the sort and the narrowing.
constexpr std::array<unsigned char, 256> make_letters()
{
    std::array<unsigned char, 256> letters{};
    for (int byte = 0; byte < 256; ++byte)
        letters[static_cast<size_t>(byte)] = static_cast<unsigned char>(compared_letter(static_cast<char>(byte)));
    return letters;
}

constexpr std::array<unsigned char, 256> letters = make_letters();

// Compares the letters of `a` and `b`, at most `length` of each: negative,
// zero or positive as a comes before, with or after b.
int compare_letters(std::string_view a, std::string_view b, size_t length)
{
    const size_t common = std::min({a.size(), b.size(), length});
    for (size_t i = 0; i < common; ++i) {
        const unsigned char x = letters[static_cast<unsigned char>(a[i])], y = letters[static_cast<unsigned char>(b[i])];
        if (x != y)
            return x < y ? -1 : 1;
    }
    const size_t a_length = std::min(a.size(), length), b_length = std::min(b.size(), length);
    return a_length == b_length ? 0 : a_length < b_length ? -1 : 1;
}

} // namespace

void sort_place_names(std::vector<std::string> &names)
{
    const auto before = [](const std::string &a, const std::string &b) {
        const int order = compare_letters(a, b, std::string::npos);
        return order != 0 ? order < 0 : a < b;
    };
    // The shipped file holds its names in this order already: one pass
    // over them finds that, where the sort would compare each many times.
    if (!std::is_sorted(names.begin(), names.end(), before))
        std::sort(names.begin(), names.end(), before);
}

std::pair<size_t, size_t> place_names_starting(const std::vector<std::string> &names, std::string_view typed)
{
    const size_t length = typed.size();
    const auto first = std::lower_bound(names.begin(), names.end(), typed, [length](const std::string &name, std::string_view start) {
        return compare_letters(name, start, length) < 0;
    });
    const auto last = std::upper_bound(first, names.end(), typed, [length](std::string_view start, const std::string &name) {
        return compare_letters(start, name, length) < 0;
    });
    return {static_cast<size_t>(first - names.begin()), static_cast<size_t>(last - names.begin())};
}

std::pair<size_t, size_t> place_names_offered(const std::vector<std::string> &names, std::string_view typed)
{
    const auto [first, last] = place_names_starting(names, typed);
    return {first, std::min(last, first + place_suggestions_max)};
}
