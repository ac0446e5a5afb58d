// Start-up, the main window and its end, and the program file's resources.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "driver.hpp"

namespace {

TEST(startup_test, missing_data_file_shows_one_error_and_no_window)
{
    Program program(nullptr);
    HWND box = nullptr;
    ASSERT_TRUE(wait_until([&] { return (box = program.message_box()) != nullptr; }));
    EXPECT_FALSE(program.wait_for_window(500)) << "the main window is shown";
    const MessageBoxSeen seen = read_and_close(box);
    EXPECT_EQ("Errore", seen.caption);
    // Both places sought, by their full paths: the working folder, then the
    // program's own.
    EXPECT_EQ("File 'comuni.txt' non trovato!\nCercato in:\n" + program.folder + "\\comuni.txt\n" +
                  bare_program_folder() + "\\comuni.txt\nPer ripristinare il file comuni.txt di Velmaroc nella "
                  "cartella di Velmaroc.exe, reinstallare Velmaroc oppure estrarlo di nuovo dall'archivio di Velmaroc.",
              seen.text);

    // No second message follows: the program just ends, reporting the failure.
    std::vector<std::string> later;
    const bool ended = wait_until([&] {
        if (HWND other = program.message_box())
            later.push_back(read_and_close(other).text);
        return program.wait_for_exit(0) != STILL_ACTIVE;
    });
    ASSERT_TRUE(ended);
    EXPECT_TRUE(later.empty()) << later.front();
    EXPECT_EQ(1u, program.wait_for_exit());
}

// Started with another working folder (a shortcut's "Da:", a command
// prompt, a script), the program reads the files beside itself; a list in
// the working folder, where there is one, wins.
TEST(startup_test, reads_the_files_beside_the_program_from_another_working_folder)
{
    const struct { const char *why; std::vector<DataFile> files; const char *code; } cases[] = {
        {"an empty working folder", {}, "RSSMRA80A01H501U"},
        {"a list of the user's own in the working folder", {{"comuni.txt", "ROMA\tF205\r\n"}}, "RSSMRA80A01F205X"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const std::string folder = make_data_folder(c.files);
        {
            Program program(program_folder() + "\\Velmaroc.exe", folder);
            ASSERT_TRUE(program.wait_for_window());
            fill_form(program, {"Rossi", "Mario", 1, 1, "1980", 'm', "Roma"});
            const auto warning = program.press(IDC_CALCULATE);
            EXPECT_FALSE(warning.has_value()) << warning->text;
            EXPECT_EQ(c.code, program.text(IDC_CODE));
        }
        remove_data_folder(folder);
    }
}

TEST(startup_test, shows_the_main_window)
{
    Program program;
    ASSERT_TRUE(program.wait_for_window());
    char kind[64];
    GetClassNameA(program.window, kind, sizeof kind);
    // The class's name is fixed, and written out here rather than taken from
    // the header that the program and the driver share.
    EXPECT_STREQ("WindowClass", kind);
    char title[64];
    GetWindowTextA(program.window, title, sizeof title);
    EXPECT_STREQ("Velmaroc", title);

    RECT outer;
    GetWindowRect(program.window, &outer);
    EXPECT_EQ(330, outer.right - outer.left);
    EXPECT_EQ(280, outer.bottom - outer.top);

    const LONG style = GetWindowLongA(program.window, GWL_STYLE);
    EXPECT_EQ(WS_CAPTION, style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME) << "the window can be resized";
    EXPECT_FALSE(style & WS_MAXIMIZEBOX) << "the window can be maximised";
    EXPECT_TRUE(GetWindowLongA(program.window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_EQ(nullptr, GetMenu(program.window));
}

// A DLL planted beside the program under the name of a system DLL that the
// window loads after start-up (uxtheme.dll) is never loaded, even when Wine is
// told to prefer a native DLL of that name and "Aiuto" has run the shell. (The
// environment's WINEDLLOVERRIDES does not reach a process that a Windows
// program starts; Wine's per-program setting in the registry does.)
TEST(startup_test, never_loads_a_dll_planted_beside_the_program)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "velmaroc-planted-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string exe = folder + "\\Velmaroc.exe", dll = folder + "\\uxtheme.dll";
    const std::string comuni = folder + "\\comuni.txt", marker = folder + "\\planted-loaded.txt";
    ASSERT_TRUE(CopyFileA((program_folder() + "\\Velmaroc.exe").c_str(), exe.c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((program_folder() + "\\planted.dll").c_str(), dll.c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((program_folder() + "\\comuni.txt").c_str(), comuni.c_str(), FALSE));

    // Wine's own setting for the program: prefer a native uxtheme.dll.
    const char *const app_key = "Software\\Wine\\AppDefaults\\Velmaroc.exe\\DllOverrides";
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS,
              RegCreateKeyExA(HKEY_CURRENT_USER, app_key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr));
    RegSetValueExA(key, "uxtheme", 0, REG_SZ, reinterpret_cast<const BYTE *>("native,builtin"),
                   sizeof "native,builtin");
    RegCloseKey(key);
    {
        Program program(exe, folder);
        EXPECT_TRUE(program.wait_for_window());
        // The copy has no help page beside it: once the shell has run,
        // "Aiuto" says that the page did not open.
        const auto said = program.press(IDC_HELP);
        ASSERT_TRUE(said.has_value());
        EXPECT_EQ(0u, said->text.find("La guida non si \xE8 aperta")) << said->text;
        Sleep(300);
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(marker.c_str())) << "the planted DLL was loaded";
    }
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\Velmaroc.exe");
    for (const std::string &file : {exe, dll, comuni, marker})
        DeleteFileA(file.c_str());
    RemoveDirectoryA(folder.c_str());
}

TEST(startup_test, minimises_and_restores)
{
    Program program;
    ASSERT_TRUE(program.wait_for_window());
    ShowWindow(program.window, SW_MINIMIZE);
    EXPECT_TRUE(wait_until([&] { return IsIconic(program.window) != FALSE; }));
    ShowWindow(program.window, SW_RESTORE);
    EXPECT_TRUE(wait_until([&] { return IsIconic(program.window) == FALSE; }));
    RECT outer;
    GetWindowRect(program.window, &outer);
    EXPECT_EQ(330, outer.right - outer.left);
    EXPECT_EQ(280, outer.bottom - outer.top);
}

TEST(startup_test, closing_ends_with_exit_code_zero)
{
    Program program;
    ASSERT_TRUE(program.wait_for_window());
    PostMessageA(program.window, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, program.wait_for_exit());
    EXPECT_FALSE(program.message_box());
}

TEST(startup_test, command_line_arguments_change_nothing)
{
    Program program(fixture_comuni, "/S --help comuni.txt");
    ASSERT_TRUE(program.wait_for_window());
    EXPECT_TRUE(IsWindowVisible(program.window));
    EXPECT_FALSE(IsIconic(program.window));
    fill_form(program, {"Rossi", "Mario", 1, 1, "1980", 'm', "Roma"});
    EXPECT_FALSE(program.press(IDC_CALCULATE).has_value());
    EXPECT_EQ("RSSMRA80A01H501U", program.text(IDC_CODE));
}

// The resources as the shell reads them from the program file.
class resources_test : public ::testing::Test {
protected:
    std::string exe = program_folder() + "\\Velmaroc.exe";
};

std::string version_string(const std::vector<char> &info, const char *key)
{
    const std::string path = std::string("\\StringFileInfo\\041004E4\\") + key;
    void *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(info.data(), path.c_str(), &value, &length) || length == 0)
        return "(none)";
    return std::string(static_cast<const char *>(value));
}

TEST_F(resources_test, carries_the_version_information)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoA(exe.c_str(), 0, size, info.data()));

