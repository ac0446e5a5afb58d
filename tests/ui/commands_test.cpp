// The form's commands: the sex buttons as a pair, "Reimposta" and "Aiuto".
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "driver.hpp"

namespace {

// Everything the form shows, in one text: the fields' texts, then the sex.
std::string form_state_of(const Program &program)
{
    std::string state;
    for (int id : {IDC_SURNAME, IDC_NAME, IDC_DAY, IDC_MONTH, IDC_YEAR, IDC_PLACE, IDC_CODE})
        state += program.text(id) + "|";
    return state + sex_of(program);
}

class commands_test : public ::testing::Test {
protected:
    Program program;
    void SetUp() override { ASSERT_TRUE(program.wait_for_window()); }

    std::string sex() const { return sex_of(program); }
    std::string form_state() const { return form_state_of(program); }
};

TEST_F(commands_test, sex_buttons_exclude_each_other)
{
    const struct { int clicked, notification; const char *after; } steps[] = {
        {IDC_MALE, BN_CLICKED, "M-"},
        {IDC_FEMALE, BN_CLICKED, "-F"},
        {IDC_FEMALE, BN_CLICKED, "-F"},       // the checked one stays checked
        {IDC_MALE, BN_DOUBLECLICKED, "-F"},   // a double click's second notification does nothing
        {IDC_MALE, BN_CLICKED, "M-"},
        {IDC_MALE, BN_CLICKED, "M-"},
        {IDC_FEMALE, BN_DOUBLECLICKED, "M-"},
    };
    EXPECT_EQ("--", sex());
    for (const auto &step : steps) {
        EXPECT_FALSE(program.press(step.clicked, step.notification).has_value());
        EXPECT_EQ(step.after, sex()) << step.clicked << " notification " << step.notification;
    }
}

TEST_F(commands_test, reset_empties_the_form_but_not_the_clipboard)
{
    fill_form(program, {"Rossi", "Mario", 1, 1, "1980", 'f', "Roma"});
    EXPECT_FALSE(program.press(IDC_CALCULATE).has_value());
    ASSERT_EQ("RSSMRA80A41H501Y", program.text(IDC_CODE));

    EXPECT_FALSE(program.press(IDC_RESET).has_value());
    EXPECT_EQ("|||||||--", form_state());
    EXPECT_EQ(CB_ERR, program.selection(IDC_DAY));
    EXPECT_EQ(CB_ERR, program.selection(IDC_MONTH));
    EXPECT_EQ(31, SendMessageA(program.control(IDC_DAY), CB_GETCOUNT, 0, 0));
    EXPECT_EQ(12, SendMessageA(program.control(IDC_MONTH), CB_GETCOUNT, 0, 0));
    EXPECT_EQ("RSSMRA80A41H501Y", clipboard_text());

    // After a reset the form is as new: the first check fails again.
    const auto warning = program.press(IDC_CALCULATE);
    ASSERT_TRUE(warning.has_value());
    EXPECT_EQ("Nessun cognome inserito!", warning->text);

    EXPECT_FALSE(program.press(IDC_RESET).has_value());
    EXPECT_EQ("|||||||--", form_state());
}

// The program's visible message boxes.
std::vector<HWND> message_boxes(const Program &program)
{
    struct Search { DWORD process; std::vector<HWND> found; } search{program.process.dwProcessId, {}};
    EnumWindows([](HWND window, LPARAM lparam) -> BOOL {
        auto &s = *reinterpret_cast<Search *>(lparam);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        char kind[16] = "";
        GetClassNameA(window, kind, sizeof kind);
        if (owner == s.process && IsWindowVisible(window) && std::string(kind) == "#32770")
            s.found.push_back(window);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Commands that reach the window while a warning is open (a key held down,
// a stuck mouse, a script) leave that one warning and the program running:
// no warning opens inside another, and "Reimposta" and "Aiuto" wait too.
TEST_F(commands_test, one_warning_at_a_time_whatever_commands_pile_up)
{
    fill_form(program, {"Rossi", "", 0, 0, "", 0, ""});
    const LPARAM button = reinterpret_cast<LPARAM>(program.control(IDC_CALCULATE));
    for (int i = 0; i < 1000; ++i)
        PostMessageA(program.window, WM_COMMAND, MAKEWPARAM(IDC_CALCULATE, BN_CLICKED), button);
    for (const int id : {IDC_RESET, IDC_HELP})
        PostMessageA(program.window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(program.control(id)));
    PostMessageA(program.window, WM_SYSCOMMAND, IDM_CHECK_CODE, 0);
    // Posted messages are handled in order: once the sex button posted
    // last is checked, all the commands before it have been handled.
    PostMessageA(program.window, WM_COMMAND, MAKEWPARAM(IDC_MALE, BN_CLICKED),
                 reinterpret_cast<LPARAM>(program.control(IDC_MALE)));
    ASSERT_TRUE(wait_until([&] { return program.checked(IDC_MALE); }, 30000));
    const std::vector<HWND> boxes = message_boxes(program);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("Nessun nome inserito!", read_box(boxes[0]).text);
    EXPECT_EQ(nullptr, program.top_window("#32770", "Verifica codice fiscale"));
    EXPECT_EQ("Rossi", program.text(IDC_SURNAME)) << "Reimposta ran under the warning";
    read_and_close(boxes[0]);
    Sleep(200);
    EXPECT_TRUE(message_boxes(program).empty());
    EXPECT_EQ(STILL_ACTIVE, program.wait_for_exit(0));
    EXPECT_EQ("Rossi", program.text(IDC_SURNAME));
    // Afterwards each command works again.
    const auto warning = program.press(IDC_CALCULATE);
    ASSERT_TRUE(warning.has_value());
    EXPECT_EQ("Nessun nome inserito!", warning->text);
}

// "Aiuto" with a recorder of the suite registered as the web browser, for
// web addresses and for the HTML files that a file: address names.
class help_test : public ::testing::Test {
protected:
    std::string record = program_folder() + "\\help-record.txt";

    void SetUp() override
    {
        DeleteFileA(record.c_str());
        SetEnvironmentVariableA("VELMAROC_HELP_RECORD", record.c_str());
        const std::string command = "\"" + program_folder() + "\\recorder.exe\" \"%1\"";
        for (const char *handler : {"http\\shell\\open\\command", "htmlfile\\shell\\open\\command"}) {
            HKEY key;
            ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CLASSES_ROOT, handler, 0, nullptr, 0, KEY_SET_VALUE,
                                                     nullptr, &key, nullptr));
            RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE *>(command.c_str()),
                           static_cast<DWORD>(command.size() + 1));
            RegCloseKey(key);
        }
        // As on Windows, an .html file is an "htmlfile" (a fresh Wine prefix
        // without its HTML engine names none).
        HKEY key;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CLASSES_ROOT, ".html", 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                                 &key, nullptr));
        RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE *>("htmlfile"), sizeof "htmlfile");
        RegCloseKey(key);
    }

    void TearDown() override
    {
        SetEnvironmentVariableA("VELMAROC_HELP_RECORD", nullptr);
        DeleteFileA(record.c_str());
    }

    std::string recorded() const
    {
        std::ifstream in(record, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Presses "Aiuto" (or, with `by_f1`, the key F1) on a filled form and
    // returns what the browser was given; the form must not change.
    std::string open_help(const char *exe_name, bool by_f1 = false)
    {
        DeleteFileA(record.c_str());
        Program program(fixture_comuni, "", exe_name);
        EXPECT_TRUE(program.wait_for_window());
        fill_form(program, {"Rossi", "Mario", 1, 1, "1980", 'm', "Roma"});
        const std::string before = form_state_of(program);
        if (by_f1) {
            EXPECT_TRUE(program.ready_for_keys(IDC_SURNAME)) << program.focused_id();
            EXPECT_TRUE(press_keys(program, "F1"));
        }
        else
            EXPECT_FALSE(program.press(IDC_HELP).has_value());
        EXPECT_TRUE(wait_until([&] { return !recorded().empty(); }));
        EXPECT_EQ(before, form_state_of(program));
        EXPECT_TRUE(program.checked(IDC_MALE));
        EXPECT_FALSE(program.checked(IDC_FEMALE));
        return recorded();
    }
};

// The path that a file: address or a plain path names, with backslashes.
std::string path_of(std::string address)
{
    if (address.rfind("file:///", 0) == 0)
        address = address.substr(8);
    for (size_t at; (at = address.find("%20")) != std::string::npos;)
        address.replace(at, 3, " ");
    for (char &ch : address)
        if (ch == '/')
            ch = '\\';
    return address;
}

TEST_F(help_test, opens_the_page_beside_the_program_when_no_site_is_named)
{
    if (*VELMAROC_HELP_HOST != '\0')
        GTEST_SKIP() << "this build names the site " << VELMAROC_HELP_HOST;
    const std::string opened = open_help("Velmaroc.exe");
    const std::string page = bare_program_folder() + "\\aiuto\\index.html";
    EXPECT_EQ(0, _stricmp(page.c_str(), path_of(opened).c_str())) << opened;
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(page.c_str()));
}

