// The release as a Windows user takes it: the portable folder unzipped and
// started by a double-click, and the installer run silently for the current
// user and for all users, its files, shortcut and uninstall entry read back,
// and the silent uninstall, which leaves nothing behind. The folder and the
// installer come from the environment (VELMAROC_UNZIPPED, VELMAROC_SETUP), as
// tools/test-dist.sh sets them; when VELMAROC_UNINSTALLERS names a folder,
// each install's uninstaller is copied there, for the signature's check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "driver.hpp"

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool exists(const std::string &path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A file's bytes, or "(unreadable)".
std::string bytes_of(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "(unreadable)";
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string known_folder(REFKNOWNFOLDERID id)
{
    PWSTR wide = nullptr;
    std::string path;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &wide))) {
        char narrow[MAX_PATH];
        WideCharToMultiByte(CP_ACP, 0, wide, -1, narrow, MAX_PATH, nullptr, nullptr);
        path = narrow;
    }
    CoTaskMemFree(wide);
    return path;
}

// Starts the program, fills the form and returns the code it shows.
// The codes that the program computes for Mario Rossi born in Rome in 1980
// and in Bellagio in 1970, before its merger (which only the file of dated
// codes knows), as "CODE CODE".
std::string code_computed_by(Program &program)
{
    if (!program.wait_for_window())
        return "(no window)";
    std::string codes;
    for (const Person &person : {Person{"Rossi", "Mario", 1, 1, "1980", 'm', "Roma"},
                                 Person{"Rossi", "Mario", 1, 1, "1970", 'm', "Bellagio"}}) {
        fill_form(program, person);
        const auto warning = program.press(IDC_CALCULATE);
        codes += (codes.empty() ? "" : " ") + (warning.has_value() ? warning->text : program.text(IDC_CODE));
    }
    return codes;
}

struct ShortcutSeen {
    std::string target, working_folder;
};

bool read_shortcut(const std::string &path, ShortcutSeen &seen)
{
    IShellLinkA *link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void **>(&link))))
        return false;
    IPersistFile *file = nullptr;
    bool read = false;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file)))) {
        std::wstring wide(path.begin(), path.end());
        if (SUCCEEDED(file->Load(wide.c_str(), STGM_READ))) {
            char target[MAX_PATH] = "", folder[MAX_PATH] = "";
            link->GetPath(target, MAX_PATH, nullptr, 0);
            link->GetWorkingDirectory(folder, MAX_PATH);
            seen = {target, folder};
            read = true;
        }
        file->Release();
    }
    link->Release();
    return read;
}

std::string registry_text(HKEY key, const char *name)
{
    char value[1024];
    DWORD size = sizeof value;
    DWORD type = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE *>(value), &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return "(none)";
    return std::string(value, strnlen(value, size));
}

