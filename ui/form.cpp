// The form of the main window: 19 controls at fixed positions at 96 DPI, built
// from one table and scaled to the system's DPI, the day and month lists, and
// what the form's fields and buttons hold.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "calendar.hpp"
#include "form_rows.hpp"
#include "velmaroc.hpp"

#include <commctrl.h>

HWND control_handles[form_control_count];
WindowState window_state;

namespace {

constexpr int layout_dpi = 96;  // the DPI at which the table's pixels are given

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
    if (window_state.system_dpi == 0) {
        HDC screen = GetDC(nullptr);
        window_state.system_dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
        if (screen != nullptr)
            ReleaseDC(nullptr, screen);
        if (window_state.system_dpi <= 0)
            window_state.system_dpi = layout_dpi;
    }
    return MulDiv(pixels_at_96, window_state.system_dpi, layout_dpi);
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
        if (row.style == form_list_style)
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

std::string field_text(HWND field)
{
    const LRESULT length = SendMessageA(field, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0)
        return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT copied = SendMessageA(field, WM_GETTEXT, static_cast<WPARAM>(length) + 1,
                                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

std::u16string field_unicode_text(HWND field)
{
    // A text that fits a name's buffer takes one message: each message to
    // the place field passes through the suggestions' procedure first, and
    // under Wine that costs more than the edit's own handling.
    wchar_t short_text[256];
    const LRESULT got = SendMessageW(field, WM_GETTEXT, std::size(short_text), reinterpret_cast<LPARAM>(short_text));
    if (got >= 0 && static_cast<size_t>(got) + 1 < std::size(short_text))
        return std::u16string(short_text, short_text + got);
    const LRESULT length = SendMessageW(field, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0)
        return std::u16string();
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(field, WM_GETTEXT, static_cast<WPARAM>(length) + 1,
                                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? std::min(static_cast<size_t>(copied), static_cast<size_t>(length)) : 0);
    return std::u16string(text.begin(), text.end());
}

LatinName name_field_text(HWND field)
{
    const std::u16string text = field_unicode_text(field);
    // Under the Windows-1252 code page the 8-bit text of a field that fits
    // it is the wide text's bytes: made here, they cost no second read.
    if (fits_windows_1252(text) && GetACP() != 1252)
        return LatinName{field_text(field), 0};
    return latin_name(text);
}

bool is_checked(int id)
{
    // By the form's table of handles: GetDlgItem lists the window's
    // children anew at each call, which Wine asks of its server.
    return SendMessageA(form_control(id), BM_GETCHECK, 0, 0) != 0;
}

CalendarDate local_today()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return CalendarDate{now.wYear, now.wMonth, now.wDay};
}
