// What a screen reader hears: this program asks the running Velmaroc.exe from
// outside, as a screen reader does, through MSAA, and compares the role, name,
// description and state of every control of the form and of the check window
// with a table, and, where the runtime has UI Automation, the names that it
// gives them.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "driver.hpp"


// The start of UI Automation's client interfaces, which Debian's MinGW-w64
// headers lack: the methods in their order up to the last one called here.
// Outside the unnamed namespace: there, with no class of this file deriving
// from them, the compiler may take a call through them for one that never
// happens, and calls nothing sound.
struct AutomationElement : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY **id) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirst(int scope, IUnknown *condition, AutomationElement **found) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAll(int scope, IUnknown *condition, IUnknown **found) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirstBuildCache(int scope, IUnknown *condition, IUnknown *cache,
                                                          AutomationElement **found) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAllBuildCache(int scope, IUnknown *condition, IUnknown *cache,
                                                        IUnknown **found) = 0;
    virtual HRESULT STDMETHODCALLTYPE BuildUpdatedCache(IUnknown *cache, AutomationElement **updated) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(int property, VARIANT *value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValueEx(int property, BOOL ignore_default, VARIANT *value) = 0;
};
struct Automation : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CompareElements(AutomationElement *a, AutomationElement *b, BOOL *same) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareRuntimeIds(SAFEARRAY *a, SAFEARRAY *b, BOOL *same) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElement(AutomationElement **root) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND window, AutomationElement **element) = 0;
};
constexpr CLSID automation_class = {0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
constexpr IID automation_interface = {0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};
constexpr int automation_name_property = 30005;  // UIA_NamePropertyId

namespace {

constexpr char check_caption[] = "Verifica codice fiscale";

// The states that tell a user something about a control: whether it can be
// typed into, is chosen, greyed, or hidden. Focus and hot tracking come and go.
constexpr LONG compared_states =
    STATE_SYSTEM_READONLY | STATE_SYSTEM_CHECKED | STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE;

// What a screen reader hears of one control.
struct Heard {
    int id;                   // the control's identifier
    LONG role;                // ROLE_SYSTEM_*
    std::string name;         // its accessible name, in Windows-1252
    std::string description;  // its accessible description
    LONG state;               // its STATE_SYSTEM_* bits among compared_states
};

constexpr LONG label = ROLE_SYSTEM_STATICTEXT, field = ROLE_SYSTEM_TEXT, list = ROLE_SYSTEM_COMBOBOX,
               choice = ROLE_SYSTEM_RADIOBUTTON, button = ROLE_SYSTEM_PUSHBUTTON;

// The form at start-up, in the order of its controls.
const Heard form_heard[] = {
    {IDC_TITLE, label, "CALCOLO CODICE FISCALE", "", 0},
    {IDC_SURNAME_LABEL, label, "Cognome:", "", 0},
    {IDC_SURNAME, field, "Cognome", "", 0},
    {IDC_NAME_LABEL, label, "Nome:", "", 0},
    {IDC_NAME, field, "Nome", "", 0},
    {IDC_BIRTHDATE_LABEL, label, "Data di nascita:", "", 0},
    {IDC_DAY, list, "Giorno di nascita", "", 0},
    {IDC_MONTH, list, "Mese di nascita", "", 0},
    {IDC_YEAR, field, "Anno di nascita", "", 0},
    {IDC_SEX_LABEL, label, "Sesso:", "", 0},
    {IDC_MALE, choice, "Maschile", "Sesso", 0},
    {IDC_FEMALE, choice, "Femminile", "Sesso", 0},
    {IDC_PLACE_LABEL, label, "Luogo di nascita:", "", 0},
    {IDC_PLACE, field, "Luogo di nascita", "", 0},
    {IDC_CODE_LABEL, label, "Codice Fiscale:", "", 0},
    {IDC_CODE, field, "Codice fiscale", "", STATE_SYSTEM_READONLY},
    {IDC_CALCULATE, button, "CALCOLA", "", 0},
    {IDC_RESET, button, "Reimposta", "", 0},
    {IDC_HELP, button, "Aiuto", "", 0},
};

// The check window as it opens.
const Heard check_heard[] = {
    {IDC_CHECK_LABEL, label, "Codice fiscale:", "", 0},
    {IDC_CHECK_INPUT, field, "Codice fiscale da verificare", "", 0},
    {IDC_CHECK_VERIFY, button, "Verifica", "", 0},
    {IDC_CHECK_RESULT, field, "Esito della verifica", "", STATE_SYSTEM_READONLY},
    {IDCANCEL, button, "Chiudi", "", 0},
};

// A UTF-16 string from MSAA in Windows-1252, freed.
std::string narrow(BSTR text)
{
    if (text == nullptr)
        return "";
    std::string bytes;
    const int length = WideCharToMultiByte(1252, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length > 1) {
        bytes.resize(static_cast<size_t>(length));
        WideCharToMultiByte(1252, 0, text, -1, bytes.data(), length, nullptr, nullptr);
        bytes.resize(static_cast<size_t>(length) - 1);
    }
    SysFreeString(text);
    return bytes;
}

std::string role_text(LONG role)
{
    char text[64] = "";
    GetRoleTextA(static_cast<DWORD>(role), text, sizeof text);
    return std::to_string(role) + " (" + text + ")";
}

// One line for a failure's message.
std::string describe(const Heard &heard)
{
    std::ostringstream line;
    line << heard.id << ": role " << role_text(heard.role) << ", name \"" << heard.name << "\", description \""
         << heard.description << "\", state 0x" << std::hex << heard.state;
    return line.str();
}

// What the client object of `control`, asked from this process, says.
Heard hear(HWND control)
{
    Heard heard{GetDlgCtrlID(control), 0, "", "", 0};
    IAccessible *object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void **>(&object))))
        return heard;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT answer;
    VariantInit(&answer);
    if (SUCCEEDED(object->get_accRole(self, &answer)) && answer.vt == VT_I4)
        heard.role = answer.lVal;
    VariantClear(&answer);
    if (SUCCEEDED(object->get_accState(self, &answer)) && answer.vt == VT_I4)
        heard.state = answer.lVal & compared_states;
    VariantClear(&answer);
    BSTR text = nullptr;
    if (object->get_accName(self, &text) == S_OK)
        heard.name = narrow(text);
    text = nullptr;
    if (object->get_accDescription(self, &text) == S_OK)
        heard.description = narrow(text);
    object->Release();
    return heard;
}

