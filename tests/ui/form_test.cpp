// The form right after start-up: its 19 controls, the two lists, the tab
// order, and the fields that refuse input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver.hpp"
#include "form_rows.hpp"

namespace {

class form_test : public ::testing::Test {
protected:
    Program program;
    void SetUp() override { ASSERT_TRUE(program.wait_for_window()); }

    HWND focused() const { return program.focused(); }

    // Presses Tab (with Shift when `back`) in the focused control, as the
    // keyboard would, and returns the identifier of the control that then
    // has the focus.
    int tab(bool back = false) const
    {
        HWND from = focused();
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = back ? 0x80 : 0;
        SetKeyboardState(keys);
        PostMessageA(from, WM_KEYDOWN, VK_TAB, 0x000F0001);
        PostMessageA(from, WM_KEYUP, VK_TAB, static_cast<LPARAM>(0xC00F0001u));
        wait_until([&] { return focused() != from; }, 2000);
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
        return GetDlgCtrlID(focused());
    }
};

TEST_F(form_test, holds_the_nineteen_controls_in_creation_order)
{
    std::vector<int> order;
    for (HWND control = GetWindow(program.window, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT))
        order.push_back(GetDlgCtrlID(control));
    std::vector<int> expected;
    for (const FormRow &row : form_rows)
        expected.push_back(row.id);
    EXPECT_EQ(expected, order);
}

TEST_F(form_test, places_each_control_with_its_class_text_and_styles)
{
    for (const FormRow &row : form_rows) {
        SCOPED_TRACE(row.id);
        HWND control = program.control(row.id);
        ASSERT_NE(nullptr, control);
        char kind[64];
        GetClassNameA(control, kind, sizeof kind);
        EXPECT_STRCASEEQ(row.kind, kind);
        EXPECT_EQ(row.text != nullptr ? row.text : "", program.text(row.id));
        // A combo box hands WS_VSCROLL on to its drop-down list and drops it
        // from its own style.
        const DWORD kept = row.style == form_list_style ? row.style & ~static_cast<DWORD>(WS_VSCROLL) : row.style;
        EXPECT_EQ(kept, static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE)));
        EXPECT_EQ(row.ex_style, static_cast<DWORD>(GetWindowLongA(control, GWL_EXSTYLE)));

        RECT rect;
        GetWindowRect(control, &rect);
        MapWindowPoints(nullptr, program.window, reinterpret_cast<POINT *>(&rect), 2);
        EXPECT_EQ(row.x, rect.left);
        EXPECT_EQ(row.y, rect.top);
        EXPECT_EQ(row.width, rect.right - rect.left);
        // A closed drop-down list is as high as its field; 300 is its dropped height.
        if (row.style != form_list_style) {
            EXPECT_EQ(row.height, rect.bottom - rect.top);
        }
    }
}

std::vector<std::string> list_entries(const Program &program, int id)
{
    std::vector<std::string> entries;
    const int count = static_cast<int>(SendMessageA(program.control(id), CB_GETCOUNT, 0, 0));
    const int kept = program.selection(id);
    for (int i = 0; i < count; ++i) {
        // The selected entry's text is the combo box's own text.
        program.select(id, i);
        entries.push_back(program.text(id));
    }
    program.select(id, kept);
    return entries;
}

TEST_F(form_test, fills_the_day_and_month_lists_in_calendar_order)
{
    std::vector<std::string> days;
    for (int day = 1; day <= 31; ++day)
        days.push_back(std::to_string(day));
    EXPECT_EQ(days, list_entries(program, IDC_DAY));
    const std::vector<std::string> months = {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno",
                                             "Luglio", "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre"};
    EXPECT_EQ(months, list_entries(program, IDC_MONTH));
}

TEST_F(form_test, starts_empty)
{
    EXPECT_EQ(CB_ERR, program.selection(IDC_DAY));
    EXPECT_EQ(CB_ERR, program.selection(IDC_MONTH));
    EXPECT_FALSE(program.checked(IDC_MALE));
    EXPECT_FALSE(program.checked(IDC_FEMALE));
    for (int id : {IDC_SURNAME, IDC_NAME, IDC_YEAR, IDC_PLACE, IDC_CODE})
        EXPECT_EQ("", program.text(id)) << id;
}

TEST_F(form_test, starts_with_the_caret_in_the_surname)
{
    EXPECT_TRUE(wait_until([&] { return focused() == program.control(IDC_SURNAME); }, 3000))
        << GetDlgCtrlID(focused());
}

