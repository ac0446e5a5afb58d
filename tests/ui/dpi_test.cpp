// The program at the screen's DPI: its manifest, the window and the form
// scaled from 96 DPI, texts that fit their controls, lists that drop down as
// far as their rows, and a whole form by keyboard and by mouse at 144 DPI.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <cstring>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "driver.hpp"
#include "form_rows.hpp"
#include "form_probe.hpp"

namespace {

// The screen's DPI in this session, as this program (aware of the DPI, by its
// manifest) and the program that it starts read it. A newer Wine reads the
// DPI once per session, so each DPI runs in a session of its own
// (tools/with-wine.sh --dpi N, which ctest's ui_test_N_dpi runs).
int session_dpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// Fails the test unless the session's screen is at `dpi`.
void expect_session_at(int dpi)
{
    ASSERT_EQ(dpi, session_dpi()) << "this test needs a Wine session at " << dpi
                                  << " DPI: tools/with-wine.sh --dpi " << dpi << " BUILD_DIR ...";
}

enum class TextKind { none, label, push_button, radio_button };

// What kind of text the control of `row` shows, if any.
TextKind text_kind(const FormRow &row)
{
    if (std::strcmp(row.kind, "STATIC") == 0)
        return TextKind::label;
    if (std::strcmp(row.kind, "BUTTON") != 0)
        return TextKind::none;
    return (row.style & BS_TYPEMASK) == BS_RADIOBUTTON ? TextKind::radio_button : TextKind::push_button;
}

// The rectangle of `control` in the client area of `window`.
RECT client_rect_of(HWND window, HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

// The visible drop-down list of one of the program's combo boxes, or null.
HWND dropped_list(const Program &program)
{
    return program.top_window("ComboLBox");
}

// Puts the form probe into the program's thread, has it measure the form
// and returns its report; nothing when it does not answer.
std::optional<FormProbeReport> probe(const Program &program)
{
    const std::string name = form_probe_memory_name(program.process.dwProcessId);
    HANDLE memory = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(FormProbeReport),
                                       name.c_str());
    if (memory == nullptr)
        return std::nullopt;
    auto *shared = static_cast<FormProbeReport *>(MapViewOfFile(memory, FILE_MAP_WRITE, 0, 0, sizeof(FormProbeReport)));
    HMODULE module = LoadLibraryA((program_folder() + "\\form_probe.dll").c_str());
    const auto hook_procedure = module != nullptr ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void *>(
                                                        GetProcAddress(module, "form_probe_hook")))
                                                  : nullptr;
    HHOOK hook = hook_procedure != nullptr && shared != nullptr
                     ? SetWindowsHookExA(WH_GETMESSAGE, hook_procedure, module, program.process.dwThreadId)
                     : nullptr;
    std::optional<FormProbeReport> report;
    if (hook != nullptr) {
        PostMessageA(program.window, RegisterWindowMessageA(form_probe_message), 0, 0);
        if (wait_until([&] { return shared->ready != 0; }, 5000))
            report = *shared;
        UnhookWindowsHookEx(hook);
    }
    if (module != nullptr)
        FreeLibrary(module);
    if (shared != nullptr)
        UnmapViewOfFile(shared);
    CloseHandle(memory);
    return report;
}

// The form at one DPI, in a session whose screen is at that DPI.
class scaled_form_test : public ::testing::TestWithParam<int> {
protected:
    Program program;

    void SetUp() override
    {
        expect_session_at(GetParam());
        ASSERT_TRUE(program.wait_for_window());
    }

    // A length at 96 DPI at this test's DPI, rounded as MulDiv rounds.
    int scaled(int pixels_at_96) const { return MulDiv(pixels_at_96, GetParam(), USER_DEFAULT_SCREEN_DPI); }
};

using adjust_for_dpi_function = BOOL(WINAPI *)(LPRECT, DWORD, BOOL, DWORD, UINT);

