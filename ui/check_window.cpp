// The check window "Verifica codice fiscale": a modal dialog over the main
// window in which a code typed or pasted is checked by the core, with the
// result in sentences and, when the form shows a code computed from what it
// holds now, how the two stand. The places of the codes are read on the
// first check. There is one such window at a time.
#include <string>
#include <vector>

#include "velmaroc.hpp"

#include "resources.h"
#include "check_sentences.hpp"
#include "code_check.hpp"
#include "companion_files.hpp"

namespace {

// The shortcut is written as Windows writes its own beside the menu's
// items ("ALT+F4").
constexpr char check_menu_text[] = "&Verifica codice fiscale\x85\tCTRL+K";
constexpr char line_end[] = "\r\n";

} // namespace

// What the check window holds while it is open: handed to its dialog as the
// parameter of DialogBoxParam, and reached from the main window's record.
// The form it compares with is the program's one form.
struct CheckWindow {
    HWND dialog;  // the dialog, once WM_INITDIALOG has come
};

namespace {

// Checks the code of the dialog's field and shows the result, with the
// comparison when the main window's form shows a computed code.
void verify(HWND dialog)
{
    // Without the places' file the check names the missing file instead of
    // each place. The dated codes end the codes that the places' file lacks,
    // as they do for "CALCOLA".
    read_companion(Companion::code_places);
    read_companion(Companion::dated_codes);
    // The field is read as Unicode, so that a paste keeps the characters
    // that Windows-1252 has not got: the spaces of a web page are left out
    // and a letter of another alphabet is named.
    const std::u16string typed = field_unicode_text(GetDlgItem(dialog, IDC_CHECK_INPUT));
    const CodeCheck checked = check(std::u16string_view(typed), local_today());
    std::string result;
    for (const std::string &sentence : check_sentences(checked))
        result += sentence + line_end;
    // A code that the form no longer holds the data of is not compared, and
    // nor is a code with a problem.
    const std::string computed = current_form_code().value_or(std::string());
    const std::string comparison = comparison_sentence(compare_codes(checked, computed), computed);
    if (!comparison.empty())
        result += line_end + comparison + line_end;
    SetDlgItemTextA(dialog, IDC_CHECK_RESULT, result.c_str());
}

// "Verifica" (and Enter, the default button's) checks the code and gives the
// caret back to the code field, with the code selected; "Chiudi" and Escape
// close the window.
INT_PTR CALLBACK check_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG: {
        auto *check_window = reinterpret_cast<CheckWindow *>(lparam);
        check_window->dialog = dialog;
        window_state.check_window = check_window;
        name_check_controls(dialog);
        SetFocus(GetDlgItem(dialog, IDC_CHECK_INPUT));
        return FALSE;  // the focus is set: the caret is in the code field
    }
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDC_CHECK_VERIFY:
            verify(dialog);
            // The code stays selected, so that the next one typed or pasted replaces it.
            SetFocus(GetDlgItem(dialog, IDC_CHECK_INPUT));
            SendDlgItemMessageA(dialog, IDC_CHECK_INPUT, EM_SETSEL, 0, -1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    case WM_DESTROY:
        window_state.check_window = nullptr;
        break;
    }
    return FALSE;
}

} // namespace

void add_check_menu_item(HWND main_window)
{
    HMENU menu = GetSystemMenu(main_window, FALSE);
    if (menu == nullptr)
        return;
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, IDM_CHECK_CODE, check_menu_text);
}

void check_code_command(HWND main_window)
{
    // The command comes while the window or a warning is open too (another
    // program can post it): it brings that window forward rather than open
    // one inside it.
    if (bring_open_window_forward(main_window))
        return;
    // A Unicode dialog, so that its code field is a Unicode edit control
    // and keeps a paste's characters that Windows-1252 has not got; the
    // sentences are Windows-1252 all the same.
    CheckWindow check_window{nullptr};
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_CHECK_CODE), main_window, check_dialog_proc,
                    reinterpret_cast<LPARAM>(&check_window));
}

bool bring_open_window_forward(HWND main_window)
{
    HWND open = warning_shown()                    ? GetLastActivePopup(main_window)
                : window_state.check_window != nullptr ? window_state.check_window->dialog
                                                       : nullptr;
    if (!warning_shown() && open == nullptr)
        return false;
    if (open != nullptr && open != main_window) {
        SetForegroundWindow(open);
        BringWindowToTop(open);
    }
    return true;
}

bool is_check_code_shortcut(HWND main_window, const MSG &message)
{
    return message.message == WM_KEYDOWN && message.wParam == 'K' && GetKeyState(VK_CONTROL) < 0 &&
           GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0 &&
           (message.hwnd == main_window || IsChild(main_window, message.hwnd));
}
