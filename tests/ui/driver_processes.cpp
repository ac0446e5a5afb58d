// The UI tests' driver, its processes: the program started in a folder of
// its own and ended, the folders and files that the tests give it, and other
// processes run to their end.
#include "driver.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

// Prepares folders and data files, starts processes in them and cleans up after them. A Program
// run writes its files to a fresh scratch folder, starts the executable from one shared bare
// folder with the scratch folder as working folder, and on destruction ends the process before it
// deletes the files. HeldFile works with its helper process through marker files beside the held
// file. Both rely on start_process leaving a null process handle on failure, which the cleanup
// takes as nothing to end.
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
    std::ifstream file(program_folder() + "\\" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

namespace {

std::string make_scratch_folder()
{
    // Counts the folders of this test process; with the process id in the name too, test programs
    // that run at the same time do not collide.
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
    CloseHandle(file);
}

// Works on one level only: files are deleted, subfolders are passed over, and the folder itself
// goes only if that leaves it empty.
void remove_folder(const std::string &folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((folder + "\\" + found.cFileName).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

// Copies the files of the folder `from` (not its folders) into `to`.
void copy_files(const std::string &from, const std::string &to)
{
    CreateDirectoryA(to.c_str(), nullptr);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((from + "\\*").c_str(), &found);
    // A source folder that does not exist leaves `to` created but empty.
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        // This also passes over the "." and ".." entries. FALSE lets a copy replace a file of the
        // same name.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            CopyFileA((from + "\\" + found.cFileName).c_str(), (to + "\\" + found.cFileName).c_str(), FALSE);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

// The folder of bare_program_folder, removed with the suite's end.
struct BareFolder {
    std::string path;
    BareFolder() : path(make_scratch_folder())
    {
        for (const char *exe : {"Velmaroc.exe", "VelmarocHosted.exe"})
            CopyFileA((program_folder() + "\\" + exe).c_str(), (path + "\\" + exe).c_str(), FALSE);
        copy_files(program_folder() + "\\aiuto", path + "\\aiuto");
    }
    ~BareFolder()
    {
        // The inner folder goes first, because remove_folder deletes no subfolders and could not
        // remove `path` while "aiuto" is in it.
        remove_folder(path + "\\aiuto");
        remove_folder(path);
    }
};

} // namespace

std::string bare_program_folder()
{
    // Made at the first call and destroyed at the normal end of the test program, so the runs
    // share one set of copies.
    static const BareFolder bare;
    return bare.path;
}

Program::Program(const char *comuni, const std::string &arguments, const char *exe_name)
    : folder(make_scratch_folder())
{
    if (comuni != nullptr)
        write_file(folder + "\\comuni.txt", comuni);
    start(bare_program_folder() + "\\" + exe_name, arguments);
}

Program::Program(const std::vector<DataFile> &files)
    : folder(make_scratch_folder())
{
    for (const DataFile &file : files)
        write_file(folder + "\\" + file.name, file.bytes);
    start(bare_program_folder() + "\\Velmaroc.exe", "");
}

Program::Program(const std::string &exe, const std::string &working_folder)
    : folder(working_folder), own_folder(false)
{
    start(exe, "");
}

void Program::start(const std::string &exe, const std::string &arguments)
{
    // The path is quoted as the first word; `arguments` follow unchanged, so several can be given
    // in one string.
    const std::string command = "\"" + exe + "\"" + (arguments.empty() ? "" : " " + arguments);
    if (!start_process(exe.c_str(), command, folder.c_str(), process))
        ADD_FAILURE() << "cannot start " << exe << ": error " << GetLastError();
    else
        WaitForInputIdle(process.hProcess, 10000);
}

Program::~Program()
{
    if (process.hProcess != nullptr) {
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
            // Boxes are answered before WM_CLOSE, since a modal box would keep the main window
            // from closing normally.
            while (HWND box = message_box())
                read_and_close(box);
            // `window` is null unless a test has waited for the window; the program then gets no
            // WM_CLOSE and is ended by force if it is still running after 5 seconds.
            if (window != nullptr)
                PostMessageA(window, WM_CLOSE, 0, 0);
            if (WaitForSingleObject(process.hProcess, 5000) == WAIT_TIMEOUT)
                TerminateProcess(process.hProcess, 99);
            // Waits again because TerminateProcess does not wait for the end, and files still open
            // could not be deleted.
            WaitForSingleObject(process.hProcess, 5000);
        }
        close_process(process);
    }
    if (own_folder)
        remove_folder(folder);
}

DWORD Program::wait_for_exit(DWORD milliseconds)
{
    WaitForSingleObject(process.hProcess, milliseconds);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process.hProcess, &code);
    return code;
}

bool start_process(const char *exe, std::string command_line, const char *folder, PROCESS_INFORMATION &process)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    process = PROCESS_INFORMATION{};
    // The third-last group of arguments passes no inherited handles and the test's own
    // environment; a null `folder` means the test's current folder.
    return CreateProcessA(exe, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &startup,
                          &process) != 0;
}

void close_process(PROCESS_INFORMATION &process)
{
    if (process.hProcess != nullptr) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    process = PROCESS_INFORMATION{};
}

DWORD run_to_end(const std::string &command_line, DWORD milliseconds)
{
    PROCESS_INFORMATION process{};
    // With a null program file, the first word of the command line names the program, so a path
    // with spaces needs quotes there.
    if (!start_process(nullptr, command_line, nullptr, process))
        return GetLastError() | 0x80000000u;
    WaitForSingleObject(process.hProcess, milliseconds);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process.hProcess, &code);
    close_process(process);
    return code;
}

HeldFile::HeldFile(const std::string &file) : path(file)
{
    const std::string holder = program_folder() + "\\holder.exe";
    if (!start_process(holder.c_str(), "\"" + holder + "\" \"" + path + "\"", nullptr, process))
        return;
    // The appearance of the ".held" file is taken as the sign that the file is open; if it does
    // not come within wait_until's 10 seconds, `held` is false while the process is still kept for
    // release.
    held = wait_until([&] { return GetFileAttributesA((path + ".held").c_str()) != INVALID_FILE_ATTRIBUTES; });
}

HeldFile::~HeldFile()
{
    release();
}

void HeldFile::release()
{
    // Makes a second call do nothing, so a test may release early and leave the destructor to run
    // as usual.
    if (process.hProcess == nullptr)
        return;
    // The empty file is the request to let go; a holder that has not ended 10 seconds later is
    // terminated.
    write_file(path + ".release", "");
    if (WaitForSingleObject(process.hProcess, 10000) == WAIT_TIMEOUT)
        TerminateProcess(process.hProcess, 99);
    close_process(process);
    held = false;
}

// The folder has no owner object, so it stays until the test calls remove_data_folder.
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
