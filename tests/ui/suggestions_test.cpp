// The place field's suggestions with the shipped names beside the program:
// real keys type the start of a name, and the drop-down's names are read as
// a user reads them, one Down (or Up) at a time, in the field; Enter, Escape,
// Tab and the mouse on the open list. The real-input tests run only under
// Wine, on its X display.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driver.hpp"

namespace {

bool starts_with(const std::string &text, const std::string &start)
{
    return text.size() >= start.size() && CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, text.c_str(),
                                                         static_cast<int>(start.size()), start.c_str(),
                                                         static_cast<int>(start.size())) == CSTR_EQUAL;
}

class suggestions_test : public ::testing::Test {
protected:
    Program program{{{"comuni.txt", shipped_file("comuni.txt")}, {"comuni-nomi.txt", shipped_file("comuni-nomi.txt")}}};

    void SetUp() override
    {
        if (!real_input_available())
            GTEST_SKIP() << "real X input needs Wine's X display";
        ASSERT_TRUE(program.wait_for_window());
        fill_form(program, {"Rossi", "Mario", 1, 1, "1980", 'm', ""});
        // From the surname, where the caret starts, to the place.
        ASSERT_TRUE(program.ready_for_keys(IDC_SURNAME)) << program.focused_id();
        ASSERT_TRUE(tab_through(program, {IDC_NAME, IDC_DAY, IDC_MONTH, IDC_YEAR, IDC_MALE, IDC_PLACE}))
            << program.focused_id();
    }

    int focused_id() const { return program.focused_id(); }

    bool keys(const std::string &names) const { return press_keys(program, names); }

    // Types `text` key by key into the emptied place field and waits for the
    // drop-down.
    bool type_place(const std::string &text) const
    {
        program.set_text(IDC_PLACE, "");
        return input_until(program, "type --delay 60 \\\"" + text + "\\\"",
                           [&] { return program.text(IDC_PLACE) == text && program.suggestions_shown(); });
    }

    // Presses `key` (Down or Up) up to `limit` times and returns the names
    // that it puts into the field, until it is back at the `typed` text.
    std::vector<std::string> walk(const std::string &typed, const char *key, int limit) const
    {
        std::vector<std::string> names;
        for (std::string shown = typed; limit-- > 0;) {
            const std::string before = shown;
            keys(key);
            wait_until([&] { return (shown = program.text(IDC_PLACE)) != before; }, 2000);
            if (shown == typed || shown == before)
                break;
            names.push_back(shown);
        }
        return names;
    }
};

