// The place field's suggestions: the shell's autocomplete object, fed by an
// enumerator over the names of comuni-nomi.txt, drops down the places whose
// names start with what the user has typed.
#include "velmaroc.hpp"

#include <objbase.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shobjidl.h>

#include <string>
#include <vector>

#include "name_enumerator.hpp"
#include "place_names.hpp"

namespace {

IAutoComplete2 *place_autocomplete = nullptr;         // attached to the place field, or null
IAutoCompleteDropDown *place_drop_down = nullptr;     // its drop-down's state, or null

} // namespace

void attach_place_suggestions(HWND place_field, const char *path)
{
    std::vector<std::string> names;
    if (!load_place_names(path, names) || names.empty())
        return;
    IAutoComplete2 *autocomplete = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AutoComplete, nullptr, CLSCTX_INPROC_SERVER, IID_IAutoComplete2,
                                reinterpret_cast<void **>(&autocomplete))))
        return;
    IEnumString *enumerator = new_name_enumerator(names);
    if (enumerator == nullptr) {
        autocomplete->Release();
        return;
    }
    if (SUCCEEDED(autocomplete->Init(place_field, enumerator, nullptr, nullptr))) {
        autocomplete->SetOptions(ACO_AUTOSUGGEST | ACO_UPDOWNKEYDROPSLIST);
        place_autocomplete = autocomplete;
        if (FAILED(autocomplete->QueryInterface(IID_IAutoCompleteDropDown, reinterpret_cast<void **>(&place_drop_down))))
            place_drop_down = nullptr;
    } else {
        autocomplete->Release();
    }
    enumerator->Release();  // the autocomplete object holds its own reference
}

bool place_suggestions_shown()
{
    DWORD flags = 0;
    return place_drop_down != nullptr && SUCCEEDED(place_drop_down->GetDropDownStatus(&flags, nullptr)) &&
           (flags & ACDD_VISIBLE) != 0;
}

void detach_place_suggestions()
{
    if (place_drop_down != nullptr) {
        place_drop_down->Release();
        place_drop_down = nullptr;
    }
    if (place_autocomplete == nullptr)
        return;
    place_autocomplete->Release();
    place_autocomplete = nullptr;
}
