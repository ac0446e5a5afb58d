// The form's commands: "CALCOLA" checks the form and computes the code, the
// sex buttons exclude each other, "Reimposta" empties the form and "Aiuto"
// opens the help page.
#include <cstdio>
#include <cstring>
#include <string>

#include "velmaroc.hpp"

#include <shellapi.h>
#include <shlwapi.h>
#include <wininet.h>

#include "dated_register.hpp"
#include "fiscal_code.hpp"
#include "municipality_register.hpp"

namespace {

// The most days each month can have; February's 29 is settled by the year.
const short month_max_days[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

void warn(HWND main_window, const char *text)
{
    MessageBoxA(main_window, text, "Attenzione", MB_OK | MB_ICONWARNING);
}

// The whole text of a field, however long; empty when the field is empty.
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

// The selected index of a list, or CB_ERR when none is selected or the
// selection lies outside 0 to count - 1.
int selected_index(HWND list, int count)
{
    const LRESULT index = SendMessageA(list, CB_GETCURSEL, 0, 0);
    return index >= 0 && index < count ? static_cast<int>(index) : CB_ERR;
}

bool is_checked(HWND main_window, int id)
{
    return SendDlgItemMessageA(main_window, id, BM_GETCHECK, 0, 0) != 0;
}

// Makes the sex pair one tab stop: the checked button, or "Maschile" when
// neither is. Checking a radio button gives it WS_TABSTOP and unchecking
// takes it away, so the stop is set again after every change.
void keep_one_sex_tab_stop(HWND main_window)
{
    const int stop = is_checked(main_window, IDC_FEMALE) ? IDC_FEMALE : IDC_MALE;
    for (int id : {IDC_MALE, IDC_FEMALE}) {
        HWND button = form_control(id);
        const LONG style = GetWindowLongA(button, GWL_STYLE);
        SetWindowLongA(button, GWL_STYLE, id == stop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    }
}

// Reads a year as atoi reads text (leading white space, a sign, digits) but
// keeps only the last four digits, so that no digit string overflows: 12345
// counts as 2345, whose last two digits and leap-year answer are those of
// the whole number.
int year_value(const std::string &text)
{
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r')))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    int value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = (value * 10 + (text[at] - '0')) % 10000;
    return negative ? -value : value;
}

bool is_leap_year(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Hands `text` and its NUL to the clipboard as CF_TEXT, in a 17-byte block.
// The block is released again when the clipboard cannot take it.
void copy_to_clipboard(const char *text)
{
    constexpr size_t block_size = 17;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, block_size);
    if (block == nullptr)
        return;
    char *bytes = static_cast<char *>(GlobalLock(block));
    if (bytes == nullptr) {
        GlobalFree(block);
        return;
    }
    const size_t length = strnlen(text, block_size - 1);
    std::memcpy(bytes, text, length);
    std::memset(bytes + length, 0, block_size - length);
    GlobalUnlock(block);

    if (!OpenClipboard(nullptr)) {
        GlobalFree(block);
        return;
    }
    EmptyClipboard();
    if (SetClipboardData(CF_TEXT, block) == nullptr)
        GlobalFree(block);
    CloseClipboard();
}

// The warning for a place whose code had ceased before the day of birth,
// `last_day` (YYYYMMDD) being the last day of its last code known.
std::string ceased_place_warning(const std::string &place, int last_day)
{
    char day[16];
    std::snprintf(day, sizeof day, "%02d/%02d/%04d", last_day % 100, last_day / 100 % 100, last_day / 10000);
    return "Il luogo di nascita \"" + place + "\" \xE8 cessato il " + day +
           ": indicare il comune o lo stato a cui appartiene oggi.";
}

} // namespace

void calculate_command(HWND main_window)
{
    const std::string surname = field_text(form_control(IDC_SURNAME));
    if (surname.empty())
        return warn(main_window, "Nessun cognome inserito!");
    const std::string first_name = field_text(form_control(IDC_NAME));
    if (first_name.empty())
        return warn(main_window, "Nessun nome inserito!");

    // Another program can add entries to a list and select one: an index
    // outside the table counts as no selection.
    HWND days = form_control(IDC_DAY);
    const int day_index = selected_index(days, 31);
    if (day_index == CB_ERR)
        return warn(main_window, "Nessun giorno di nascita inserito!");
    const int day = day_index + 1;
    const int month_index = selected_index(form_control(IDC_MONTH), 12);
    if (month_index == CB_ERR)
        return warn(main_window, "Nessun mese di nascita inserito!");
    const int month = month_index + 1;

    if (day > month_max_days[month_index]) {
        char text[64];
        std::snprintf(text, sizeof text, "%s non pu\xF2 avere %d giorni!", month_names[month_index], day);
        warn(main_window, text);
        SendMessageA(days, CB_SETCURSEL, static_cast<WPARAM>(day_index - 1), 0);
        return;
    }

    const std::string year_text = field_text(form_control(IDC_YEAR));
    if (year_text.empty())
        return warn(main_window, "Nessun anno di nscita inserito!");
    const int year = year_value(year_text);
    if (month == 2 && day == 29 && !is_leap_year(year)) {
        warn(main_window, "L'anno specificato non \xE8 bisestile.\nQuindi febbraio non pu\xF2 avere 29 giorni!");
        SendMessageA(days, CB_SETCURSEL, static_cast<WPARAM>(day_index - 1), 0);
        return;
    }

    if (!is_checked(main_window, IDC_MALE) && !is_checked(main_window, IDC_FEMALE))
        return warn(main_window, "Sesso non specificato!");
    const char sex = is_checked(main_window, IDC_FEMALE) ? 'f' : 'm';

    const std::string place = field_text(form_control(IDC_PLACE));
    if (place.empty())
        return warn(main_window, "Nessun luogo di nascita inserito!");
    // The code of the place on the day of birth; a place whose code had
    // ceased by then, with no successor known, is asked for as it is today.
    const PlaceAnswer answer = find_place_on(place.c_str(), year, month, day);
    if (answer.found == PlaceFound::ceased)
        return warn(main_window, ceased_place_warning(place, answer.ceased_day).c_str());
    if (answer.found == PlaceFound::not_found)
        return warn(main_window, "Luogo di nascita non trovato!");
    const MunicipalityRecord *record = answer.record;

    const ComposedCode code =
        compose_fiscal_code(surname.c_str(), first_name.c_str(), day, month, year, sex, record);
    SetDlgItemTextA(main_window, IDC_CODE, code.text);
    copy_to_clipboard(code.text);
}

void sex_command(HWND main_window, int clicked, int other)
{
    if (is_checked(main_window, clicked))
        return;
    SendDlgItemMessageA(main_window, clicked, BM_SETCHECK, BST_CHECKED, 0);
    SendDlgItemMessageA(main_window, other, BM_SETCHECK, BST_UNCHECKED, 0);
    keep_one_sex_tab_stop(main_window);
}

void sex_click(HWND main_window, int id, FormInput input)
{
    const Sex checked = is_checked(main_window, IDC_FEMALE) ? Sex::female
                        : is_checked(main_window, IDC_MALE) ? Sex::male
                                                            : Sex::none;
    const Sex after = sex_after_click(input, id == IDC_FEMALE ? Sex::female : Sex::male, checked);
    if (after == Sex::male)
        sex_command(main_window, IDC_MALE, IDC_FEMALE);
    else if (after == Sex::female)
        sex_command(main_window, IDC_FEMALE, IDC_MALE);
}

void reset_command(HWND main_window)
{
    SetDlgItemTextA(main_window, IDC_SURNAME, "");
    SetDlgItemTextA(main_window, IDC_NAME, "");
    SendMessageA(form_control(IDC_DAY), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SendMessageA(form_control(IDC_MONTH), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SetDlgItemTextA(main_window, IDC_YEAR, "");
    SendDlgItemMessageA(main_window, IDC_MALE, BM_SETCHECK, BST_UNCHECKED, 0);
    SendDlgItemMessageA(main_window, IDC_FEMALE, BM_SETCHECK, BST_UNCHECKED, 0);
    keep_one_sex_tab_stop(main_window);
    SetDlgItemTextA(main_window, IDC_PLACE, "");
    SetDlgItemTextA(main_window, IDC_CODE, "");
}

std::string help_page_address()
{
    if (help_site_page[0] != '\0')
        return help_site_page;
    // The page that ships in the folder "aiuto" beside the program file.
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::string();
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    path = path.substr(0, path.find_last_of("\\/") + 1) + help_page_folder + "\\index.html";
    std::string address(INTERNET_MAX_URL_LENGTH, '\0');
    DWORD size = static_cast<DWORD>(address.size());
    if (UrlCreateFromPathA(path.c_str(), address.data(), &size, 0) != S_OK)
        return std::string();
    address.resize(size);
    return address;
}

void help_command(HWND main_window)
{
    const std::string address = help_page_address();
    if (!address.empty())
        ShellExecuteA(main_window, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
