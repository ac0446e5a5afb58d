// The enumerator of the place's suggestions, as the IEnumString interface
// asks: Next, Skip, Reset and Clone, the reference count, the UTF-16 names,
// and a clone used from a thread of its own.
#include <gtest/gtest.h>

#include <objbase.h>

#include <string>
#include <thread>
#include <vector>

#include "name_enumerator.hpp"
#include "place_names.hpp"

namespace {

// Takes up to `count` names with one Next and returns them and its result.
std::vector<std::wstring> next_names(IEnumString *enumerator, ULONG count, HRESULT &result)
{
    std::vector<LPOLESTR> strings(count, nullptr);
    ULONG fetched = 12345;
    result = enumerator->Next(count, strings.data(), &fetched);
    std::vector<std::wstring> names;
    for (ULONG i = 0; i < fetched && i < count; ++i) {
        names.emplace_back(strings[i]);
        CoTaskMemFree(strings[i]);
    }
    EXPECT_LE(fetched, count);
    return names;
}

const std::vector<std::string> names = {"Castro (BG)", "Castro (LE)", "Forl\xEC", "Citt\xE0 di Castello",
                                        "Sant\x92" "Antioco"};

TEST(name_enumerator_test, hands_out_the_names_as_the_interface_asks)
{
    IEnumString *enumerator = new_name_enumerator(names);
    ASSERT_NE(nullptr, enumerator);
    HRESULT result = E_FAIL;
    EXPECT_EQ((std::vector<std::wstring>{L"Castro (BG)", L"Castro (LE)"}), next_names(enumerator, 2, result));
    EXPECT_EQ(S_OK, result);
    EXPECT_EQ(S_OK, enumerator->Skip(1));
    // Windows-1252 handed out as UTF-16: à, and the ’ of 0x92.
    EXPECT_EQ((std::vector<std::wstring>{L"Citt\u00E0 di Castello", L"Sant\u2019Antioco"}),
              next_names(enumerator, 5, result));
    EXPECT_EQ(S_FALSE, result);  // fewer than asked: the end
    EXPECT_TRUE(next_names(enumerator, 1, result).empty());
    EXPECT_EQ(S_FALSE, result);
    EXPECT_EQ(S_FALSE, enumerator->Skip(1));

    EXPECT_EQ(S_OK, enumerator->Reset());
    EXPECT_EQ(S_FALSE, enumerator->Skip(9));  // past the end: stops there
    EXPECT_TRUE(next_names(enumerator, 1, result).empty());
    EXPECT_EQ(S_OK, enumerator->Reset());
    EXPECT_EQ(std::vector<std::wstring>{L"Castro (BG)"}, next_names(enumerator, 1, result));

    // Next with one name needs no count; with more it does.
    LPOLESTR one = nullptr;
    EXPECT_EQ(S_OK, enumerator->Next(1, &one, nullptr));
    ASSERT_NE(nullptr, one);
    EXPECT_STREQ(L"Castro (LE)", one);
    CoTaskMemFree(one);
    LPOLESTR two[2] = {};
    EXPECT_EQ(E_INVALIDARG, enumerator->Next(2, two, nullptr));

    IUnknown *unknown = nullptr;
    EXPECT_EQ(S_OK, enumerator->QueryInterface(IID_IUnknown, reinterpret_cast<void **>(&unknown)));
    void *other = reinterpret_cast<void *>(1);
    EXPECT_EQ(E_NOINTERFACE, enumerator->QueryInterface(IID_IEnumVARIANT, &other));
    EXPECT_EQ(nullptr, other);
    EXPECT_EQ(1u, unknown->Release());
    EXPECT_EQ(0u, enumerator->Release());
}

TEST(name_enumerator_test, a_clone_starts_where_its_source_is_and_lives_on_its_own)
{
    IEnumString *enumerator = new_name_enumerator(names);
    ASSERT_NE(nullptr, enumerator);
    ASSERT_EQ(S_OK, enumerator->Skip(3));
    IEnumString *clone = nullptr;
    ASSERT_EQ(S_OK, enumerator->Clone(&clone));
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ(0u, enumerator->Release());  // the clone keeps the names

    // The autocomplete object may use it from a thread of its own.
    std::vector<std::wstring> taken;
    HRESULT result = E_FAIL;
    std::thread other([&] { taken = next_names(clone, 10, result); });
    other.join();
    EXPECT_EQ((std::vector<std::wstring>{L"Citt\u00E0 di Castello", L"Sant\u2019Antioco"}), taken);
    EXPECT_EQ(S_FALSE, result);
    EXPECT_EQ(S_OK, clone->Reset());
    EXPECT_EQ(std::vector<std::wstring>{L"Castro (BG)"}, next_names(clone, 1, result));
    EXPECT_EQ(0u, clone->Release());
}

// Narrowed, an enumerator and its clones hand out, from their next Reset on,
// only the names that can start with the typed text; narrowing says when the
// names handed out since the last Reset leave some of those out.
TEST(name_enumerator_test, narrows_to_the_names_of_the_typed_start_from_the_next_reset)
{
    std::vector<std::string> sorted = {"Forlimpopoli", "Castro (LE)", "Forl\xEC", "Citt\xE0 di Castello",
                                       "Castro (BG)"};
    sort_place_names(sorted);
    IEnumString *enumerator = new_name_enumerator(sorted);
    ASSERT_NE(nullptr, enumerator);
    HRESULT result = E_FAIL;
    EXPECT_FALSE(narrow_name_enumerator(enumerator, "cast"));  // all the names are out already
    EXPECT_EQ(std::vector<std::wstring>{L"Castro (BG)"}, next_names(enumerator, 1, result));
    EXPECT_EQ(S_OK, enumerator->Reset());
    EXPECT_EQ((std::vector<std::wstring>{L"Castro (BG)", L"Castro (LE)"}), next_names(enumerator, 5, result));
    EXPECT_EQ(S_FALSE, result);

    EXPECT_FALSE(narrow_name_enumerator(enumerator, "CASTRO (L"));  // among those handed out
    EXPECT_TRUE(narrow_name_enumerator(enumerator, "c"));           // "Citt\u00E0" was not
    EXPECT_FALSE(narrow_name_enumerator(enumerator, "x"));          // no name can start so
    IEnumString *clone = nullptr;
    ASSERT_EQ(S_OK, enumerator->Clone(&clone));
    EXPECT_EQ(S_OK, clone->Reset());
    EXPECT_TRUE(next_names(clone, 5, result).empty());
    EXPECT_EQ(0u, clone->Release());

    EXPECT_TRUE(narrow_name_enumerator(enumerator, "forli"));
    EXPECT_EQ(S_OK, enumerator->Reset());
    EXPECT_EQ((std::vector<std::wstring>{L"Forl\u00EC", L"Forlimpopoli"}), next_names(enumerator, 5, result));
    EXPECT_TRUE(narrow_name_enumerator(enumerator, ""));
    EXPECT_EQ(S_OK, enumerator->Reset());
    EXPECT_EQ(sorted.size(), next_names(enumerator, 9, result).size());
    EXPECT_EQ(0u, enumerator->Release());
}

TEST(name_enumerator_test, no_names_give_an_empty_enumeration)
{
    IEnumString *enumerator = new_name_enumerator({});
    ASSERT_NE(nullptr, enumerator);
    HRESULT result = E_FAIL;
    EXPECT_TRUE(next_names(enumerator, 3, result).empty());
    EXPECT_EQ(S_FALSE, result);
    EXPECT_EQ(0u, enumerator->Release());
}

} // namespace
