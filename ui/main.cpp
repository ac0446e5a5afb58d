// Velmaroc's entry point and main window: registers the window class, creates
// the window, reads the municipality list while the window is created and the
// optional data files (the dated codes, the names that the place field
// suggests) when they are first needed, and routes the form's commands and
// keys, the check window's item of the system menu and its shortcut among
// them.
#include "companion_files.hpp"
#include "municipality_register.hpp"
#include "resources.h"
#include "velmaroc.hpp"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// What to do about a list that is there but cannot be used.
constexpr char list_next_step[] =
    "\nPer ripristinare il file comuni.txt di Velmaroc nella cartella di Velmaroc.exe, reinstallare Velmaroc "
    "oppure estrarlo di nuovo dall'archivio di Velmaroc.";

// The message for a list found in none of its places: the full path of
// each place tried (once, when the working folder is the program's own).
std::string missing_list_message()
{
    std::string tried;
    std::vector<std::string> shown;
    for (const std::string &path : data_file_paths(municipality_file_name)) {
        const std::string full = shown_data_path(path);
        bool again = false;
        for (const std::string &earlier : shown)
            again = again || lstrcmpiA(earlier.c_str(), full.c_str()) == 0;
        if (!again) {
            shown.push_back(full);
            tried += "\n" + full;
        }
    }
    return "File 'comuni.txt' non trovato!\nCercato in:" + tried + list_next_step;
}

// The message for a list that the program cannot start with, by what
// load_municipalities returned.
std::string refused_list_message(int loaded)
{
    if (loaded == list_too_large) {
        char text[160];
        std::snprintf(text, sizeof text, "Il file 'comuni.txt' \xE8 troppo grande (pi\xF9 di %zu MB) e Velmaroc non "
                      "lo legge: l'elenco dei comuni di Velmaroc \xE8 molto pi\xF9 piccolo.",
                      municipality_file_max / (1024 * 1024));
        return text + std::string(list_next_step);
    }
    if (loaded == list_unusable)
        return std::string("Il file 'comuni.txt' non contiene nessuna riga con il nome di un comune seguito dal "
                           "codice catastale: \xE8 vuoto, danneggiato o non \xE8 quello di Velmaroc.") +
               list_next_step;
    if (loaded == list_unreadable)
        return "Il file 'comuni.txt' c'\xE8 ma non si pu\xF2 leggere: forse \xE8 aperto in un altro programma, "
               "che lo blocca.\n" + shown_data_path(window_state.list_path) +
               "\nChiudere il file in quel programma, oppure dargli il permesso di lettura, e avviare di nuovo "
               "Velmaroc.";
    return missing_list_message();
}

LRESULT on_create(HWND window)
{
    // A list that is missing, over its bound or without one usable record
    // stops the start alike: the form could find no place.
    // The list is sought in the working folder, then beside the program,
    // whatever folder the program was started from.
    set_program_folder(program_folder_path());
    const SoughtFile<int> list = seek_data_file(municipality_file_name, load_municipalities, list_missing);
    window_state.list_path = list.path;
    const int loaded = list.answer;
    if (loaded != 1) {
        show_message(window, MessageKind::data_error, refused_list_message(loaded).c_str());
        window_state.data_file_refused = true;
        return -1;  // creation fails: the window is never shown
    }
    // The other two files are optional and read when first needed, so that
    // they do not hold up the window: the dated codes at the first
    // "CALCOLA", the suggested names when the place field first takes the
    // focus (on_command) or a key first reaches it (WinMain).
    create_form(window);
    name_form_controls(window);
    attach_list_search(form_control(IDC_DAY));
    attach_list_search(form_control(IDC_MONTH));
    return 0;
}

