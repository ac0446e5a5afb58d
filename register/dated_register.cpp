// Dated register: the reader of comuni-periodi.txt, the lookup of a typed
// place on a day, and the rule for a code that had ceased before it.
#include "dated_register.hpp"

#include "calendar.hpp"
#include "code_history.hpp"
#include "code_places.hpp"
#include "file_bytes.hpp"
#include "name.hpp"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

// The dated codes' file as read.
struct DatedCodes {
    std::vector<DatedName> names_by_name;   // sorted by name, each name once
    std::vector<CeasedCode> ceased_by_code;  // sorted by code, each code once
    std::string key;                         // a typed place's key, its storage kept from one lookup to the next
};

static DatedCodes dated_codes;

namespace {

// The length of one span's text: "A123 YYYY-MM-DD YYYY-MM-DD PR".
constexpr size_t span_length = 29;

// The span of `length` bytes at `text`; none when it is not one.
std::optional<DatedSpan> read_span(const char *text, size_t length)
{
    if (length != span_length || !is_capital(text[0]) || text[4] != ' ' || text[15] != ' ' || text[26] != ' ' ||
        !is_capital(text[27]) || !is_capital(text[28]))
        return std::nullopt;
    const std::optional<CadastralCode> code = read_cadastral_code(std::string_view(text, 4));
    const std::optional<int> first_day = read_day(text + 5), last_day = read_day(text + 16);
    if (!code || !first_day || !last_day || *first_day > *last_day)
        return std::nullopt;
    return DatedSpan{*code, *first_day, *last_day, {text[27], text[28], '\0'}};
}

// The name and spans of one line without its line end; none when it is
// damaged.
std::optional<DatedName> read_line(const char *line, size_t length)
{
    const char *tab = static_cast<const char *>(std::memchr(line, '\t', length));
    if (tab == nullptr || tab == line)
        return std::nullopt;
    const size_t name_length = static_cast<size_t>(tab - line);
    if (name_length > data_name_max || holds_control_byte(std::string_view(line, name_length)))
        return std::nullopt;
    std::optional<DatedName> name = DatedName{std::string(line, name_length), {}};
    for (size_t at = name_length; at < length;) {
        // Each span follows a TAB of its own.
        const size_t start = at + 1;
        const char *next = static_cast<const char *>(std::memchr(line + start, '\t', length - start));
        const size_t end = next == nullptr ? length : static_cast<size_t>(next - line);
        if (name->spans.size() == static_cast<size_t>(dated_spans_max))
            return std::nullopt;
        const std::optional<DatedSpan> span = read_span(line + start, end - start);
        if (!span)
            return std::nullopt;
        name->spans.push_back(*span);
        at = end;
    }
    if (name->spans.empty())
        return std::nullopt;
    return name;
}

// The length of a ceased code's day and of its successor's code, each after
// a TAB: "A123<TAB>YYYY-MM-DD" and "A123<TAB>YYYY-MM-DD<TAB>B456".
constexpr size_t ceased_line_length = 15;
constexpr size_t ceased_line_with_successor_length = 20;

// The ceased code of a line of `length` bytes, which starts with a code and
// a TAB; none when the line is damaged.
std::optional<CeasedCode> read_ceased_line(const char *line, size_t length)
{
    if ((length != ceased_line_length && length != ceased_line_with_successor_length) || line[4] != '\t')
        return std::nullopt;
    const std::optional<CadastralCode> code = read_cadastral_code(std::string_view(line, 4));
    const std::optional<int> last_day = read_day(line + 5);
    if (!code || !last_day)
        return std::nullopt;
    if (length == ceased_line_length)
        return CeasedCode{*code, *last_day, false, {}};
    const std::optional<CadastralCode> successor =
        line[15] == '\t' ? read_cadastral_code(std::string_view(line + 16, 4)) : std::nullopt;
    if (!successor)
        return std::nullopt;
    return CeasedCode{*code, *last_day, true, *successor};
}

bool name_less(const DatedName &a, const DatedName &b)
{
    return a.name < b.name;
}

bool code_less(const CeasedCode &a, const CeasedCode &b)
{
    return code_key(a.code) < code_key(b.code);
}

// Sorts the ceased codes and keeps, of a code that several lines cease, the
// line read last.
void sort_ceased_codes()
{
    std::stable_sort(dated_codes.ceased_by_code.begin(), dated_codes.ceased_by_code.end(), code_less);
    size_t out = 0;
    for (size_t in = 0; in < dated_codes.ceased_by_code.size(); ++in) {
        if (out > 0 && dated_codes.ceased_by_code[out - 1].code == dated_codes.ceased_by_code[in].code)
            --out;
        if (out != in)
            dated_codes.ceased_by_code[out] = dated_codes.ceased_by_code[in];
        ++out;
    }
    dated_codes.ceased_by_code.resize(out);
}

// The name's entry of the sorted names, or null.
const DatedName *find_dated_name(const std::string &key)
{
    const auto found = std::lower_bound(dated_codes.names_by_name.begin(), dated_codes.names_by_name.end(), key,
                                        [](const DatedName &name, const std::string &k) { return name.name < k; });
    return found == dated_codes.names_by_name.end() || found->name != key ? nullptr : &*found;
}

// The one code that the name `key` named on the day `on` (YYYYMMDD), or
// none.
std::optional<CadastralCode> dated_code(const std::string &key, int on)
{
    const DatedName *name = find_dated_name(key);
    if (name == nullptr)
        return std::nullopt;
    std::optional<CadastralCode> answer;
    for (const DatedSpan &span : name->spans) {
        if (on < span.first_day || on > span.last_day)
            continue;
        if (answer && *answer != span.code)
            return std::nullopt;  // two places had the name that day
        answer = span.code;
    }
    return answer;
}

const CeasedCode *find_ceased(CadastralCode code)
{
    const int key = code_key(code);
    const auto found = std::lower_bound(dated_codes.ceased_by_code.begin(), dated_codes.ceased_by_code.end(), key,
                                        [](const CeasedCode &ceased, int k) { return code_key(ceased.code) < k; });
    return found == dated_codes.ceased_by_code.end() || found->code != code ? nullptr : &*found;
}

bool is_possible_day(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

} // namespace

namespace {

// Adds the names and ceased codes of a companion file's text; returns the
// number of lines kept.
int add_dated_codes(std::string_view text)
{
    // Each name's entry, those of earlier loads included, so that the lines
    // of one name are joined as they are read and its spans stay bounded.
    struct Joined {
        size_t index;  // the name's entry in names_by_name
        int lines;     // its lines read by this load
        bool dropped;  // its lines hold too many spans: every one is dropped
    };
    std::unordered_map<std::string, Joined> joined;
    for (size_t i = 0; i < dated_codes.names_by_name.size(); ++i)
        joined.emplace(dated_codes.names_by_name[i].name, Joined{i, 0, false});
    int code_lines = 0;
    DataLines lines_left{text};
    while (const std::optional<std::string_view> next = lines_left.next()) {
        const std::string_view line = *next;
        if (line.size() > 4 && line[4] == '\t' && read_cadastral_code(line.substr(0, 4))) {
            if (const std::optional<CeasedCode> ceased = read_ceased_line(line.data(), line.size())) {
                dated_codes.ceased_by_code.push_back(*ceased);
                ++code_lines;
            }
            continue;
        }
        std::optional<DatedName> read = read_line(line.data(), line.size());
        if (!read)
            continue;
        DatedName &name = *read;
        auto [at, is_new] = joined.emplace(name.name, Joined{dated_codes.names_by_name.size(), 0, false});
        Joined &entry = at->second;
        if (entry.dropped)
            continue;
        if (is_new) {
            dated_codes.names_by_name.push_back(std::move(name));
            entry.lines = 1;
            continue;
        }
        std::vector<DatedSpan> &spans = dated_codes.names_by_name[entry.index].spans;
        if (spans.size() + name.spans.size() > static_cast<size_t>(dated_spans_max)) {
            entry.dropped = true;
            std::vector<DatedSpan>().swap(spans);
            continue;
        }
        spans.insert(spans.end(), name.spans.begin(), name.spans.end());
        ++entry.lines;
    }
    int lines = code_lines;
    for (const auto &[name, entry] : joined)
        if (!entry.dropped)
            lines += entry.lines;
    // The names dropped are those left without spans.
    dated_codes.names_by_name.erase(std::remove_if(dated_codes.names_by_name.begin(), dated_codes.names_by_name.end(),
                                       [](const DatedName &name) { return name.spans.empty(); }),
                        dated_codes.names_by_name.end());
    std::sort(dated_codes.names_by_name.begin(), dated_codes.names_by_name.end(), name_less);
    sort_ceased_codes();
    return lines;
}

} // namespace

int load_dated_code_data(const char *bytes, size_t size)
{
    return add_dated_codes(companion_text(bytes, size, dated_file_max));
}

std::optional<CadastralCode> find_municipality_on(const char *place, int year, int month, int day)
{
    if (dated_codes.names_by_name.empty() || !is_possible_day(year, month, day))
        return std::nullopt;
    place_key(place, dated_codes.key);
    return dated_code(dated_codes.key, date_number(CalendarDate{year, month, day}));
}

namespace {

// True when a name's span or a ceased code's line of the file has `code`.
bool dated_code_known(CadastralCode code)
{
    if (find_ceased(code) != nullptr)
        return true;
    for (const DatedName &name : dated_codes.names_by_name)
        for (const DatedSpan &span : name.spans)
            if (span.code == code)
                return true;
    return false;
}

// For a code whose first day came after the day `on`: the one code that
// the names which had it named on that day in the same province, when the
// file gives those names one (the place under its earlier code, as Bellagio
// was A744 before its merger of 2014 gave it M335); otherwise none.
std::optional<CadastralCode> earlier_code_of(CadastralCode code, int on)
{
    std::optional<CadastralCode> answer;
    for (const DatedName &name : dated_codes.names_by_name) {
        const DatedSpan *first = nullptr;  // the name's first span with the code
        for (const DatedSpan &span : name.spans)
            if (span.code == code && (first == nullptr || span.first_day < first->first_day))
                first = &span;
        if (first == nullptr || on >= first->first_day)
            continue;
        for (const DatedSpan &span : name.spans) {
            if (on < span.first_day || on > span.last_day || std::strcmp(span.province, first->province) != 0)
                continue;
            if (answer && *answer != span.code)
                return std::nullopt;
            answer = span.code;
        }
    }
    return answer;
}

// The answer for `code` on the day `on` (YYYYMMDD), by the code's history:
// the code while in use, or when no list gives its days; after its end the
// successor's answer, and so on while the successor had ceased too (a loop
// of successors is cut after successor_steps_max steps); before its first
// day, for a code typed as the place, the place's earlier code where the
// names show one (earlier_code_of; a typed name's own earlier code is its
// dated code already), and otherwise not yet in use.
PlaceAnswer code_on_day(CadastralCode code, int on, bool typed_code)
{
    const CadastralCode place_code = code;
    for (int step = 0;; ++step) {
        CodeUseOnDay use = code_in_use_on(code, on);
        if (use.use == CodeUse::not_yet) {
            const std::optional<CadastralCode> earlier = typed_code ? earlier_code_of(code, on) : std::nullopt;
            if (earlier && *earlier != code && step < successor_steps_max) {
                code = *earlier;
                continue;
            }
            PlaceAnswer answer{PlaceFound::not_yet, {}, 0, code.letter == 'Z'};
            answer.later_code = code;
            answer.first_day = use.first_day;
            answer.merged = std::move(use.merged);
            return answer;
        }
        if (use.use != CodeUse::ceased)
            return {PlaceFound::code, code, 0, false};
        if (!use.has_successor || step == successor_steps_max) {
            PlaceAnswer answer{PlaceFound::ceased, {}, use.last_day, code.letter == 'Z'};
            answer.restored_day = use.next_day;
            answer.place_code = place_code;
            answer.ceased_code = code;
            if (use.ceded_to.letter != '\0') {
                answer.ceded_code = code;
                answer.ceded_to = use.ceded_to;
                answer.ceded_state = std::move(use.ceded_state);
            }
            return answer;
        }
        code = use.successor;
    }
}

// What the cadastral code `code`, typed as the place, means on the day `on`
// (YYYYMMDD; 0 for a day that cannot be): not found unless a list knows it
// (the municipality register, this register or the code register), and
// otherwise what its history gives (code_on_day). An earlier code of a
// foreign state gives the state's present code, which the form gives the
// state by its name.
PlaceAnswer typed_code_on(CadastralCode code, int on)
{
    const std::span<const CodePlace> days = code_place_spans(code);
    if (!municipality_code_known(code) && !dated_code_known(code) && days.empty())
        return {PlaceFound::not_found, {}, 0, false};
    if (!days.empty() && is_earlier_state_code(days.front()))
        return {PlaceFound::code, days.front().present, 0, false};
    if (on == 0)
        return {PlaceFound::code, code, 0, false};
    return code_on_day(code, on, true);
}

} // namespace

PlaceAnswer find_place_on(const char *place, int year, int month, int day)
{
    place_key(place, dated_codes.key);
    const std::string &key = dated_codes.key;
    const bool possible = is_possible_day(year, month, day);
    const int on = possible ? date_number(CalendarDate{year, month, day}) : 0;
    if (const std::optional<CadastralCode> typed = read_code_key(key))
        return typed_code_on(*typed, on);
    std::optional<CadastralCode> code = possible ? dated_code(key, on) : std::nullopt;
    if (!code) {
        const MunicipalityRecord *record = find_municipality_by_key(key);
        if (record == nullptr)
            return {PlaceFound::not_found, {}, 0, false};
        code = CadastralCode{record->code_letter, record->code_number};
    }
    if (!possible)
        return {PlaceFound::code, *code, 0, false};
    return code_on_day(*code, on, false);
}

const std::vector<DatedName> &dated_names()
{
    return dated_codes.names_by_name;
}

const std::vector<CeasedCode> &ceased_codes()
{
    return dated_codes.ceased_by_code;
}

void free_dated_codes()
{
    std::vector<DatedName>().swap(dated_codes.names_by_name);
    std::vector<CeasedCode>().swap(dated_codes.ceased_by_code);
}
