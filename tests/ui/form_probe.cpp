// The form probe: a WH_GETMESSAGE hook that the UI tests install on
// Velmaroc.exe's thread. On form_probe_message it measures the form from
// inside the program, where its fonts and DPI are, and writes the report into
// the memory that the test has opened. A WH_CALLWNDPROC hook beside it
// records the notifications that the controls send the main window.
#include "form_probe.hpp"
#include "resources.h"

namespace {

// Fills `report` for the main window `window` and marks it ready.
void probe_form(HWND window, FormProbeReport &report)
{
    HDC screen = GetDC(nullptr);
    report.dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    report.dpi_aware = IsProcessDPIAware() ? 1 : 0;
    report.check_width = GetSystemMetrics(SM_CXMENUCHECK);
    report.common_controls[0] = '\0';
    if (HMODULE controls = GetModuleHandleA("comctl32.dll"))
        GetModuleFileNameA(controls, report.common_controls, MAX_PATH);

    report.control_count = 0;
    for (HWND control = GetWindow(window, GW_CHILD);
         control != nullptr && report.control_count < static_cast<int>(sizeof report.controls / sizeof *report.controls);
         control = GetWindow(control, GW_HWNDNEXT)) {
        ProbedControl &probed = report.controls[report.control_count++];
        probed.id = GetDlgCtrlID(control);
        char text[256];
        const int length = GetWindowTextA(control, text, sizeof text);
        // A control given no font draws with the default font of its DC.
        HDC dc = GetDC(control);
        HFONT font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
        HGDIOBJ kept = font != nullptr ? SelectObject(dc, font) : nullptr;
        SIZE size{};
        if (length > 0)
            GetTextExtentPoint32A(dc, text, length, &size);
        if (kept != nullptr)
            SelectObject(dc, kept);
        ReleaseDC(control, dc);
        probed.text_width = size.cx;
        probed.text_height = size.cy;
        RECT client{};
        GetClientRect(control, &client);
        probed.client_width = client.right;
        probed.client_height = client.bottom;
    }
    report.check_menu_item[0] = '\0';
    if (HMENU menu = GetSystemMenu(window, FALSE))
        GetMenuStringA(menu, IDM_CHECK_CODE, report.check_menu_item, sizeof report.check_menu_item, MF_BYCOMMAND);
    InterlockedExchange(&report.ready, 1);
}

} // namespace

// The hook procedure: reports once per form_probe_message that the program
// takes from its queue, and passes every message on.
extern "C" __declspec(dllexport) LRESULT CALLBACK form_probe_hook(int code, WPARAM removal, LPARAM data)
{
    static const UINT probe_message = RegisterWindowMessageA(form_probe_message);
    const MSG &message = *reinterpret_cast<const MSG *>(data);
    if (code == HC_ACTION && removal == PM_REMOVE && message.message == probe_message) {
        const std::string name = form_probe_memory_name(GetCurrentProcessId());
        if (HANDLE memory = OpenFileMappingA(FILE_MAP_WRITE, FALSE, name.c_str())) {
            if (void *view = MapViewOfFile(memory, FILE_MAP_WRITE, 0, 0, sizeof(FormProbeReport))) {
                probe_form(message.hwnd, *static_cast<FormProbeReport *>(view));
                UnmapViewOfFile(view);
            }
            CloseHandle(memory);
        }
    }
    return CallNextHookEx(nullptr, code, removal, data);
}

// The notification hook: records each WM_COMMAND that a child control sends
// the main window (main_window_class), while the test's memory is open, and
// passes every message on.
extern "C" __declspec(dllexport) LRESULT CALLBACK list_notification_hook(int code, WPARAM sent, LPARAM data)
{
    static FormNotifications *notifications = nullptr;  // the test's memory, once opened
    const CWPSTRUCT &message = *reinterpret_cast<const CWPSTRUCT *>(data);
    char kind[32];
    if (code == HC_ACTION && message.message == WM_COMMAND && message.lParam != 0 &&
        GetClassNameA(message.hwnd, kind, sizeof kind) > 0 && lstrcmpA(kind, main_window_class) == 0) {
        if (notifications == nullptr) {
            const std::string name = form_notifications_memory_name(GetCurrentProcessId());
            if (HANDLE memory = OpenFileMappingA(FILE_MAP_WRITE, FALSE, name.c_str())) {
                notifications = static_cast<FormNotifications *>(
                    MapViewOfFile(memory, FILE_MAP_WRITE, 0, 0, sizeof(FormNotifications)));
                CloseHandle(memory);  // the view keeps the memory
            }
        }
        if (notifications != nullptr) {
            const LONG at = notifications->count;
            if (at >= 0 && at < static_cast<LONG>(sizeof notifications->seen / sizeof *notifications->seen)) {
                notifications->seen[at].id = LOWORD(message.wParam);
                notifications->seen[at].code = HIWORD(message.wParam);
                InterlockedExchange(&notifications->count, at + 1);
            }
        }
    }
    return CallNextHookEx(nullptr, code, sent, data);
}
