// Fuzz target: the input is loaded as the content of comuni-periodi.txt;
// every name read is then looked up on the days around each of its spans,
// by itself and as "CALCOLA" asks it, with the ceased codes' successors; and
// the dated register is released.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>

#include "dated_register.hpp"
#include "name.hpp"
#include "fuzz_input.hpp"

namespace {

// Every span read is one that the file format allows.
void check_span(const DatedSpan &span)
{
    const CadastralCode code = span.code;
    if (code.letter < 'A' || code.letter > 'Z' || code.number < 0 || code.number > 999 ||
        !is_calendar_day(span.first_day) || !is_calendar_day(span.last_day) || span.first_day > span.last_day ||
        std::strlen(span.province) != 2)
        std::abort();
}

// The answer for the name typed as `typed` on `day`, checked against the
// file as read: a code answered is the only code that the name's spans hold
// on that day; no answer means that the name is not read, or that its spans
// hold no code or two codes on that day.
void check_answer(const std::string &typed, int day)
{
    std::string key;
    place_key(typed.c_str(), key);
    std::set<int> codes_on_day;
    for (const DatedName &name : dated_names())
        if (name.name == key)
            for (const DatedSpan &span : name.spans)
                if (span.first_day <= day && day <= span.last_day)
                    codes_on_day.insert(code_key(span.code));
    const std::optional<CadastralCode> found =
        find_municipality_on(typed.c_str(), day / 10000, day / 100 % 100, day % 100);
    if (!found ? codes_on_day.size() == 1 : codes_on_day != std::set<int>{code_key(*found)})
        std::abort();
}

// Every ceased code read is one that the file format allows, once, in order.
void check_ceased_codes()
{
    const auto &codes = ceased_codes();
    for (size_t i = 0; i < codes.size(); ++i) {
        const CeasedCode &ceased = codes[i];
        const int key = code_key(ceased.code);
        if (key < 0 || key > 25999 || (i > 0 && code_key(codes[i - 1].code) >= key) ||
            !is_calendar_day(ceased.last_day))
            std::abort();
        if (ceased.has_successor && code_key(ceased.successor) < 0)
            std::abort();
    }
}

const CeasedCode *ceased_entry(CadastralCode code)
{
    for (const CeasedCode &ceased : ceased_codes())
        if (ceased.code == code)
            return &ceased;
    return nullptr;
}

// True when a span or a ceased code of the file has the code.
bool code_in_file(CadastralCode code)
{
    if (ceased_entry(code) != nullptr)
        return true;
    for (const DatedName &name : dated_names())
        for (const DatedSpan &span : name.spans)
            if (span.code == code)
                return true;
    return false;
}

// The answer of "CALCOLA" for the name typed as `typed` on `day`, with no
// list loaded: the dated answer's code (or the code typed, when the file
// has it), then each successor's while the code had ceased before the day,
// up to successor_steps_max of them; ceased, with the last day of the code
// where that ends, when a code on the way has no successor or the steps run
// out; not found without a dated answer or a code of the file.
void check_place_answer(const std::string &typed, int day)
{
    const std::optional<CadastralCode> dated =
        find_municipality_on(typed.c_str(), day / 10000, day / 100 % 100, day % 100);
    const PlaceAnswer answer = find_place_on(typed.c_str(), day / 10000, day / 100 % 100, day % 100);
    const std::optional<CadastralCode> typed_as_code = read_typed_code(typed.c_str());
    const bool typed_code = typed_as_code.has_value();
    CadastralCode code = typed_as_code.value_or(CadastralCode{});
    if (typed_code ? !code_in_file(code) : !dated) {
        if (answer.found != PlaceFound::not_found || code_key(answer.code) >= 0)
            std::abort();
        return;
    }
    if (!typed_code)
        code = *dated;
    for (int step = 0;; ++step) {
        const CeasedCode *ceased = ceased_entry(code);
        if (ceased == nullptr || day <= ceased->last_day) {
            if (answer.found != PlaceFound::code || answer.code != code)
                std::abort();
            return;
        }
        if (!ceased->has_successor || step == successor_steps_max) {
            if (answer.found != PlaceFound::ceased || code_key(answer.code) >= 0 ||
                answer.ceased_day != ceased->last_day)
                std::abort();
            return;
        }
        code = ceased->successor;
    }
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
        if (name.name.empty() || name.name.size() > data_name_max || has_control_byte(name.name) ||
            (i > 0 && !(names[i - 1].name < name.name)))
            std::abort();
        if (name.spans.empty() || name.spans.size() > static_cast<size_t>(dated_spans_max))
            std::abort();
        for (const DatedSpan &span : name.spans) {
            check_span(span);
            // The days where the answer can change, and the day of the span's
            // middle.
            for (int day : {span.first_day, span.last_day, (span.first_day / 10000 + span.last_day / 10000) / 2 * 10000 + 101})
                if (is_calendar_day(day)) {
                    check_answer(name.name, day);
                    check_place_answer(name.name, day);
                }
        }
    }
    check_ceased_codes();
    // Each ceased code typed as the place, in small letters, around its end.
    for (const CeasedCode &ceased : ceased_codes()) {
        char typed[8];
        std::snprintf(typed, sizeof typed, " %c%03d", ceased.code.letter - 'A' + 'a', ceased.code.number);
        for (int day : {ceased.last_day, ceased.last_day + 1})
            if (is_calendar_day(day))
                check_place_answer(typed, day);
    }
    // The days around each ceased code's end, for every name.
    for (const CeasedCode &ceased : ceased_codes())
        for (size_t i = 0; i < names.size() && i < 64; ++i)
            for (int day : {ceased.last_day, ceased.last_day + 1, ceased.last_day / 10000 * 10000 + 10101})
                if (is_calendar_day(day))
                    check_place_answer(names[i].name, day);
    free_dated_codes();
    if (!dated_names().empty() || !ceased_codes().empty())
        std::abort();
    return 0;
}