// The sex pair is one stop, on the checked button or on "Maschile" when
// neither is, whatever the form went through.
TEST_F(form_test, tab_moves_through_the_fields_in_order)
{
    AttachThreadInput(GetCurrentThreadId(), program.process.dwThreadId, TRUE);
    const struct { const char *state; int pressed, stop; } states[] = {
        {"new", 0, IDC_MALE},
        {"female chosen", IDC_FEMALE, IDC_FEMALE},
        {"male chosen", IDC_MALE, IDC_MALE},
        {"female chosen again", IDC_FEMALE, IDC_FEMALE},
        {"reset", IDC_RESET, IDC_MALE},
    };
    for (const auto &state : states) {
        SCOPED_TRACE(state.state);
        if (state.pressed != 0)
            program.press(state.pressed);
        SetFocus(program.control(IDC_CALCULATE));
        ASSERT_TRUE(wait_until([&] { return focused() == program.control(IDC_CALCULATE); }));
        const int forward[] = {IDC_SURNAME, IDC_NAME, IDC_DAY, IDC_MONTH, IDC_YEAR, state.stop, IDC_PLACE,
                               IDC_CALCULATE, IDC_SURNAME};
        for (int expected : forward)
            EXPECT_EQ(expected, tab());
        const int backward[] = {IDC_CALCULATE, IDC_PLACE, state.stop, IDC_YEAR, IDC_MONTH, IDC_DAY, IDC_NAME,
                                IDC_SURNAME, IDC_CALCULATE};
        for (int expected : backward)
            EXPECT_EQ(expected, tab(true));
    }
    AttachThreadInput(GetCurrentThreadId(), program.process.dwThreadId, FALSE);
}

TEST_F(form_test, year_takes_digits_only_and_the_result_takes_nothing)
{
    HWND year = program.control(IDC_YEAR);
    HWND code = program.control(IDC_CODE);
    for (char typed : std::string("a1-9x 8"))
        PostMessageA(year, WM_CHAR, static_cast<WPARAM>(typed), 1);
    for (char typed : std::string("xy12"))
        PostMessageA(code, WM_CHAR, static_cast<WPARAM>(typed), 1);
    // Posted input is handled in order: once a last digit has reached the
    // year, every key before it has been handled too.
    PostMessageA(year, WM_CHAR, '0', 1);
    EXPECT_TRUE(wait_until([&] { return program.text(IDC_YEAR) == "1980"; }, 3000))
        << program.text(IDC_YEAR);
    EXPECT_EQ("", program.text(IDC_CODE));
}

// Names wider than their field, typed key by key, are kept whole: the fields
// scroll their text as it grows.
TEST_F(form_test, keeps_long_names_typed_key_by_key)
{
    const struct { int id; std::string typed; } cases[] = {
        {IDC_SURNAME, "Della Valle Santangelo Bianchi Rossi Verdi Esposito Russo Fe"},
        {IDC_NAME, "Maria Francesca Alessandra Giovanna Beatrice Antonietta Lia."},
        {IDC_PLACE, "CORTACCIA SULLA STRADA DEL VINO/KURTATSCH AN DER WEINSTRASSE"},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(60u, c.typed.size());
        for (char typed : c.typed)
            PostMessageA(program.control(c.id), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typed)), 1);
        EXPECT_TRUE(wait_until([&] { return program.text(c.id) == c.typed; }, 5000)) << program.text(c.id);
    }
}

// A long paste keeps every character and takes a moment only: a field that
// cut the text to its width spent seconds on it.
TEST_F(form_test, takes_a_long_paste_whole)
{
    std::string pasted;
    for (int i = 0; pasted.size() < 16000; ++i)
        pasted += "Rossi" + std::to_string(i) + " ";
    pasted.resize(16000);
    set_clipboard_text(pasted);
    for (int id : {IDC_SURNAME, IDC_NAME, IDC_PLACE}) {
        program.set_text(id, "");
        const ULONGLONG start = GetTickCount64();
        SendMessageA(program.control(id), WM_PASTE, 0, 0);
        const ULONGLONG took = GetTickCount64() - start;
        RecordProperty("paste_ms_" + std::to_string(id), std::to_string(took));
        EXPECT_EQ(pasted, program.text(id)) << "control " << id;
        EXPECT_LT(took, 5000u) << "control " << id;
    }
}

} // namespace
