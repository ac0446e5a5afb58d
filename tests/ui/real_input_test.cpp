// The whole job with real input: the X server's keyboard and mouse, driven by
// xdotool, type into the fields, move with Tab (past the sex pair, which that
// leaves unchosen), click a sex button and press "CALCOLA" with the mouse.
// Runs only under Wine, on its X display.
#include <gtest/gtest.h>

#include <string>

#include "driver.hpp"

namespace {

TEST(real_input_test, types_tabs_and_clicks_through_a_whole_calculation)
{
    if (!real_input_available())
        GTEST_SKIP() << "real X input needs Wine's X display";
    Program program;
    ASSERT_TRUE(program.wait_for_window());
    const std::string script =
        "xdotool mousemove " + centre_of(program, IDC_SURNAME) + " click 1 sleep 0.2"
        " type --delay 30 Rossi"
        " && xdotool key Tab type --delay 30 Mario"
        " && xdotool key Tab key Down"
        " && xdotool key Tab key Down"
        " && xdotool key Tab type --delay 30 1980"
        " && xdotool key Tab key Tab type --delay 30 Roma"
        " && xdotool mousemove " + centre_of(program, IDC_MALE) + " click 1 sleep 0.2"
        " && xdotool mousemove " + centre_of(program, IDC_CALCULATE) + " click 1 sleep 0.3";
    ASSERT_TRUE(run_on_x(script, program.folder + "\\xdotool-done"));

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

} // namespace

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
    const std::string place = "CORTACCIA SULLA STRADA DEL VINO/KURTATSCH AN DER WEINSTRASSE";
    const std::string script = "xdotool mousemove " + centre_of(program, IDC_PLACE) + " click 1 sleep 0.2"
                               " type --delay 15 '" + place + "'";
    ASSERT_TRUE(run_on_x(script, program.folder + "\\xdotool-done"));
    EXPECT_EQ(place, program.text(IDC_PLACE));
    const auto warning = program.press(IDC_CALCULATE);
    EXPECT_FALSE(warning.has_value()) << warning->text;
    EXPECT_EQ("RSSMRA80A01D048B", program.text(IDC_CODE));
}
