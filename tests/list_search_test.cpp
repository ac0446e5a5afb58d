// Type-ahead in a list: the entries that typed characters choose in lists
// like the form's day and month lists, with the pauses between them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_search.hpp"

namespace {

// A list as the form fills its day list: "1" to "31".
std::vector<std::string> day_entries()
{
    std::vector<std::string> days;
    for (int day = 1; day <= 31; ++day)
        days.push_back(std::to_string(day));
    return days;
}

const std::vector<std::string> days = day_entries();
const std::vector<std::string> months = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                         "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

// A pause between two keys that keeps them one search, and one that ends it.
constexpr unsigned quick_ms = 150;
constexpr unsigned long_pause_ms = 1500;

// Types `keys` one by one into `entries`, starting from the entry `start`
// ("" for none), each key quick_ms after the one before, or long_pause_ms
// after it where `keys` holds a '~'. Returns the entry chosen ("" for none).
std::string type_keys(const std::vector<std::string> &entries, const std::string &start, const std::string &keys)
{
    int current = -1;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == start)
            current = static_cast<int>(i);
    ListSearch search;
    unsigned pause = long_pause_ms;
    for (char key : keys) {
        if (key == '~') {
            pause = long_pause_ms;
            continue;
        }
        current = list_search_choice(entries, search, key, pause, current);
        pause = quick_ms;
    }
    return current < 0 ? "" : entries[static_cast<size_t>(current)];
}

struct SearchCase {
    const std::vector<std::string> &entries;
    const char *start;     // the entry chosen before the first key, or ""
    std::string keys;      // the keys typed; '~' a long pause
    const char *expected;  // the entry chosen after the last key, or ""
};

const SearchCase search_cases[] = {
    // The characters of one search add up.
    {days, "", "23", "23"},
    {days, "", "9", "9"},
    {days, "", "31", "31"},
    {days, "15", "2", "2"},
    {months, "", "mag", "Maggio"},
    {months, "", "mar", "Marzo"},
    {months, "", "lu", "Luglio"},
    {months, "", "ago", "Agosto"},
    {months, "", "o", "Ottobre"},
    {months, "", "gi", "Giugno"},
    {months, "Dicembre", "set", "Settembre"},
    // Case and accents are ignored.
    {months, "", "MAG", "Maggio"},
    {months, "", "Ago", "Agosto"},
    {months, "", "m\xE0g", "Maggio"},
    {months, "", "\xC9", ""},
    {months, "", "f\xC8", "Febbraio"},
    // A pause longer than the search time starts a new search.
    {days, "", "1~7", "7"},
    {days, "", "2~3", "3"},
    {months, "", "ma~g", "Gennaio"},
    {days, "", "1~1", "1"},
    // A character typed again and again steps through the entries that
    // begin with it, from the one chosen, round to the top; an entry that
    // begins with the repeats wins.
    {months, "", "mm", "Maggio"},
    {months, "", "mmm", "Marzo"},
    {months, "", "gg", "Giugno"},
    {days, "", "33", "30"},
    {days, "", "333", "31"},
    {days, "", "3333", "3"},
    {days, "", "11", "11"},
    {days, "", "111", "12"},
    {days, "", "22", "22"},
    {days, "", "222", "23"},
    {days, "31", "~3", "3"},
    {months, "Marzo", "~m", "Marzo"},
    // A held key: far more repeats than a search keeps, still stepping.
    {days, "", std::string(100, '3'), "3"},
    {days, "", std::string(101, '3'), "30"},
    {days, "", std::string(70, '1'), "13"},
    // A key that no entry fits leaves the choice as it was.
    {days, "", "x", ""},
    {days, "14", "x", "14"},
    {days, "", "4x", "4"},
    {days, "", "40", "4"},
    {days, "", "32", "3"},
    {days, "", "2x3", "2"},
    {months, "Aprile", "z", "Aprile"},
    {months, "", "mx", "Marzo"},
    {months, "", " ", ""},
    // Repeats of a character that no entry begins with choose nothing.
    {days, "8", "xx", "8"},
    // After a character that no entry fits, a pause lets a new search in.
    {days, "", "4x~7", "7"},
};

TEST(list_search_test, typed_characters_choose_entries)
{
    for (const SearchCase &c : search_cases)
        EXPECT_EQ(c.expected, type_keys(c.entries, c.start, c.keys)) << c.keys << " from \"" << c.start << '"';
}

// One second keeps a search; the next millisecond starts a new one.
TEST(list_search_test, search_time_is_one_second)
{
    const struct { unsigned pause_ms; const char *expected; } cases[] = {
        {0, "15"},
        {list_search_pause_ms, "15"},
        {list_search_pause_ms + 1, "5"},
    };
    for (const auto &c : cases) {
        ListSearch search;
        int current = list_search_choice(days, search, '1', long_pause_ms, -1);
        current = list_search_choice(days, search, '5', c.pause_ms, current);
        ASSERT_GE(current, 0) << c.pause_ms;
        EXPECT_EQ(c.expected, days[static_cast<size_t>(current)]) << c.pause_ms;
    }
}

// An empty list, or a choice outside the list, is left as it is when no
// entry fits, and a repeat starts from the top.
TEST(list_search_test, empty_list_and_choices_outside_the_list)
{
    ListSearch search;
    EXPECT_EQ(-1, list_search_choice({}, search, '1', long_pause_ms, -1));
    EXPECT_EQ(5, list_search_choice({}, search, '1', quick_ms, 5));
    ListSearch again;
    EXPECT_EQ(40, list_search_choice(days, again, 'x', long_pause_ms, 40));
    EXPECT_EQ(2, list_search_choice(days, again, '3', long_pause_ms, 40));
    EXPECT_EQ(2, list_search_choice(days, again, '3', quick_ms, 40));
}

} // namespace
