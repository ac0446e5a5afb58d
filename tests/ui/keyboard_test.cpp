// The form by keyboard alone: real keys from the X server, driven by xdotool,
// and no mouse at all, the day and month typed into their lists among them.
// Runs only under Wine, on its X display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "driver.hpp"
#include "form_probe.hpp"

namespace {

// The code's month letters, January first.
constexpr char month_letters[] = "ABCDEHLMPRST";

struct TypedDateCase {
    const char *day_keys;    // xdotool's commands in the day list ("key 2 3", "key 1 sleep 1.5 key 7")
    const char *month_keys;  // and in the month list
    bool dropped;            // each list is dropped down (Alt+Down) before and closed (Enter) after
    const char *code_part;   // the code's month letter and day that follow, "E23"
};

const TypedDateCase typed_date_cases[] = {
    {"key --delay 80 2 3", "key --delay 80 m a g", false, "E23"},
    {"key 9", "key --delay 80 m a r", false, "C09"},
    {"key --delay 80 3 1", "key --delay 80 l u", false, "L31"},
    {"key 1 sleep 1.5 key 7", "key --delay 80 a g o", false, "M07"},
    {"key --delay 80 3 3", "key --delay 80 m m", false, "E30"},
    {"key --delay 80 1 1", "key o", false, "R11"},
    {"key --delay 80 1 1 1", "key d", false, "T12"},
    {"key --delay 80 2 x", "key --delay 80 shift+s e t", false, "P02"},
    {"key 4", "key --delay 80 m a sleep 1.5 key g", false, "A04"},
    {"key --delay 80 2 3", "key --delay 80 g i", true, "H23"},
    {"key --delay 80 3 3 3", "key --delay 80 m m m", true, "C31"},
    {"key 1 sleep 1.5 key 5", "key --delay 80 shift+o t", true, "R05"},
};

// The notifications that the main window receives from its controls while
// the test runs, as the form probe's hook in the program records them.
class NotificationRecorder {
public:
    explicit NotificationRecorder(const Program &program)
    {
        const std::string name = form_notifications_memory_name(program.process.dwProcessId);
        memory_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(FormNotifications),
                                     name.c_str());
        if (memory_ != nullptr)
            shared_ = static_cast<FormNotifications *>(
                MapViewOfFile(memory_, FILE_MAP_WRITE, 0, 0, sizeof(FormNotifications)));
        module_ = LoadLibraryA((program_folder() + "\\form_probe.dll").c_str());
        const auto procedure = module_ != nullptr ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void *>(
                                                        GetProcAddress(module_, "list_notification_hook")))
                                                  : nullptr;
        if (procedure != nullptr && shared_ != nullptr)
            hook_ = SetWindowsHookExA(WH_CALLWNDPROC, procedure, module_, program.process.dwThreadId);
    }
    ~NotificationRecorder()
    {
        if (hook_ != nullptr)
            UnhookWindowsHookEx(hook_);
        if (module_ != nullptr)
            FreeLibrary(module_);
        if (shared_ != nullptr)
            UnmapViewOfFile(shared_);
        if (memory_ != nullptr)
            CloseHandle(memory_);
    }
    NotificationRecorder(const NotificationRecorder &) = delete;
    NotificationRecorder &operator=(const NotificationRecorder &) = delete;

    bool recording() const { return hook_ != nullptr; }
    void clear() { InterlockedExchange(&shared_->count, 0); }
    // The notifications of control `id` recorded since the last clear, as
    // their codes in the order sent.
    std::vector<int> of(int id) const
    {
        std::vector<int> codes;
        for (LONG i = 0; i < shared_->count; ++i)
            if (shared_->seen[i].id == id)
                codes.push_back(shared_->seen[i].code);
        return codes;
    }

private:
    HANDLE memory_ = nullptr;
    FormNotifications *shared_ = nullptr;
    HMODULE module_ = nullptr;
    HHOOK hook_ = nullptr;
};

class keyboard_test : public ::testing::Test {
protected:
    Program program;

    void SetUp() override
    {
        if (!real_input_available())
            GTEST_SKIP() << "real X input needs Wine's X display";
        ASSERT_TRUE(program.wait_for_window());
        ASSERT_TRUE(program.ready_for_keys(IDC_SURNAME)) << program.focused_id();
    }

