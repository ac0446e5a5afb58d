// What a screen reader hears of the form and of the check window: every field
// and list has an accessible name of its own, and the sex buttons say that
// they choose the sex. Each control answers the accessibility request for its
// client area (WM_GETOBJECT, OBJID_CLIENT) with the system's own proxy for
// it, wrapped so that the name and the description come from the tables
// here; the value, the location, the navigation and the rest are the
// proxy's. The visible labels stay as they are: the proxy names a control
// after the label before it, and one label, "Data di nascita:", stands
// before three controls.
#include "velmaroc.hpp"

#include <oleacc.h>

#include <atomic>
#include <new>
#include <string>

#include "resources.h"

namespace {

constexpr char sex_choice_group[] = "Sesso";

// Every control of the form, the labels too, for their role.
const AccessibleLabel form_labels[] = {
    {IDC_TITLE, nullptr, nullptr},
    {IDC_SURNAME_LABEL, nullptr, nullptr},
    {IDC_NAME_LABEL, nullptr, nullptr},
    {IDC_BIRTHDATE_LABEL, nullptr, nullptr},
    {IDC_SEX_LABEL, nullptr, nullptr},
    {IDC_PLACE_LABEL, nullptr, nullptr},
    {IDC_CODE_LABEL, nullptr, nullptr},
    {IDC_SURNAME, "Cognome", nullptr},
    {IDC_NAME, "Nome", nullptr},
    {IDC_DAY, "Giorno di nascita", nullptr},
    {IDC_MONTH, "Mese di nascita", nullptr},
    {IDC_YEAR, "Anno di nascita", nullptr},
    {IDC_MALE, nullptr, sex_choice_group},
    {IDC_FEMALE, nullptr, sex_choice_group},
    {IDC_PLACE, "Luogo di nascita", nullptr},
    {IDC_CODE, "Codice fiscale", nullptr},
    {IDC_CALCULATE, nullptr, nullptr},
    {IDC_RESET, nullptr, nullptr},
    {IDC_HELP, nullptr, nullptr},
};

const AccessibleLabel check_labels[] = {
    {IDC_CHECK_LABEL, nullptr, nullptr},
    {IDC_CHECK_INPUT, "Codice fiscale da verificare", nullptr},
    {IDC_CHECK_VERIFY, nullptr, nullptr},
    {IDC_CHECK_RESULT, "Esito della verifica", nullptr},
    {IDCANCEL, nullptr, nullptr},
};


// `text` (Windows-1252) as a string that the caller frees with SysFreeString,
// or null when there is no memory.
BSTR wide_string(const char *text)
{
    const int length = MultiByteToWideChar(1252, 0, text, -1, nullptr, 0);
    if (length <= 0)
        return nullptr;
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(1252, 0, text, -1, wide.data(), length);
    return SysAllocString(wide.c_str());
}

bool is_self(const VARIANT &child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The role that `control` has by its class and style, for a proxy that knows
// it only as a window (ROLE_SYSTEM_CLIENT), as Wine's does for labels, lists
// and buttons; 0 for a class that has no role of its own.
LONG role_by_class(HWND control)
{
    char kind[16];
    if (GetClassNameA(control, kind, sizeof kind) == 0)
        return 0;
    if (lstrcmpiA(kind, "Static") == 0)
        return ROLE_SYSTEM_STATICTEXT;
    if (lstrcmpiA(kind, "Edit") == 0)
        return ROLE_SYSTEM_TEXT;
    if (lstrcmpiA(kind, "ComboBox") == 0)
        return ROLE_SYSTEM_COMBOBOX;
    if (lstrcmpiA(kind, "Button") != 0)
        return 0;
    switch (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON: return ROLE_SYSTEM_PUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return ROLE_SYSTEM_RADIOBUTTON;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX: return ROLE_SYSTEM_CHECKBUTTON;
    }
    return 0;
}

// True for a radio button or a check box, whose checked state the proxy of
// some runtimes leaves out.
bool is_choice(HWND control)
{
    const LONG role = role_by_class(control);
    return role == ROLE_SYSTEM_RADIOBUTTON || role == ROLE_SYSTEM_CHECKBUTTON;
}

// The system's proxy of one control with the name and description of its
// label, the role of its class where the proxy knows the control only as a
// window, and a choice's checked state. Everything else goes to the proxy.
struct LabelledAccessible final : IAccessible {
    std::atomic<ULONG> references{1};  // released when it reaches 0
    IAccessible *proxy;                // the system's proxy, owned
    HWND control;                      // the control it stands for
    const AccessibleLabel &label;      // its name and description

    LabelledAccessible(IAccessible *standard, HWND window, const AccessibleLabel &own)
        : proxy(standard), control(window), label(own)
    {
    }
    ~LabelledAccessible() { proxy->Release(); }
    LabelledAccessible(const LabelledAccessible &) = delete;
    LabelledAccessible &operator=(const LabelledAccessible &) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IDispatch)) ||
            IsEqualIID(iid, __uuidof(IAccessible))) {
            *object = static_cast<IAccessible *>(this);
            AddRef();
            return S_OK;
        }
        // The proxy's other faces (the window it stands for, its children).
        return proxy->QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override { return proxy->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo **info) override
    {
        return proxy->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID locale, DISPID *ids) override
    {
        return proxy->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS *parameters,
                                     VARIANT *result, EXCEPINFO *exception, UINT *argument) override
    {
        return proxy->Invoke(id, iid, locale, flags, parameters, result, exception, argument);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        if (label.name == nullptr || !is_self(child))
            return proxy->get_accName(child, name);
        if (name == nullptr)
            return E_INVALIDARG;
        *name = wide_string(label.name);
        return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override
    {
        if (label.description == nullptr || !is_self(child))
            return proxy->get_accDescription(child, description);
        if (description == nullptr)
            return E_INVALIDARG;
        *description = wide_string(label.description);
        return *description != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        const HRESULT answer = proxy->get_accRole(child, role);
        if (SUCCEEDED(answer) && is_self(child) && role->vt == VT_I4 && role->lVal == ROLE_SYSTEM_CLIENT) {
            if (const LONG own = role_by_class(control))
                role->lVal = own;
        }
        return answer;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        const HRESULT answer = proxy->get_accState(child, state);
        if (SUCCEEDED(answer) && is_self(child) && state->vt == VT_I4 && is_choice(control) &&
            SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED)
            state->lVal |= STATE_SYSTEM_CHECKED;
        return answer;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override { return proxy->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override { return proxy->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override
    {
        return proxy->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override
    {
        return proxy->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override { return proxy->get_accHelp(child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, long *topic) override
    {
        return proxy->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override
    {
        return proxy->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override { return proxy->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override { return proxy->get_accSelection(children); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        return proxy->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return proxy->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height, VARIANT child) override
    {
        return proxy->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override
    {
        return proxy->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT *child) override
    {
        return proxy->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return proxy->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return proxy->put_accName(child, name); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return proxy->put_accValue(child, value);
    }
};

// The answer to WM_GETOBJECT for the client area of `control`: its labelled
// proxy, handed to the asking process; 0 (the system's own answer) when COM,
// the proxy or the memory for it is not there.
LRESULT labelled_object(HWND control, WPARAM wparam, const AccessibleLabel &label)
{
    if (!window_state.screen_reader.com_started) {
        if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
            return 0;
        window_state.screen_reader.com_started = true;
    }
    IAccessible *proxy = nullptr;
    if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void **>(&proxy))))
        return 0;
    auto *labelled = new (std::nothrow) LabelledAccessible(proxy, control, label);
    if (labelled == nullptr) {
        proxy->Release();
        return 0;
    }
    const LRESULT answer = LresultFromObject(__uuidof(IAccessible), wparam, static_cast<IAccessible *>(labelled));
    labelled->Release();
    return answer > 0 ? answer : 0;
}

LRESULT CALLBACK labelled_control_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam)
{
    LabelledControl *labelled = nullptr;
    for (LabelledControl &slot : window_state.screen_reader.controls)
        if (slot.control == control)
            labelled = &slot;
    if (labelled == nullptr)
        return DefWindowProcW(control, message, wparam, lparam);
    const WNDPROC original = labelled->original;
    if (message == WM_GETOBJECT && static_cast<DWORD>(lparam) == static_cast<DWORD>(OBJID_CLIENT)) {
        if (const LRESULT answer = labelled_object(control, wparam, *labelled->label))
            return answer;
    } else if (message == WM_NCDESTROY) {
        *labelled = LabelledControl{};  // the last message: the slot is free
    }
    return CallWindowProcW(original, control, message, wparam, lparam);
}

// Makes each control of `labels` in `window` answer with its label; a
// control that is not there, or finds no free slot, keeps the system's answer.
template <size_t count>
void label_controls(HWND window, const AccessibleLabel (&labels)[count])
{
    for (const AccessibleLabel &label : labels) {
        HWND control = GetDlgItem(window, label.id);
        if (control == nullptr)
            continue;
        for (LabelledControl &slot : window_state.screen_reader.controls) {
            if (slot.control != nullptr)
                continue;
            slot.control = control;
            slot.label = &label;
            // The wide forms, so that the control stays a Unicode window: an
            // 8-bit procedure put before it would turn a pasted letter that
            // Windows-1252 lacks into "?" before the field holds it.
            slot.original = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(labelled_control_proc)));
            break;
        }
    }
}

} // namespace

void name_form_controls(HWND main_window)
{
    label_controls(main_window, form_labels);
}

void name_check_controls(HWND check_window)
{
    label_controls(check_window, check_labels);
}

void end_accessible_names()
{
    if (window_state.screen_reader.com_started)
        CoUninitialize();
    window_state.screen_reader.com_started = false;
}