// The windows of the children that the client object of `window` lists, in
// its order, as a screen reader walks them; empty when it lists none.
std::vector<HWND> walk(HWND window)
{
    std::vector<HWND> children;
    IAccessible *client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void **>(&client))))
        return children;
    long count = 0;
    if (SUCCEEDED(client->get_accChildCount(&count)) && count > 0) {
        std::vector<VARIANT> listed(static_cast<size_t>(count));
        long obtained = 0;
        if (SUCCEEDED(AccessibleChildren(client, 0, count, listed.data(), &obtained))) {
            for (long i = 0; i < obtained; ++i) {
                VARIANT &child = listed[static_cast<size_t>(i)];
                IAccessible *object = nullptr;
                HWND child_window = nullptr;
                if (child.vt == VT_DISPATCH && child.pdispVal != nullptr &&
                    SUCCEEDED(child.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void **>(&object)))) {
                    if (SUCCEEDED(WindowFromAccessibleObject(object, &child_window)) && child_window != nullptr)
                        children.push_back(child_window);
                    object->Release();
                }
                VariantClear(&child);
            }
        }
    }
    client->Release();
    return children;
}

// What a screen reader hears of every child of `window`, walked through MSAA.
std::vector<Heard> hear_all(HWND window)
{
    std::vector<Heard> heard;
    for (HWND child : walk(window))
        heard.push_back(hear(child));
    return heard;
}

// Compares `heard` with `expected`, control by control, in order.
void expect_heard(const std::vector<Heard> &expected, const std::vector<Heard> &heard)
{
    std::string seen;
    for (const Heard &control : heard)
        seen += "\n  " + describe(control);
    ASSERT_EQ(expected.size(), heard.size()) << "heard:" << seen;
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(describe(expected[i]));
        EXPECT_EQ(expected[i].id, heard[i].id);
        EXPECT_EQ(role_text(expected[i].role), role_text(heard[i].role));
        EXPECT_EQ(expected[i].name, heard[i].name);
        EXPECT_EQ(expected[i].description, heard[i].description);
        EXPECT_EQ(expected[i].state, heard[i].state) << std::hex << "0x" << heard[i].state;
    }
}

// No two fields or lists of one window share a name, and none is nameless.
void expect_own_names(const std::vector<Heard> &heard)
{
    std::map<std::string, int> named;
    for (const Heard &control : heard) {
        if (control.role != field && control.role != list)
            continue;
        EXPECT_FALSE(control.name.empty()) << describe(control);
        const auto [at, fresh] = named.emplace(control.name, control.id);
        EXPECT_TRUE(fresh) << "controls " << at->second << " and " << control.id << " are both \"" << control.name
                           << "\"";
    }
}

// COM for this thread, as a screen reader's is.
class accessibility_test : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
    void TearDown() override { CoUninitialize(); }

    // Opens the check window from the system menu's item and waits for it
    // by its class and title.
    static HWND open_check_window(const Program &program)
    {
        PostMessageA(program.window, WM_SYSCOMMAND, IDM_CHECK_CODE, 0);
        HWND check = nullptr;
        wait_until([&] { return (check = program.top_window("#32770", check_caption)) != nullptr; });
        return check;
    }
    // Closes the check window with "Chiudi" and waits until it is gone.
    static void close_check_window(const Program &program, HWND check)
    {
        PostMessageA(check, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        EXPECT_TRUE(wait_until([&] { return program.top_window("#32770", check_caption) == nullptr; }));
    }
};