    int focused_id() const { return program.focused_id(); }

    bool keys(const std::string &names) const { return press_keys(program, names); }

    std::string sex() const { return sex_of(program); }

    // Types Rossi Mario, 1 January 1980, Roma from the surname, choosing the
    // sex with `sex_keys` (none: the pair is tabbed past) so that the pair
    // shows `sex_after`, and presses Enter in the place; each key is handled
    // before the next is pressed.
    void type_the_form(const char *sex_keys, const char *sex_after) const
    {
        std::vector<InputStep> steps = steps_to_the_sex_pair(program);
        if (*sex_keys != '\0')
            steps.push_back({std::string("key ") + sex_keys, [this, sex_after] { return sex() == sex_after; }});
        steps.push_back({"key Tab", [this, sex_after] { return focused_id() == IDC_PLACE && sex() == sex_after; }});
        steps.push_back({"type --delay 30 Roma", [this] { return program.text(IDC_PLACE) == "Roma"; }});
        const std::string stuck = run_steps(program, steps);
        ASSERT_EQ("", stuck) << "focus on " << focused_id() << ", sex " << sex();
        ASSERT_TRUE(keys("Return"));
    }

    bool dropped(int id) const { return SendMessageA(program.control(id), CB_GETDROPPEDSTATE, 0, 0) != 0; }

    // Moves the pointer to the screen's far corner, away from the window: a
    // list dropped down under the pointer highlights the entry under it, as
    // for a user whose mouse rests there.
    void pointer_away() const { ASSERT_TRUE(xdotool(program, "mousemove 1023 767")); }

    // Types `keys` into the list `id`, which has the focus, dropped down
    // first and closed with Enter after when `drop` holds, and waits until
    // the list shows the entry `index`.
    void type_into(int id, const char *keys, bool drop, int index) const
    {
        std::vector<InputStep> steps;
        if (drop)
            steps.push_back({"key alt+Down", [&] { return dropped(id); }});
        steps.push_back({keys, [&] { return program.selection(id) == index; }});
        if (drop)
            steps.push_back({"key Return", [&] { return !dropped(id) && program.selection(id) == index; }});
        const std::string stuck = run_steps(program, steps);
        ASSERT_EQ("", stuck) << "list " << id << " shows entry " << program.selection(id) << ", not " << index;
    }
};

TEST_F(keyboard_test, fills_and_computes_a_whole_form_by_keyboard_alone)
{
    const struct { const char *sex_keys, *sex, *code; } cases[] = {
        {"space", "M-", "RSSMRA80A01H501U"},
        {"Right", "-F", "RSSMRA80A41H501Y"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sex_keys);
        // The second person starts from the place field, where the first
        // one ended: past "CALCOLA" to the surname.
        if (&c != cases) {
            program.press(IDC_RESET);
            ASSERT_TRUE(tab_through(program, {IDC_CALCULATE, IDC_SURNAME})) << focused_id();
        }
        set_clipboard_text("");
        ASSERT_NO_FATAL_FAILURE(type_the_form(c.sex_keys, c.sex));
        EXPECT_TRUE(wait_until([&] { return program.text(IDC_CODE) == c.code; }, 3000)) << program.text(IDC_CODE);
        EXPECT_EQ(c.code, clipboard_text());
        EXPECT_EQ(c.sex, sex());
        EXPECT_EQ("Rossi|Mario|1|Gennaio|1980|Roma",
                  program.text(IDC_SURNAME) + "|" + program.text(IDC_NAME) + "|" + program.text(IDC_DAY) + "|" +
                      program.text(IDC_MONTH) + "|" + program.text(IDC_YEAR) + "|" + program.text(IDC_PLACE));
        EXPECT_EQ(nullptr, program.message_box());
    }
}

