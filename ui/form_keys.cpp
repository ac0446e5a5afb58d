// The form by keyboard: which of the user's inputs a message is, the focus
// kept while the window is inactive, and the sex pair, one tab stop whose
// button only a click, Space or an arrow chooses.
#include "velmaroc.hpp"

namespace {

// Makes the sex pair one tab stop: the checked button, or "Maschile" when
// neither is. Checking a radio button gives it WS_TABSTOP and unchecking
// takes it away, so the stop is set again after every change.
void keep_one_sex_tab_stop()
{
    const int stop = is_checked(IDC_FEMALE) ? IDC_FEMALE : IDC_MALE;
    for (int id : {IDC_MALE, IDC_FEMALE}) {
        HWND button = form_control(id);
        const LONG style = GetWindowLongA(button, GWL_STYLE);
        SetWindowLongA(button, GWL_STYLE, id == stop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    }
}

// Checks the sex button `clicked` and unchecks `other`.
void sex_command(HWND main_window, int clicked, int other)
{
    if (is_checked(clicked))
        return;
    SendDlgItemMessageA(main_window, clicked, BM_SETCHECK, BST_CHECKED, 0);
    SendDlgItemMessageA(main_window, other, BM_SETCHECK, BST_UNCHECKED, 0);
    keep_one_sex_tab_stop();
}

// An arrow key in the sex pair moves the focus to the other button; the
// dialog navigation checks only automatic radio buttons, and Windows, not
// Wine, notifies a click on the focus. The button the arrow reached is
// checked here, as a click would, whichever of the two happened.
void after_arrow(HWND window, HWND focus_before)
{
    HWND focus = GetFocus();
    if (focus == focus_before || focus == nullptr)
        return;
    const int id = GetDlgCtrlID(focus);
    if (id == IDC_MALE || id == IDC_FEMALE)
        sex_click(window, id);
}

// The input that `message` is, as far as the sex buttons care.
FormInput input_of(const MSG &message)
{
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        switch (message.wParam) {
        case VK_TAB:   return GetKeyState(VK_SHIFT) < 0 ? FormInput::back_tab : FormInput::tab;
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:  return FormInput::arrow;
        case VK_SPACE: return FormInput::space;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        return FormInput::mouse;
    }
    return FormInput::other;
}

// True for Enter or Escape in the place field while its suggestions are
// shown: those keys are the list's, which takes the highlighted name or
// closes, as on Windows, and the dialog navigation must not see them (the
// next Enter presses "CALCOLA").
bool is_key_of_open_suggestions(const MSG &message)
{
    return message.message == WM_KEYDOWN && (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE) &&
           message.hwnd == form_control(IDC_PLACE) && place_suggestions_shown();
}

} // namespace

void restore_focus()
{
    HWND target = window_state.keys.focus_kept != nullptr ? window_state.keys.focus_kept : form_control(IDC_SURNAME);
    if (target == nullptr)
        return;
    const FormInput input = window_state.keys.current_input;
    window_state.keys.current_input = FormInput::focus_restore;
    SetFocus(target);
    window_state.keys.current_input = input;
}

bool keep_focus_on_activate(HWND window, WPARAM wparam)
{
    if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window, focus))
            window_state.keys.focus_kept = focus;
        return true;
    }
    if (HIWORD(wparam) != 0)
        return false;
    restore_focus();
    return true;
}

void sex_click(HWND main_window, int id)
{
    const Sex checked = is_checked(IDC_FEMALE) ? Sex::female
                        : is_checked(IDC_MALE) ? Sex::male
                                                            : Sex::none;
    const Sex after = sex_after_click(window_state.keys.current_input, id == IDC_FEMALE ? Sex::female : Sex::male, checked);
    if (after == Sex::male)
        sex_command(main_window, IDC_MALE, IDC_FEMALE);
    else if (after == Sex::female)
        sex_command(main_window, IDC_FEMALE, IDC_MALE);
}

void clear_sex_choice(HWND main_window)
{
    SendDlgItemMessageA(main_window, IDC_MALE, BM_SETCHECK, BST_UNCHECKED, 0);
    SendDlgItemMessageA(main_window, IDC_FEMALE, BM_SETCHECK, BST_UNCHECKED, 0);
    keep_one_sex_tab_stop();
}

void route_form_message(HWND main_window, MSG &message)
{
    if (is_key_of_open_suggestions(message)) {
        DispatchMessageA(&message);
        return;
    }
    window_state.keys.current_input = input_of(message);
    HWND focus_before = GetFocus();
    if (IsDialogMessageA(main_window, &message)) {
        if (window_state.keys.current_input == FormInput::arrow)
            after_arrow(main_window, focus_before);
    } else {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    window_state.keys.current_input = FormInput::other;
}
