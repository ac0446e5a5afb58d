// The UI tests' driver: starts the real Velmaroc.exe in a folder of its own
// and works its window from outside, as a user would. Its parts, by job:
// processes and their folders (driver_processes.cpp), windows and controls
// (driver_windows.cpp), real input through xdotool (driver_x_input.cpp) and
// what a running program holds (driver_resources.cpp).
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "resources.h"

// Polls `done` every few milliseconds until it holds or `milliseconds` pass.
template <typename Done>
bool wait_until(Done done, DWORD milliseconds = 10000)
{
    const ULONGLONG until = GetTickCount64() + milliseconds;
    for (;;) {
        if (done())
            return true;
        if (GetTickCount64() > until)
            return false;
        Sleep(5);
    }
}

// Processes and their folders, in driver_processes.cpp.

// The small municipality list that most tests start the program with.
extern const char fixture_comuni[];

// The folder of the test program, where Velmaroc.exe lies too.
std::string program_folder();

// A folder that holds copies of the build's Velmaroc.exe and
// VelmarocHosted.exe and of the help page's folder "aiuto", but no data
// file: a program started from it reads only what its working folder
// holds, since it seeks its files beside itself after the working folder.
// Made at the first call; the Program runs start from it.
std::string bare_program_folder();

// The content of a file that the build puts beside the program (the shipped
// comuni.txt, say), or "" when there is none.
std::string shipped_file(const std::string &name);

// A file that a test puts in the program's working folder.
struct DataFile {
    std::string name;   // its name in the folder
    std::string bytes;  // its content
};

// A fresh folder under the temporary folder that holds `files`, for a program
// started in it by hand; remove_data_folder removes it with its files.
std::string make_data_folder(const std::vector<DataFile> &files);
void remove_data_folder(const std::string &folder);

// Starts `command_line` (with the program file `exe`, or the command line's
// first word when null) in `folder` (null: the test's own); false when it
// cannot start. close_process lets go of it.
bool start_process(const char *exe, std::string command_line, const char *folder, PROCESS_INFORMATION &process);
// Closes the handles that start_process gave: those of a Windows process
// only, since for a Unix program Wine hands back no process handle and
// leaves the thread handle as garbage, at times the value of a handle of
// ours.
void close_process(PROCESS_INFORMATION &process);
// Runs `command_line` to its end, for at most `milliseconds`, and returns its
// exit code (STILL_ACTIVE when it did not end), or 0x80000000 with the error
// when it cannot start.
DWORD run_to_end(const std::string &command_line, DWORD milliseconds = 120000);

// A file held open with no sharing by another process (holder.exe), as a
// spreadsheet holds the file it shows: no program can open it until
// release, or the object's end.
struct HeldFile {
    std::string path;               // the file held
    PROCESS_INFORMATION process{};  // the holder
    bool held = false;              // the holder has the file open

    explicit HeldFile(const std::string &file);
    ~HeldFile();
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;
    // Lets the file go, and waits until the holder has ended.
    void release();
};

// A message box of the program, as the user sees it.
struct MessageBoxSeen {
    std::string caption;  // the box's title
    std::string text;     // its message
};

// One run of Velmaroc.exe (or of `exe_name`, another program of the build),
// started in a fresh temporary folder that holds `comuni` as comuni.txt (no
// file at all when `comuni` is null). The program
// is closed, or ended, and the folder removed when the object goes away.
// Its start and end are driver_processes.cpp's, its windows and controls
// driver_windows.cpp's, and the wait for real keys driver_x_input.cpp's.
struct Program {
    PROCESS_INFORMATION process{};  // the running program
    std::string folder;             // its working folder
    bool own_folder = true;         // the folder is the test's, removed at the end
    HWND window = nullptr;          // its main window, once shown

    explicit Program(const char *comuni = fixture_comuni, const std::string &arguments = "",
                     const char *exe_name = "Velmaroc.exe");
    // Starts Velmaroc.exe in a fresh temporary folder that holds `files`.
    explicit Program(const std::vector<DataFile> &files);
    // Starts the program file `exe` in `working_folder`, as a shortcut or a
    // double-click does; the folder is left as it is.
    Program(const std::string &exe, const std::string &working_folder);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Waits for the main window to be shown; false when it is not in time.
    bool wait_for_window(DWORD milliseconds = 10000);
    // Waits for the process to end and returns its exit code, or STILL_ACTIVE.
    DWORD wait_for_exit(DWORD milliseconds = 10000);
    // The program's visible message box, or null.
    HWND message_box() const;
    // A visible top-level window of the program of the class `kind` (in any
    // case) and, unless `text` is null, with that text; or null.
    HWND top_window(const char *kind, const char *text = nullptr) const;

