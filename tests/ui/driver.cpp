// The UI tests' driver: starting Velmaroc.exe, finding its windows, and
// working its controls and message boxes from outside.
#include "driver.hpp"

#include <gtest/gtest.h>

#include <psapi.h>
#include <winternl.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

// Runs the program under test in a scratch folder, finds its windows by process id and window
// class, and works its controls with window messages or, under Wine, with real input from xdotool.
// A Program ties this together: its constructors write the data files before the process starts,
// wait_for_window must have succeeded before the calls that reach controls through the main
// window, and the destructor shuts down boxes, window and process before it deletes the folder.
// Since the program runs in another process, its answers are mostly awaited by polling with
// wait_until. The last part reads how many handles, GUI objects and bytes a process holds and
// compares two such readings.
const char fixture_comuni[] =
    "ROMA\tH501\r\n"
    "TORINO\tL219\r\n"
    "MILANO\tF205\r\n"
    "CITTA' NUOVA\tX012\r\n"
    "SANT''ELIA\tI320\r\n"
    "ALFA\tE350\r\n"
    "BETA\tZ404\r\n"
    "GAMMA\tA001\r\n"
    "DELTA\tB42\r\n"
    "EPSILON\tC999\r\n"
    "ZETA\tD007\r\n"
    "ETA\tG273\r\n"
    "TETA\tH1234\r\n";

std::string program_folder()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of("\\/"));
}

