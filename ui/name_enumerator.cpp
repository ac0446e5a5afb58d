// The enumerator of the place field's suggestions.
#include "name_enumerator.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <new>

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

IEnumString *new_name_enumerator(const std::vector<std::string> &names)
{
    return new (std::nothrow) NameEnumerator(wide_names(names));
}