TEST_F(keyboard_test, tab_stops_at_each_field_in_order_both_ways)
{
    const DWORD calculate_style = static_cast<DWORD>(GetWindowLongA(program.control(IDC_CALCULATE), GWL_STYLE));
    const int forward[] = {IDC_NAME, IDC_DAY, IDC_MONTH, IDC_YEAR, IDC_MALE, IDC_PLACE, IDC_CALCULATE, IDC_SURNAME};
    for (int expected : forward) {
        ASSERT_TRUE(keys("Tab"));
        EXPECT_TRUE(wait_until([&] { return focused_id() == expected; }, 2000))
            << "expected " << expected << ", focus on " << focused_id();
        // "CALCOLA" answers Enter without being made the default button: once
        // the focus has left it, it looks as it did. (Wine's button takes the
        // default frame while it has the focus, as a focused push button does.)
        if (expected != IDC_CALCULATE) {
            EXPECT_EQ(calculate_style, static_cast<DWORD>(GetWindowLongA(program.control(IDC_CALCULATE), GWL_STYLE)));
        }
    }
    const int backward[] = {IDC_CALCULATE, IDC_PLACE, IDC_MALE, IDC_YEAR, IDC_MONTH, IDC_DAY, IDC_NAME, IDC_SURNAME};
    for (int expected : backward) {
        ASSERT_TRUE(keys("shift+Tab"));
        EXPECT_TRUE(wait_until([&] { return focused_id() == expected; }, 2000))
            << "expected " << expected << ", focus on " << focused_id();
    }
    EXPECT_EQ("--", sex());
}

