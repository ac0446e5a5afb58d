// The day and month chosen by typing into their lists, closed and dropped
// down, with real keys from the X server (xdotool), quick, with pauses and
// repeated, as the computed code shows them. Runs only under Wine, on its X
// display.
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

class list_keys_test : public ::testing::Test {
protected:
    Program program;

    void SetUp() override
    {
        if (!real_input_available())
            GTEST_SKIP() << "real X input needs Wine's X display";
        ASSERT_TRUE(program.wait_for_window());
        fill_form(program, {"Rossi", "Mario", 0, 0, "1980", 'm', "Roma"});
        ASSERT_TRUE(program.ready_for_keys(IDC_SURNAME)) << program.focused_id();
    }

    bool dropped(int id) const { return SendMessageA(program.control(id), CB_GETDROPPEDSTATE, 0, 0) != 0; }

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

TEST_F(list_keys_test, typed_day_and_month_make_the_code)
{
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

// A choice typed into a list notifies the main window as a choice made with
// an arrow key does, closed and dropped down: the same notifications, in
// the same order, CBN_SELCHANGE among them.
TEST_F(list_keys_test, typed_choice_notifies_as_an_arrow_does)
{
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
            ASSERT_TRUE(input_until(program, "key alt+Down", [&] { return dropped(c.id); }));
        }
        recorder.clear();
        ASSERT_TRUE(input_until(program, "key Down", [&] { return program.selection(c.id) == 1; }));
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
