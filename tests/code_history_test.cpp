// Tests of the code history: a code's spans joined from the code register's
// lines, and whether a code was in use on a day, and why not.
#include <gtest/gtest.h>

#include <string>

#include "code_history.hpp"
#include "code_places.hpp"
#include "dated_register.hpp"

namespace {

// A code whose rows continue under a new province, one restored after a gap,
// a merger of two codes into a new one, a split's new code, a ceased code
// with a successor whose own line ends later, and a code that only the
// ceased codes know.
const std::string places =
    "G313\tPannone\tTN\t1920-10-16\t1923-02-13\r\n"
    "G313\tPannone\tTN\t1923-02-14\t1971-08-31\r\n"
    "D800\tFrignano Maggiore\tCE\t1861-03-17\t1927-01-11\r\n"
    "D800\tFrignano Maggiore\tNA\t1927-01-12\t1929-04-12\r\n"
    "D800\tFrignano Maggiore\tCE\t1946-11-08\t1952-02-29\r\n"
    "A726\tBazzano\tBO\t1861-03-17\t2013-12-31\r\n"
    "D158\tCrespellano\tBO\t1861-03-17\t2013-12-31\r\n"
    "M320\tValsamoggia\tBO\t2014-01-01\t9999-12-31\r\n"
    "M297\tFiumicino\tRM\t1992-04-04\t9999-12-31\r\n"
    "H501\tRoma\tRM\t1884-09-11\t9999-12-31\r\n"
    "Z111\tRepubblica Democratica Tedesca\tEE\t1861-01-01\t1990-10-02\r\n";

const std::string ceased =
    "G313\t1971-08-31\r\n"
    "D800\t1952-02-29\r\n"
    "A726\t2013-12-31\tM320\r\n"
    "D158\t2013-12-31\tM320\r\n"
    "Z111\t1990-10-02\r\n"
    "A031\t2016-12-31\tD564\r\n";

class code_history_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(11, load_code_place_data(places.data(), places.size()));
        ASSERT_EQ(6, load_dated_code_data(ceased.data(), ceased.size()));
    }
    void TearDown() override
    {
        free_code_places();
        free_dated_codes();
    }
};

CadastralCode code_of(const char *text)
{
    return read_cadastral_code(text).value_or(CadastralCode{});
}

// The answer in one line: "in_use 19231214-19710831", "not_yet 20140101 A726 D158",
// "ceased 19290412 next 19461108", "ceased 20131231 -> M320", "unknown".
std::string use_text(const CodeUseOnDay &use)
{
    switch (use.use) {
    case CodeUse::in_use:
        return "in_use " + std::to_string(use.first_day) + "-" + std::to_string(use.last_day) +
               (use.before_annexation ? " before its annexation" : "");
    case CodeUse::not_yet: {
        std::string text = "not_yet " + std::to_string(use.first_day);
        for (const CadastralCode part : use.merged)
            text += std::string(" ") + code_text(part).data();
        return text;
    }
    case CodeUse::ceased: {
        std::string text = "ceased " + std::to_string(use.last_day);
        if (use.next_day != 0)
            text += " next " + std::to_string(use.next_day);
        if (use.has_successor)
            text += std::string(" -> ") + code_text(use.successor).data();
        if (use.ceded_to.letter != '\0')
            text += std::string(" ceded to ") + code_text(use.ceded_to).data() + " " + use.ceded_state;
        return text;
    }
    case CodeUse::unknown:
        return "unknown";
    }
    return "?";
}