TEST_P(scaled_form_test, scales_the_window_and_every_control)
{
    RECT outer, client;
    GetWindowRect(program.window, &outer);
    GetClientRect(program.window, &client);
    EXPECT_NEAR(scaled(330), outer.right - outer.left, 1);
    EXPECT_NEAR(scaled(280), outer.bottom - outer.top, 1);
    RecordProperty("outer", std::to_string(outer.right - outer.left) + "x" + std::to_string(outer.bottom - outer.top));
    RecordProperty("client", std::to_string(client.right) + "x" + std::to_string(client.bottom));

    // The client area is what the scaled window leaves inside the frame that
    // the system draws at this DPI.
    const auto adjust_for_dpi = reinterpret_cast<adjust_for_dpi_function>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleA("user32.dll"), "AdjustWindowRectExForDpi")));
    if (adjust_for_dpi != nullptr) {
        RECT frame{0, 0, 0, 0};
        ASSERT_TRUE(adjust_for_dpi(&frame, static_cast<DWORD>(GetWindowLongA(program.window, GWL_STYLE)), FALSE,
                                   static_cast<DWORD>(GetWindowLongA(program.window, GWL_EXSTYLE)),
                                   static_cast<UINT>(GetParam())));
        EXPECT_NEAR(outer.right - outer.left - (frame.right - frame.left), client.right, 1);
        EXPECT_NEAR(outer.bottom - outer.top - (frame.bottom - frame.top), client.bottom, 1);
    }

    for (const FormRow &row : form_rows) {
        SCOPED_TRACE(row.id);
        HWND control = program.control(row.id);
        ASSERT_NE(nullptr, control);
        const RECT rect = client_rect_of(program.window, control);
        EXPECT_NEAR(scaled(row.x), rect.left, 1);
        EXPECT_NEAR(scaled(row.y), rect.top, 1);
        EXPECT_NEAR(scaled(row.width), rect.right - rect.left, 1);
        // A closed drop-down list is as high as its field; its row's height
        // is its dropped height.
        if (row.style != form_list_style) {
            EXPECT_NEAR(scaled(row.height), rect.bottom - rect.top, 1);
        }
        EXPECT_LE(rect.right, client.right) << "cut on the right";
        EXPECT_LE(rect.bottom, client.bottom) << "cut at the bottom";
    }
    const RECT day = client_rect_of(program.window, program.control(IDC_DAY));
    const RECT calculate = client_rect_of(program.window, program.control(IDC_CALCULATE));
    RecordProperty("day_list", std::to_string(day.right - day.left) + "x" + std::to_string(day.bottom - day.top));
    RecordProperty("calculate", std::to_string(calculate.left) + "," + std::to_string(calculate.top) + " " +
                                    std::to_string(calculate.right - calculate.left) + "x" +
                                    std::to_string(calculate.bottom - calculate.top));
}

// Dropped down, a list is no taller than its row (300 pixels at 96 DPI, the
// field included), shows every entry that fits, and leaves no room for one
// more entry unused.
TEST_P(scaled_form_test, drops_the_lists_down_as_far_as_their_rows)
{
    for (int id : {IDC_DAY, IDC_MONTH}) {
        SCOPED_TRACE(id);
        HWND combo = program.control(id);
        SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
        HWND list = nullptr;
        ASSERT_TRUE(wait_until([&] { return (list = dropped_list(program)) != nullptr; }, 3000));
        RECT field, dropped;
        GetWindowRect(combo, &field);
        GetWindowRect(list, &dropped);
        const int entry_height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
        const int entries = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
        ASSERT_GT(entry_height, 0);
        const int room = scaled(300) - (field.bottom - field.top);
        const int height = dropped.bottom - dropped.top;
        RecordProperty("dropped_" + std::to_string(id), std::to_string(height));
        EXPECT_LE(height, room);
        if (entries * entry_height < room - entry_height) {
            EXPECT_GE(height, entries * entry_height) << "entries hidden";
        } else {
            EXPECT_LT(room - height, entry_height) << "room for one more entry";
        }
        SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
        EXPECT_TRUE(wait_until([&] { return dropped_list(program) == nullptr; }, 3000));
    }
}

// The labels', buttons' and radio buttons' texts, measured inside the program
// with each control's own font at this DPI, fit their controls; a radio
// button's text fits beside its mark.
TEST_P(scaled_form_test, texts_fit_their_controls)
{
    const std::optional<FormProbeReport> report = probe(program);
    ASSERT_TRUE(report.has_value()) << "the form probe did not answer";
    ASSERT_EQ(GetParam(), report->dpi);
    std::map<int, ProbedControl> probed;
    for (int i = 0; i < report->control_count; ++i)
        probed[report->controls[i].id] = report->controls[i];
    for (const FormRow &row : form_rows) {
        if (text_kind(row) == TextKind::none)
            continue;
        SCOPED_TRACE(row.id);
        ASSERT_EQ(1u, probed.count(row.id));
        const ProbedControl &control = probed[row.id];
        EXPECT_GT(control.text_width, 0);
        const int mark = text_kind(row) == TextKind::radio_button ? report->check_width : 0;
        EXPECT_LE(control.text_width + mark, control.client_width) << "text " << control.text_width << " wide";
        EXPECT_LE(control.text_height, control.client_height) << "text " << control.text_height << " high";
    }
}

