// Tests of the code register: reading comuni-codici.txt, damaged lines
// included, and the place that a code named on a day.
#include <gtest/gtest.h>

#include <string>

#include "code_places.hpp"
#include "companion_files.hpp"
#include "test_files.hpp"

namespace {

using namespace std::string_literals;

// Each test loads a small register, from a string in memory or from a scratch file, and then asks
// which place a code named on a given day. The register is shared by the whole process and
// outlives a test object, so what one test loads would still answer in the next unless it is
// freed. The tests go through one helper that turns a lookup into short text, which lets a table
// row hold its expected answer as a plain literal. The cases cover the edges of day spans, the
// link from an old state code to the present one, refused lines, and files that are missing or
// empty.
class code_places_test : public ::testing::Test {
protected:
    // This runs even when a failed ASSERT leaves a test early, so the next test still starts with
    // an empty register.
    void TearDown() override { free_code_places(); }

    // The place that the code named on the day, as "Name PR", or "none".
    static std::string place_on(char letter, int number, int yyyymmdd)
    {
        // A null result means that no span of the code holds the day; it must be tested before the
        // name and province are read.
        const CodePlace *place = find_code_place(CadastralCode{letter, number}, yyyymmdd);
        return place == nullptr ? "none" : place->name + " " + place->province;
    }
};

TEST_F(code_places_test, gives_the_place_of_the_day_on_both_sides_of_each_change)
{
    // Out of order: the reader sorts by code and first day.
    const std::string data =
        "A021\tAcereto/Ahornach\tBZ\t1927-01-12\t1929-02-08\r\n"
        "A001\tAbano Terme\tPD\t1924-11-14\t9999-12-31\r\n"
        "A021\tAcereto/Ahornach\tTN\t1920-10-16\t1927-01-11\r\n"
        "A001\tAbano\tPD\t1866-11-19\t1924-11-13\r\n"
        "Z105\tCecoslovacchia\tEE\t1861-01-01\t1992-12-31\r\n";
    // The count is of lines kept. It is an ASSERT because the rows below mean nothing if a line
    // was lost.
    ASSERT_EQ(5, load_code_place_data(data.data(), data.size()));
    // Both ends of a span belong to it: A021 is in TN on 19270111 and in BZ on 19270112, and
    // 19290209, one day after its last span, gives none. The final rows ask for codes outside A to
    // Z or 0 to 999, which must find nothing.
    const struct { char letter; int number, day; const char *place; } cases[] = {
        {'A', 1, 18661118, "none"},
        {'A', 1, 18661119, "Abano PD"},
        {'A', 1, 19241113, "Abano PD"},
        {'A', 1, 19241114, "Abano Terme PD"},
        {'A', 1, 99991231, "Abano Terme PD"},
        {'A', 21, 19270111, "Acereto/Ahornach TN"},
        {'A', 21, 19270112, "Acereto/Ahornach BZ"},
        {'A', 21, 19290209, "none"},
        {'Z', 105, 19921231, "Cecoslovacchia EE"},
        {'Z', 105, 19930101, "none"},
        {'A', 2, 19800101, "none"},
        {'a', 1, 19800101, "none"},
        {'A', -1, 19800101, "none"},
        {'A', 1000, 19800101, "none"},
        {'\0', 0, 19800101, "none"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.place, place_on(c.letter, c.number, c.day)) << c.letter << c.number << " " << c.day;
    // The data lists the 1924 span of A001 before the 1866 one, so finding 18661119 first shows
    // that the spans were sorted.
    const auto spans = code_place_spans(CadastralCode{'A', 1});
    ASSERT_EQ(2u, spans.size());
    EXPECT_EQ(18661119, spans[0].first_day);
    EXPECT_EQ(19241114, spans[1].first_day);
    // The province EE marks a foreign state, as for Z105; Abano, in PD, is not one.
    EXPECT_TRUE(is_foreign_state(code_place_spans(CadastralCode{'Z', 105})[0]));
    EXPECT_FALSE(is_foreign_state(spans[0]));
}

// A foreign state's earlier code carries the state's present code; other
// lines carry none.
TEST_F(code_places_test, reads_the_present_code_of_an_earlier_state_code)
{
    const std::string data = "Z136\tGeorgia\tEE\t1861-01-01\t9999-12-31\tZ254\r\n"
                             "Z254\tGeorgia\tEE\t1861-01-01\t9999-12-31\r\n";
    ASSERT_EQ(2, load_code_place_data(data.data(), data.size()));
    // The two lines share name, province and days, so only the sixth field can tell the earlier
    // code from the present one.
    const CodePlace *earlier = find_code_place(CadastralCode{'Z', 136}, 19100101);
    ASSERT_NE(nullptr, earlier);
    EXPECT_TRUE(is_earlier_state_code(*earlier));
    // The inner parentheses are needed: the preprocessor would otherwise split the macro's
    // argument at the comma inside the braces.
    EXPECT_TRUE(earlier->present == (CadastralCode{'Z', 254}));
    const CodePlace *present = find_code_place(CadastralCode{'Z', 254}, 19100101);
    ASSERT_NE(nullptr, present);
    EXPECT_FALSE(is_earlier_state_code(*present));
}

TEST_F(code_places_test, drops_damaged_lines_and_reads_on)
{
    // Each row spoils a line for H501 in the way its label says. The s suffix on the NUL row keeps
    // the whole literal, which would otherwise end at the NUL. The year 1900 has no 29 February,
    // as it divides by 100 but not by 400. A sixth field is refused unless the line is a state's
    // and the field holds another state's code.
    const struct { const char *why; std::string line; } damaged[] = {
        {"no code", "\tRoma\tRM\t1884-09-11\t9999-12-31\r\n"},
        {"a lower-case letter", "h501\tRoma\tRM\t1884-09-11\t9999-12-31\r\n"},
        {"two digits", "H50\tRoma\tRM\t1884-09-11\t9999-12-31\r\n"},
        {"four digits", "H5011\tRoma\tRM\t1884-09-11\t9999-12-31\r\n"},
        {"no name", "H501\t\tRM\t1884-09-11\t9999-12-31\r\n"},
        {"a NUL in the name", "H501\tRo\0ma\tRM\t1884-09-11\t9999-12-31\r\n"s},
        {"a name too long", "H501\t" + std::string(data_name_max + 1, 'R') + "\tRM\t1884-09-11\t9999-12-31\r\n"},
        {"one province letter", "H501\tRoma\tR\t1884-09-11\t9999-12-31\r\n"},
        {"a lower-case province", "H501\tRoma\trm\t1884-09-11\t9999-12-31\r\n"},
        {"a month 13", "H501\tRoma\tRM\t1884-13-11\t9999-12-31\r\n"},
        {"a day 32", "H501\tRoma\tRM\t1884-09-11\t9999-12-32\r\n"},
        {"30 February", "H501\tRoma\tRM\t1884-02-30\t9999-12-31\r\n"},
        {"29 February 1900", "H501\tRoma\tRM\t1900-02-29\t9999-12-31\r\n"},
        {"a CR in the name", "H501\tRo\rma\tRM\t1884-09-11\t9999-12-31\r\n"},
        {"a control byte in the name", "H501\tRo\x1Bma\tRM\t1884-09-11\t9999-12-31\r\n"},
        {"the year 0", "H501\tRoma\tRM\t0000-09-11\t9999-12-31\r\n"},
        {"a short day", "H501\tRoma\tRM\t1884-9-11\t9999-12-31\r\n"},
        {"the last day first", "H501\tRoma\tRM\t9999-12-31\t1884-09-11\r\n"},
        {"a field too many", "H501\tRoma\tRM\t1884-09-11\t9999-12-31\tX\r\n"},
        {"a field too few", "H501\tRoma\tRM\t1884-09-11\r\n"},
        {"a space after the day", "H501\tRoma\tRM\t1884-09-11\t9999-12-31 \r\n"},
        {"a municipality's present code", "H501\tRoma\tRM\t1884-09-11\t9999-12-31\tH502\r\n"},
        {"a state's present code a municipality's", "H501\tGeorgia\tEE\t1861-01-01\t9999-12-31\tH502\r\n"},
        {"a state's present code its own", "H501\tGeorgia\tEE\t1861-01-01\t9999-12-31\tH501\r\n"},
        {"an empty present code", "H501\tGeorgia\tEE\t1861-01-01\t9999-12-31\t\r\n"},
        {"a present code of two digits", "H501\tGeorgia\tEE\t1861-01-01\t9999-12-31\tZ25\r\n"},
        {"a field after the present code", "H501\tGeorgia\tEE\t1861-01-01\t9999-12-31\tZ254\tZ255\r\n"},
    };
    const std::string good = "F205\tMilano\tMI\t1861-03-17\t9999-12-31\r\n";
    // The good line comes after the damaged one, so a count of 1 shows both that the bad line was
    // dropped and that reading resumed at the next line.
    for (const auto &c : damaged) {
        const std::string data = c.line + good;
        EXPECT_EQ(1, load_code_place_data(data.data(), data.size())) << c.why;
        EXPECT_EQ("none", place_on('H', 501, 19800101)) << c.why;
        EXPECT_EQ("Milano MI", place_on('F', 205, 19800101)) << c.why;
        // TearDown runs once, after all rows, so the register is emptied here too; otherwise
        // Milano from an earlier row could satisfy the check of a later one.
        free_code_places();
    }
    // The longest name is read, LF alone ends a line, a last line without
    // its end and all after a Ctrl-Z are left out.
    const std::string data = "H501\t" + std::string(data_name_max, 'R') + "\tRM\t1884-09-11\t9999-12-31\n" +
                             good + "\x1A" "A001\tAbano\tPD\t1866-11-19\t1924-11-13\r\n" + "L219\tTorino\tTO\t1889-08-12\t9999-12-31";
    // The two lines kept are H501 and F205. In the data, the literal is split after \x1A because
    // the A of A001 is a hex digit and would be read as part of the escape.
    EXPECT_EQ(2, load_code_place_data(data.data(), data.size()));
    // The length limit is inclusive: a name of data_name_max bytes is kept, while one byte more
    // was refused above.
    EXPECT_EQ(std::string(data_name_max, 'R') + " RM", place_on('H', 501, 19800101));
    // This day lies inside the span written for A001, so none can only mean that the line was not
    // read.
    EXPECT_EQ("none", place_on('A', 1, 19000101));
}

TEST_F(code_places_test, reads_the_file_and_a_missing_one_changes_nothing)
{
    ScratchFolder folder;
    const CompanionLoad missing{FileRead::missing, 0};
    // The temporary string lives until the end of the full expression, so the pointer from c_str()
    // stays valid during the call.
    EXPECT_EQ(missing, load_companion_file(Companion::code_places, (folder.path / "absent.txt").string().c_str()));
    EXPECT_FALSE(code_places_loaded());
    EXPECT_TRUE(code_place_spans(CadastralCode{'H', 501}).empty());
    const std::string path = folder.write("comuni-codici.txt", "H501\tRoma\tRM\t1884-09-11\t9999-12-31\r\n");
    EXPECT_EQ((CompanionLoad{FileRead::read, 1}), load_companion_file(Companion::code_places, path.c_str()));
    EXPECT_TRUE(code_places_loaded());
    EXPECT_EQ("Roma RM", place_on('H', 501, 19800101));
    // A failed load must leave the register already in memory as it was, so Roma is still found
    // afterwards.
    EXPECT_EQ(missing, load_companion_file(Companion::code_places, (folder.path / "absent.txt").string().c_str()));
    EXPECT_EQ("Roma RM", place_on('H', 501, 19800101));
    free_code_places();
    EXPECT_FALSE(code_places_loaded());
    EXPECT_EQ("none", place_on('H', 501, 19800101));
    // An empty file counts as read with 0 lines, an answer distinct from that for a missing file,
    // though a lookup gives none in both cases.
    const std::string empty = folder.write("empty.txt", "");
    EXPECT_EQ((CompanionLoad{FileRead::read, 0}), load_companion_file(Companion::code_places, empty.c_str()));
    EXPECT_EQ("none", place_on('H', 501, 19800101));
}

} // namespace
