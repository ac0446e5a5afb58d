// The form's commands: the sex buttons as a pair, "Reimposta" and "Aiuto".
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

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