    HWND control(int id) const;
    // The program's control that has the keyboard focus, or null.
    HWND focused() const;
    // The identifier of the control that has the keyboard focus, or 0.
    int focused_id() const { return GetDlgCtrlID(focused()); }
    // Waits until real keys reach control `id`: the main window is the
    // active window, for Windows and for the X server, with the caret in
    // that control. False when that is not so in time.
    bool ready_for_keys(int id, DWORD milliseconds = 5000) const;
    // The list box of the place's suggestions while their drop-down is
    // shown (a visible top-level window of the program that holds a list
    // box), or null.
    HWND suggestions_list() const;
    bool suggestions_shown() const { return suggestions_list() != nullptr; }
    std::string text(int id) const;
    void set_text(int id, const std::string &text) const;
    int selection(int id) const;
    void select(int id, int index) const;
    bool checked(int id) const;

    // Sends the WM_COMMAND of a click on control `id` (or of another
    // notification), as the control itself does, and waits until it is
    // handled. A warning it shows is read, closed with OK and returned.
    std::optional<MessageBoxSeen> press(int id, int notification = BN_CLICKED) const;

private:
    void start(const std::string &exe, const std::string &arguments);
};

// Windows and controls, in driver_windows.cpp.

// The visible main window (main_window_class) of the process `process_id`, or null.
HWND main_window_of(DWORD process_id);

// Reads the caption and text of a message box, which stays open.
MessageBoxSeen read_box(HWND box);
// Reads the text of a message box and closes it with its OK button.
MessageBoxSeen read_and_close(HWND box);

// The person on a form, as a user would fill it in.
struct Person {
    const char *surname, *first_name;
    int day, month;     // 1 to 31 and 1 to 12; 0 leaves the list untouched
    const char *year;
    char sex;           // 'm', 'f', or 0 for neither
    const char *place;
};

// The sex buttons' states, as "MF" with a dash for an unchecked button.
std::string sex_of(const Program &program);

// Fills the form with `person`: the texts, the list selections and a click
// on the sex button.
void fill_form(const Program &program, const Person &person);

// The CF_TEXT on the clipboard, or nothing when there is none.
std::optional<std::string> clipboard_text();
// Puts `text` on the clipboard as CF_TEXT.
void set_clipboard_text(const std::string &text);
// Puts `text` on the clipboard as CF_UNICODETEXT, as a web browser copies.
void set_clipboard_unicode(const std::wstring &text);

// Real input on the X display, in driver_x_input.cpp.

// The Unix path of a Windows path, or "" when not running under Wine.
std::string unix_path(const std::string &path);
// True when the suite runs under Wine, whose X display takes real input.
bool real_input_available();
// Runs a shell script on the Unix side (xdotool, for real input) and waits
// until it has run through; `done_file` is a scratch file that marks the end.
bool run_on_x(const std::string &script, const std::string &done_file);
// Runs xdotool with `arguments` ("key Tab", "type Rossi", "mousemove X Y
// click 1") on the X display, and waits until it has run through.
bool xdotool(const Program &program, const std::string &arguments);
// Presses the keys `names` ("Tab Down", "shift+Tab") on the X display, one
// after the other, and waits until xdotool has pressed them all.
bool press_keys(const Program &program, const std::string &names);
// Runs xdotool with `arguments` ("key Tab", "type Rossi") on the X display
// and waits until `done` holds, which shows that the program has handled
// that input; false when xdotool fails or `done` does not hold in time.
bool input_until(const Program &program, const std::string &arguments, const std::function<bool()> &done);
// One step of real input: xdotool's arguments, and what shows that the
// program has handled it.
struct InputStep {
    std::string input;           // "key Tab", "type Rossi"
    std::function<bool()> done;  // true once the program has handled it
};
// The steps that type Rossi, Mario, 1 January 1980 from the surname, field
// by field with Tab, and leave the focus on "Maschile" with no sex chosen.
std::vector<InputStep> steps_to_the_sex_pair(const Program &program);
// Runs `steps` in order, each once the one before has been handled; the
// input of the first step that is not handled in time, or "" when all are.
std::string run_steps(const Program &program, const std::vector<InputStep> &steps);
// Presses `key` (Tab, shift+Tab) once for each control of `stops`, waiting
// after each press until the focus is on that control; false at the first
// press whose stop is not reached in time.
bool tab_through(const Program &program, std::initializer_list<int> stops, const char *key = "Tab");
// The screen coordinates of the centre of control `id`, as "X Y" for xdotool.
std::string centre_of(const Program &program, int id);

// Resources, in driver_resources.cpp.

// What a running program holds.
struct ResourceCounts {
    DWORD handles, gdi_objects, user_objects;
    SIZE_T committed;      // the process's committed memory, in bytes
    SIZE_T peak_resident;  // the most it has held in memory so far, in bytes (Wine keeps no peak of the committed)
};
ResourceCounts resource_counts(const PROCESS_INFORMATION &program);
// Records both counts and checks that `late` holds no more than `early`, and
// no more than 256 KiB more memory. Wine counts no GDI or USER objects of
// another process (it reports 0); Windows does, and then they must not grow.
void expect_no_growth(const ResourceCounts &early, const ResourceCounts &late);
