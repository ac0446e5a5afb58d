// The day and month chosen by typing into their lists, closed and dropped
// down, with real keys from the X server (xdotool), quick, with pauses and
// repeated, as the computed code shows them. Runs only under Wine, on its X
// display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "driver.hpp"

namespace {

// The code's month letters, January first.
constexpr char month_letters[] = "ABCDEHLMPRST";

struct TypedDateCase {
    const char *day_keys;    // xdotool's commands in the day list ("key 2 3", "key 1 sleep 1.5 key 7")
    const char *month_keys;  // and in the month list
    bool dropped;            // each list is dropped down (Alt+Down) before and closed (Enter) after
    const char *code_part;   // the code's month letter and day that follow, "E23"
};

const TypedDateCase typed_date_cases[] = {
    {"key --delay 80 2 3", "key --delay 80 m a g", false, "E23"},
    {"key 9", "key --delay 80 m a r", false, "C09"},
    {"key --delay 80 3 1", "key --delay 80 l u", false, "L31"},
    {"key 1 sleep 1.5 key 7", "key --delay 80 a g o", false, "M07"},
    {"key --delay 80 3 3", "key --delay 80 m m", false, "E30"},
    {"key --delay 80 1 1", "key o", false, "R11"},
    {"key --delay 80 1 1 1", "key d", false, "T12"},
    {"key --delay 80 2 x", "key --delay 80 shift+s e t", false, "P02"},
    {"key 4", "key --delay 80 m a sleep 1.5 key g", false, "A04"},
    {"key --delay 80 2 3", "key --delay 80 g i", true, "H23"},
    {"key --delay 80 3 3 3", "key --delay 80 m m m", true, "C31"},
    {"key 1 sleep 1.5 key 5", "key --delay 80 shift+o t", true, "R05"},
};

class list_keys_test : public ::testing::Test {
protected:
    Program program;

    void SetUp() override
    {
        if (!real_input_available())
            GTEST_SKIP() << "real X input needs Wine's X display";
        ASSERT_TRUE(program.wait_for_window());
        fill_form(program, {"Rossi", "Mario", 0, 0, "1980", 'm', "Roma"});
        ASSERT_TRUE(program.ready_for_keys(IDC_SURNAME)) << program.focused_id();
    }

    bool dropped(int id) const { return SendMessageA(program.control(id), CB_GETDROPPEDSTATE, 0, 0) != 0; }

    // Types `keys` into the list `id`, which has the focus, dropped down
    // first and closed with Enter after when `drop` holds, and waits until
    // the list shows the entry `index`.
    void type_into(int id, const char *keys, bool drop, int index) const
    {
        std::vector<InputStep> steps;
        if (drop)
            steps.push_back({"key alt+Down", [&] { return dropped(id); }});
        steps.push_back({keys, [&] { return program.selection(id) == index; }});
        if (drop)
            steps.push_back({"key Return", [&] { return !dropped(id) && program.selection(id) == index; }});
        const std::string stuck = run_steps(program, steps);
        ASSERT_EQ("", stuck) << "list " << id << " shows entry " << program.selection(id) << ", not " << index;
    }
};

TEST_F(list_keys_test, typed_day_and_month_make_the_code)
{
    // From the surname to the day list; each case after the first comes
    // back from the month list.
    ASSERT_TRUE(tab_through(program, {IDC_NAME, IDC_DAY})) << program.focused_id();
    for (const TypedDateCase &c : typed_date_cases) {
        SCOPED_TRACE(std::string(c.day_keys) + " | " + c.month_keys + (c.dropped ? " (dropped down)" : ""));
        if (&c != typed_date_cases) {
            ASSERT_TRUE(tab_through(program, {IDC_DAY}, "shift+Tab")) << program.focused_id();
        }
        program.select(IDC_DAY, -1);
        program.select(IDC_MONTH, -1);
        const int day = std::atoi(c.code_part + 1);
        const int month = static_cast<int>(std::strchr(month_letters, c.code_part[0]) - month_letters) + 1;
        ASSERT_NO_FATAL_FAILURE(type_into(IDC_DAY, c.day_keys, c.dropped, day - 1));
        ASSERT_TRUE(tab_through(program, {IDC_MONTH})) << program.focused_id();
        ASSERT_NO_FATAL_FAILURE(type_into(IDC_MONTH, c.month_keys, c.dropped, month - 1));

        const auto warning = program.press(IDC_CALCULATE);
        ASSERT_FALSE(warning.has_value()) << warning->text;
        const std::string code = program.text(IDC_CODE);
        ASSERT_EQ(16u, code.size()) << code;
        EXPECT_EQ(c.code_part, code.substr(8, 3)) << code;
    }
}

} // namespace
