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
    CadastralCode code{};
    read_cadastral_code(text, code);
    return code;
}

// The answer in one line: "in_use 19231214-19710831", "not_yet 20140101 A726 D158",
// "ceased 19290412 next 19461108", "ceased 20131231 -> M320", "unknown".
std::string use_text(const CodeUseOnDay &use)
{
    switch (use.use) {
    case CodeUse::in_use:
        return "in_use " + std::to_string(use.first_day) + "-" + std::to_string(use.last_day);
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

TEST(code_history_without_files, knows_no_code)
{
    EXPECT_EQ(CodeUse::unknown, code_in_use_on(CadastralCode{'H', 501}, 19800510).use);
    EXPECT_TRUE(code_spans(CadastralCode{'H', 501}).empty());
}

} // namespace