TEST_F(suggestions_test, drops_down_the_places_that_start_with_the_typed_text)
{
    const struct { const char *typed, *key; int limit; std::vector<std::string> expected; } cases[] = {
        // "Cast" starts almost 300 names; the homonyms of Castro are near the
        // end, which Up reaches first.
        {"Cast", "Up", 40, {"Castro (BG)", "Castro (LE)"}},
        {"Reggio", "Down", 10, {"Reggio di Calabria", "Reggio nell'Emilia"}},
        {"Forl", "Down", 10, {"Forl\xEC"}},
        {"Stati", "Down", 10, {"Stati Uniti d'America"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(type_place(c.typed)) << program.text(IDC_PLACE);
        const std::vector<std::string> seen = walk(c.typed, c.key, c.limit);
        for (const std::string &name : c.expected)
            EXPECT_NE(seen.end(), std::find(seen.begin(), seen.end(), name)) << name;
        for (const std::string &name : seen)
            EXPECT_TRUE(starts_with(name, c.typed)) << name;
        keys("Escape");
        EXPECT_TRUE(wait_until([&] { return !program.suggestions_shown(); }, 2000));
    }
}

// The names are read when the field first takes the focus, by Tab as by a
// click: the first key typed there drops down the places of its letter.
TEST_F(suggestions_test, the_first_key_drops_down_the_places_of_its_letter)
{
    ASSERT_TRUE(keys("f"));
    EXPECT_TRUE(wait_until([&] { return program.text(IDC_PLACE) == "f" && program.suggestions_shown(); }, 3000))
        << program.text(IDC_PLACE);
    std::vector<std::string> seen = walk("f", "Down", 3);
    EXPECT_FALSE(seen.empty());
    for (const std::string &name : seen)
        EXPECT_TRUE(starts_with(name, "f")) << name;

    Program clicked{{{"comuni.txt", shipped_file("comuni.txt")}, {"comuni-nomi.txt", shipped_file("comuni-nomi.txt")}}};
    ASSERT_TRUE(clicked.wait_for_window());
    ASSERT_TRUE(run_on_x("xdotool mousemove " + centre_of(clicked, IDC_PLACE) + " click 1 sleep 0.2 type --delay 60 Forl",
                         clicked.folder + "\\xdotool-done"));
    EXPECT_TRUE(wait_until([&] { return clicked.text(IDC_PLACE) == "Forl" && clicked.suggestions_shown(); }, 3000))
        << clicked.text(IDC_PLACE);
}

// The list holds the names of the field's start however it changed: a letter
// typed over the whole text, and letters taken back from a start whose list
// the shell made first.
TEST_F(suggestions_test, a_changed_start_lists_the_names_of_the_new_start)
{
    ASSERT_TRUE(type_place("Cast"));
    ASSERT_TRUE(keys("Home shift+End"));
    ASSERT_TRUE(run_on_x("xdotool type --delay 60 Rom", program.folder + "\\xdotool-done"));
    EXPECT_TRUE(wait_until([&] { return program.text(IDC_PLACE) == "Rom" && program.suggestions_shown(); }, 3000))
        << program.text(IDC_PLACE);
    std::vector<std::string> seen = walk("Rom", "Down", 3);
    EXPECT_FALSE(seen.empty());
    for (const std::string &name : seen)
        EXPECT_TRUE(starts_with(name, "Rom")) << name;
    ASSERT_TRUE(keys("Escape"));

    // A text set from outside, then a key: the shell lists "Castr" first.
    program.set_text(IDC_PLACE, "Cast");
    ASSERT_TRUE(keys("End r"));
    ASSERT_TRUE(wait_until([&] { return program.text(IDC_PLACE) == "Castr" && program.suggestions_shown(); }, 3000))
        << program.text(IDC_PLACE);
    ASSERT_TRUE(keys("BackSpace BackSpace BackSpace"));
    ASSERT_TRUE(wait_until([&] { return program.text(IDC_PLACE) == "Ca" && program.suggestions_shown(); }, 3000))
        << program.text(IDC_PLACE);
    seen = walk("Ca", "Down", 1);
    ASSERT_EQ(1u, seen.size());
    EXPECT_TRUE(starts_with(seen[0], "Ca")) << seen[0];
    EXPECT_FALSE(starts_with(seen[0], "Cast")) << seen[0];
}

// Down puts the highlighted name into the field; Enter on the open list takes
// it and closes the list, and Enter again presses "CALCOLA".
TEST_F(suggestions_test, down_and_enter_take_a_name_and_compute_its_code)
{
    set_clipboard_text("");
    ASSERT_TRUE(type_place("Castro"));
    ASSERT_TRUE(keys("Down Down"));
    EXPECT_TRUE(wait_until([&] { return program.text(IDC_PLACE) == "Castro (LE)"; }, 2000)) << program.text(IDC_PLACE);
    ASSERT_TRUE(keys("Return"));
    EXPECT_TRUE(wait_until([&] { return !program.suggestions_shown(); }, 2000));
    EXPECT_EQ("Castro (LE)", program.text(IDC_PLACE));
    EXPECT_EQ("", program.text(IDC_CODE));
    ASSERT_TRUE(keys("Return"));
    EXPECT_TRUE(wait_until([&] { return program.text(IDC_CODE) == "RSSMRA80A01M261X"; }, 3000)) << program.text(IDC_CODE);
    EXPECT_EQ("RSSMRA80A01M261X", clipboard_text());
    EXPECT_EQ(nullptr, program.message_box());
}

TEST_F(suggestions_test, escape_tab_and_the_mouse_close_the_open_list)
{
    // Escape closes the list and keeps what was typed.
    ASSERT_TRUE(type_place("Castro"));
    ASSERT_TRUE(keys("Escape"));
    EXPECT_TRUE(wait_until([&] { return !program.suggestions_shown(); }, 2000));
    EXPECT_EQ("Castro", program.text(IDC_PLACE));
    EXPECT_EQ(IDC_PLACE, focused_id());

    // A click on a name takes it and closes the list.
    ASSERT_TRUE(type_place("Castro"));
    HWND list = program.suggestions_list();
    ASSERT_NE(nullptr, list);
    RECT rect;
    GetWindowRect(list, &rect);
    const LRESULT item_height = SendMessageA(list, LB_GETITEMHEIGHT, 0, 0);
    ASSERT_GT(item_height, 0);
    // The second name: "Castro (LE)".
    const std::string at = std::to_string(rect.left + 20) + " " + std::to_string(rect.top + item_height * 3 / 2);
    EXPECT_TRUE(input_until(program, "mousemove " + at + " click 1",
                            [&] { return program.text(IDC_PLACE) == "Castro (LE)"; }))
        << program.text(IDC_PLACE);
    EXPECT_TRUE(wait_until([&] { return !program.suggestions_shown(); }, 2000));

    // Tab closes the list and moves on to "CALCOLA", as without suggestions.
    ASSERT_TRUE(type_place("Castro"));
    ASSERT_TRUE(keys("Tab"));
    EXPECT_TRUE(wait_until([&] { return focused_id() == IDC_CALCULATE; }, 2000)) << focused_id();
    EXPECT_TRUE(wait_until([&] { return !program.suggestions_shown(); }, 2000));
    EXPECT_EQ("Castro", program.text(IDC_PLACE));
}

// The field keeps its look with the suggestions on; without the names
// beside the program, it is a plain edit that suggests nothing.
TEST_F(suggestions_test, keeps_the_field_and_without_names_suggests_nothing)
{
    HWND place = program.control(IDC_PLACE);
    EXPECT_EQ(static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL),
              static_cast<DWORD>(GetWindowLongA(place, GWL_STYLE)));
    EXPECT_EQ(static_cast<DWORD>(WS_EX_CLIENTEDGE), static_cast<DWORD>(GetWindowLongA(place, GWL_EXSTYLE)));
    ASSERT_TRUE(type_place("Cast"));

    Program plain({{"comuni.txt", shipped_file("comuni.txt")}});
    ASSERT_TRUE(plain.wait_for_window());
    ASSERT_TRUE(plain.ready_for_keys(IDC_SURNAME)) << plain.focused_id();
    ASSERT_TRUE(tab_through(plain, {IDC_NAME, IDC_DAY, IDC_MONTH, IDC_YEAR, IDC_MALE, IDC_PLACE})) << plain.focused_id();
    EXPECT_TRUE(input_until(plain, "type --delay 60 Cast", [&] { return plain.text(IDC_PLACE) == "Cast"; }))
        << plain.text(IDC_PLACE);
    EXPECT_FALSE(wait_until([&] { return plain.suggestions_shown(); }, 1000));
}

} // namespace