void on_command(HWND window, WPARAM wparam)
{
    const int id = LOWORD(wparam);
    const bool clicked = HIWORD(wparam) == BN_CLICKED;
    // One warning at a time: a command that comes while a warning or the
    // check window is open only brings that window forward.
    if ((id == IDC_CALCULATE || id == IDC_RESET || id == IDC_HELP) && bring_open_window_forward(window))
        return;
    switch (id) {
    case IDC_MALE:
    case IDC_FEMALE:    if (clicked) sex_click(window, id); break;
    case IDC_CALCULATE: calculate_command(window); break;
    case IDC_PLACE:
        // Without the suggested names, the place field is a plain edit.
        if (HIWORD(wparam) == EN_SETFOCUS)
            attach_place_suggestions(form_control(IDC_PLACE));
        else if (HIWORD(wparam) == EN_CHANGE)
            narrow_place_suggestions(form_control(IDC_PLACE));
        break;
    case IDC_RESET:     reset_command(window); break;
    case IDC_HELP:      help_command(window); break;
    }
}

void on_close(HWND window)
{
    detach_place_suggestions();
    release_companions();
    free_municipalities();
    for (HWND &control : control_handles) {
        DestroyWindow(control);
        control = nullptr;
    }
    DestroyWindow(window);
}

LRESULT CALLBACK main_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE:  return on_create(window);
    case WM_COMMAND: on_command(window, wparam); break;
    case WM_ACTIVATE:
        if (keep_focus_on_activate(window, wparam))
            return 0;
        break;
    case WM_SETFOCUS: restore_focus(); return 0;
    // Enter in any field presses "CALCOLA", which keeps its look: the dialog
    // navigation asks for the default button, which is never drawn as one.
    case DM_GETDEFID: return MAKELRESULT(IDC_CALCULATE, DC_HASDEFID);
    case WM_HELP:
        if (!bring_open_window_forward(window))
            help_command(window);
        return TRUE;
    case WM_SYSCOMMAND:
        if ((wparam & 0xFFF0) == IDM_CHECK_CODE) {
            check_code_command(window);
            return 0;
        }
        break;
    case WM_CLOSE:   on_close(window); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

// True for a key that reaches the place field. A key can come before the
// field ever had the focus (posted by another program), and the suggestions
// are attached before it is handled, as at the first focus.
bool is_key_for_place(const MSG &message)
{
    return (message.message == WM_KEYDOWN || message.message == WM_CHAR) && message.hwnd != nullptr &&
           message.hwnd == form_control(IDC_PLACE);
}

// Lets the DLLs that are loaded later (the shell's, on "Aiuto") come from the
// system folder only, never from the program's folder, where a DLL may have
// been planted beside a downloaded program. Systems older than the call keep
// their search order.
void restrict_dll_search()
{
    using set_directories_function = BOOL(WINAPI *)(DWORD);
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    if (kernel == nullptr)
        return;
    const auto set_directories = reinterpret_cast<set_directories_function>(
        reinterpret_cast<void *>(GetProcAddress(kernel, "SetDefaultDllDirectories")));
    if (set_directories != nullptr)
        set_directories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    restrict_dll_search();
    WNDCLASSEXA window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = main_window_proc;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    window_class.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_MAIN_WINDOW));
    window_class.hIconSm = LoadIconA(instance, MAKEINTRESOURCEA(IDI_MAIN_WINDOW));
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_MENU + 1));
    window_class.lpszClassName = main_window_class;
    if (RegisterClassExA(&window_class) == 0) {
        show_message(nullptr, MessageKind::startup_failure, "Window Registration Failed!");
        return 1;
    }

    HWND window = CreateWindowExA(WS_EX_CLIENTEDGE, main_window_class, "Velmaroc",
                                  WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                  CW_USEDEFAULT, CW_USEDEFAULT, scaled(330), scaled(280), nullptr, nullptr, instance,
                                  nullptr);
    if (window == nullptr) {
        // A data file refused has been reported already; it is the only message.
        if (!window_state.data_file_refused)
            show_message(nullptr, MessageKind::startup_failure, "Window Creation Failed!");
        return 1;
    }

    add_check_menu_item(window);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (is_key_for_place(message))
            attach_place_suggestions(message.hwnd);
        if (is_check_code_shortcut(window, message))
            check_code_command(window);
        else
            route_form_message(window, message);
    }
    end_place_suggestions();
    end_accessible_names();
    return 0;
}
