// Code history: a code's spans, joined from the code register's lines, and
// whether the code was in use on a day.
#include "code_history.hpp"

#include <algorithm>

#include "calendar.hpp"
#include "code_places.hpp"
#include "dated_register.hpp"

namespace {

// The day after `yyyymmdd` (a real day), as YYYYMMDD.
int day_after(int yyyymmdd)
{
    CalendarDate date = date_of_number(yyyymmdd);
    // Within a month adding 1 to the number is enough (19280114 gives 19280115); only a month's
    // last day needs the carry below, where 19271231 gives 19280101.
    if (date.day < days_in_month(date.year, date.month))
        return yyyymmdd + 1;
    date.day = 1;
    if (++date.month > 12) {
        date.month = 1;
        ++date.year;
    }
    return date_number(date);
}

// Binary search, so it relies on ceased_codes() being in code_key order. lower_bound gives the
// first line whose key is not below the code's, hence the equality test after it. The pointer
// refers into that list, and is null when no line has the code.
const CeasedCode *ceased_line_of(CadastralCode code)
{
    const std::vector<CeasedCode> &ceased = ceased_codes();
    const auto found = std::lower_bound(ceased.begin(), ceased.end(), code_key(code),
                                        [](const CeasedCode &line, int key) { return code_key(line.code) < key; });
    return found == ceased.end() || found->code != code ? nullptr : &*found;
}

} // namespace

std::vector<CodeSpan> code_spans(CadastralCode code)
{
    std::vector<CodeSpan> spans;
    // The code register's lines come by first day: a line that starts no
    // later than the day after the span so far continues it.
    for (const CodePlace &place : code_place_spans(code)) {
        // After a span ending 19280114, a line starting 19280115 extends it and one starting
        // 19280116 opens a new span.
        if (!spans.empty() && place.first_day <= day_after(spans.back().last_day)) {
            CodeSpan &span = spans.back();
            // The cession marks follow the line that ends last, so this must be tested before
            // last_day is raised; a line that ends inside the span changes nothing.
            if (place.last_day >= span.last_day) {
                span.ceded_to = place.ceded_to;
                span.ceded_state = place.ceded_state;
            }
            span.last_day = std::max(span.last_day, place.last_day);
            continue;
        }
        spans.push_back(CodeSpan{place.first_day, place.last_day, place.annexed, place.ceded_to, place.ceded_state});
    }
    // With first_day 0, any day up to last_day counts as in use, and not_yet cannot result.
    if (spans.empty())
        if (const CeasedCode *ceased = ceased_line_of(code))
            spans.push_back(CodeSpan{0, ceased->last_day});
    return spans;
}

CodeUseOnDay code_in_use_on(CadastralCode code, int yyyymmdd)
{
    CodeUseOnDay answer{CodeUse::unknown, 0, 0, 0, false, {}, {}, false, {}, {}};
    const std::vector<CodeSpan> spans = code_spans(code);
    if (spans.empty())
        return answer;
    // Must precede the plain not_yet test, which would otherwise take these days too.
    if (yyyymmdd < spans.front().first_day && spans.front().annexed) {
        answer.use = CodeUse::in_use;
        answer.first_day = spans.front().first_day;
        answer.last_day = spans.front().last_day;
        answer.before_annexation = true;
        return answer;
    }
    if (yyyymmdd < spans.front().first_day) {
        answer.use = CodeUse::not_yet;
        answer.first_day = spans.front().first_day;
        // The list is ordered by the ceased code, not by successor, so all of it is scanned.
        for (const CeasedCode &ceased : ceased_codes())
            if (ceased.has_successor && ceased.successor == code && day_after(ceased.last_day) == answer.first_day)
                answer.merged.push_back(ceased.code);
        return answer;
    }
    for (size_t i = 0; i < spans.size(); ++i) {
        const CodeSpan &span = spans[i];
        // Testing last_day alone is enough: days before the first span have returned above, and a
        // day in a gap returns at the span before it.
        if (yyyymmdd <= span.last_day) {
            answer.use = CodeUse::in_use;
            answer.first_day = span.first_day;
            answer.last_day = span.last_day;
            return answer;
        }
        const bool last = i + 1 == spans.size();
        if (last || yyyymmdd < spans[i + 1].first_day) {
            answer.use = CodeUse::ceased;
            answer.last_day = span.last_day;
            answer.next_day = last ? 0 : spans[i + 1].first_day;
            // A restored code gets next_day instead of a successor, and a cession takes precedence
            // over a successor.
            const CeasedCode *ceased = last ? ceased_line_of(code) : nullptr;
            if (last && span.ceded_to.letter != '\0') {
                answer.ceded_to = span.ceded_to;
                answer.ceded_state = span.ceded_state;
            } else if (ceased != nullptr && ceased->has_successor) {
                answer.has_successor = true;
                answer.successor = ceased->successor;
            }
            return answer;
        }
    }
    // Not reached: the last span returns for any day.
    return answer;
}
