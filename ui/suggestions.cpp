// The place field's suggestions: the shell's autocomplete object, fed by an
// enumerator over the names of comuni-nomi.txt, drops down the places whose
// names start with what the user has typed.
#include "velmaroc.hpp"

#include <objbase.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shobjidl.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "place_names.hpp"

namespace {

using NameList = std::vector<std::wstring>;

// Hands out the names, as UTF-16 strings that the caller frees with
// CoTaskMemFree. The autocomplete object may call it from a thread of its
// own: the names never change after start-up, and the reference count and
// the position are atomic.
struct NameEnumerator final : IEnumString {
    std::atomic<ULONG> references{1};     // released when it reaches 0
    std::atomic<size_t> next{0};          // the index of the next name to hand out
    std::shared_ptr<const NameList> names; // shared with the clones

    explicit NameEnumerator(std::shared_ptr<const NameList> list, size_t at = 0) : next(at), names(std::move(list)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IEnumString)) {
            *object = static_cast<IEnumString *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }

    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE Next(ULONG count, LPOLESTR *strings, ULONG *fetched) override
    {
        if (strings == nullptr || (fetched == nullptr && count != 1))
            return E_INVALIDARG;
        size_t at = next.load();
        ULONG given = 0;
        for (; given < count && at < names->size(); ++given, ++at) {
            const std::wstring &name = (*names)[at];
            const size_t bytes = (name.size() + 1) * sizeof(wchar_t);
            auto *copy = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
            if (copy == nullptr) {
                while (given > 0)
                    CoTaskMemFree(strings[--given]);
                if (fetched != nullptr)
                    *fetched = 0;
                return E_OUTOFMEMORY;
            }
            std::memcpy(copy, name.c_str(), bytes);
            strings[given] = copy;
        }
        next.store(at);
        if (fetched != nullptr)
            *fetched = given;
        return given == count ? S_OK : S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override
    {
        const size_t at = next.load();
        const size_t left = names->size() - std::min(at, names->size());
        next.store(at + std::min<size_t>(count, left));
        return count <= left ? S_OK : S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE Reset() override
    {
        next.store(0);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Clone(IEnumString **copy) override
    {
        if (copy == nullptr)
            return E_POINTER;
        *copy = new (std::nothrow) NameEnumerator(names, next.load());
        return *copy != nullptr ? S_OK : E_OUTOFMEMORY;
    }
};

IAutoComplete2 *place_autocomplete = nullptr;         // attached to the place field, or null
IAutoCompleteDropDown *place_drop_down = nullptr;     // its drop-down's state, or null

// The names as UTF-16, from Windows-1252.
std::shared_ptr<const NameList> wide_names(const std::vector<std::string> &names)
{
    auto wide = std::make_shared<NameList>();
    wide->reserve(names.size());
    for (const std::string &name : names) {
        std::wstring text(name.size(), L'\0');
        const int length = MultiByteToWideChar(1252, 0, name.data(), static_cast<int>(name.size()), text.data(),
                                               static_cast<int>(text.size()));
        if (length <= 0)
            continue;
        text.resize(static_cast<size_t>(length));
        wide->push_back(std::move(text));
    }
    return wide;
}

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
    auto *enumerator = new (std::nothrow) NameEnumerator(wide_names(names));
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
