// Fuzz target: the input is loaded as the content of comuni-periodi.txt;
// every name read is then looked up on the days around each of its spans,
// and the dated register is released.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dated_register.hpp"

namespace {

bool is_day(int yyyymmdd)
{
    const int year = yyyymmdd / 10000, month = yyyymmdd / 100 % 100, day = yyyymmdd % 100;
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Every span read is one that the file format allows.
void check_span(const DatedName &name, const DatedSpan &span)
{
    const MunicipalityRecord &record = span.record;
    if (record.code_letter < 'A' || record.code_letter > 'Z' || record.code_number < 0 ||
        record.code_number > 999 || !is_day(span.first_day) || !is_day(span.last_day) ||
        span.first_day > span.last_day || std::strlen(span.province) != 2 || record.next != nullptr ||
        name.name != record.name.get())
        std::abort();
}

// The answer for the name typed as `typed` on `day` is the one code whose
// spans hold the day, those of the name that the typed text's lookup key
// equals, or none when there is no such name, or no span or spans of two
// codes hold the day.
void check_answer(const std::string &typed, int day)
{
    std::string key;
    place_key(typed.c_str(), key);
    const DatedName *name = nullptr;
    for (const DatedName &candidate : dated_names())
        if (candidate.name == key)
            name = &candidate;
    const MunicipalityRecord *expected = nullptr;
    bool two = false;
    for (size_t i = 0; name != nullptr && i < name->spans.size(); ++i) {
        const DatedSpan &span = name->spans[i];
        if (span.first_day <= day && day <= span.last_day) {
            if (expected != nullptr && (expected->code_letter != span.record.code_letter ||
                                        expected->code_number != span.record.code_number))
                two = true;
            if (expected == nullptr)
                expected = &span.record;
        }
    }
    if (two)
        expected = nullptr;
    const MunicipalityRecord *found = find_municipality_on(typed.c_str(), day / 10000, day / 100 % 100, day % 100);
    if ((found == nullptr) != (expected == nullptr))
        std::abort();
    if (found != nullptr &&
        (found->code_letter != expected->code_letter || found->code_number != expected->code_number))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int lines = load_dated_code_data(reinterpret_cast<const char *>(data), size);
    const auto &names = dated_names();
    if (lines < 0 || names.size() > static_cast<size_t>(lines))
        std::abort();
    for (size_t i = 0; i < names.size(); ++i) {
        const DatedName &name = names[i];
        if (name.name.empty() || name.name.size() > municipality_name_max || (i > 0 && !(names[i - 1].name < name.name)))
            std::abort();
        if (name.spans.empty())
            std::abort();
        for (const DatedSpan &span : name.spans) {
            check_span(name, span);
            // The days where the answer can change, and the day of the span's
            // middle.
            for (int day : {span.first_day, span.last_day, (span.first_day / 10000 + span.last_day / 10000) / 2 * 10000 + 101})
                if (is_day(day))
                    check_answer(name.name, day);
        }
    }
    free_dated_codes();
    if (!dated_names().empty())
        std::abort();
    return 0;
}