TEST_F(code_history_test, tells_each_day_of_a_code_by_its_joined_spans)
{
    const struct { const char *code; int day; const char *expected; } cases[] = {
        // Rows without a gap are one span: the change of row ends nothing.
        {"G313", 19200101, "not_yet 19201016"},
        {"G313", 19201016, "in_use 19201016-19710831"},
        {"G313", 19230213, "in_use 19201016-19710831"},
        {"G313", 19500510, "in_use 19201016-19710831"},
        {"G313", 19710831, "in_use 19201016-19710831"},
        {"G313", 19710901, "ceased 19710831"},
        // A change of province ends nothing either; a gap is a gap, and
        // the code is in use again on the day of its restoration.
        {"D800", 19270112, "in_use 18610317-19290412"},
        {"D800", 19290412, "in_use 18610317-19290412"},
        {"D800", 19290413, "ceased 19290412 next 19461108"},
        {"D800", 19461107, "ceased 19290412 next 19461108"},
        {"D800", 19461108, "in_use 19461108-19520229"},
        {"D800", 19520301, "ceased 19520229"},
        // A merger: the codes that ceased into it on the day before.
        {"M320", 19800510, "not_yet 20140101 A726 D158"},
        {"M320", 20131231, "not_yet 20140101 A726 D158"},
        {"M320", 20140101, "in_use 20140101-99991231"},
        {"A726", 20131231, "in_use 18610317-20131231"},
        {"A726", 20140101, "ceased 20131231 -> M320"},
        // A split: the parent ceased into nothing, so no parts are named.
        {"M297", 19800510, "not_yet 19920404"},
        {"M297", 19920403, "not_yet 19920404"},
        {"H501", 19800510, "in_use 18840911-99991231"},
        // A state's end.
        {"Z111", 19901002, "in_use 18610101-19901002"},
        {"Z111", 19901110, "ceased 19901002"},
        // Only the ceased codes know it: in use up to its end, whenever it began.
        {"A031", 18000101, "in_use 0-20161231"},
        {"A031", 20170101, "ceased 20161231 -> D564"},
        // Neither register holds it, or it is no code.
        {"X999", 20000101, "unknown"},
        {"a123", 20000101, "unknown"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.expected, use_text(code_in_use_on(code_of(c.code), c.day))) << c.code << " " << c.day;
    EXPECT_EQ("unknown", use_text(code_in_use_on(CadastralCode{'A', 1000}, 20000101)));
}

TEST_F(code_history_test, gives_the_joined_spans_by_first_day)
{
    const std::vector<CodeSpan> spans = code_spans(code_of("D800"));
    ASSERT_EQ(2u, spans.size());
    EXPECT_EQ(18610317, spans[0].first_day);
    EXPECT_EQ(19290412, spans[0].last_day);
    EXPECT_EQ(19461108, spans[1].first_day);
    EXPECT_EQ(19520229, spans[1].last_day);
    EXPECT_EQ(1u, code_spans(code_of("G313")).size());
    EXPECT_TRUE(code_spans(code_of("X999")).empty());
}

// The marks of the border: a code annexed on its first day, one annexed and
// ceded on one line, one whose first line is annexed and whose last is
// ceded, one that a later line continues after the day of a cession, one
// ceded to France, and lines whose marks are not in their form (dropped
// whole: their codes are unknown). The ceased line of a ceded code that
// also names a successor: the cession holds.
const std::string border_places =
    "L378\tTrento\tTN\t1920-10-16\t9999-12-31\tannessione\r\n"
    "G778\tPola\tPL\t1921-01-05\t1947-09-15\tannessione; cessione Z118 Jugoslavia\r\n"
    "A170\tAlbona\tPL\t1921-01-05\t1923-02-13\tannessione\r\n"
    "A170\tAlbona\tFU\t1923-02-14\t1947-09-15\tcessione Z118 Jugoslavia\r\n"
    "L424\tTrieste\tTS\t1921-01-05\t9999-12-31\tannessione\r\n"
    "B174\tBriga Marittima\tCN\t1862-12-19\t1947-09-15\tcessione Z110 Francia\r\n"
    "M100\tNuova\tTN\t1928-01-01\t9999-12-31\r\n"
    "X001\tUno\tTN\t1920-10-16\t9999-12-31\tannesso\r\n"
    "X002\tDue\tPL\t1921-01-05\t1947-09-15\tcessione H501 Roma\r\n"
    "X003\tTre\tPL\t1921-01-05\t1947-09-15\tcessione Z118\r\n"
    "X004\tQuattro\tPL\t1921-01-05\t1947-09-15\tannessione;cessione Z118 Jugoslavia\r\n"
    "X005\tCinque\tEE\t1861-01-01\t9999-12-31\tannessione\r\n"
    "X006\tSei\tPL\t1921-01-05\t1947-09-15\tcessione Z118 Jugo\x01slavia\r\n";

const std::string border_ceased = "G778\t1947-09-15\tL424\r\n";

TEST(code_history_marks, annexed_codes_hold_before_their_first_day_and_ceded_ones_end_abroad)
{
    ASSERT_EQ(7, load_code_place_data(border_places.data(), border_places.size()));
    ASSERT_EQ(1, load_dated_code_data(border_ceased.data(), border_ceased.size()));
    const struct { const char *code; int day; const char *expected; } cases[] = {
        {"L378", 19050510, "in_use 19201016-99991231 before its annexation"},
        {"L378", 19201015, "in_use 19201016-99991231 before its annexation"},
        {"L378", 19201016, "in_use 19201016-99991231"},
        {"G778", 18990101, "in_use 19210105-19470915 before its annexation"},
        {"G778", 19470915, "in_use 19210105-19470915"},
        {"G778", 19470916, "ceased 19470915 ceded to Z118 Jugoslavia"},
        {"A170", 19100510, "in_use 19210105-19470915 before its annexation"},
        {"A170", 19840510, "ceased 19470915 ceded to Z118 Jugoslavia"},
        {"L424", 19100510, "in_use 19210105-99991231 before its annexation"},
        {"L424", 19600510, "in_use 19210105-99991231"},
        {"B174", 19470916, "ceased 19470915 ceded to Z110 Francia"},
        // No mark: created that day.
        {"M100", 19271231, "not_yet 19280101"},
        {"X001", 19100510, "unknown"}, {"X002", 19600510, "unknown"}, {"X003", 19600510, "unknown"},
        {"X004", 19600510, "unknown"}, {"X005", 19600510, "unknown"}, {"X006", 19600510, "unknown"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.expected, use_text(code_in_use_on(code_of(c.code), c.day))) << c.code << " " << c.day;
    free_code_places();
    free_dated_codes();
}

TEST(code_history_without_files, knows_no_code)
{
    EXPECT_EQ(CodeUse::unknown, code_in_use_on(CadastralCode{'H', 501}, 19800510).use);
    EXPECT_TRUE(code_spans(CadastralCode{'H', 501}).empty());
}

} // namespace
