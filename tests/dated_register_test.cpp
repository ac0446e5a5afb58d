// Tests of the dated register: reading comuni-periodi.txt, damaged lines
// included, and the code that a typed place had on a day.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "code_places.hpp"
#include "companion_files.hpp"
#include "dated_register.hpp"
#include "municipality_register.hpp"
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
        const std::optional<CadastralCode> code = find_municipality_on(typed, year, month, day);
        return code ? code_text(*code).data() : "none";
    }

    // Every name read, each with its spans' codes and days: "NAME=A744 18610317-20140203,...;".
    static std::string names_read()
    {
        std::string text;
        for (const DatedName &name : dated_names()) {
            text += name.name + "=";
            for (const DatedSpan &span : name.spans) {
                char one[48];
                std::snprintf(one, sizeof one, "%s %d-%d %s,", code_text(span.code).data(), span.first_day,
                              span.last_day, span.province);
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
        {"30 February", "BETA\tC003 1900-01-01 1999-02-30 RM\r\n"},
        {"29 February 1900", "BETA\tC003 1900-02-29 1999-12-31 RM\r\n"},
        {"31 April", "BETA\tC003 1900-04-31 1999-12-31 RM\r\n"},
        {"a control byte in the name", "BE\x1FTA\tC003 1900-01-01 1999-12-31 RM\r\n"},
        {"year 0", "BETA\tC003 0000-01-01 1999-12-31 RM\r\n"},
        {"a slash for a hyphen", "BETA\tC003 1900/01-01 1999-12-31 RM\r\n"},
        {"first after last", "BETA\tC003 2000-01-01 1999-12-31 RM\r\n"},
        {"no province", "BETA\tC003 1900-01-01 1999-12-31\r\n"},
        {"a lower-case province", "BETA\tC003 1900-01-01 1999-12-31 rm\r\n"},
        {"a span too long", "BETA\tC003 1900-01-01 1999-12-31 RMX\r\n"},
        {"a second span damaged", "BETA\tC003 1900-01-01 1999-12-31 RM\tC004 2000-01-01 9999-12-3 RM\r\n"},
        {"a lone CR inside", "BETA\tC003 1900-01-01\r1999-12-31 RM\r\n"},
        {"a name too long", std::string(data_name_max + 1, 'B') + "\tC003 1900-01-01 1999-12-31 RM\r\n"},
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
    std::string longest(data_name_max, 'N');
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
    EXPECT_EQ((CompanionLoad{FileRead::missing, 0}), load_companion_file(Companion::dated_codes, (folder.path / "absent.txt").string().c_str()));
    EXPECT_TRUE(dated_names().empty());
    EXPECT_EQ("none", code_on("Bellagio", 1970, 1, 1));
    EXPECT_EQ((CompanionLoad{FileRead::read, 3}), load_companion_file(Companion::dated_codes, folder.write("comuni-periodi.txt", periods).c_str()));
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

// A name whose lines hold more spans in all than one line may is dropped
// whole, however many lines it takes, and the memory it takes stays bounded.
TEST_F(dated_register_test, bounds_the_spans_of_a_name_over_all_its_lines)
{
    const auto lines_of = [](int lines, int spans_each) {
        std::string data;
        for (int line = 0; line < lines; ++line) {
            data += "BELLAGIO";
            for (int i = 0; i < spans_each; ++i) {
                char span[64];
                const int year = 1000 + line * spans_each + i;
                std::snprintf(span, sizeof span, "\tA%03d %04d-01-01 %04d-12-31 CO", year % 1000, year, year);
                data += span;
            }
            data += "\r\n";
        }
        return data + "ROMA\tH501 1861-03-17 9999-12-31 RM\r\n";
    };
    // Exactly the most spans, over four lines: all kept.
    std::string data = lines_of(4, dated_spans_max / 4);
    EXPECT_EQ(5, load_dated_code_data(data.data(), data.size()));
    ASSERT_EQ(2u, dated_names().size());
    EXPECT_EQ(static_cast<size_t>(dated_spans_max), dated_names()[0].spans.size());
    free_dated_codes();
    // One span more, on a fifth line: the name is dropped with all its lines,
    // and the other names stay.
    data += "BELLAGIO\tM335 2014-02-04 9999-12-31 CO\r\n";
    EXPECT_EQ(1, load_dated_code_data(data.data(), data.size()));
    EXPECT_EQ("none", code_on("Bellagio", 1000, 6, 1));
    EXPECT_EQ("none", code_on("Bellagio", 2020, 6, 1));
    EXPECT_EQ("H501", code_on("Roma", 1970, 1, 1));
    free_dated_codes();
    // A file of one name on line after line, up to the file's limit: no
    // name keeps more than the most spans.
    const std::string line = lines_of(1, 1).substr(0, lines_of(1, 1).find("ROMA"));
    data.clear();
    while (data.size() + line.size() < dated_file_max)
        data += line;
    EXPECT_EQ(0, load_dated_code_data(data.data(), data.size()));
    EXPECT_TRUE(dated_names().empty());
    // The same lines in a second load drop a name of the first.
    const std::string first = lines_of(1, 10);
    EXPECT_EQ(2, load_dated_code_data(first.data(), first.size()));
    const std::string more = lines_of(6, 10);
    load_dated_code_data(more.data(), more.size());
    EXPECT_EQ("none", code_on("Bellagio", 1000, 6, 1));
    EXPECT_EQ("H501", code_on("Roma", 1970, 1, 1));
}

// The ceased codes and their successors, beside the list and the dated names
// that "CALCOLA" asks.
class place_on_a_day_test : public dated_register_test {
protected:
    static constexpr char list[] =
        "ROSSANO\tH579\r\nCORIGLIANO-'ROSSANO\tM403\r\nACQUACANINA\tA031\r\nFIASTRA\tD564\r\n"
        "TREVANO\tL395\r\nPATERNO\tM269\r\nUNIONE SOVIETICA\tZ135\r\nBELLAGIO\tM335\r\nROMA\tH501\r\n"
        "ANELLO\tA001\r\nNODO\tB002\r\nCAMPO\tB518\r\n";
    static constexpr char periods[] =
        "BELLAGIO\tA744 1861-03-17 2014-02-03 CO\tM335 2014-02-04 9999-12-31 CO\r\n"
        "A031\t2016-12-31\r\n"
        "A744\t2014-02-03\tM335\r\n"
        "H579\t2018-03-30\tM403\r\n"
        // Trevano went into Uggiate-Trevano, which went into Uggiate con Ronago.
        "L395\t1938-01-17\tL487\r\n"
        "L487\t2023-12-31\tM435\r\n"
        // Campo went into Lomaso, which ceased with no successor known.
        "B518\t1928-04-02\tE658\r\n"
        "E658\t2009-12-31\r\n"
        "Z135\t1991-12-31\r\n"
        // Successors that run in a loop name no code.
        "A001\t1950-12-31\tB002\r\n"
        "B002\t1950-12-31\tA001\r\n";

    void SetUp() override
    {
        municipalities_loaded = false;
        load_municipality_data(list, sizeof list - 1);
        ASSERT_EQ(11, load_dated_code_data(periods, sizeof periods - 1));
    }
    void TearDown() override
    {
        free_dated_codes();
        free_municipalities();
        municipalities_loaded = false;
    }

    // What "CALCOLA" finds for `typed` on the day: "A123", "ceased YYYYMMDD
    // A123" (the code that had ceased, after the place's own code where
    // successors led on from it, then " abroad" for a foreign state's
    // code), "not yet A123 YYYYMMDD"
    // with the codes merged into it, or "not found".
    static std::string answer_on(const char *typed, int year, int month, int day)
    {
        const PlaceAnswer answer = find_place_on(typed, year, month, day);
        const bool has_code = code_key(answer.code) >= 0;
        char text[32];
        switch (answer.found) {
        case PlaceFound::code:
            if (!has_code)
                return "a code without a key";
            return code_text(answer.code).data();
        case PlaceFound::ceased:
            if (has_code)
                return "ceased with a code";
            std::snprintf(text, sizeof text, "ceased %d", answer.ceased_day);
            return text + std::string(answer.place_code != answer.ceased_code ? " " : "") +
                   (answer.place_code != answer.ceased_code ? code_text(answer.place_code).data() : "") + " " +
                   code_text(answer.ceased_code).data() + (answer.ceased_abroad ? " abroad" : "");
        case PlaceFound::not_found:
            return has_code ? "not found with a code" : "not found";
        case PlaceFound::not_yet: {
            if (has_code)
                return "not yet with a code";
            std::string yet = std::string("not yet ") + code_text(answer.later_code).data() + " " +
                              std::to_string(answer.first_day);
            for (const CadastralCode part : answer.merged)
                yet += std::string(" ") + code_text(part).data();
            return yet;
        }
        }
        return "no answer";
    }
};

TEST_F(place_on_a_day_test, gives_the_successor_or_the_day_the_place_ceased)
{
    const struct { const char *typed; int year, month, day; const char *answer; } cases[] = {
        {"Rossano", 2018, 3, 30, "H579"},             // the ceased code's last day
        {"Rossano", 2018, 3, 31, "M403"},             // the successor's first day
        {"rossano ", 2026, 1, 1, "M403"},
        {"Rossano", 1970, 1, 1, "H579"},
        {"Corigliano-Rossano", 1970, 1, 1, "M403"},  // born before it was formed: today's code
        {"Acquacanina", 2016, 12, 31, "A031"},
        {"Acquacanina", 2017, 1, 1, "ceased 20161231 A031"},  // no successor known
        {"Fiastra", 2017, 1, 1, "D564"},
        {"Trevano", 1938, 1, 17, "L395"},
        {"Trevano", 1938, 1, 18, "L487"},            // the successor
        {"Trevano", 2023, 12, 31, "L487"},
        {"Trevano", 2024, 1, 1, "M435"},             // the successor's successor
        {"Campo", 2009, 12, 31, "E658"},
        {"Campo", 2010, 1, 1, "ceased 20091231 B518 E658"},  // its successor ceased, with none known
        {"Paterno", 1970, 1, 1, "M269"},             // no ceased code: the list's
        {"Unione Sovietica", 1991, 12, 31, "Z135"},
        {"Unione Sovietica", 1992, 1, 1, "ceased 19911231 Z135 abroad"},
        // The dated names first: Bellagio's old code is that of its days.
        {"Bellagio", 2014, 2, 3, "A744"},
        {"Bellagio", 2014, 2, 4, "M335"},
        {"Anello", 1950, 12, 31, "A001"},
        {"Anello", 1951, 1, 1, "ceased 19501231 A001"},   // a loop of successors
        {"Atlantide", 2000, 1, 1, "not found"},
        {"", 2000, 1, 1, "not found"},
        // A day that cannot be: the list alone.
        {"Rossano", 0, 1, 1, "H579"},
        {"Rossano", 2019, 13, 1, "H579"},
        {"Rossano", 10000, 1, 1, "H579"},
        {"Acquacanina", 2019, 1, 32, "A031"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.answer, answer_on(c.typed, c.year, c.month, c.day))
            << c.typed << " " << c.year << "-" << c.month << "-" << c.day;
}

TEST_F(place_on_a_day_test, without_the_file_the_list_alone_decides)
{
    free_dated_codes();
    EXPECT_EQ("H579", answer_on("Rossano", 2019, 1, 1));
    EXPECT_EQ("A031", answer_on("Acquacanina", 2019, 1, 1));
    EXPECT_EQ("M335", answer_on("Bellagio", 1970, 1, 1));
    EXPECT_EQ("not found", answer_on("Atlantide", 1970, 1, 1));
}

TEST_F(place_on_a_day_test, reads_the_ceased_codes_and_drops_damaged_ones)
{
    free_dated_codes();
    const std::string good = "A031\t2016-12-31\r\nH579\t2018-03-30\tM403\r\n";
    const struct { const char *why; std::string line; } damaged[] = {
        {"no day", "B359\r\n"},
        {"an empty day", "B359\t\r\n"},
        {"a short day", "B359\t2018-12-3\r\n"},
        {"month 13", "B359\t2018-13-31\r\n"},
        {"a space for the TAB", "B359 2018-12-31\r\n"},
        {"a space before the successor", "B359\t2018-12-31 M412\r\n"},
        {"an empty successor", "B359\t2018-12-31\t\r\n"},
        {"a short successor", "B359\t2018-12-31\tM41\r\n"},
        {"a lower-case successor", "B359\t2018-12-31\tm412\r\n"},
        {"a second successor", "B359\t2018-12-31\tM412\tM413\r\n"},
        {"a lower-case code", "b359\t2018-12-31\r\n"},
    };
    for (const auto &c : damaged) {
        SCOPED_TRACE(c.why);
        const std::string data = good + c.line + "CAGNO\tB359 1861-03-17 2018-12-31 CO\r\n";
        EXPECT_EQ(3, load_dated_code_data(data.data(), data.size()));
        ASSERT_EQ(2u, ceased_codes().size());
        EXPECT_STREQ("A031", code_text(ceased_codes()[0].code).data());
        EXPECT_EQ(20161231, ceased_codes()[0].last_day);
        EXPECT_FALSE(ceased_codes()[0].has_successor);
        EXPECT_STREQ("H579", code_text(ceased_codes()[1].code).data());
        EXPECT_TRUE(ceased_codes()[1].has_successor);
        EXPECT_STREQ("M403", code_text(ceased_codes()[1].successor).data());
        free_dated_codes();
    }
    // A code that two lines cease takes the later line.
    const std::string twice = "H579\t2018-03-30\tM403\r\nH579\t2000-01-01\r\n";
    EXPECT_EQ(2, load_dated_code_data(twice.data(), twice.size()));
    ASSERT_EQ(1u, ceased_codes().size());
    EXPECT_EQ(20000101, ceased_codes()[0].last_day);
    EXPECT_FALSE(ceased_codes()[0].has_successor);
    EXPECT_EQ("ceased 20000101 H579", answer_on("Rossano", 2010, 1, 1));
}

// A cadastral code typed as the place: the code on a day when it was in
// use, what its name gives after it ceased, the earlier code of a place
// whose code came later, and not found for a code that no list knows.
TEST_F(place_on_a_day_test, takes_a_cadastral_code_typed_as_the_place)
{
    const struct { const char *typed; int year, month, day; const char *answer; } by_lists[] = {
        {"H501", 1980, 1, 1, "H501"},
        {"h501", 1980, 1, 1, "H501"},
        {"  h501 ", 1980, 1, 1, "H501"},
        {"Z135", 1991, 12, 31, "Z135"},
        {" z135", 1992, 1, 1, "ceased 19911231 Z135 abroad"},
        {"H579", 2018, 3, 30, "H579"},
        {"H579", 2018, 3, 31, "M403"},                // the successor, as "Rossano" gives
        {"L395", 2024, 1, 1, "M435"},                 // two successors on
        {"A031", 2017, 1, 1, "ceased 20161231 A031"},
        {"A744", 1980, 1, 1, "A744"},                 // a code that only the dated names have
        {"a744", 2020, 1, 1, "M335"},
        {"M335", 1980, 1, 1, "M335"},                 // no code days: the code itself
        {"A001", 1951, 1, 1, "ceased 19501231 A001"},      // a loop of successors
        {"H501", 0, 1, 1, "H501"},                    // a day that cannot be: the code
        {"X999", 1980, 1, 1, "not found"},
        {"x999", 0, 1, 1, "not found"},
        // Not codes: looked up as names, and not found.
        {"1234", 1980, 1, 1, "not found"},
        {"0501", 1980, 1, 1, "not found"},
        {"H50", 1980, 1, 1, "not found"},
        {"H5011", 1980, 1, 1, "not found"},
        {"HH501", 1980, 1, 1, "not found"},
        {"H 501", 1980, 1, 1, "not found"},
        {"H-501", 1980, 1, 1, "not found"},
        {"\xC0" "501", 1980, 1, 1, "not found"},
    };
    for (const auto &c : by_lists)
        EXPECT_EQ(c.answer, answer_on(c.typed, c.year, c.month, c.day))
            << '"' << c.typed << "\" " << c.year << "-" << c.month << "-" << c.day;

    // With the codes' days: a code before its first day, after its last,
    // and one that only the code register knows.
    const std::string days =
        "M335\tBellagio\tCO\t2014-02-04\t9999-12-31\r\n"
        "A744\tBellagio\tCO\t1861-03-17\t2014-02-03\r\n"
        "M269\tPaterno\tPZ\t1973-05-11\t9999-12-31\r\n"
        "Z404\tStati Uniti d'America\tEE\t1861-01-01\t9999-12-31\r\n"
        "Q123\tAltrove\tPZ\t1900-01-01\t1950-12-31\r\n"
        "Z136\tGeorgia\tEE\t1861-01-01\t9999-12-31\tZ254\r\n";
    ASSERT_EQ(6, load_code_place_data(days.data(), days.size()));
    static constexpr char another_name[] = "NUOVA BELLAGIO\tM335\r\n";
    load_municipality_data(another_name, sizeof another_name - 1);
    const struct { const char *typed; int year, month, day; const char *answer; } by_days[] = {
        {"M335", 1980, 1, 1, "A744"},        // Bellagio's code then, as the name gives
        {"M335", 2014, 2, 3, "A744"},
        {"M335", 2014, 2, 4, "M335"},
        {"A744", 1980, 1, 1, "A744"},
        {"A744", 2014, 2, 4, "M335"},
        {"M269", 1970, 1, 1, "not yet M269 19730511"},  // born before Paterno was formed
        {"M269", 1973, 5, 10, "not yet M269 19730511"},
        {"M269", 1973, 5, 11, "M269"},
        {"z404", 1980, 1, 1, "Z404"},        // a foreign state's code
        {"Z136", 1980, 1, 1, "Z254"},        // a state's earlier code: its present one
        {"Z136", 1900, 1, 1, "Z254"},
        {"Z136", 2020, 2, 29, "Z254"},
        {"Q123", 1950, 12, 31, "Q123"},
        {"Q123", 1951, 1, 1, "ceased 19501231 Q123"},
        {"Q124", 1940, 1, 1, "not found"},
        // Typed as names: the name's own dated code, or not yet in use; never
        // the earlier code of another name that had the code.
        {"Bellagio", 1980, 1, 1, "A744"},
        {"Paterno", 1973, 5, 10, "not yet M269 19730511"},
        {"Nuova Bellagio", 1980, 1, 1, "not yet M335 20140204 A744"},
        {"Nuova Bellagio", 2014, 2, 4, "M335"},
    };
    for (const auto &c : by_days)
        EXPECT_EQ(c.answer, answer_on(c.typed, c.year, c.month, c.day))
            << '"' << c.typed << "\" " << c.year << "-" << c.month << "-" << c.day;
    free_code_places();
}

TEST(code_key_test, numbers_every_code_once)
{
    const struct { CadastralCode code; int key; } keys[] = {
        {{'A', 0}, 0},     {{'H', 579}, 7579}, {{'Z', 999}, 25999}, {{'a', 1}, -1},
        {{'A', 1000}, -1}, {{'A', -1}, -1},    {{'[', 0}, -1},
    };
    for (const auto &c : keys)
        EXPECT_EQ(c.key, code_key(c.code)) << c.code.letter << c.code.number;
}

// A code's text is its letter and three digits, and only such a text reads
// as a code, which gives the text again.
TEST(code_key_test, reads_and_writes_a_code_as_its_text)
{
    const struct { const char *text; bool is_code; } texts[] = {
        {"A000", true}, {"H501", true}, {"Z999", true}, {"h501", false}, {"H50", false},
        {"H5011", false}, {"H50A", false}, {"[000", false}, {"", false},
    };
    for (const auto &c : texts) {
        const std::optional<CadastralCode> code = read_cadastral_code(c.text);
        ASSERT_EQ(c.is_code, code.has_value()) << c.text;
        if (c.is_code) {
            EXPECT_STREQ(c.text, code_text(*code).data());
        }
    }
    EXPECT_STREQ("B042", code_text(CadastralCode{'B', 42}).data());
}

} // namespace
