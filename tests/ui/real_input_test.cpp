// The whole job with real input: the X server's keyboard and mouse, driven by
// xdotool, type into the fields, move with Tab (past the sex pair, which that
// leaves unchosen), click a sex button and press "CALCOLA" with the mouse.
// Runs only under Wine, on its X display.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "driver.hpp"

namespace {

TEST(real_input_test, types_tabs_and_clicks_through_a_whole_calculation)
{
    if (!real_input_available())
        GTEST_SKIP() << "real X input needs Wine's X display";
    Program program;
    ASSERT_TRUE(program.wait_for_window());
    ASSERT_TRUE(program.ready_for_keys(IDC_SURNAME)) << program.focused_id();
    std::vector<InputStep> steps = {
        {"mousemove " + centre_of(program, IDC_SURNAME) + " click 1", [&] { return program.focused_id() == IDC_SURNAME; }},
    };
    for (InputStep &step : steps_to_the_sex_pair(program))
        steps.push_back(std::move(step));
    steps.push_back({"key Tab", [&] { return program.focused_id() == IDC_PLACE; }});
    steps.push_back({"type --delay 30 Roma", [&] { return program.text(IDC_PLACE) == "Roma"; }});
    steps.push_back({"mousemove " + centre_of(program, IDC_MALE) + " click 1", [&] { return program.checked(IDC_MALE); }});
    steps.push_back({"mousemove " + centre_of(program, IDC_CALCULATE) + " click 1",
                     [&] { return program.text(IDC_CODE) == "RSSMRA80A01H501U"; }});
    const std::string stuck = run_steps(program, steps);
    ASSERT_EQ("", stuck) << "focus on " << program.focused_id();

    EXPECT_EQ("Rossi", program.text(IDC_SURNAME));
    EXPECT_EQ("Mario", program.text(IDC_NAME));
    EXPECT_EQ("1", program.text(IDC_DAY));
    EXPECT_EQ("Gennaio", program.text(IDC_MONTH));
    EXPECT_EQ("1980", program.text(IDC_YEAR));
    EXPECT_EQ("Roma", program.text(IDC_PLACE));
    EXPECT_TRUE(program.checked(IDC_MALE));
    EXPECT_TRUE(wait_until([&] { return program.text(IDC_CODE) == "RSSMRA80A01H501U"; }, 3000))
        << program.text(IDC_CODE);
    EXPECT_EQ("RSSMRA80A01H501U", clipboard_text());
}

// The longest name of the shipped list, typed in capitals with real keys,
// fits the place field and is found.
TEST(real_input_test, types_the_longest_place_in_capitals)
{
    if (!real_input_available())
        GTEST_SKIP() << "real X input needs Wine's X display";
    const std::string comuni = shipped_file("comuni.txt");
    ASSERT_FALSE(comuni.empty());
    Program program(comuni.c_str());
    ASSERT_TRUE(program.wait_for_window());
    fill_form(program, {"Rossi", "Mario", 1, 1, "1980", 'm', ""});
    ASSERT_TRUE(program.ready_for_keys(IDC_SURNAME)) << program.focused_id();
    const std::string place = "CORTACCIA SULLA STRADA DEL VINO/KURTATSCH AN DER WEINSTRASSE";
    ASSERT_TRUE(input_until(program, "mousemove " + centre_of(program, IDC_PLACE) + " click 1",
                            [&] { return program.focused_id() == IDC_PLACE; }));
    ASSERT_TRUE(input_until(program, "type --delay 15 '" + place + "'", [&] { return program.text(IDC_PLACE) == place; }))
        << program.text(IDC_PLACE);
    const auto warning = program.press(IDC_CALCULATE);
    EXPECT_FALSE(warning.has_value()) << warning->text;
    EXPECT_EQ("RSSMRA80A01D048B", program.text(IDC_CODE));
}

} // namespace
