// Which input may choose the sex: every input, on each button, from each state.
#include <gtest/gtest.h>

#include "sex_choice.hpp"

namespace {

TEST(sex_choice_test, only_a_click_space_or_arrow_chooses)
{
    const struct { FormInput input; Sex button, checked, after; } cases[] = {
        // A click, Space or an arrow checks the button, from any state.
        {FormInput::mouse, Sex::male, Sex::none, Sex::male},
        {FormInput::mouse, Sex::female, Sex::male, Sex::female},
        {FormInput::mouse, Sex::male, Sex::male, Sex::male},
        {FormInput::space, Sex::female, Sex::none, Sex::female},
        {FormInput::space, Sex::male, Sex::female, Sex::male},
        {FormInput::arrow, Sex::female, Sex::male, Sex::female},
        {FormInput::arrow, Sex::male, Sex::female, Sex::male},
        {FormInput::arrow, Sex::male, Sex::none, Sex::male},
        // A click that a program sends (BM_CLICK, an accessibility tool) too.
        {FormInput::other, Sex::female, Sex::none, Sex::female},
        {FormInput::other, Sex::male, Sex::female, Sex::male},
        // Tab and Shift+Tab only move the focus, and so does the window
        // giving the focus back: the state stays, chosen or not.
        {FormInput::tab, Sex::male, Sex::none, Sex::none},
        {FormInput::tab, Sex::female, Sex::male, Sex::male},
        {FormInput::back_tab, Sex::male, Sex::none, Sex::none},
        {FormInput::back_tab, Sex::male, Sex::female, Sex::female},
        {FormInput::focus_restore, Sex::female, Sex::none, Sex::none},
        {FormInput::focus_restore, Sex::female, Sex::male, Sex::male},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        EXPECT_EQ(c.after, sex_after_click(c.input, c.button, c.checked));
    }
}

} // namespace