TEST_F(accessibility_test, names_every_control_of_the_form)
{
    Program program;
    ASSERT_TRUE(program.wait_for_window());
    const std::vector<Heard> heard = hear_all(program.window);
    expect_heard(std::vector<Heard>(std::begin(form_heard), std::end(form_heard)), heard);
    expect_own_names(heard);
}

TEST_F(accessibility_test, names_every_control_of_the_check_window)
{
    Program program;
    ASSERT_TRUE(program.wait_for_window());
    HWND check = open_check_window(program);
    ASSERT_NE(nullptr, check) << "no window \"" << check_caption << "\"";
    const std::vector<Heard> heard = hear_all(check);
    close_check_window(program, check);
    expect_heard(std::vector<Heard>(std::begin(check_heard), std::end(check_heard)), heard);
    expect_own_names(heard);
}

// A sex chosen is heard as the checked choice, and the other as not checked;
// "Reimposta" unchecks both.
TEST_F(accessibility_test, says_which_sex_is_chosen)
{
    Program program;
    ASSERT_TRUE(program.wait_for_window());
    const auto states = [&] {
        return std::to_string(hear(program.control(IDC_MALE)).state) + " " +
               std::to_string(hear(program.control(IDC_FEMALE)).state);
    };
    const std::string none = "0 0", female = "0 " + std::to_string(STATE_SYSTEM_CHECKED),
                      male = std::to_string(STATE_SYSTEM_CHECKED) + " 0";
    EXPECT_EQ(none, states());
    program.press(IDC_FEMALE);
    ASSERT_EQ("-F", sex_of(program));
    EXPECT_EQ(female, states());
    program.press(IDC_MALE);
    ASSERT_EQ("M-", sex_of(program));
    EXPECT_EQ(male, states());
    program.press(IDC_RESET);
    ASSERT_EQ("--", sex_of(program));
    EXPECT_EQ(none, states());
}

// The names that UI Automation gives `controls`, in their order ("" for a
// control that it does not name), and the result of creating its client.
struct AutomationNames {
    HRESULT created = E_FAIL;        // the client object's creation
    std::vector<std::string> names;  // by control
};
AutomationNames automation_names(const std::vector<HWND> &controls)
{
    AutomationNames answer;
    Automation *automation = nullptr;
    answer.created = CoCreateInstance(automation_class, nullptr, CLSCTX_INPROC_SERVER, automation_interface,
                                      reinterpret_cast<void **>(&automation));
    if (FAILED(answer.created))
        return answer;
    for (HWND control : controls) {
        std::string name;
        AutomationElement *element = nullptr;
        if (SUCCEEDED(automation->ElementFromHandle(control, &element)) && element != nullptr) {
            VARIANT value;
            VariantInit(&value);
            // Wine answers the Ex form only; the default value is what a
            // screen reader reads too.
            if (SUCCEEDED(element->GetCurrentPropertyValueEx(automation_name_property, FALSE, &value)) &&
                value.vt == VT_BSTR)
                name = narrow(value.bstrVal);
            else
                VariantClear(&value);
            element->Release();
        }
        answer.names.push_back(name);
    }
    automation->Release();
    return answer;
}

// UI Automation, where the runtime has it, gives each control of both
// windows the name that MSAA gives: it reads the program's answers.
TEST_F(accessibility_test, ui_automation_hears_the_same_names)
{
    Program program;
    ASSERT_TRUE(program.wait_for_window());
    HWND check = open_check_window(program);
    ASSERT_NE(nullptr, check);
    std::vector<HWND> controls;
    std::vector<const Heard *> expected;
    for (const Heard &heard : form_heard) {
        controls.push_back(program.control(heard.id));
        expected.push_back(&heard);
    }
    for (const Heard &heard : check_heard) {
        controls.push_back(GetDlgItem(check, heard.id));
        expected.push_back(&heard);
    }
    const AutomationNames automation = automation_names(controls);
    close_check_window(program, check);
    // Wine 8 registers no UI Automation client object.
    if (automation.created == REGDB_E_CLASSNOTREG || automation.created == E_ABORT)
        GTEST_SKIP() << "this runtime has no UI Automation (CoCreateInstance: 0x" << std::hex << automation.created
                     << ")";
    ASSERT_TRUE(SUCCEEDED(automation.created)) << "no UI Automation client: 0x" << std::hex << automation.created;
    ASSERT_EQ(expected.size(), automation.names.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(expected[i]->name, automation.names[i]) << describe(*expected[i]);
}

} // namespace