INSTANTIATE_TEST_SUITE_P(at, scaled_form_test, ::testing::Values(96, 120, 144, 192),
                         [](const ::testing::TestParamInfo<int> &dpi) { return std::to_string(dpi.param) + "_dpi"; });

// An element of a small XML text, with its path from the root ("a/b/c"), its
// namespace (its own xmlns or its parent's), its attributes and its text.
struct XmlElement {
    std::string path;                               // element names from the root, joined by '/'
    std::string ns;                                 // its namespace
    std::string text;                               // what stands between its tags, trimmed
    std::map<std::string, std::string> attributes;  // by name, xmlns included
};

// `text` without the white space around it.
std::string trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// The elements of `xml` in document order; comments and the declaration are
// skipped. An unclosed tag ends the reading.
std::vector<XmlElement> xml_elements(const std::string &xml)
{
    static const std::regex attribute(R"re(([A-Za-z_:][-\w.:]*)\s*=\s*(?:"([^"]*)"|'([^']*)'))re");
    std::vector<XmlElement> elements;
    std::vector<std::pair<size_t, size_t>> open;  // each open element's index, and where its content starts
    for (size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at)) {
        const bool comment = xml.compare(at, 4, "<!--") == 0;
        const size_t end = comment ? xml.find("-->", at) : xml.find('>', at);
        if (end == std::string::npos)
            break;
        std::string tag = xml.substr(at + 1, end - at - 1);
        const size_t tag_start = at;
        at = end + (comment ? 3 : 1);
        if (comment || tag.empty() || tag[0] == '?' || tag[0] == '!')
            continue;
        if (tag[0] == '/') {
            if (!open.empty()) {
                elements[open.back().first].text = trimmed(xml.substr(open.back().second, tag_start - open.back().second));
                open.pop_back();
            }
            continue;
        }
        const bool empty = tag.back() == '/';
        if (empty)
            tag.pop_back();
        XmlElement element;
        const size_t name_end = std::min(tag.find_first_of(" \t\r\n"), tag.size());
        const std::string parent_path = open.empty() ? "" : elements[open.back().first].path + "/";
        element.path = parent_path + tag.substr(0, name_end);
        for (std::sregex_iterator found(tag.begin() + static_cast<std::ptrdiff_t>(name_end), tag.end(), attribute), none;
             found != none; ++found)
            element.attributes[(*found)[1]] = (*found)[2].matched ? (*found)[2].str() : (*found)[3].str();
        const auto own_ns = element.attributes.find("xmlns");
        element.ns = own_ns != element.attributes.end() ? own_ns->second
                     : open.empty()                      ? ""
                                                         : elements[open.back().first].ns;
        elements.push_back(element);
        if (!empty)
            open.emplace_back(elements.size() - 1, at);
    }
    return elements;
}

// The value of the attribute `name` of `element`, or "" when it has none.
std::string attribute_of(const XmlElement &element, const std::string &name)
{
    const auto found = element.attributes.find(name);
    return found != element.attributes.end() ? found->second : "";
}

// The elements of `elements` at `path`.
std::vector<XmlElement> at_path(const std::vector<XmlElement> &elements, const std::string &path)
{
    std::vector<XmlElement> found;
    std::copy_if(elements.begin(), elements.end(), std::back_inserter(found),
                 [&](const XmlElement &element) { return element.path == path; });
    return found;
}

// The manifest resource (RT_MANIFEST 1) of the program file `path`, or "".
std::string manifest_of(const std::string &path)
{
    HMODULE file = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (file == nullptr)
        return "";
    std::string manifest;
    if (HRSRC resource = FindResourceA(file, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST)) {
        HGLOBAL loaded = LoadResource(file, resource);
        const char *bytes = loaded != nullptr ? static_cast<const char *>(LockResource(loaded)) : nullptr;
        if (bytes != nullptr)
            manifest.assign(bytes, SizeofResource(file, resource));
    }
    FreeLibrary(file);
    return manifest;
}

