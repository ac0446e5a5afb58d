// The enumerator of the place field's suggestions.
#include "name_enumerator.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "place_names.hpp"

namespace {

// A range of the names, the first and one past the last, in one word, so
// that another thread reads both at once.
uint64_t range_of(size_t first, size_t last)
{
    return static_cast<uint64_t>(first) << 32 | static_cast<uint64_t>(last);
}

size_t first_of(uint64_t range)
{
    return static_cast<size_t>(range >> 32);
}

size_t last_of(uint64_t range)
{
    return static_cast<size_t>(range & 0xFFFFFFFFu);
}

// What an enumerator and its clones share. The names never change; the two
// ranges are written by the narrowing thread and by Reset.
struct SharedNames {
    std::vector<std::string> names;  // Windows-1252, in the order handed out
    std::atomic<uint64_t> narrowed;  // the range that the next Reset hands out
    std::atomic<uint64_t> handed;    // the range that the last Reset handed out

    explicit SharedNames(std::vector<std::string> list)
        : names(std::move(list)), narrowed(range_of(0, names.size())), handed(range_of(0, names.size()))
    {
    }
};

// Hands out the names of its range, as UTF-16 strings that the caller frees
// with CoTaskMemFree. The autocomplete object may call it from a thread of
// its own: the reference count and the position are atomic.
struct NameEnumerator final : IEnumString {
    std::atomic<ULONG> references{1};      // released when it reaches 0
    std::atomic<uint64_t> position;        // the next name to hand out, and the end
    std::shared_ptr<SharedNames> shared;   // shared with the clones

    NameEnumerator(std::shared_ptr<SharedNames> names, uint64_t at) : position(at), shared(std::move(names)) {}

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

    // What wide_copy made of a name.
    enum class Copied {
        copy,           // `text` is the copy, the caller's to free
        none,           // the name cannot be written so (an empty one): no copy
        out_of_memory,  // there is no memory for it: no copy
    };
    struct WideCopy {
        Copied made;
        LPOLESTR text;  // copy: the UTF-16 copy; otherwise null
    };

    // A UTF-16 copy of the name `at` for the caller.
    WideCopy wide_copy(size_t at) const
    {
        const std::string &name = shared->names[at];
        const int length = static_cast<int>(name.size());
        if (length == 0)
            return {Copied::none, nullptr};
        // Windows-1252 gives one UTF-16 unit for each byte.
        auto *copy = static_cast<LPOLESTR>(CoTaskMemAlloc((name.size() + 1) * sizeof(wchar_t)));
        if (copy == nullptr)
            return {Copied::out_of_memory, nullptr};
        const int written = MultiByteToWideChar(1252, 0, name.data(), length, copy, length);
        if (written <= 0) {
            CoTaskMemFree(copy);
            return {Copied::none, nullptr};
        }
        copy[written] = L'\0';
        return {Copied::copy, copy};
    }

    HRESULT STDMETHODCALLTYPE Next(ULONG count, LPOLESTR *strings, ULONG *fetched) override
    {
        if (strings == nullptr || (fetched == nullptr && count != 1))
            return E_INVALIDARG;
        const uint64_t range = position.load();
        size_t at = first_of(range);
        const size_t end = last_of(range);
        ULONG given = 0;
        for (; given < count && at < end; ++at) {
            const WideCopy copy = wide_copy(at);
            if (copy.made == Copied::out_of_memory) {
                while (given > 0)
                    CoTaskMemFree(strings[--given]);
                if (fetched != nullptr)
                    *fetched = 0;
                return E_OUTOFMEMORY;
            }
            if (copy.made == Copied::copy)
                strings[given++] = copy.text;
        }
        position.store(range_of(at, end));
        if (fetched != nullptr)
            *fetched = given;
        return given == count ? S_OK : S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override
    {
        const uint64_t range = position.load();
        const size_t at = first_of(range), end = last_of(range);
        const size_t left = end - std::min(at, end);
        position.store(range_of(at + std::min<size_t>(count, left), end));
        return count <= left ? S_OK : S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE Reset() override
    {
        const uint64_t range = shared->narrowed.load();
        shared->handed.store(range);
        position.store(range);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Clone(IEnumString **copy) override
    {
        if (copy == nullptr)
            return E_POINTER;
        *copy = new (std::nothrow) NameEnumerator(shared, position.load());
        return *copy != nullptr ? S_OK : E_OUTOFMEMORY;
    }
};

} // namespace

IEnumString *new_name_enumerator(std::vector<std::string> names)
{
    // A range holds 32-bit indexes: more names than that are left out.
    if (names.size() > 0xFFFFFFFFu)
        names.resize(0xFFFFFFFFu);
    auto shared = std::make_shared<SharedNames>(std::move(names));
    return new (std::nothrow) NameEnumerator(shared, range_of(0, shared->names.size()));
}

bool narrow_name_enumerator(IEnumString *enumerator, std::string_view typed)
{
    SharedNames &shared = *static_cast<NameEnumerator *>(enumerator)->shared;
    const auto [first, last] = place_names_offered(shared.names, typed);
    shared.narrowed.store(range_of(first, last));
    const uint64_t handed = shared.handed.load();
    return first < last && (first < first_of(handed) || last > last_of(handed));
}
