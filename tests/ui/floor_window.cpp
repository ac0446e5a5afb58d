// The floors that the UI benchmark measures Velmaroc.exe against: its main
// window alone, registered and created as the program does, and (built with
// VELMAROC_FLOOR_FORM) the same window with the form's 19 controls made by the
// program's own form code. Neither reads a file or computes anything.
#include <windows.h>

#include "resources.h"

#if VELMAROC_FLOOR_FORM
#include "velmaroc.hpp"
#endif

namespace {

// Builds the form on creation (in the form's floor) and ends the loop when
// the window is destroyed; everything else is the platform's default.
LRESULT CALLBACK floor_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
#if VELMAROC_FLOOR_FORM
    case WM_CREATE:  create_form(window); return 0;
#endif
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    WNDCLASSEXA window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = floor_window_proc;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENU + 1));
    window_class.lpszClassName = main_window_class;
    if (RegisterClassExA(&window_class) == 0)
        return 1;
    HWND window = CreateWindowExA(WS_EX_CLIENTEDGE, main_window_class, "Velmaroc",
                                  WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 330, 280, nullptr, nullptr, instance,
                                  nullptr);
    if (window == nullptr)
        return 1;
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageA(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return 0;
}
