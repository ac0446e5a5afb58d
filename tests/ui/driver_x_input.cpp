// The UI tests' driver, its real input: xdotool run on the X display of the
// Wine session, for keys, typing and the mouse as a user gives them, and
// the wait until the program has handled each.
#include "driver.hpp"

#include <cstdlib>

namespace {

// Wine's kernel32 function that gives the Unix path of a Windows path.
using unix_file_name_function = char *(CDECL *)(LPCWSTR);

// The X window that the X server gives the keyboard to, as xdotool reads it,
// or 0.
unsigned long x_input_focus(const std::string &scratch_folder)
{
    // The shell writes the answer to a file, which is complete once run_on_x has seen the done
    // file.
    const std::string answer = scratch_folder + "\\x-focus";
    if (!run_on_x("xdotool getwindowfocus >'" + unix_path(answer) + "'", scratch_folder + "\\x-focus-done"))
        return 0;
    // Zeroed and read one byte short, so the text stays terminated; an empty answer converts to 0.
    char text[32] = {};
    HANDLE file = CreateFileA(answer.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    DWORD read = 0;
    ReadFile(file, text, sizeof text - 1, &read, nullptr);
    CloseHandle(file);
    return std::strtoul(text, nullptr, 10);
}

} // namespace

bool Program::ready_for_keys(int id, DWORD milliseconds) const
{
    // Wine's X driver keeps the X window of a top-level window in a property.
    const auto x_window = reinterpret_cast<ULONG_PTR>(GetPropA(window, "__wine_x11_whole_window"));
    // The state is read afresh at each poll: `window` must be active in its thread and in the
    // foreground, with the focus on control `id`.
    return wait_until(
        [&] {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            if (!GetGUIThreadInfo(process.dwThreadId, &info) || info.hwndActive != window ||
                GetForegroundWindow() != window || GetDlgCtrlID(info.hwndFocus) != id)
                return false;
            // The X focus counts only where xdotool can run. Testing `x_window` for 0 keeps a
            // missing property from matching the 0 of a failed query.
            return !real_input_available() || (x_window != 0 && x_input_focus(folder) == x_window);
        },
        milliseconds);
}

// Returns "" where kernel32 lacks the Wine function, as on Windows itself; real_input_available()
// rests on that.
std::string unix_path(const std::string &path)
{
    const auto to_unix = reinterpret_cast<unix_file_name_function>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (to_unix == nullptr)
        return "";
    // Widens byte by byte, which is exact for ASCII paths.
    std::wstring wide(path.begin(), path.end());
    char *converted = to_unix(wide.c_str());
    if (converted == nullptr)
        return "";
    std::string result(converted);
    // Wine allocates the name on the process heap and leaves it to the caller to free, here after
    // it has been copied.
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
}

bool real_input_available()
{
    return !unix_path("C:\\").empty();
}

// True means that the script ended, not that it succeeded: after the ";" the touch runs either
// way. The script is placed within double quotes, so it has to quote with single ones.
bool run_on_x(const std::string &script, const std::string &done_file)
{
    // A file left by an earlier run would end the wait below at once.
    DeleteFileA(done_file.c_str());
    PROCESS_INFORMATION process{};
    if (!start_process(nullptr, "/bin/sh -c \"" + script + "; touch '" + unix_path(done_file) + "'\"", nullptr,
                       process))
        return false;
    close_process(process);
    return wait_until([&] { return GetFileAttributesA(done_file.c_str()) != INVALID_FILE_ATTRIBUTES; }, 20000);
}

// Calls for one program share a done file, so they must not overlap.
bool xdotool(const Program &program, const std::string &arguments)
{
    return run_on_x("xdotool " + arguments, program.folder + "\\xdotool-done");
}

bool press_keys(const Program &program, const std::string &names)
{
    return xdotool(program, "key --delay 60 " + names);
}

// The end of xdotool shows only that the input was sent; `done` then polls for up to 3 seconds
// until the program has handled it.
bool input_until(const Program &program, const std::string &arguments, const std::function<bool()> &done)
{
    return xdotool(program, arguments) && wait_until(done, 3000);
}

// The conditions keep a reference to `program`, which must outlive the returned steps. They run in
// order from an empty form with the focus in the surname: Down in an unselected list picks its
// first entry, "1" or "Gennaio", and the last Tab must reach the pair without checking a button.
std::vector<InputStep> steps_to_the_sex_pair(const Program &program)
{
    const auto text_is = [&program](int id, const char *text) {
        return [&program, id, text] { return program.text(id) == text; };
    };
    const auto focus_is = [&program](int id) { return [&program, id] { return program.focused_id() == id; }; };
    return {
        {"type --delay 30 Rossi", text_is(IDC_SURNAME, "Rossi")},
        {"key Tab", focus_is(IDC_NAME)},
        {"type --delay 30 Mario", text_is(IDC_NAME, "Mario")},
        {"key Tab", focus_is(IDC_DAY)},
        {"key Down", text_is(IDC_DAY, "1")},
        {"key Tab", focus_is(IDC_MONTH)},
        {"key Down", text_is(IDC_MONTH, "Gennaio")},
        {"key Tab", focus_is(IDC_YEAR)},
        {"type --delay 30 1980", text_is(IDC_YEAR, "1980")},
        {"key Tab", [&program] { return program.focused_id() == IDC_MALE && sex_of(program) == "--"; }},
    };
}

// Stops at the first step that fails, because later ones type wherever the focus is, and returns
// its input to name it; "" means that all passed.
std::string run_steps(const Program &program, const std::vector<InputStep> &steps)
{
    for (const InputStep &step : steps)
        if (!input_until(program, step.input, step.done))
            return step.input;
    return "";
}

// Sends one key per stop, so `stops` begins with the control after the focused one.
bool tab_through(const Program &program, std::initializer_list<int> stops, const char *key)
{
    for (int stop : stops)
        if (!input_until(program, std::string("key ") + key, [&] { return program.focused_id() == stop; }))
            return false;
    return true;
}

// Screen coordinates in xdotool's "x y" form: left 100, right 180, top 50 and bottom 70 give "140
// 60".
std::string centre_of(const Program &program, int id)
{
    RECT rect;
    GetWindowRect(program.control(id), &rect);
    return std::to_string((rect.left + rect.right) / 2) + " " + std::to_string((rect.top + rect.bottom) / 2);
}