    const struct { const char *key, *value; } strings[] = {
        {"FileVersion", VELMAROC_VERSION ".0"},
        {"ProductVersion", VELMAROC_VERSION ".0"},
        {"FileDescription", "Programma per il calcolo del codice fiscale"},
        {"InternalName", "Velmaroc"},
        {"ProductName", "Velmaroc"},
        {"OriginalFilename", "Velmaroc.exe"},
        {"CompanyName", "Velmaroc"},
        {"LegalCopyright", "\xA9 2026 Velmaroc"},
        {"LegalTrademarks", "Velmaroc"},
    };
    for (const auto &entry : strings)
        EXPECT_EQ(entry.value, version_string(info, entry.key)) << entry.key;

    WORD *translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\VarFileInfo\\Translation",
                               reinterpret_cast<void **>(&translation), &length));
    ASSERT_GE(length, 4u);
    EXPECT_EQ(0x0410, translation[0]);
    EXPECT_EQ(1252, translation[1]);

    VS_FIXEDFILEINFO *fixed = nullptr;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void **>(&fixed), &length));
    // The numbers are MAJOR,MINOR,PATCH,0: high words first.
    const DWORD high = MAKELONG(VELMAROC_VERSION_MINOR, VELMAROC_VERSION_MAJOR);
    const DWORD low = MAKELONG(0, VELMAROC_VERSION_PATCH);
    EXPECT_EQ(high, fixed->dwFileVersionMS);
    EXPECT_EQ(low, fixed->dwFileVersionLS);
    EXPECT_EQ(high, fixed->dwProductVersionMS);
    EXPECT_EQ(low, fixed->dwProductVersionLS);
}

BOOL CALLBACK collect_name(HMODULE, LPCSTR, LPSTR name, LONG_PTR names)
{
    auto &list = *reinterpret_cast<std::vector<std::string> *>(names);
    list.push_back(IS_INTRESOURCE(name) ? std::to_string(reinterpret_cast<ULONG_PTR>(name)) : std::string(name));
    return TRUE;
}

#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bits;
    DWORD bytes;
    WORD id;
};
struct IconGroup {
    WORD reserved, type, count;
    IconGroupEntry entries[1];
};
#pragma pack(pop)

TEST_F(resources_test, lists_icon_group_a_before_101_each_one_32x32_16_colour_image)
{
    HMODULE module = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, module);
    std::vector<std::string> names;
    EnumResourceNamesA(module, MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */, collect_name,
                       reinterpret_cast<LONG_PTR>(&names));
    EXPECT_EQ((std::vector<std::string>{"A", std::to_string(IDI_MAIN_WINDOW)}), names);
    const LPCSTR groups[] = {"A", MAKEINTRESOURCEA(IDI_MAIN_WINDOW)};
    for (LPCSTR name : groups) {
        HRSRC found = FindResourceA(module, name, MAKEINTRESOURCEA(14));
        ASSERT_NE(nullptr, found);
        const auto *group = static_cast<const IconGroup *>(LockResource(LoadResource(module, found)));
        ASSERT_EQ(1, group->count);
        EXPECT_EQ(32, group->entries[0].width);
        EXPECT_EQ(32, group->entries[0].height);
        EXPECT_EQ(16, group->entries[0].colours);
        EXPECT_EQ(4, group->entries[0].bits);
    }
    FreeLibrary(module);
}

} // namespace
