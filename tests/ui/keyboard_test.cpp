// The form by keyboard alone: real keys from the X server, driven by xdotool,
// and no mouse at all. Runs only under Wine, on its X display.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "driver.hpp"

namespace {

class keyboard_test : public ::testing::Test {
protected:
    Program program;

    void SetUp() override
    {
        if (!real_input_available())
            GTEST_SKIP() << "real X input needs Wine's X display";
        ASSERT_TRUE(program.wait_for_window());
        ASSERT_TRUE(program.ready_for_keys(IDC_SURNAME)) << program.focused_id();
    }

    int focused_id() const { return program.focused_id(); }

    bool keys(const std::string &names) const { return press_keys(program, names); }

    std::string sex() const { return sex_of(program); }

    // Types Rossi Mario, 1 January 1980, Roma from the surname, choosing the
    // sex with `sex_keys` (none: the pair is tabbed past) so that the pair
    // shows `sex_after`, and presses Enter in the place; each key is handled
    // before the next is pressed.
    void type_the_form(const char *sex_keys, const char *sex_after) const
    {
        std::vector<InputStep> steps = steps_to_the_sex_pair(program);
        if (*sex_keys != '\0')
            steps.push_back({std::string("key ") + sex_keys, [this, sex_after] { return sex() == sex_after; }});
        steps.push_back({"key Tab", [this, sex_after] { return focused_id() == IDC_PLACE && sex() == sex_after; }});
        steps.push_back({"type --delay 30 Roma", [this] { return program.text(IDC_PLACE) == "Roma"; }});
        const std::string stuck = run_steps(program, steps);
        ASSERT_EQ("", stuck) << "focus on " << focused_id() << ", sex " << sex();
        ASSERT_TRUE(keys("Return"));
    }
};

TEST_F(keyboard_test, fills_and_computes_a_whole_form_by_keyboard_alone)
{
    const struct { const char *sex_keys, *sex, *code; } cases[] = {
        {"space", "M-", "RSSMRA80A01H501U"},
        {"Right", "-F", "RSSMRA80A41H501Y"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sex_keys);
        // The second person starts from the place field, where the first
        // one ended: past "CALCOLA" to the surname.
        if (&c != cases) {
            program.press(IDC_RESET);
            ASSERT_TRUE(tab_through(program, {IDC_CALCULATE, IDC_SURNAME})) << focused_id();
        }
        set_clipboard_text("");
        ASSERT_NO_FATAL_FAILURE(type_the_form(c.sex_keys, c.sex));
        EXPECT_TRUE(wait_until([&] { return program.text(IDC_CODE) == c.code; }, 3000)) << program.text(IDC_CODE);
        EXPECT_EQ(c.code, clipboard_text());
        EXPECT_EQ(c.sex, sex());
        EXPECT_EQ("Rossi|Mario|1|Gennaio|1980|Roma",
                  program.text(IDC_SURNAME) + "|" + program.text(IDC_NAME) + "|" + program.text(IDC_DAY) + "|" +
                      program.text(IDC_MONTH) + "|" + program.text(IDC_YEAR) + "|" + program.text(IDC_PLACE));
        EXPECT_EQ(nullptr, program.message_box());
    }
}

TEST_F(keyboard_test, tab_stops_at_each_field_in_order_both_ways)
{
    const DWORD calculate_style = static_cast<DWORD>(GetWindowLongA(program.control(IDC_CALCULATE), GWL_STYLE));
    const int forward[] = {IDC_NAME, IDC_DAY, IDC_MONTH, IDC_YEAR, IDC_MALE, IDC_PLACE, IDC_CALCULATE, IDC_SURNAME};
    for (int expected : forward) {
        ASSERT_TRUE(keys("Tab"));
        EXPECT_TRUE(wait_until([&] { return focused_id() == expected; }, 2000))
            << "expected " << expected << ", focus on " << focused_id();
        // "CALCOLA" answers Enter without being made the default button: once
        // the focus has left it, it looks as it did. (Wine's button takes the
        // default frame while it has the focus, as a focused push button does.)
        if (expected != IDC_CALCULATE) {
            EXPECT_EQ(calculate_style, static_cast<DWORD>(GetWindowLongA(program.control(IDC_CALCULATE), GWL_STYLE)));
        }
    }
    const int backward[] = {IDC_CALCULATE, IDC_PLACE, IDC_MALE, IDC_YEAR, IDC_MONTH, IDC_DAY, IDC_NAME, IDC_SURNAME};
    for (int expected : backward) {
        ASSERT_TRUE(keys("shift+Tab"));
        EXPECT_TRUE(wait_until([&] { return focused_id() == expected; }, 2000))
            << "expected " << expected << ", focus on " << focused_id();
    }
    EXPECT_EQ("--", sex());
}

// Tabbing past the pair chooses nothing, so "CALCOLA" still asks; Enter in
// the warning closes only the warning, and the caret is back in the place.
TEST_F(keyboard_test, tabbing_past_the_pair_leaves_the_sex_unchosen)
{
    ASSERT_NO_FATAL_FAILURE(type_the_form("", "--"));
    HWND box = nullptr;
    ASSERT_TRUE(wait_until([&] { return (box = program.message_box()) != nullptr; }, 3000));
    EXPECT_EQ("Sesso non specificato!", read_box(box).text);
    EXPECT_EQ("--", sex());

    ASSERT_TRUE(keys("Return"));
    EXPECT_TRUE(wait_until([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 3000));
    EXPECT_TRUE(wait_until([&] { return focused_id() == IDC_PLACE; }, 3000)) << focused_id();
    EXPECT_EQ(nullptr, program.message_box());
    EXPECT_EQ("", program.text(IDC_CODE));
    EXPECT_EQ("--", sex());
}

TEST_F(keyboard_test, arrows_move_within_the_pair_and_choose)
{
    ASSERT_TRUE(tab_through(program, {IDC_NAME, IDC_DAY, IDC_MONTH, IDC_YEAR, IDC_MALE})) << focused_id();
    EXPECT_EQ("--", sex());
    const struct { const char *key; int focus; const char *sex; } steps[] = {
        {"Down", IDC_FEMALE, "-F"},
        {"Down", IDC_MALE, "M-"},
        {"Up", IDC_FEMALE, "-F"},
        {"Left", IDC_MALE, "M-"},
        {"Right", IDC_FEMALE, "-F"},
        {"space", IDC_FEMALE, "-F"},
        {"Tab", IDC_PLACE, "-F"},
        {"shift+Tab", IDC_FEMALE, "-F"},  // back onto the checked button
        {"shift+Tab", IDC_YEAR, "-F"},
        {"Tab", IDC_FEMALE, "-F"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.key);
        ASSERT_TRUE(keys(step.key));
        EXPECT_TRUE(wait_until([&] { return focused_id() == step.focus && sex() == step.sex; }, 2000))
            << "focus on " << focused_id() << ", sex " << sex();
    }
}

TEST_F(keyboard_test, enter_in_a_field_computes)
{
    fill_form(program, {"Rossi", "Mario", 1, 1, "1980", 'm', "Roma"});
    const struct { const char *field; std::initializer_list<int> stops_there; int id; } cases[] = {
        {"surname", {}, IDC_SURNAME},
        {"year", {IDC_NAME, IDC_DAY, IDC_MONTH, IDC_YEAR}, IDC_YEAR},
        {"place", {IDC_MALE, IDC_PLACE}, IDC_PLACE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_TRUE(tab_through(program, c.stops_there)) << focused_id();
        ASSERT_EQ(c.id, focused_id());
        program.set_text(IDC_CODE, "");
        set_clipboard_text("");
        ASSERT_TRUE(keys("Return"));
        EXPECT_TRUE(wait_until([&] { return program.text(IDC_CODE) == "RSSMRA80A01H501U"; }, 3000))
            << program.text(IDC_CODE);
        EXPECT_EQ("RSSMRA80A01H501U", clipboard_text());
        EXPECT_EQ(c.id, focused_id());
    }
}

} // namespace
