// Tests of the reader of the suggested names, comuni-nomi.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "capitals.hpp"
#include "companion_files.hpp"
#include "place_names.hpp"
#include "test_files.hpp"

namespace {

using namespace std::string_literals;
using Names = std::vector<std::string>;

// A line that holds an unfit name is dropped whole, and the reading goes on with the next line.
TEST(place_names_test, reads_each_line_up_to_its_tab)
{
    // The letter that Windows-1252 lacks becomes \x7F when the text is converted, and the line
    // then falls to the same rule as the DEL case. A name one byte over data_name_max is left out,
    // not shortened, and "Roma" after it is still read. Ctrl-Z differs from the other control
    // bytes: it ends the data, so "Milano" after it is lost.
    const struct { const char *why; std::string data; Names names; } cases[] = {
        {"CR LF", "Castro (BG)\tC337\r\nCastro (LE)\tM261\r\n", {"Castro (BG)", "Castro (LE)"}},
        {"LF, no code", "Forl\xEC\nRoma\n", {"Forl\xEC", "Roma"}},
        {"blank lines", "\r\nRoma\tH501\r\n\r\n\nMilano\tF205\r\n", {"Roma", "Milano"}},
        {"a name after Ctrl-Z", "Roma\tH501\r\n\x1AMilano\tF205\r\n", {"Roma"}},
        {"a last line cut short", "Roma\tH501\r\nMila", {"Roma"}},
        {"an empty name", "\tH501\r\nRoma\tH501\r\n", {"Roma"}},
        {"a NUL", "Ro\0ma\tH501\r\nMilano\tF205\r\n"s, {"Milano"}},
        {"a control byte", "Ro\x01ma\tH501\r\nMilano\tF205\r\n", {"Milano"}},
        {"a lone CR", "Ro\rma\tH501\r\nMilano\tF205\r\n", {"Milano"}},
        {"DEL", "Ro\x7Fma\tH501\r\nMilano\tF205\r\n", {"Milano"}},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" "Forl\xC3\xAC\tD704\r\nRoma\tH501\r\n", {"Forl\xEC", "Roma"}},
        {"UTF-8 without it", "Roma\tH501\nCant\xC3\xB9\tB639\n", {"Roma", "Cant\xF9"}},
        {"a character that Windows-1252 has not", "\xC5\x81" "odz\tZ999\nRoma\n", {"Roma"}},
        {"the longest name and one more",
         std::string(data_name_max, 'A') + "\r\n" + std::string(data_name_max + 1, 'B') + "\r\nRoma\r\n",
         {std::string(data_name_max, 'A'), "Roma"}},
        {"nothing", "", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.names, place_names_of(c.data.data(), c.data.size())) << c.why;
}

// Loading reports how the file was found and how many names it gave; the names themselves are
// fetched afterwards with take_place_names.
TEST(place_names_test, reads_the_file_as_its_bytes_and_a_missing_one_as_none)
{
    ScratchFolder folder;
    EXPECT_EQ((CompanionLoad{FileRead::missing, 0}),
              load_companion_file(Companion::place_names, (folder.path / "absent.txt").string().c_str()));
    EXPECT_TRUE(take_place_names().empty());
    const std::string data = "Castro (BG)\tC337\r\nCastro (LE)\tM261\r\n";
    EXPECT_EQ((CompanionLoad{FileRead::read, 2}),
              load_companion_file(Companion::place_names, folder.write("comuni-nomi.txt", data).c_str()));
    // The names expected come from the reader in memory, so both ways of reading must give the
    // same result for the same bytes.
    EXPECT_EQ(place_names_of(data.data(), data.size()), take_place_names());
}

// A names file at its bound is read whole; one byte more and it is not read
// at all, in memory as from a file, where it is refused.
TEST(place_names_test, reads_nothing_of_a_file_over_its_bound)
{
    const std::string last = "Roma\tH501\n";
    // Blank lines give no names, so they fill the data up to the bound without changing the
    // result. The one name stands last, so it is found only if the reading reaches the final byte.
    std::string data(place_names_file_max - last.size(), '\n');
    data += last;  // ends at the bound
    EXPECT_EQ(Names{"Roma"}, place_names_of(data.data(), data.size()));
    ScratchFolder folder;
    EXPECT_EQ((CompanionLoad{FileRead::read, 1}),
              load_companion_file(Companion::place_names, folder.write("comuni-nomi.txt", data).c_str()));
    EXPECT_EQ(Names{"Roma"}, take_place_names());

    // One more blank line would change no name, so an empty result can come only from the bound.
    data += "\n";
    EXPECT_EQ(Names{}, place_names_of(data.data(), data.size()));
    EXPECT_EQ((CompanionLoad{FileRead::too_large, 0}),
              load_companion_file(Companion::place_names, folder.write("comuni-nomi.txt", data).c_str()));
    // After a refused load there are no names to take, not even the "Roma" of the load before.
    EXPECT_EQ(Names{}, take_place_names());
}

// Each byte is replaced by one byte, so the length stays the same and starts of equal length can
// be compared after it.
std::string capitals(std::string text)
{
    for (char &byte : text)
        byte = capital_of(byte);
    return text;
}

// Suggested names in Windows-1252, with accents, apostrophes and homonyms.
const Names suggested = {
    "Roma", "Rocca di Papa", "Forl\xEC", "Forlimpopoli", "Citt\xE0 di Castello", "Cittadella", "Castro (LE)",
    "Castro (BG)", "Sant'Elia", "Sant\x92" "Antioco", "\x8Akofja Loka", "Sempione", "\xC6r\xF8sk\xF8" "bing",
    "Aeroporto", "Villn\xF6\xDF", "Zurigo",
};

// The search gives positions from `first` up to but not including `last`. `names` must already be
// in the order of sort_place_names, since one such range can hold only neighbours.
Names starting(const Names &names, const std::string &typed)
{
    const auto [first, last] = place_names_starting(names, typed);
    EXPECT_LE(first, last);
    return Names(names.begin() + static_cast<std::ptrdiff_t>(first), names.begin() + static_cast<std::ptrdiff_t>(last));
}

TEST(place_names_test, narrows_to_the_names_that_start_with_the_typed_text)
{
    Names names = suggested;
    sort_place_names(names);
    // The sort may reorder the names but must not drop any.
    EXPECT_EQ(suggested.size(), names.size());
    // The order of the expected names counts too: "Castro (BG)" comes before "Castro (LE)", though
    // `suggested` has them the other way round. Accents are ignored on either side: "sk" finds a
    // name that begins with \x8A, and \x9A typed finds "Sempione". A text longer than the name it
    // begins with, as "Zurigo e oltre", finds nothing.
    const struct { const char *typed; Names expected; } cases[] = {
        {"ro", {"Rocca di Papa", "Roma"}},
        {"ROMA", {"Roma"}},
        {"forli", {"Forl\xEC", "Forlimpopoli"}},                // an accent typed without it
        {"FORL\xCC", {"Forl\xEC", "Forlimpopoli"}},             // and a capital accented letter
        {"citta", {"Citt\xE0 di Castello", "Cittadella"}},
        {"castro (", {"Castro (BG)", "Castro (LE)"}},
        {"castro\xA0(", {"Castro (BG)", "Castro (LE)"}},          // a no-break space is a space
        {"citt\xE0 di\xA0" "c", {"Citt\xE0 di Castello"}},
        {"Sant'", {"Sant'Elia"}},                                 // the two apostrophes differ
        {"Sant\x92", {"Sant\x92" "Antioco"}},
        {"sk", {"\x8Akofja Loka"}},                              // and a letter with a caron
        {"\x9A" "e", {"Sempione"}},
        {"\xE6", {"\xC6r\xF8sk\xF8" "bing"}},                      // a ligature is no A
        {"villn\xD6", {"Villn\xF6\xDF"}},
        {"x", {}},
        {"Zurigo e oltre", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.expected, starting(names, c.typed)) << c.typed;
    // An empty text is the start of every name, so the range covers the whole list.
    EXPECT_EQ(names, starting(names, ""));
    EXPECT_EQ(Names{}, starting(Names{}, "Roma"));
}

// Whatever the case of each letter typed, every name that starts with it is
// among those given, for every start of every name.
TEST(place_names_test, narrowing_keeps_every_name_a_case_blind_comparison_finds)
{
    Names names = suggested;
    sort_place_names(names);
    // Each start is typed twice, as the name has it and in capitals, from one byte up to the whole
    // name.
    for (const std::string &name : names)
        for (size_t length = 1; length <= name.size(); ++length)
            for (const std::string &typed : {name.substr(0, length), capitals(name.substr(0, length))}) {
                // The range may hold more than the comparison below finds, as accents are ignored:
                // "Forl\xEC" also gives "Forlimpopoli". Only a name left out is a failure, so
                // membership is checked and not equality.
                const Names found = starting(names, typed);
                EXPECT_NE(found.end(), std::find(found.begin(), found.end(), name)) << typed;
                for (const std::string &other : names) {
                    if (other.size() >= length && capitals(other.substr(0, length)) == capitals(typed)) {
                        EXPECT_NE(found.end(), std::find(found.begin(), found.end(), other)) << typed << " " << other;
                    }
                }
            }
}

// However many names start with a typed text, at most a bounded number are
// offered, the first in order; fewer are offered whole.
TEST(place_names_test, offers_a_bounded_number_of_names)
{
    Names names;
    // Counting from 100000 gives each number six digits, so the order of the texts is that of the
    // numbers, and the name made from `i` stands at position `i` after sorting.
    for (size_t i = 0; i < 3 * place_suggestions_max; ++i)
        names.push_back("A" + std::to_string(100000 + i));
    names.push_back("Roma");
    sort_place_names(names);
    // "a102" covers 102000 to 102999, hence position 2000 and 1000 names; "a10204" covers 102040
    // to 102049, hence 2040 and 10. "Roma" follows all the names in "A", at 3 *
    // place_suggestions_max. A text that sorts after every name gives an empty range at the end of
    // the list. These rows need place_suggestions_max to be at least 1000, or the thousands would
    // be cut.
    const struct { const char *typed; size_t first, count; } cases[] = {
        {"", 0, place_suggestions_max},
        {"a", 0, place_suggestions_max},
        {"a100", 0, 1000},
        {"a102", 2000, 1000},
        {"a10204", 2040, 10},
        {"r", 3 * place_suggestions_max, 1},
        {"x", 3 * place_suggestions_max + 1, 0},
    };
    for (const auto &c : cases) {
        const auto [first, last] = place_names_offered(names, c.typed);
        EXPECT_EQ(c.first, first) << c.typed;
        EXPECT_EQ(c.count, last - first) << c.typed;
    }
}

} // namespace