TEST(dpi_test, program_file_carries_its_manifest)
{
    const std::string manifest = manifest_of(program_folder() + "\\Velmaroc.exe");
    ASSERT_FALSE(manifest.empty()) << "no RT_MANIFEST 1 in Velmaroc.exe";
    const std::vector<XmlElement> elements = xml_elements(manifest);

    const auto root = at_path(elements, "assembly");
    ASSERT_EQ(1u, root.size());
    EXPECT_EQ("urn:schemas-microsoft-com:asm.v1", root[0].ns);
    EXPECT_EQ("1.0", attribute_of(root[0], "manifestVersion"));

    const auto identity = at_path(elements, "assembly/assemblyIdentity");
    ASSERT_EQ(1u, identity.size());
    EXPECT_EQ("Velmaroc", attribute_of(identity[0], "name"));
    EXPECT_EQ(VELMAROC_VERSION ".0", attribute_of(identity[0], "version"));

    const auto controls = at_path(elements, "assembly/dependency/dependentAssembly/assemblyIdentity");
    ASSERT_EQ(1u, controls.size());
    const std::map<std::string, std::string> common_controls = {
        {"type", "win32"}, {"name", "Microsoft.Windows.Common-Controls"}, {"version", "6.0.0.0"},
        {"processorArchitecture", "*"}, {"publicKeyToken", "6595b64144ccf1df"}, {"language", "*"},
    };
    EXPECT_EQ(common_controls, controls[0].attributes);

    const auto level = at_path(elements, "assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel");
    ASSERT_EQ(1u, level.size());
    EXPECT_EQ("urn:schemas-microsoft-com:asm.v3", level[0].ns);
    EXPECT_EQ("asInvoker", attribute_of(level[0], "level"));
    EXPECT_EQ("false", attribute_of(level[0], "uiAccess"));

    // Windows 7, 8, 8.1, and 10 and 11.
    const std::set<std::string> systems = {
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
    };
    std::set<std::string> supported;
    for (const XmlElement &os : at_path(elements, "assembly/compatibility/application/supportedOS")) {
        EXPECT_EQ("urn:schemas-microsoft-com:compatibility.v1", os.ns);
        supported.insert(attribute_of(os, "Id"));
    }
    EXPECT_EQ(systems, supported);

    const auto dpi_aware = at_path(elements, "assembly/application/windowsSettings/dpiAware");
    ASSERT_EQ(1u, dpi_aware.size());
    EXPECT_EQ("http://schemas.microsoft.com/SMI/2005/WindowsSettings", dpi_aware[0].ns);
    EXPECT_EQ("true", dpi_aware[0].text);
    const auto application = at_path(elements, "assembly/application");
    ASSERT_EQ(1u, application.size());
    EXPECT_EQ("urn:schemas-microsoft-com:asm.v3", application[0].ns);

    // The code page stays the system's, and no newer setting overrides the
    // system awareness with another.
    for (const XmlElement &element : elements) {
        const std::string name = element.path.substr(element.path.find_last_of('/') + 1);
        EXPECT_NE("activeCodePage", name);
        EXPECT_NE("dpiAwareness", name);
    }
}

