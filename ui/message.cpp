// The messages that the program shows to the user, each in a message box
// whose caption and icon its kind gives.
#include "velmaroc.hpp"

void show_message(HWND owner, MessageKind kind, const char *text)
{
    switch (kind) {
    case MessageKind::warning:
        window_state.warning_open = true;
        MessageBoxA(owner, text, "Attenzione", MB_OK | MB_ICONWARNING);
        window_state.warning_open = false;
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
    return window_state.warning_open;
}
