// The UI tests' driver, its windows: the program's main window, message
// boxes, controls and suggestions found and worked from outside, the form
// filled in, and the clipboard.
#include "driver.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

// Carries the criteria into EnumWindows, which hands its callback a single LPARAM, and the match
// back out.
struct WindowSearch {
    DWORD process_id;  // the process whose window is sought
    const char *kind;  // the window class sought, in any case
    const char *text;  // the window text sought, or null for any
    HWND found;        // the first visible match
};

// Returning FALSE ends the enumeration, so the first match met is the one kept; TRUE moves on to
// the next top-level window.
BOOL CALLBACK match_window(HWND window, LPARAM data)
{
    WindowSearch &search = *reinterpret_cast<WindowSearch *>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char kind[64];
    // The class is compared without case, the text below exactly, and a sought text must fit in
    // 255 characters.
    if (owner == search.process_id && IsWindowVisible(window) && GetClassNameA(window, kind, sizeof kind) &&
        lstrcmpiA(kind, search.kind) == 0) {
        char text[256] = "";
        GetWindowTextA(window, text, sizeof text);
        if (search.text == nullptr || std::strcmp(text, search.text) == 0) {
            search.found = window;
            return FALSE;
        }
    }
    return TRUE;
}

// Looks at top-level windows, not at their children, and gives null if none matches. EnumWindows
// also returns FALSE when the callback stops it, so the answer is taken from `found`.
HWND find_window(DWORD process_id, const char *kind, const char *text = nullptr)
{
    WindowSearch search{process_id, kind, text, nullptr};
    EnumWindows(match_window, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Sends the messages itself because GetWindowText does not fetch the text of a control in another
// process.
std::string window_text(HWND window)
{
    const LRESULT length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
    // WM_GETTEXT counts the terminator in the size it is given but not in its answer: "Rossi" has
    // length 5, needs 6 bytes and is cut back to 5.
    std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    const LRESULT copied = SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

} // namespace

// Stores what it finds in `window`, which control() and press() work on, so it has to succeed
// before them. After a timeout `window` is null.
bool Program::wait_for_window(DWORD milliseconds)
{
    return wait_until([this] { return (window = find_window(process.dwProcessId, main_window_class)) != nullptr; },
                      milliseconds);
}

HWND Program::message_box() const
{
    // "#32770" is the system's dialog class, so a visible dialog of the program counts as well as
    // a message box.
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

// GetFocus sees just the caller's own input queue; GetGUIThreadInfo reads that of the program's
// thread. If it fails, the zeroed `info` gives null.
HWND Program::focused() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(process.dwThreadId, &info);
    return info.hwndFocus;
}

// The list is recognised by its place: a ListBox that is the first child of a visible top-level
// window of the program. The enumeration runs to its end, so the last match wins.
HWND Program::suggestions_list() const
{
    struct Search { DWORD process_id; HWND list; } search{process.dwProcessId, nullptr};
    EnumWindows(
        [](HWND top, LPARAM data) -> BOOL {
            auto *s = reinterpret_cast<Search *>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(top, &owner);
            HWND child = GetWindow(top, GW_CHILD);
            char kind[64] = "";
            if (child != nullptr)
                GetClassNameA(child, kind, sizeof kind);
            if (owner == s->process_id && IsWindowVisible(top) && lstrcmpiA(kind, "ListBox") == 0)
                s->list = child;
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
    SendMessageA(control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Gives CB_ERR (-1) when no entry is selected.
int Program::selection(int id) const
{
    return static_cast<int>(SendMessageA(control(id), CB_GETCURSEL, 0, 0));
}

// CB_SETCURSEL does not make the combo box send CBN_SELCHANGE; a test that needs the notification
// sends it with press().
void Program::select(int id, int index) const
{
    SendMessageA(control(id), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

bool Program::checked(int id) const
{
    return SendMessageA(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Sends the main window the WM_COMMAND that the control would send, and returns the message box
// that the command opened, if there was one.
std::optional<MessageBoxSeen> Program::press(int id, int notification) const
{
    // The command runs inside a SendMessage, which does not return while a
    // warning is open; so it is sent from a thread of its own.
    std::atomic<bool> handled{false};
    const HWND target = window;
    const WPARAM wparam = MAKEWPARAM(id, notification);
    const LPARAM lparam = reinterpret_cast<LPARAM>(control(id));
    std::thread sender([&] {
        SendMessageA(target, WM_COMMAND, wparam, lparam);
        handled = true;
    });
    std::optional<MessageBoxSeen> seen;
    HWND box = nullptr;
    // Ends on whichever comes first, the command's return or a box. Closing the box lets the
    // blocked SendMessage return, and with it the sender.
    const bool settled = wait_until([&] { return handled || (box = message_box()) != nullptr; });
    if (box != nullptr)
        seen = read_and_close(box);
    else if (!settled)
        ADD_FAILURE() << "the command of control " << id << " did not end";
    // The thread uses `handled` and the other locals by reference, so it must end before they do.
    sender.join();
    return seen;
}

MessageBoxSeen read_box(HWND box)
{
    // The static control that holds a message box's text has the identifier 0xFFFF.
    return {window_text(box), window_text(GetDlgItem(box, 0xFFFF))};
}

MessageBoxSeen read_and_close(HWND box)
{
    const MessageBoxSeen seen = read_box(box);
    // The texts are read before this click, since the box's windows go with it. Posting returns at
    // once instead of waiting for the box to handle the click.
    PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    if (!wait_until([box] { return !IsWindow(box) || !IsWindowVisible(box); }))
        ADD_FAILURE() << "the message box \"" << seen.text << "\" did not close";
    return seen;
}

// Gives "M-", "-F" or "--", so one comparison checks both buttons.
std::string sex_of(const Program &program)
{
    return std::string(program.checked(IDC_MALE) ? "M" : "-") + (program.checked(IDC_FEMALE) ? "F" : "-");
}

// A zero day, month or sex leaves that control as it was, while the text fields are overwritten
// even by empty strings. List indexes start at 0, so day 31 selects entry 30.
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
        // The sex goes through press() so that the program's own command handling runs; a box here
        // counts as a failure.
        const auto warning = program.press(person.sex == 'f' ? IDC_FEMALE : IDC_MALE);
        EXPECT_FALSE(warning.has_value()) << warning->text;
    }
    program.set_text(IDC_PLACE, person.place);
}

std::optional<std::string> clipboard_text()
{
    // One process at a time can hold the clipboard open, so opening is retried for up to 5
    // seconds.
    if (!wait_until([] { return OpenClipboard(nullptr) != FALSE; }, 5000))
        return std::nullopt;
    std::optional<std::string> text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char *bytes = static_cast<const char *>(GlobalLock(data))) {
            // Copied while the block is locked and the clipboard open; GlobalSize bounds the
            // search for the terminator.
            text = std::string(bytes, strnlen(bytes, GlobalSize(data)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void set_clipboard_text(const std::string &text)
{
    // The clipboard needs a movable block, and one that it accepts belongs to the system, so it is
    // not freed here.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    ASSERT_TRUE(wait_until([] { return OpenClipboard(nullptr) != FALSE; }, 5000));
    EmptyClipboard();
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

void set_clipboard_unicode(const std::wstring &text)
{
    // Counted in bytes with the terminator: at 2 bytes a character, "Rossi" takes 12.
    const size_t size = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), text.c_str(), size);
    GlobalUnlock(block);
    ASSERT_TRUE(wait_until([] { return OpenClipboard(nullptr) != FALSE; }, 5000));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

HWND main_window_of(DWORD process_id)
{
    return find_window(process_id, main_window_class);
}
