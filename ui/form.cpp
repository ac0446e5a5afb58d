// The form of the main window: 19 controls at fixed positions at 96 DPI, built
// from one table and scaled to the system's DPI, and the day and month lists.
#include <cstdio>

#include "calendar.hpp"
#include "velmaroc.hpp"

#include <commctrl.h>

HWND control_handles[form_control_count];

const char *const month_names[12] = {
    "Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno",
    "Luglio", "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre",
};

namespace {

struct FormRow {
    int id;               // control identifier
    const char *kind;     // window class
    const char *text;     // window text, or null
    DWORD ex_style;       // extended style
    DWORD style;          // style
    int x, y, width, height;  // client-area rectangle in pixels at 96 DPI
};

constexpr DWORD child = WS_CHILD | WS_VISIBLE;
constexpr DWORD list = child | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;

// The creation order is the tab order of the fields that have WS_TABSTOP.
// The sex buttons form a group of their own, from "Maschile" to the label
// after "Femminile": one tab stop, with the arrow keys moving between them.
const FormRow form_rows[form_control_count] = {
    {IDC_TITLE, "STATIC", "CALCOLO CODICE FISCALE", 0, child, 50, 5, 180, 30},
    {IDC_SURNAME_LABEL, "STATIC", "Cognome:", 0, child, 5, 30, 120, 30},
    {IDC_SURNAME, "EDIT", nullptr, WS_EX_CLIENTEDGE, child | WS_TABSTOP | ES_AUTOHSCROLL, 125, 30, 190, 20},
    {IDC_NAME_LABEL, "STATIC", "Nome:", 0, child, 5, 60, 120, 30},
    {IDC_NAME, "EDIT", nullptr, WS_EX_CLIENTEDGE, child | WS_TABSTOP | ES_AUTOHSCROLL, 125, 60, 190, 20},
    {IDC_BIRTHDATE_LABEL, "STATIC", "Data di nascita:", 0, child, 5, 90, 120, 30},
    {IDC_DAY, "COMBOBOX", nullptr, 0, list, 125, 90, 45, 300},
    {IDC_MONTH, "COMBOBOX", nullptr, 0, list, 175, 90, 95, 300},
    {IDC_YEAR, "EDIT", nullptr, WS_EX_CLIENTEDGE, child | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, 275, 90, 40, 22},
    {IDC_SEX_LABEL, "STATIC", "Sesso:", 0, child, 5, 120, 120, 30},
    {IDC_MALE, "BUTTON", "Maschile", 0, child | WS_GROUP | WS_TABSTOP | BS_RADIOBUTTON, 125, 120, 80, 30},
    {IDC_FEMALE, "BUTTON", "Femminile", 0, child | BS_RADIOBUTTON, 220, 120, 90, 30},
    {IDC_PLACE_LABEL, "STATIC", "Luogo di nascita:", 0, child | WS_GROUP, 5, 150, 120, 30},
    {IDC_PLACE, "EDIT", nullptr, WS_EX_CLIENTEDGE, child | WS_TABSTOP | ES_AUTOHSCROLL, 125, 150, 190, 20},
    {IDC_CODE_LABEL, "STATIC", "Codice Fiscale:", 0, child, 5, 180, 120, 30},
    {IDC_CODE, "EDIT", nullptr, WS_EX_CLIENTEDGE, child | ES_READONLY, 125, 180, 190, 20},
    {IDC_CALCULATE, "BUTTON", "CALCOLA", 0, child | WS_BORDER | WS_TABSTOP, 125, 210, 190, 30},
    {IDC_RESET, "BUTTON", "Reimposta", 0, child | WS_BORDER, 5, 210, 110, 30},
    {IDC_HELP, "BUTTON", "Aiuto", 0, child | WS_BORDER, 260, 5, 55, 20},
};

constexpr int layout_dpi = 96;  // the DPI at which the table's pixels are given
int system_dpi = 0;             // the screen's pixels per logical inch, read at the first scaling

// Makes the drop-down list `combo`, created `dropped_height` pixels high, drop
// down no further than that height, as the controls before version 6 do:
// version 6 drops a list down as far as 30 entries, whatever its height. The
// list is told how many whole entries fit below its field, inside the frame
// of one pixel above and below them.
void keep_dropped_height(HWND combo, int dropped_height)
{
    RECT field;
    const int entry_height = static_cast<int>(SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0));
    if (entry_height <= 0 || !GetWindowRect(combo, &field))
        return;
    const int frame = 2;
    const int entries = (dropped_height - (field.bottom - field.top) - frame) / entry_height;
    SendMessageA(combo, CB_SETMINVISIBLE, static_cast<WPARAM>(entries > 1 ? entries : 1), 0);
}

} // namespace

int scaled(int pixels_at_96)
{
    if (system_dpi == 0) {
        HDC screen = GetDC(nullptr);
        system_dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
        if (screen != nullptr)
            ReleaseDC(nullptr, screen);
        if (system_dpi <= 0)
            system_dpi = layout_dpi;
    }
    return MulDiv(pixels_at_96, system_dpi, layout_dpi);
}

HWND form_control(int id)
{
    for (int i = 0; i < form_control_count; ++i)
        if (form_rows[i].id == id)
            return control_handles[i];
    return nullptr;
}

void create_form(HWND main_window)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    for (int i = 0; i < form_control_count; ++i) {
        const FormRow &row = form_rows[i];
        control_handles[i] = CreateWindowExA(row.ex_style, row.kind, row.text, row.style, scaled(row.x),
                                             scaled(row.y), scaled(row.width), scaled(row.height), main_window,
                                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)),
                                             instance, nullptr);
        if (row.style == list)
            keep_dropped_height(control_handles[i], scaled(row.height));
    }

    // A paste goes around ES_NUMBER; the limit keeps any paste short.
    SendMessageA(form_control(IDC_YEAR), EM_LIMITTEXT, birth_year_text_max, 0);

    HWND days = form_control(IDC_DAY);
    for (int day = 1; day <= 31; ++day) {
        char text[12];
        std::snprintf(text, sizeof text, "%d", day);
        SendMessageA(days, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    HWND months = form_control(IDC_MONTH);
    for (const char *name : month_names)
        SendMessageA(months, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
}
