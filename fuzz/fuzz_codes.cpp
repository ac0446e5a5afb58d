// Fuzz target: the input is loaded as the content of comuni-codici.txt;
// every span read must be one that the format allows, its marks too, and be
// found on its first and last day; then the code register is released.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "code_places.hpp"
#include "fuzz_input.hpp"

namespace {

void check_span(const CodePlace &span)
{
    if (span.code.letter < 'A' || span.code.letter > 'Z' || span.code.number < 0 || span.code.number > 999 ||
        span.name.empty() || span.name.size() > data_name_max || has_control_byte(span.name) ||
        std::strlen(span.province) != 2 || !is_calendar_day(span.first_day) || !is_calendar_day(span.last_day) ||
        span.first_day > span.last_day)
        std::abort();
    // A present code belongs to a foreign state's earlier code, and is another state's.
    if (is_earlier_state_code(span) && (!is_foreign_state(span) || span.present.letter != 'Z' ||
                                        span.present.number < 0 || span.present.number > 999 ||
                                        span.present == span.code))
        std::abort();
    // Marks belong to a municipality; a cession names a state's code and a
    // name as a place's.
    if ((span.annexed || span.ceded_to.letter != '\0') && is_foreign_state(span))
        std::abort();
    if (span.ceded_to.letter != '\0' &&
        (span.ceded_to.letter != 'Z' || span.ceded_to.number < 0 || span.ceded_to.number > 999 ||
         span.ceded_state.empty() || span.ceded_state.size() > data_name_max || has_control_byte(span.ceded_state)))
        std::abort();
    if (span.ceded_to.letter == '\0' && !span.ceded_state.empty())
        std::abort();
    for (const int day : {span.first_day, span.last_day}) {
        const CodePlace *found = find_code_place(span.code, day);
        if (found == nullptr || found->code.letter != span.code.letter || found->code.number != span.code.number ||
            found->first_day > day || found->last_day < day)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int lines = load_code_place_data(reinterpret_cast<const char *>(data), size);
    if (lines < 0)
        std::abort();
    int seen = 0;
    for (int letter = 'A'; letter <= 'Z'; ++letter)
        for (int number = 0; number < 1000; ++number) {
            const auto spans = code_place_spans(CadastralCode{static_cast<char>(letter), number});
            for (size_t i = 0; i < spans.size(); ++i) {
                if (spans[i].code.letter != letter || spans[i].code.number != number ||
                    (i > 0 && spans[i - 1].first_day > spans[i].first_day))
                    std::abort();
                check_span(spans[i]);
                ++seen;
            }
        }
    if (seen != lines)
        std::abort();
    free_code_places();
    if (code_places_loaded() || !code_place_spans(CadastralCode{'H', 501}).empty())
        std::abort();
    return 0;
}