const char uninstall_key[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmaroc";

bool uninstall_entry_exists(HKEY root)
{
    HKEY key;
    if (RegOpenKeyExA(root, uninstall_key, 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

TEST(dist_test, portable_folder_computes_a_code_from_a_double_click)
{
    const std::string folder = environment("VELMAROC_UNZIPPED");
    ASSERT_FALSE(folder.empty()) << "VELMAROC_UNZIPPED is not set";
    // A double-click in Explorer starts the program in its own folder.
    Program program(folder + "\\Velmaroc.exe", folder);
    EXPECT_EQ("RSSMRA80A01H501U RSSMRA70A01A744C", code_computed_by(program));
    EXPECT_TRUE(exists(folder + "\\aiuto\\index.html")) << "the help page is not beside the program";
}

// Where one install mode puts the program, its shortcut and its uninstall
// entry, and where the other mode's would be.
struct InstallMode {
    const char *name;               // the test's name
    const char *install_switch;     // on the installer's command line
    const char *uninstall_switch;   // in the uninstall entry's command line
    HKEY root, other_root;          // of the uninstall entry
    std::string folder, other_folder, shortcut, other_shortcut;
};

// The test's output names the mode.
void PrintTo(const InstallMode &mode, std::ostream *out)
{
    *out << mode.name;
}

std::vector<InstallMode> install_modes()
{
    const std::string user_folder = known_folder(FOLDERID_LocalAppData) + "\\Programs\\Velmaroc";
    const std::string all_users_folder = known_folder(FOLDERID_ProgramFiles) + "\\Velmaroc";
    const std::string user_shortcut = known_folder(FOLDERID_Programs) + "\\Velmaroc.lnk";
    const std::string all_users_shortcut = known_folder(FOLDERID_CommonPrograms) + "\\Velmaroc.lnk";
    return {
        // Without a switch, for the current user: no administrator rights.
        {"current_user", "", "/CurrentUser", HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, user_folder, all_users_folder,
         user_shortcut, all_users_shortcut},
        {"all_users", " /ALLUSERS", "/AllUsers", HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER, all_users_folder, user_folder,
         all_users_shortcut, user_shortcut},
    };
}

class installer_test : public testing::TestWithParam<InstallMode> {
protected:
    static void SetUpTestSuite() { CoInitialize(nullptr); }
    static void TearDownTestSuite() { CoUninitialize(); }
};

TEST_P(installer_test, installs_and_uninstalls_silently)
{
    const InstallMode &mode = GetParam();
    const std::string setup = environment("VELMAROC_SETUP");
    ASSERT_FALSE(setup.empty()) << "VELMAROC_SETUP is not set";
    const std::string &folder = mode.folder;
    const std::string &shortcut = mode.shortcut;
    ASSERT_FALSE(exists(folder)) << "an earlier installation is in the way";
    ASSERT_FALSE(uninstall_entry_exists(mode.root)) << "an earlier installation is in the way";

    ASSERT_EQ(0u, run_to_end("\"" + setup + "\" /S" + mode.install_switch));
    for (const char *file : {"Velmaroc.exe", "comuni.txt", "comuni-periodi.txt", "comuni-nomi.txt", "comuni-codici.txt",
                             "comuni-province.txt", "LEGGIMI.txt", "LICENSE.txt", "Disinstalla.exe", "aiuto\\index.html", "aiuto\\velmaroc.png",
                             "aiuto\\velmaroc-144dpi.png", "aiuto\\velmaroc-suggerimenti.png", "aiuto\\velmaroc-verifica.png"})
        EXPECT_TRUE(exists(folder + "\\" + file)) << file;
    // Nothing of the other mode.
    EXPECT_FALSE(exists(mode.other_folder)) << mode.other_folder;
    EXPECT_FALSE(exists(mode.other_shortcut)) << mode.other_shortcut;
    EXPECT_FALSE(uninstall_entry_exists(mode.other_root)) << "an uninstall entry of the other install mode";

    // The installer installs the program that the zip holds, byte for byte.
    const std::string unzipped = environment("VELMAROC_UNZIPPED");
    if (!unzipped.empty()) {
        EXPECT_TRUE(bytes_of(unzipped + "\\Velmaroc.exe") == bytes_of(folder + "\\Velmaroc.exe"))
            << "the installed Velmaroc.exe is not the zip's";
    }
    const std::string uninstallers = environment("VELMAROC_UNINSTALLERS");
    if (!uninstallers.empty()) {
        const std::string copy = uninstallers + "\\Disinstalla-" + mode.name + ".exe";
        EXPECT_TRUE(CopyFileA((folder + "\\Disinstalla.exe").c_str(), copy.c_str(), FALSE)) << copy;
    }

    ShortcutSeen seen;
    ASSERT_TRUE(read_shortcut(shortcut, seen)) << shortcut;
    EXPECT_EQ(0, lstrcmpiA((folder + "\\Velmaroc.exe").c_str(), seen.target.c_str())) << seen.target;
    EXPECT_EQ(0, lstrcmpiA(folder.c_str(), seen.working_folder.c_str())) << seen.working_folder;
    {
        // Started as the shortcut starts it, the program finds its list.
        Program program(seen.target, seen.working_folder);
        EXPECT_EQ("RSSMRA80A01H501U RSSMRA70A01A744C", code_computed_by(program));
    }

    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(mode.root, uninstall_key, 0, KEY_READ | KEY_WOW64_64KEY, &key));
    EXPECT_EQ("Velmaroc", registry_text(key, "DisplayName"));
    EXPECT_EQ(VELMAROC_VERSION, registry_text(key, "DisplayVersion"));
    EXPECT_EQ(folder + "\\Velmaroc.exe,0", registry_text(key, "DisplayIcon"));
    EXPECT_EQ(folder, registry_text(key, "InstallLocation"));
    const std::string uninstall = registry_text(key, "UninstallString");
    EXPECT_EQ("\"" + folder + "\\Disinstalla.exe\" " + mode.uninstall_switch, uninstall);
    EXPECT_EQ(uninstall + " /S", registry_text(key, "QuietUninstallString"));
    RegCloseKey(key);

    // The uninstaller hands its work to a copy of itself and returns at
    // once; the shortcut, the files and last the uninstall entry go a
    // moment later, so wait for all of them before looking at each.
    ASSERT_EQ(0u, run_to_end(uninstall + " /S"));
    wait_until([&] { return !exists(shortcut) && !exists(folder) && !uninstall_entry_exists(mode.root); }, 30000);
    EXPECT_FALSE(exists(shortcut)) << shortcut << " is still there";
    EXPECT_FALSE(exists(folder)) << folder << " is still there";
    EXPECT_FALSE(uninstall_entry_exists(mode.root)) << "the uninstall entry is still there";
}

INSTANTIATE_TEST_SUITE_P(modes, installer_test, testing::ValuesIn(install_modes()),
                         [](const testing::TestParamInfo<InstallMode> &mode) { return std::string(mode.param.name); });

} // namespace