std::string shipped_file(const std::string &name)
{
    // Binary mode keeps the CR LF pairs as they are on disk. A file that cannot be opened yields
    // no characters, hence "".
    std::ifstream file(program_folder() + "\\" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

namespace {

std::string make_scratch_folder()
{
    // The process id keeps test programs that run side by side apart, and the serial keeps the
    // folders of one of them apart: process 812 makes velmaroc-ui-812-0, then velmaroc-ui-812-1.
    // The temporary path already ends in a backslash.
    static int serial = 0;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "velmaroc-ui-" + std::to_string(GetCurrentProcessId()) +
                               "-" + std::to_string(serial++);
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

void write_file(const std::string &path, const std::string &bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    // The file was opened with no sharing, so it must be closed before the program under test can
    // read it.
    CloseHandle(file);
}

// Deletes the files directly in the folder, then the folder itself. Subfolders are skipped, and as
// RemoveDirectoryA takes only an empty folder, one that holds a subfolder stays.
void remove_folder(const std::string &folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((folder + "\\" + found.cFileName).c_str());
        } while (FindNextFileA(search, &found));
        // An open search can keep the folder in use, so it ends before the removal.
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

// Carries the question into the EnumWindows callback and the answer back out, through the
// callback's LPARAM.
struct WindowSearch {
    DWORD process_id;  // the process whose window is sought
    const char *kind;  // the window class sought, in any case
    const char *text;  // the window text sought, or null for any
    HWND found;        // the first visible match
};

BOOL CALLBACK match_window(HWND window, LPARAM data)
{
    WindowSearch &search = *reinterpret_cast<WindowSearch *>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char kind[64];
    if (owner == search.process_id && IsWindowVisible(window) && GetClassNameA(window, kind, sizeof kind) &&
        lstrcmpiA(kind, search.kind) == 0) {
        char text[256] = "";
        // For a window of another process this reads the stored caption without sending a message,
        // so a busy program cannot hold up the search.
        GetWindowTextA(window, text, sizeof text);
        if (search.text == nullptr || std::strcmp(text, search.text) == 0) {
            search.found = window;
            // FALSE ends the enumeration, which is what makes the first match the one kept.
            return FALSE;
        }
    }
    return TRUE;
}

HWND find_window(DWORD process_id, const char *kind, const char *text = nullptr)
{
    WindowSearch search{process_id, kind, text, nullptr};
    EnumWindows(match_window, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Sends messages instead of calling GetWindowTextA, which cannot read a control in another
// process; the system carries the WM_GETTEXT buffer across.
std::string window_text(HWND window)
{
    const LRESULT length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
    // The extra character is for the terminator, which the later resize drops: "Rossi" has length
    // 5, gets a buffer of 6 and is cut back to the 5 copied.
    std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    const LRESULT copied = SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

} // namespace

Program::Program(const char *comuni, const std::string &arguments, const char *exe_name)
    : folder(make_scratch_folder())
{
    if (comuni != nullptr)
        write_file(folder + "\\comuni.txt", comuni);
    start(program_folder() + "\\" + exe_name, arguments);
}

Program::Program(const std::vector<DataFile> &files)
    : folder(make_scratch_folder())
{
    for (const DataFile &file : files)
        write_file(folder + "\\" + file.name, file.bytes);
    start(program_folder() + "\\Velmaroc.exe", "");
}

// With own_folder false the destructor leaves the caller's folder in place.
Program::Program(const std::string &exe, const std::string &working_folder)
    : folder(working_folder), own_folder(false)
{
    start(exe, "");
}

void Program::start(const std::string &exe, const std::string &arguments)
{
    // The quotes keep a program path with spaces in one piece. The arguments are appended as
    // given, so a caller must quote its own.
    const std::string command = "\"" + exe + "\"" + (arguments.empty() ? "" : " " + arguments);
    // A failed start is recorded without leaving the test; process.hProcess then stays null, and
    // the destructor skips the shutdown.
    if (!start_process(exe.c_str(), command, folder.c_str(), process))
        ADD_FAILURE() << "cannot start " << exe << ": error " << GetLastError();
    else
        WaitForInputIdle(process.hProcess, 10000);
}

Program::~Program()
{
    if (process.hProcess != nullptr) {
        // A wait of zero only asks for the state: WAIT_TIMEOUT means that the process still runs.
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
            // Open boxes go first, because a modal box keeps the main window from being closed in
            // the normal way.
            while (HWND box = message_box())
                read_and_close(box);
            if (window != nullptr)
                PostMessageA(window, WM_CLOSE, 0, 0);
            if (WaitForSingleObject(process.hProcess, 5000) == WAIT_TIMEOUT)
                TerminateProcess(process.hProcess, 99);
            // TerminateProcess returns before the process is gone. Its files must be let go before
            // the folder can be removed.
            WaitForSingleObject(process.hProcess, 5000);
        }
        close_process(process);
    }
    if (own_folder)
        remove_folder(folder);
}

bool Program::wait_for_window(DWORD milliseconds)
{
    // Each poll stores what it finds in the member `window`, so after a timeout `window` is null.
    return wait_until([this] { return (window = find_window(process.dwProcessId, main_window_class)) != nullptr; },
                      milliseconds);
}

DWORD Program::wait_for_exit(DWORD milliseconds)
{
    WaitForSingleObject(process.hProcess, milliseconds);
    // The call below also gives STILL_ACTIVE while the process runs; the starting value covers a
    // call that fails.
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process.hProcess, &code);
    return code;
}

HWND Program::message_box() const
{
    // "#32770" is the system's class for dialogs, so another visible dialog of the program is
    // found here as well.
    return find_window(process.dwProcessId, "#32770");
}

HWND Program::top_window(const char *kind, const char *text) const
{
    return find_window(process.dwProcessId, kind, text);
}

HWND Program::control(int id) const
{
    return GetDlgItem(window, id);
}

HWND Program::focused() const
{
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless cbSize is set. On failure the zeroed structure gives a null
    // focus. The thread asked is the program's first one, since GetFocus sees only the caller's
    // own thread.
    info.cbSize = sizeof info;
    GetGUIThreadInfo(process.dwThreadId, &info);
    return info.hwndFocus;
}

namespace {

// The X window that the X server gives the keyboard to, as xdotool reads it,
// or 0.
unsigned long x_input_focus(const std::string &scratch_folder)
{
    // run_on_x hands back no output, so the shell writes the answer to a file in the scratch
    // folder, read once the script has ended.
    const std::string answer = scratch_folder + "\\x-focus";
    if (!run_on_x("xdotool getwindowfocus >'" + unix_path(answer) + "'", scratch_folder + "\\x-focus-done"))
        return 0;
    char text[32] = {};
    HANDLE file = CreateFileA(answer.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    DWORD read = 0;
    // One byte less than the buffer is read, which leaves a terminator for strtoul. An answer
    // without digits gives 0.
    ReadFile(file, text, sizeof text - 1, &read, nullptr);
    CloseHandle(file);
    return std::strtoul(text, nullptr, 10);
}

} // namespace

bool Program::ready_for_keys(int id, DWORD milliseconds) const
{
    // Wine's X driver keeps the X window of a top-level window in a property.
    const auto x_window = reinterpret_cast<ULONG_PTR>(GetPropA(window, "__wine_x11_whole_window"));
    return wait_until(
        [&] {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            if (!GetGUIThreadInfo(process.dwThreadId, &info) || info.hwndActive != window ||
                GetForegroundWindow() != window || GetDlgCtrlID(info.hwndFocus) != id)
                return false;
            // This test comes last because each X query starts a shell, which is worth it only
            // once the Windows side agrees. Outside Wine it is skipped; under Wine a window
            // without the property never counts as ready.
            return !real_input_available() || (x_window != 0 && x_input_focus(folder) == x_window);
        },
        milliseconds);
}

HWND Program::suggestions_list() const
{
    // The callback is a lambda without captures, as EnumWindows takes a plain function pointer, so
    // its input and result travel in this structure.
    struct Search { DWORD process_id; HWND list; } search{process.dwProcessId, nullptr};
    EnumWindows(
        [](HWND top, LPARAM data) -> BOOL {
            auto *s = reinterpret_cast<Search *>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(top, &owner);
            // Only the first child is looked at. With no child, `kind` stays empty and cannot
            // equal "ListBox".
            HWND child = GetWindow(top, GW_CHILD);
            char kind[64] = "";
            if (child != nullptr)
                GetClassNameA(child, kind, sizeof kind);
            if (owner == s->process_id && IsWindowVisible(top) && lstrcmpiA(kind, "ListBox") == 0)
                s->list = child;
            // The enumeration runs through all top-level windows, so with several matches the last
            // one is returned.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.list;
}

std::string Program::text(int id) const
{
    return window_text(control(id));
}

void Program::set_text(int id, const std::string &text) const
{
    // SendMessageA returns only after the control has taken the text, so a following read sees it.
    SendMessageA(control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

int Program::selection(int id) const
{
    // The index counts from 0; with nothing selected it is CB_ERR, which is -1.
    return static_cast<int>(SendMessageA(control(id), CB_GETCURSEL, 0, 0));
}

void Program::select(int id, int index) const
{
    // CB_SETCURSEL sends the parent no CBN_SELCHANGE, so the program is not told of the change. An
    // index of -1 clears the selection.
    SendMessageA(control(id), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

bool Program::checked(int id) const
{
    return SendMessageA(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::optional<MessageBoxSeen> Program::press(int id, int notification) const
{
    // The command runs inside a SendMessage, which does not return while a
    // warning is open; so it is sent from a thread of its own.
    std::atomic<bool> handled{false};
    const HWND target = window;
    // The identifier goes into the low word and the notification into the high word, as WM_COMMAND
    // expects from a control.
    const WPARAM wparam = MAKEWPARAM(id, notification);
    const LPARAM lparam = reinterpret_cast<LPARAM>(control(id));
    std::thread sender([&] {
        SendMessageA(target, WM_COMMAND, wparam, lparam);
        handled = true;
    });
    std::optional<MessageBoxSeen> seen;
    HWND box = nullptr;
    // Ends at whichever comes first: the command has returned, or a box has appeared that holds it
    // up. `box` is looked up only while `handled` is false.
    const bool settled = wait_until([&] { return handled || (box = message_box()) != nullptr; });
    if (box != nullptr)
        seen = read_and_close(box);
    else if (!settled)
        ADD_FAILURE() << "the command of control " << id << " did not end";
    // The thread uses `handled` and other locals by reference, so it must end before this method
    // returns.
    sender.join();
    return seen;
}

MessageBoxSeen read_box(HWND box)
{
    // The caption is the box's own window text; the message is the text of its child control
    // 0xFFFF.
    return {window_text(box), window_text(GetDlgItem(box, 0xFFFF))};
}

MessageBoxSeen read_and_close(HWND box)
{
    // Both texts are read before the click, since the controls are gone once the box closes.
    const MessageBoxSeen seen = read_box(box);
    PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    // A box that is merely hidden counts as closed too.
    if (!wait_until([box] { return !IsWindow(box) || !IsWindowVisible(box); }))
        ADD_FAILURE() << "the message box \"" << seen.text << "\" did not close";
    return seen;
}

std::string sex_of(const Program &program)
{
    // With only the male button checked this gives "M-", and with neither "--".
    return std::string(program.checked(IDC_MALE) ? "M" : "-") + (program.checked(IDC_FEMALE) ? "F" : "-");
}

void fill_form(const Program &program, const Person &person)
{
    program.set_text(IDC_SURNAME, person.surname);
    program.set_text(IDC_NAME, person.first_name);
    if (person.day != 0)
        program.select(IDC_DAY, person.day - 1);
    if (person.month != 0)
        program.select(IDC_MONTH, person.month - 1);
    program.set_text(IDC_YEAR, person.year);
    if (person.sex != 0) {
        // Goes through press, so that the program's own command handler runs, and not just the
        // button's mark changes. A nonzero value other than 'f' presses the male button. A warning
        // at this point fails the test but does not stop the filling.
        const auto warning = program.press(person.sex == 'f' ? IDC_FEMALE : IDC_MALE);
        EXPECT_FALSE(warning.has_value()) << warning->text;
    }
    program.set_text(IDC_PLACE, person.place);
}

std::optional<std::string> clipboard_text()
{
    // Only one window at a time can have the clipboard open, so a refusal is retried for up to 5
    // seconds.
    if (!wait_until([] { return OpenClipboard(nullptr) != FALSE; }, 5000))
        return std::nullopt;
    std::optional<std::string> text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char *bytes = static_cast<const char *>(GlobalLock(data))) {
            // The text ends at its first null, or at the end of the block if it has none.
            text = std::string(bytes, strnlen(bytes, GlobalSize(data)));
            // The block belongs to the clipboard, so it is unlocked but not freed.
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void set_clipboard_text(const std::string &text)
{
    // SetClipboardData needs a moveable block, and CF_TEXT needs the terminator, hence the extra
    // byte.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    ASSERT_TRUE(wait_until([] { return OpenClipboard(nullptr) != FALSE; }, 5000));
    EmptyClipboard();
    // After a successful call the system owns the block, so it is not freed here.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

namespace {
using unix_file_name_function = char *(CDECL *)(LPCWSTR);
} // namespace

std::string unix_path(const std::string &path)
{
    const auto to_unix = reinterpret_cast<unix_file_name_function>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    // Only Wine's kernel32 exports this function; on Windows the lookup gives null and the path
    // comes back empty.
    if (to_unix == nullptr)
        return "";
    std::wstring wide(path.begin(), path.end());
    char *converted = to_unix(wide.c_str());
    if (converted == nullptr)
        return "";
    std::string result(converted);
    // Wine allocates the name on the process heap and leaves it to the caller to free.
    HeapFree(GetProcessHeap(), 0, converted);
    return result;
}

bool real_input_available()
{
    return !unix_path("C:\\").empty();
}

// `command_line` is taken by value because CreateProcessA wants a writable buffer.
bool start_process(const char *exe, std::string command_line, const char *folder, PROCESS_INFORMATION &process)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // Cleared first, so that after a failed start the handles are null and close_process has
    // nothing to close.
    process = PROCESS_INFORMATION{};
    return CreateProcessA(exe, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &startup,
                          &process) != 0;
}

void close_process(PROCESS_INFORMATION &process)
{
    if (process.hProcess != nullptr) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    // The reset makes a second call harmless.
    process = PROCESS_INFORMATION{};
}

DWORD run_to_end(const std::string &command_line, DWORD milliseconds)
{
    PROCESS_INFORMATION process{};
    if (!start_process(nullptr, command_line, nullptr, process))
        return GetLastError() | 0x80000000u;
    WaitForSingleObject(process.hProcess, milliseconds);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process.hProcess, &code);
    // This only lets go of the handles; a process that outlasted the wait keeps running.
    close_process(process);
    return code;
}

bool run_on_x(const std::string &script, const std::string &done_file)
{
    // A marker left from an earlier run would end the wait at once.
    DeleteFileA(done_file.c_str());
    PROCESS_INFORMATION process{};
    // The semicolon makes the marker even when the script fails, so true means that the script
    // ended, not that it succeeded. The script stands inside double quotes and must not contain
    // any itself.
    if (!start_process(nullptr, "/bin/sh -c \"" + script + "; touch '" + unix_path(done_file) + "'\"", nullptr,
                       process))
        return false;
    close_process(process);
    return wait_until([&] { return GetFileAttributesA(done_file.c_str()) != INVALID_FILE_ATTRIBUTES; }, 20000);
}

bool xdotool(const Program &program, const std::string &arguments)
{
    return run_on_x("xdotool " + arguments, program.folder + "\\xdotool-done");
}

bool press_keys(const Program &program, const std::string &names)
{
    return xdotool(program, "key --delay 60 " + names);
}

bool input_until(const Program &program, const std::string &arguments, const std::function<bool()> &done)
{
    // When xdotool ends, the keys have been sent but perhaps not handled yet, so `done` gets up to
    // 3 more seconds.
    return xdotool(program, arguments) && wait_until(done, 3000);
}

// The conditions hold `program` by reference, so the Program must outlive the steps. The focus
// must be on the surname before the first one runs.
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

std::string run_steps(const Program &program, const std::vector<InputStep> &steps)
{
    for (const InputStep &step : steps)
        if (!input_until(program, step.input, step.done))
            return step.input;
    return "";
}

bool tab_through(const Program &program, std::initializer_list<int> stops, const char *key)
{
    for (int stop : stops)
        if (!input_until(program, std::string("key ") + key, [&] { return program.focused_id() == stop; }))
            return false;
    return true;
}

std::string centre_of(const Program &program, int id)
{
    RECT rect;
    GetWindowRect(program.control(id), &rect);
    return std::to_string((rect.left + rect.right) / 2) + " " + std::to_string((rect.top + rect.bottom) / 2);
}

namespace {

using QuerySystemInformation = LONG(WINAPI *)(ULONG, PVOID, ULONG, PULONG);

// The handle count of another process as the system's process list gives it.
// Wine reports it there (as the size of the process's handle table), though
// GetProcessHandleCount gives 0 for another process.
DWORD listed_handle_count(DWORD process_id)
{
    const auto query = reinterpret_cast<QuerySystemInformation>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    if (query == nullptr)
        return 0;
    // 1 MiB for the whole list; if it does not fit, the query returns a nonzero status and the
    // count is given as 0.
    std::vector<char> buffer(1 << 20);
    ULONG length = 0;
    constexpr ULONG system_process_information = 5;
    if (query(system_process_information, buffer.data(), static_cast<ULONG>(buffer.size()), &length) != 0)
        return 0;
    for (size_t offset = 0;;) {
        const auto *entry = reinterpret_cast<const SYSTEM_PROCESS_INFORMATION *>(buffer.data() + offset);
        if (reinterpret_cast<ULONG_PTR>(entry->UniqueProcessId) == process_id)
            return entry->HandleCount;
        if (entry->NextEntryOffset == 0)
            return 0;
        // Entries differ in size, and each gives the distance to the next from its own start; a
        // distance of 0 marks the last.
        offset += entry->NextEntryOffset;
    }
}

} // namespace

ResourceCounts resource_counts(const PROCESS_INFORMATION &program)
{
    ResourceCounts counts{};
    HANDLE process = program.hProcess;
    GetProcessHandleCount(process, &counts.handles);
    if (counts.handles == 0)
        counts.handles = listed_handle_count(program.dwProcessId);
    counts.gdi_objects = GetGuiResources(process, GR_GDIOBJECTS);
    counts.user_objects = GetGuiResources(process, GR_USEROBJECTS);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    // If this fails, both memory figures stay 0, and expect_no_growth then fails on the early
    // reading.
    if (GetProcessMemoryInfo(process, &memory, sizeof memory)) {
        counts.committed = memory.PagefileUsage;
        counts.peak_resident = memory.PeakWorkingSetSize;
    }
    return counts;
}

void expect_no_growth(const ResourceCounts &early, const ResourceCounts &late)
{
    using ::testing::Test;
    // The properties go into the test's report, so the figures can be read there even when the
    // checks pass.
    Test::RecordProperty("handles", std::to_string(early.handles) + " -> " + std::to_string(late.handles));
    Test::RecordProperty("gdi_objects", std::to_string(early.gdi_objects) + " -> " + std::to_string(late.gdi_objects));
    Test::RecordProperty("user_objects",
                         std::to_string(early.user_objects) + " -> " + std::to_string(late.user_objects));
    Test::RecordProperty("committed", std::to_string(early.committed) + " -> " + std::to_string(late.committed));
    // A count of 0 means that the system gave none, so there is nothing to compare. Otherwise the
    // two must be equal, and a fall fails as well.
    if (early.handles != 0) {
        EXPECT_EQ(early.handles, late.handles);
    }
    if (early.gdi_objects != 0) {
        EXPECT_EQ(early.gdi_objects, late.gdi_objects);
    }
    if (early.user_objects != 0) {
        EXPECT_EQ(early.user_objects, late.user_objects);
    }
    ASSERT_NE(0u, early.committed);
    // Memory may vary a little between readings: from 1,000,000 bytes, the later one must stay
    // below 1,262,144.
    EXPECT_LT(late.committed, early.committed + 256 * 1024);
}

std::string make_data_folder(const std::vector<DataFile> &files)
{
    const std::string folder = make_scratch_folder();
    for (const DataFile &file : files)
        write_file(folder + "\\" + file.name, file.bytes);
    return folder;
}

void remove_data_folder(const std::string &folder)
{
    remove_folder(folder);
}

HWND main_window_of(DWORD process_id)
{
    // Looks once and does not wait, so a caller that has just started the process must poll.
    return find_window(process_id, main_window_class);
}