TEST_F(help_test, opens_the_site_page_when_the_build_names_a_site)
{
    EXPECT_EQ("http://help.velmaroc.test/pubs/Velmaroc", open_help("VelmarocHosted.exe"));
}

// The UTF-8 text of a wide text.
std::string utf8(const std::wstring &wide)
{
    std::string text(wide.size() * 4 + 1, '\0');
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), text.data(),
                                         static_cast<int>(text.size()), nullptr, nullptr);
    text.resize(size > 0 ? static_cast<size_t>(size) : 0);
    return text;
}

std::wstring wide(const std::string &text)
{
    return std::wstring(text.begin(), text.end());  // ASCII paths of the suite
}

// In the default per-user install of a user whose name has letters that
// Windows-1252 lacks, the program's folder cannot be written in 8 bits:
// "Aiuto" still opens the page beside the program, by its full path.
TEST_F(help_test, opens_the_page_from_a_folder_with_cyrillic_and_chinese_letters)
{
    if (*VELMAROC_HELP_HOST != '\0')
        GTEST_SKIP() << "this build names the site " << VELMAROC_HELP_HOST;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"velmaroc-\u0414\u043C\u0438\u0442\u0440\u0438\u0439-\u674E-" +
                                std::to_wstring(GetCurrentProcessId());
    const std::wstring bare = wide(bare_program_folder());
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((folder + L"\\aiuto").c_str(), nullptr));
    const std::wstring exe = folder + L"\\Velmaroc.exe", page = folder + L"\\aiuto\\index.html",
                       list = folder + L"\\comuni.txt";
    ASSERT_TRUE(CopyFileW((bare + L"\\Velmaroc.exe").c_str(), exe.c_str(), FALSE));
    ASSERT_TRUE(CopyFileW((bare + L"\\aiuto\\index.html").c_str(), page.c_str(), FALSE));
    HANDLE file = CreateFileW(list.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    DWORD written = 0;
    WriteFile(file, fixture_comuni, static_cast<DWORD>(std::strlen(fixture_comuni)), &written, nullptr);
    CloseHandle(file);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring command = L"\"" + exe + L"\"";
    ASSERT_TRUE(CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                               &startup, &process));
    HWND window = nullptr;
    EXPECT_TRUE(wait_until([&] { return (window = main_window_of(process.dwProcessId)) != nullptr; }));
    if (window != nullptr) {
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_HELP, BN_CLICKED), 0);
        EXPECT_TRUE(wait_until([&] { return !recorded().empty(); }));
        EXPECT_EQ(0, _stricmp(utf8(page).c_str(), path_of(recorded()).c_str())) << recorded();
        PostMessageA(window, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.hProcess, 10000) == WAIT_TIMEOUT)
        TerminateProcess(process.hProcess, 99);
    close_process(process);
    for (const std::wstring &made : {exe, page, list})
        DeleteFileW(made.c_str());
    RemoveDirectoryW((folder + L"\\aiuto").c_str());
    RemoveDirectoryW(folder.c_str());
}

