// What the form probe (form_probe.dll, a message hook that the UI tests put
// into Velmaroc.exe) reports from inside the program: its DPI, its awareness,
// its common controls and each control's text size in the control's own font;
// and, from a second hook, the notifications that the form's controls send
// the main window.
#pragma once

#include <windows.h>

#include <string>

// The window message, posted to the main window, on which the probe reports.
constexpr char form_probe_message[] = "velmaroc-form-probe";

// One child control of the main window, as the probe saw it.
struct ProbedControl {
    int id;                           // control identifier
    int text_width, text_height;      // its text on one line, in its own font
    int client_width, client_height;  // its client area
};

// The probe's report, in shared memory that the test names with
// form_probe_memory_name and the program's process id.
struct FormProbeReport {
    volatile LONG ready;           // set to 1 once the rest is written
    int dpi;                       // the program's screen DPI (LOGPIXELSY)
    int dpi_aware;                 // IsProcessDPIAware in the program
    int check_width;               // the width of a check or radio mark (SM_CXMENUCHECK)
    char common_controls[MAX_PATH];  // the path of the comctl32.dll loaded, or ""
    int control_count;             // the entries of `controls` used
    ProbedControl controls[32];    // the main window's children in creation order
    char check_menu_item[128];     // the text of the system menu's item IDM_CHECK_CODE, or ""
};

// The name of the shared memory for the program whose process id is `process_id`.
inline std::string form_probe_memory_name(DWORD process_id)
{
    return "velmaroc-form-probe-" + std::to_string(process_id);
}

// The notifications (WM_COMMAND) that the main window's controls send it,
// as the probe's list_notification_hook records them, in the order sent, in
// shared memory that the test names with form_notifications_memory_name.
struct FormNotifications {
    volatile LONG count;  // the entries of `seen` written; the test sets it back to 0
    struct {
        int id;    // the control that sent it
        int code;  // the notification: CBN_SELCHANGE and the rest
    } seen[256];
};

inline std::string form_notifications_memory_name(DWORD process_id)
{
    return "velmaroc-form-notifications-" + std::to_string(process_id);
}