// The system reads the manifest: the program is DPI aware and its controls
// are those of comctl32.dll version 6, from the side-by-side assemblies.
TEST(dpi_test, program_runs_dpi_aware_with_common_controls_6)
{
    Program program;
    ASSERT_TRUE(program.wait_for_window());
    const std::optional<FormProbeReport> report = probe(program);
    ASSERT_TRUE(report.has_value()) << "the form probe did not answer";
    EXPECT_EQ(1, report->dpi_aware);
    std::string controls = report->common_controls;
    std::transform(controls.begin(), controls.end(), controls.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_NE(std::string::npos, controls.find("microsoft.windows.common-controls")) << controls;
    EXPECT_NE(std::string::npos, controls.find("_6.0.")) << controls;
}

// The system menu's item of the check window names its shortcut as Windows
// names its own beside the menu's items ("ALT+F4"), read inside the program.
TEST(system_menu_test, names_the_check_windows_shortcut_as_windows_does)
{
    Program program;
    ASSERT_TRUE(program.wait_for_window());
    const std::optional<FormProbeReport> report = probe(program);
    ASSERT_TRUE(report.has_value()) << "the form probe did not answer";
    EXPECT_STREQ("&Verifica codice fiscale\x85\tCTRL+K", report->check_menu_item);
}

// At 144 DPI the keyboard fills the form field by field, and the mouse finds
// each field, entry, button and radio button where it is drawn.
TEST(dpi_test, computes_a_whole_form_by_keyboard_and_by_mouse_at_144_dpi)
{
    if (!real_input_available())
        GTEST_SKIP() << "real X input needs Wine's X display";
    expect_session_at(144);
    if (HasFatalFailure())
        return;
    Program program;
    ASSERT_TRUE(program.wait_for_window());
    const std::string done = program.folder + "\\xdotool-done";
    auto x = [&](const std::string &script) { return run_on_x("xdotool " + script, done); };
    const std::string code = "BNCGLI85H52H501D";  // Giulia Bianchi, born in Rome on 12 June 1985

    {
        SCOPED_TRACE("keyboard");
        ASSERT_TRUE(wait_until([&] { return program.focused() == program.control(IDC_SURNAME); }, 3000));
        set_clipboard_text("");
        ASSERT_TRUE(x("type --delay 30 Bianchi && xdotool key Tab && xdotool type --delay 30 Giulia"
                      " && xdotool key --delay 40 Tab Down Down Down Down Down Down Down Down Down Down Down Down"
                      " && xdotool key --delay 40 Tab Down Down Down Down Down Down Tab"
                      " && xdotool type --delay 30 1985 && xdotool key --delay 80 Tab Right Tab"
                      " && xdotool type --delay 30 Roma && xdotool key Return"));
        EXPECT_TRUE(wait_until([&] { return program.text(IDC_CODE) == code; }, 3000)) << program.text(IDC_CODE);
        EXPECT_EQ(code, clipboard_text());
    }

    SCOPED_TRACE("mouse");
    set_clipboard_text("");
    ASSERT_TRUE(x("mousemove " + centre_of(program, IDC_RESET) + " click 1"));
    ASSERT_TRUE(wait_until([&] { return program.text(IDC_CODE).empty() && program.selection(IDC_DAY) == CB_ERR; }, 3000));
    const auto click = [&](int id) { return x("mousemove " + centre_of(program, id) + " click 1 sleep 0.1"); };
    // Opens the list `id` with a click and clicks its entry `index`.
    const auto choose = [&](int id, int index) {
        ASSERT_TRUE(click(id));
        HWND list = nullptr;
        ASSERT_TRUE(wait_until([&] { return (list = dropped_list(program)) != nullptr; }, 3000));
        RECT rect;
        GetWindowRect(list, &rect);
        const int entry_height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
        const int top = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
        const int y = rect.top + 1 + (index - top) * entry_height + entry_height / 2;
        ASSERT_TRUE(x("mousemove " + std::to_string((rect.left + rect.right) / 2) + " " + std::to_string(y) + " click 1"));
        EXPECT_TRUE(wait_until([&] { return dropped_list(program) == nullptr && program.selection(id) == index; }, 3000))
            << "entry " << program.selection(id);
    };
    ASSERT_TRUE(click(IDC_SURNAME));
    ASSERT_TRUE(x("type --delay 30 Bianchi"));
    ASSERT_TRUE(click(IDC_NAME));
    ASSERT_TRUE(x("type --delay 30 Giulia"));
    choose(IDC_DAY, 11);
    choose(IDC_MONTH, 5);
    ASSERT_TRUE(click(IDC_YEAR));
    ASSERT_TRUE(x("type --delay 30 1985"));
    ASSERT_TRUE(click(IDC_FEMALE));
    ASSERT_TRUE(click(IDC_PLACE));
    ASSERT_TRUE(x("type --delay 30 Roma"));
    ASSERT_TRUE(click(IDC_CALCULATE));
    EXPECT_TRUE(wait_until([&] { return program.text(IDC_CODE) == code; }, 3000)) << program.text(IDC_CODE);
    EXPECT_EQ(code, clipboard_text());
    EXPECT_EQ("-F", sex_of(program));
    EXPECT_EQ("Bianchi|Giulia|12|Giugno|1985|Roma",
              program.text(IDC_SURNAME) + "|" + program.text(IDC_NAME) + "|" + program.text(IDC_DAY) + "|" +
                  program.text(IDC_MONTH) + "|" + program.text(IDC_YEAR) + "|" + program.text(IDC_PLACE));
}

} // namespace