// When the shell cannot open the page (its folder was not copied beside
// the program, or no program opens .html files), a warning says so and
// names the file, so that the user can open it by hand.
TEST_F(help_test, says_so_and_names_the_page_when_it_cannot_open_it)
{
    if (*VELMAROC_HELP_HOST != '\0')
        GTEST_SKIP() << "this build names the site " << VELMAROC_HELP_HOST;
    const std::string folder = make_data_folder({{"comuni.txt", fixture_comuni}});
    ASSERT_TRUE(CopyFileA((bare_program_folder() + "\\Velmaroc.exe").c_str(), (folder + "\\Velmaroc.exe").c_str(),
                          FALSE));
    const std::string page = folder + "\\aiuto\\index.html";
    {
        Program program(folder + "\\Velmaroc.exe", folder);
        ASSERT_TRUE(program.wait_for_window());
        const auto warning = program.press(IDC_HELP);
        ASSERT_TRUE(warning.has_value());
        EXPECT_EQ("Attenzione", warning->caption);
        EXPECT_EQ("La guida non si \xE8 aperta: il suo file non c'\xE8.\n" + page +
                      "\nReinstallare Velmaroc per ripristinarlo.",
                  warning->text);
        Sleep(300);
        EXPECT_EQ("", recorded()) << "the browser was given a page that is not there";
    }
    // The page is there, and no program opens .html files.
    CreateDirectoryA((folder + "\\aiuto").c_str(), nullptr);
    ASSERT_TRUE(CopyFileA((bare_program_folder() + "\\aiuto\\index.html").c_str(), page.c_str(), FALSE));
    RegDeleteTreeA(HKEY_CLASSES_ROOT, ".html");
    RegDeleteTreeA(HKEY_CLASSES_ROOT, "htmlfile");
    {
        Program program(folder + "\\Velmaroc.exe", folder);
        ASSERT_TRUE(program.wait_for_window());
        const auto warning = program.press(IDC_HELP);
        ASSERT_TRUE(warning.has_value());
        EXPECT_EQ("La guida non si \xE8 aperta: nessun programma apre i file .html.\nAprire a mano nel browser il "
                  "file\n" + page,
                  warning->text);
    }
    DeleteFileA(page.c_str());
    RemoveDirectoryA((folder + "\\aiuto").c_str());
    DeleteFileA((folder + "\\Velmaroc.exe").c_str());
    remove_data_folder(folder);
}

// F1, the key for help, opens what "Aiuto" opens, with the caret in any field.
TEST_F(help_test, f1_opens_what_aiuto_opens)
{
    if (!real_input_available())
        GTEST_SKIP() << "real X input needs Wine's X display";
    for (const char *exe_name : {"Velmaroc.exe", "VelmarocHosted.exe"}) {
        SCOPED_TRACE(exe_name);
        const std::string by_button = open_help(exe_name);
        EXPECT_FALSE(by_button.empty());
        EXPECT_EQ(by_button, open_help(exe_name, true));
    }
}

} // namespace
