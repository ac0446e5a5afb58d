// The place field's suggestions: the shell's autocomplete object, fed by an
// enumerator over the names of comuni-nomi.txt, drops down the places whose
// names start with what the user has typed. The names are read, and the
// object made, when the field first takes the focus (or a key first reaches
// it); at each change of the field the enumerator is narrowed to the names
// that can match its text, so that the shell lists and sorts only those.
#include "velmaroc.hpp"

#include <objbase.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shobjidl.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "companion_files.hpp"
#include "name_enumerator.hpp"
#include "place_names.hpp"

namespace {

// The start of the field's text that Windows-1252 can write: up to the first
// character that it cannot, since no name of the file can hold that one and
// a case-blind comparison might still match it to some letter.
std::string typed_start(HWND field)
{
    const int length = GetWindowTextLengthW(field);
    if (length <= 0)
        return std::string();
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(std::max(0, GetWindowTextW(field, text.data(), length + 1))));
    std::string start;
    for (const wchar_t character : text) {
        char byte = 0;
        BOOL lost = FALSE;
        if (WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, &character, 1, &byte, 1, nullptr, &lost) != 1 || lost)
            break;
        start += byte;
    }
    return start;
}

} // namespace

void attach_place_suggestions(HWND place_field)
{
    // The names are read at the first call and handed over once: later
    // calls find none, whatever the first did with them.
    read_companion(Companion::place_names);
    std::vector<std::string> names = take_place_names();
    if (names.empty())
        return;
    // The shell's suggestions are a COM object; without COM the field stays
    // a plain edit.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return;
    window_state.suggestions.com_started = true;
    IAutoComplete2 *autocomplete = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AutoComplete, nullptr, CLSCTX_INPROC_SERVER, IID_IAutoComplete2,
                                reinterpret_cast<void **>(&autocomplete))))
        return;
    sort_place_names(names);
    IEnumString *enumerator = new_name_enumerator(std::move(names));
    if (enumerator == nullptr) {
        autocomplete->Release();
        return;
    }
    narrow_name_enumerator(enumerator, typed_start(place_field));
    if (SUCCEEDED(autocomplete->Init(place_field, enumerator, nullptr, nullptr))) {
        autocomplete->SetOptions(ACO_AUTOSUGGEST | ACO_UPDOWNKEYDROPSLIST);
        window_state.suggestions.autocomplete = autocomplete;
        window_state.suggestions.enumerator = enumerator;  // the autocomplete object holds a reference of its own
        if (FAILED(autocomplete->QueryInterface(IID_IAutoCompleteDropDown, reinterpret_cast<void **>(&window_state.suggestions.drop_down))))
            window_state.suggestions.drop_down = nullptr;
    } else {
        autocomplete->Release();
        enumerator->Release();
    }
}

void narrow_place_suggestions(HWND place_field)
{
    if (window_state.suggestions.enumerator == nullptr)
        return;
    // An empty field shows no list, and the shell lets its list go by itself.
    const std::string typed = typed_start(place_field);
    if (narrow_name_enumerator(window_state.suggestions.enumerator, typed) && !typed.empty() && window_state.suggestions.drop_down != nullptr)
        window_state.suggestions.drop_down->ResetEnumerator();
}

bool place_suggestions_shown()
{
    DWORD flags = 0;
    return window_state.suggestions.drop_down != nullptr && SUCCEEDED(window_state.suggestions.drop_down->GetDropDownStatus(&flags, nullptr)) &&
           (flags & ACDD_VISIBLE) != 0;
}

void detach_place_suggestions()
{
    if (window_state.suggestions.drop_down != nullptr) {
        window_state.suggestions.drop_down->Release();
        window_state.suggestions.drop_down = nullptr;
    }
    if (window_state.suggestions.enumerator != nullptr) {
        window_state.suggestions.enumerator->Release();
        window_state.suggestions.enumerator = nullptr;
    }
    if (window_state.suggestions.autocomplete == nullptr)
        return;
    window_state.suggestions.autocomplete->Release();
    window_state.suggestions.autocomplete = nullptr;
}

void end_place_suggestions()
{
    if (window_state.suggestions.com_started)
        CoUninitialize();
    window_state.suggestions.com_started = false;
}
