// The messages that the program shows to the user, each in a message box
// whose caption and icon its kind gives.
#include "velmaroc.hpp"

namespace {

bool warning_open = false;  // a warning of the form is shown, and waits for its OK

} // namespace

void show_message(HWND owner, MessageKind kind, const char *text)
{
    switch (kind) {
    case MessageKind::warning:
        warning_open = true;
        MessageBoxA(owner, text, "Attenzione", MB_OK | MB_ICONWARNING);
        warning_open = false;
        return;
    case MessageKind::data_error:
        MessageBoxA(owner, text, "Errore", MB_OK | MB_ICONERROR);
        return;
    case MessageKind::startup_failure:
        MessageBoxA(owner, text, "Error!", MB_OK | MB_ICONWARNING);
        return;
    }
}

bool warning_shown()
{
    return warning_open;
}