// Tabbing past the pair chooses nothing, so "CALCOLA" still asks; Enter in
// the warning closes only the warning, and the caret is back in the place.
TEST_F(keyboard_test, tabbing_past_the_pair_leaves_the_sex_unchosen)
{
    ASSERT_NO_FATAL_FAILURE(type_the_form("", "--"));
    HWND box = nullptr;
    ASSERT_TRUE(wait_until([&] { return (box = program.message_box()) != nullptr; }, 3000));
    EXPECT_EQ("Sesso non specificato!", read_box(box).text);
    EXPECT_EQ("--", sex());

    ASSERT_TRUE(keys("Return"));
    EXPECT_TRUE(wait_until([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 3000));
    EXPECT_TRUE(wait_until([&] { return focused_id() == IDC_PLACE; }, 3000)) << focused_id();
    EXPECT_EQ(nullptr, program.message_box());
    EXPECT_EQ("", program.text(IDC_CODE));
    EXPECT_EQ("--", sex());
}

TEST_F(keyboard_test, arrows_move_within_the_pair_and_choose)
{
    ASSERT_TRUE(tab_through(program, {IDC_NAME, IDC_DAY, IDC_MONTH, IDC_YEAR, IDC_MALE})) << focused_id();
    EXPECT_EQ("--", sex());
    const struct { const char *key; int focus; const char *sex; } steps[] = {
        {"Down", IDC_FEMALE, "-F"},
        {"Down", IDC_MALE, "M-"},
        {"Up", IDC_FEMALE, "-F"},
        {"Left", IDC_MALE, "M-"},
        {"Right", IDC_FEMALE, "-F"},
        {"space", IDC_FEMALE, "-F"},
        {"Tab", IDC_PLACE, "-F"},
        {"shift+Tab", IDC_FEMALE, "-F"},  // back onto the checked button
        {"shift+Tab", IDC_YEAR, "-F"},
        {"Tab", IDC_FEMALE, "-F"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.key);
        ASSERT_TRUE(keys(step.key));
        EXPECT_TRUE(wait_until([&] { return focused_id() == step.focus && sex() == step.sex; }, 2000))
            << "focus on " << focused_id() << ", sex " << sex();
    }
}

TEST_F(keyboard_test, enter_in_a_field_computes)
{
    fill_form(program, {"Rossi", "Mario", 1, 1, "1980", 'm', "Roma"});
    const struct { const char *field; std::initializer_list<int> stops_there; int id; } cases[] = {
        {"surname", {}, IDC_SURNAME},
        {"year", {IDC_NAME, IDC_DAY, IDC_MONTH, IDC_YEAR}, IDC_YEAR},
        {"place", {IDC_MALE, IDC_PLACE}, IDC_PLACE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_TRUE(tab_through(program, c.stops_there)) << focused_id();
        ASSERT_EQ(c.id, focused_id());
        program.set_text(IDC_CODE, "");
        set_clipboard_text("");
        ASSERT_TRUE(keys("Return"));
        EXPECT_TRUE(wait_until([&] { return program.text(IDC_CODE) == "RSSMRA80A01H501U"; }, 3000))
            << program.text(IDC_CODE);
        EXPECT_EQ("RSSMRA80A01H501U", clipboard_text());
        EXPECT_EQ(c.id, focused_id());
    }
}

TEST_F(keyboard_test, typed_day_and_month_make_the_code)
{
    fill_form(program, {"Rossi", "Mario", 0, 0, "1980", 'm', "Roma"});
    ASSERT_NO_FATAL_FAILURE(pointer_away());
    // From the surname to the day list; each case after the first comes
    // back from the month list.
    ASSERT_TRUE(tab_through(program, {IDC_NAME, IDC_DAY})) << program.focused_id();
    for (const TypedDateCase &c : typed_date_cases) {
        SCOPED_TRACE(std::string(c.day_keys) + " | " + c.month_keys + (c.dropped ? " (dropped down)" : ""));
        if (&c != typed_date_cases) {
            ASSERT_TRUE(tab_through(program, {IDC_DAY}, "shift+Tab")) << program.focused_id();
        }
        program.select(IDC_DAY, -1);
        program.select(IDC_MONTH, -1);
        const int day = std::atoi(c.code_part + 1);
        const int month = static_cast<int>(std::strchr(month_letters, c.code_part[0]) - month_letters) + 1;
        ASSERT_NO_FATAL_FAILURE(type_into(IDC_DAY, c.day_keys, c.dropped, day - 1));
        ASSERT_TRUE(tab_through(program, {IDC_MONTH})) << program.focused_id();
        ASSERT_NO_FATAL_FAILURE(type_into(IDC_MONTH, c.month_keys, c.dropped, month - 1));

        const auto warning = program.press(IDC_CALCULATE);
        ASSERT_FALSE(warning.has_value()) << warning->text;
        const std::string code = program.text(IDC_CODE);
        ASSERT_EQ(16u, code.size()) << code;
        EXPECT_EQ(c.code_part, code.substr(8, 3)) << code;
    }
}

// A choice typed into a list notifies the main window as a choice made with
// an arrow key does, closed and dropped down (with F4): the same
// notifications, in the same order, CBN_SELCHANGE among them.
TEST_F(keyboard_test, typed_choice_notifies_as_an_arrow_does)
{
    fill_form(program, {"Rossi", "Mario", 0, 0, "1980", 'm', "Roma"});
    ASSERT_NO_FATAL_FAILURE(pointer_away());
    NotificationRecorder recorder(program);
    ASSERT_TRUE(recorder.recording());
    ASSERT_TRUE(tab_through(program, {IDC_NAME, IDC_DAY})) << program.focused_id();
    // Each typed case makes one choice, from the second entry, where the
    // arrow has just moved: "2" "3" chooses 23 only with the "3".
    const struct { int id; bool drop; const char *typed; int typed_index; } cases[] = {
        {IDC_DAY, false, "key 5", 4},
        {IDC_DAY, true, "key --delay 80 2 3", 22},
        {IDC_MONTH, false, "key o", 9},
        {IDC_MONTH, true, "key d", 11},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.drop ? " (dropped down)" : ""));
        if (program.focused_id() != c.id) {
            ASSERT_TRUE(tab_through(program, {c.id})) << program.focused_id();
        }
        program.select(c.id, 0);
        if (c.drop) {
            ASSERT_TRUE(input_until(program, "key F4", [&] { return dropped(c.id); }));
        }
        recorder.clear();
        ASSERT_TRUE(input_until(program, "key Down", [&] { return program.selection(c.id) == 1; })) << program.selection(c.id);
        const std::vector<int> by_arrow = recorder.of(c.id);
        recorder.clear();
        ASSERT_TRUE(input_until(program, c.typed, [&] { return program.selection(c.id) == c.typed_index; }))
            << program.selection(c.id);
        // The list answers the selection asked from outside once the key's
        // handling, and the notifications sent in it, are over.
        const std::vector<int> by_typing = recorder.of(c.id);
        EXPECT_EQ(by_arrow, by_typing);
        EXPECT_NE(by_arrow.end(), std::find(by_arrow.begin(), by_arrow.end(), CBN_SELCHANGE));
        if (c.drop) {
            ASSERT_TRUE(input_until(program, "key Return", [&] { return !dropped(c.id); }));
        }
    }
}

} // namespace
