// Tests of the dated register: reading comuni-periodi.txt, damaged lines
// included, and the code that a typed place had on a day.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dated_register.hpp"
#include "test_files.hpp"

namespace {

using namespace std::string_literals;

// Two changes of code, a name that two places shared for a while, and a name
// that only one place had at a time.
const std::string periods =
    "BELLAGIO\tA744 1861-03-17 2014-02-03 CO\tM335 2014-02-04 9999-12-31 CO\r\n"
    "BRIONE\tB184 1861-03-17 1928-06-18 BS\tB185 1920-10-16 1928-03-12 TN\tB184 1948-02-13 9999-12-31 BS\r\n"
    "VEZZANO\tL821 1920-10-16 2015-12-31 TN\tL818 1923-04-27 1928-05-12 BZ\r\n";

class dated_register_test : public ::testing::Test {
protected:
    void TearDown() override { free_dated_codes(); }

    // The code that `typed` named on the day, or "none".
    static std::string code_on(const char *typed, int year, int month, int day)
    {
        const MunicipalityRecord *record = find_municipality_on(typed, year, month, day);
        if (record == nullptr)
            return "none";
        char code[16];
        std::snprintf(code, sizeof code, "%c%03d", record->code_letter, record->code_number);
        return code;
    }

    // Every name read, each with its spans' codes and days: "NAME=A744 18610317-20140203,...;".
    static std::string names_read()
    {
        std::string text;
        for (const DatedName &name : dated_names()) {
            text += name.name + "=";
            for (const DatedSpan &span : name.spans) {
                char one[48];
                std::snprintf(one, sizeof one, "%c%03d %d-%d %s,", span.record.code_letter,
                              span.record.code_number, span.first_day, span.last_day, span.province);
                text += one;
            }
            text += ";";
        }
        return text;
    }
};

TEST_F(dated_register_test, gives_the_code_of_the_day_on_both_sides_of_each_change)
{
    ASSERT_EQ(3, load_dated_code_data(periods.data(), periods.size()));
    const struct { const char *typed; int year, month, day; const char *code; } cases[] = {
        {"Bellagio", 1970, 1, 1, "A744"},
        {"Bellagio", 2014, 2, 3, "A744"},   // the last day of the old code
        {"Bellagio", 2014, 2, 4, "M335"},   // the first day of the new one
        {"bellagio ", 2024, 12, 31, "M335"}, // typed as place_key reads it
        {"Bellagio", 1861, 3, 16, "none"},  // before any span: the list decides
        {"Brione", 1920, 10, 15, "B184"},
        {"Brione", 1920, 10, 16, "none"},   // two places of the name: the list decides
        {"Brione", 1928, 3, 12, "none"},
        {"Brione", 1928, 3, 13, "B184"},
        {"Brione", 1928, 6, 19, "none"},    // no place of the name
        {"Brione", 1948, 2, 13, "B184"},
        {"Vezzano", 1923, 4, 26, "L821"},
        {"Vezzano", 1923, 4, 27, "none"},
        {"Vezzano", 1928, 5, 13, "L821"},
        {"Vezzano", 1970, 6, 1, "L821"},
        {"Vezzano", 2016, 1, 1, "none"},
        {"Vezzano (TN)", 1970, 6, 1, "none"}, // qualified names are the list's
        {"Roma", 1970, 1, 1, "none"},
        // A day that cannot be is never in a span.
        {"Bellagio", 0, 1, 1, "none"},
        {"Bellagio", -2000, 1, 1, "none"},
        {"Bellagio", 1970, 13, 1, "none"},
        {"Bellagio", 1970, 0, 1, "none"},
        {"Bellagio", 1970, 1, 32, "none"},
        {"Bellagio", 10000, 1, 1, "none"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.code, code_on(c.typed, c.year, c.month, c.day))
            << c.typed << " " << c.year << "-" << c.month << "-" << c.day;
}

TEST_F(dated_register_test, drops_damaged_lines_whole_and_reads_on)
{
    const std::string good_before = "ALFA\tA001 1900-01-01 1999-12-31 RM\r\n";
    const std::string good_after = "OMEGA\tB002 2000-01-01 9999-12-31 MI\r\n";
    const struct { const char *why; std::string line; } damaged[] = {
        {"no TAB", "BETA C003 1900-01-01 1999-12-31 RM\r\n"},
        {"no span", "BETA\r\n"},
        {"an empty span", "BETA\tC003 1900-01-01 1999-12-31 RM\t\r\n"},
        {"an empty name", "\tC003 1900-01-01 1999-12-31 RM\r\n"},
        {"a NUL in the name", "BE\0TA\tC003 1900-01-01 1999-12-31 RM\r\n"s},
        {"a lower-case letter", "BETA\tc003 1900-01-01 1999-12-31 RM\r\n"},
        {"a short number", "BETA\tC03 1900-01-01 1999-12-31 RM\r\n"},
        {"a letter in the number", "BETA\tC0O3 1900-01-01 1999-12-31 RM\r\n"},
        {"month 13", "BETA\tC003 1900-13-01 1999-12-31 RM\r\n"},
        {"day 32", "BETA\tC003 1900-01-32 1999-12-31 RM\r\n"},
        {"year 0", "BETA\tC003 0000-01-01 1999-12-31 RM\r\n"},
        {"a slash for a hyphen", "BETA\tC003 1900/01-01 1999-12-31 RM\r\n"},
        {"first after last", "BETA\tC003 2000-01-01 1999-12-31 RM\r\n"},
        {"no province", "BETA\tC003 1900-01-01 1999-12-31\r\n"},
        {"a lower-case province", "BETA\tC003 1900-01-01 1999-12-31 rm\r\n"},
        {"a span too long", "BETA\tC003 1900-01-01 1999-12-31 RMX\r\n"},
        {"a second span damaged", "BETA\tC003 1900-01-01 1999-12-31 RM\tC004 2000-01-01 9999-12-3 RM\r\n"},
        {"a lone CR inside", "BETA\tC003 1900-01-01\r1999-12-31 RM\r\n"},
        {"a name too long", std::string(municipality_name_max + 1, 'B') + "\tC003 1900-01-01 1999-12-31 RM\r\n"},
    };
    for (const auto &c : damaged) {
        SCOPED_TRACE(c.why);
        const std::string data = good_before + c.line + good_after;
        EXPECT_EQ(2, load_dated_code_data(data.data(), data.size()));
        EXPECT_EQ("ALFA=A001 19000101-19991231 RM,;OMEGA=B002 20000101-99991231 MI,;", names_read());
        EXPECT_EQ("none", code_on("Beta", 1950, 1, 1));
        free_dated_codes();
    }
}

TEST_F(dated_register_test, reads_lines_up_to_the_limits)
{
    std::string longest(municipality_name_max, 'N');
    std::string line = longest;
    for (int i = 0; i < dated_spans_max; ++i) {
        char span[40];
        std::snprintf(span, sizeof span, "\tC%03d %04d-01-01 %04d-12-31 RM", i, 1900 + i, 1900 + i);
        line += span;
    }
    std::string data = line + "\n";
    EXPECT_EQ(1, load_dated_code_data(data.data(), data.size()));
    EXPECT_EQ("C063", code_on(longest.c_str(), 1963, 6, 1));
    free_dated_codes();
    // One span more is a damaged line.
    data = line + "\tC099 2099-01-01 2099-12-31 RM\n";
    EXPECT_EQ(0, load_dated_code_data(data.data(), data.size()));
    EXPECT_TRUE(dated_names().empty());
}

TEST_F(dated_register_test, drops_the_last_line_when_the_file_is_cut_short)
{
    // Cut inside the second span, after a whole first span, or before the
    // line end: the line is dropped, never read as a shorter one.
    const std::string line = "BELLAGIO\tA744 1861-03-17 2014-02-03 CO\tM335 2014-02-04 9999-12-31 CO\r\n";
    for (size_t cut = 1; cut < line.size(); ++cut) {
        const std::string data = "ALFA\tA001 1900-01-01 1999-12-31 RM\n" + line.substr(0, cut);
        EXPECT_EQ(1, load_dated_code_data(data.data(), data.size())) << cut;
        EXPECT_EQ("none", code_on("Bellagio", 1970, 1, 1)) << cut;
        free_dated_codes();
    }
}

TEST_F(dated_register_test, reads_line_ends_as_text_mode_does)
{
    const struct { const char *why; std::string data; int lines; } cases[] = {
        {"CR LF", "ALFA\tA001 1900-01-01 1999-12-31 RM\r\nBETA\tB002 1900-01-01 1999-12-31 RM\r\n", 2},
        {"LF", "ALFA\tA001 1900-01-01 1999-12-31 RM\nBETA\tB002 1900-01-01 1999-12-31 RM\n", 2},
        {"blank lines", "\r\nALFA\tA001 1900-01-01 1999-12-31 RM\n\n\nBETA\tB002 1900-01-01 1999-12-31 RM\n", 2},
        {"Ctrl-Z ends", "ALFA\tA001 1900-01-01 1999-12-31 RM\n\x1A" "BETA\tB002 1900-01-01 1999-12-31 RM\n", 1},
        {"Ctrl-Z cuts a line", "ALFA\tA001 1900-01-01 1999-12-31 RM\nBETA\tB002 1900-01-01\x1A 1999-12-31 RM\n", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.lines, load_dated_code_data(c.data.data(), c.data.size()));
        EXPECT_EQ("A001", code_on("Alfa", 1950, 1, 1));
        EXPECT_EQ(c.lines == 2 ? "B002" : "none", code_on("Beta", 1950, 1, 1));
        free_dated_codes();
    }
}

TEST_F(dated_register_test, joins_the_spans_of_a_name_on_several_lines)
{
    const std::string data = "VEZZANO\tL818 1923-04-27 1928-05-12 BZ\nALFA\tA001 1900-01-01 1999-12-31 RM\n"
                             "VEZZANO\tL821 1920-10-16 2015-12-31 TN\n";
    EXPECT_EQ(3, load_dated_code_data(data.data(), data.size()));
    EXPECT_EQ("none", code_on("Vezzano", 1925, 1, 1));
    EXPECT_EQ("L821", code_on("Vezzano", 1970, 1, 1));
    EXPECT_EQ(2u, dated_names().size());
}

TEST_F(dated_register_test, missing_file_changes_nothing_and_the_file_reads_as_its_bytes)
{
    ScratchFolder folder;
    EXPECT_EQ(0, load_dated_codes((folder.path / "absent.txt").string().c_str()));
    EXPECT_TRUE(dated_names().empty());
    EXPECT_EQ("none", code_on("Bellagio", 1970, 1, 1));
    EXPECT_EQ(3, load_dated_codes(folder.write("comuni-periodi.txt", periods).c_str()));
    const std::string from_file = names_read();
    free_dated_codes();
    load_dated_code_data(periods.data(), periods.size());
    EXPECT_EQ(from_file, names_read());
}

TEST_F(dated_register_test, reads_no_further_than_its_limit)
{
    std::string data(dated_file_max - 10, '\n');
    data += "ALFA\tA001 1900-01-01 1999-12-31 RM\n";  // crosses the limit
    EXPECT_EQ(0, load_dated_code_data(data.data(), data.size()));
    EXPECT_EQ("none", code_on("Alfa", 1950, 1, 1));
}

} // namespace
