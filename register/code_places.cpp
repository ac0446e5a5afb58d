// Code register: the reader of comuni-codici.txt and the lookup of a code's
// place on a day.
#include "code_places.hpp"

#include "file_bytes.hpp"
#include "name.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// The places' file as read.
struct CodePlaceSpans {
    std::vector<CodePlace> spans_by_code;  // sorted by code, then by first day
    std::vector<size_t> first_span_of;     // code_key_count + 1 offsets into spans_by_code, by code key
};

CodePlaceSpans code_place_file;

// Splits `line` at its TABs into exactly `count` fields; false otherwise.
bool split_fields(std::string_view line, std::string_view *fields, size_t count)
{
    size_t at = 0;
    for (size_t i = 0; i < count; ++i) {
        const size_t tab = line.find('\t', at);
        const bool last = i + 1 == count;
        if (last != (tab == std::string_view::npos))
            return false;
        fields[i] = line.substr(at, last ? std::string_view::npos : tab - at);
        at = tab + 1;
    }
    return true;
}

// Reads a municipality's marks (the sixth field) into `place`; false when
// they are not in their form.
bool read_marks(std::string_view marks, CodePlace &place)
{
    constexpr std::string_view annexation = "annessione", cession = "cessione ", between = "; ";
    if (marks.starts_with(annexation)) {
        place.annexed = true;
        marks.remove_prefix(annexation.size());
        if (marks.empty())
            return true;
        if (!marks.starts_with(between))
            return false;
        marks.remove_prefix(between.size());
    }
    if (!marks.starts_with(cession))
        return false;
    marks.remove_prefix(cession.size());
    const std::string_view state = marks.substr(0, 4), name = marks.size() > 5 ? marks.substr(5) : std::string_view();
    const std::optional<CadastralCode> ceded_to = read_cadastral_code(state);
    if (marks.size() <= 5 || marks[4] != ' ' || !ceded_to || ceded_to->letter != 'Z' || name.size() > data_name_max ||
        holds_control_byte(name))
        return false;
    place.ceded_to = *ceded_to;
    place.ceded_state.assign(name);
    return true;
}

// The span of one line without its line end; none when it is damaged.
std::optional<CodePlace> read_line(std::string_view line)
{
    std::string_view fields[6];
    const bool with_present = split_fields(line, fields, 6);
    if (!with_present && !split_fields(line, fields, 5))
        return std::nullopt;
    const std::string_view name = fields[1], province = fields[2];
    const std::optional<CadastralCode> code = read_cadastral_code(fields[0]);
    if (!code)
        return std::nullopt;
    if (name.empty() || name.size() > data_name_max || holds_control_byte(name))
        return std::nullopt;
    if (province.size() != 2 || !is_capital(province[0]) || !is_capital(province[1]))
        return std::nullopt;
    if (fields[3].size() != 10 || fields[4].size() != 10)
        return std::nullopt;
    const std::optional<int> first_day = read_day(fields[3].data()), last_day = read_day(fields[4].data());
    if (!first_day || !last_day || *first_day > *last_day)
        return std::nullopt;
    std::optional<CodePlace> place = CodePlace{};
    place->code = *code;
    place->first_day = *first_day;
    place->last_day = *last_day;
    // A foreign state's sixth field is its present code, another state's;
    // a municipality's is its marks.
    if (with_present && province == "EE") {
        const std::optional<CadastralCode> present = read_cadastral_code(fields[5]);
        if (!present || present->letter != 'Z' || *present == *code)
            return std::nullopt;
        place->present = *present;
    }
    if (with_present && province != "EE" && !read_marks(fields[5], *place))
        return std::nullopt;
    place->name.assign(name);
    place->province[0] = province[0];
    place->province[1] = province[1];
    place->province[2] = '\0';
    return place;
}

bool span_less(const CodePlace &a, const CodePlace &b)
{
    const int ia = code_key(a.code), ib = code_key(b.code);
    return ia != ib ? ia < ib : a.first_day < b.first_day;
}

// Sorts the spans and makes the index of each code's first span.
void sort_and_index()
{
    std::stable_sort(code_place_file.spans_by_code.begin(), code_place_file.spans_by_code.end(), span_less);
    code_place_file.first_span_of.assign(code_key_count + 1, 0);
    size_t at = 0;
    for (int key = 0; key < code_key_count; ++key) {
        code_place_file.first_span_of[static_cast<size_t>(key)] = at;
        while (at < code_place_file.spans_by_code.size() && code_key(code_place_file.spans_by_code[at].code) == key)
            ++at;
    }
    code_place_file.first_span_of[code_key_count] = at;
}

} // namespace

bool is_foreign_state(const CodePlace &place)
{
    return std::strcmp(place.province, "EE") == 0;
}

bool is_earlier_state_code(const CodePlace &place)
{
    return place.present.letter != '\0';
}

namespace {

// Adds the spans of a companion file's text; returns the lines read.
int add_code_places(std::string_view text)
{
    int lines = 0;
    DataLines lines_left{text};
    while (const std::optional<std::string_view> line = lines_left.next()) {
        if (std::optional<CodePlace> place = read_line(*line)) {
            code_place_file.spans_by_code.push_back(std::move(*place));
            ++lines;
        }
    }
    sort_and_index();
    return lines;
}

} // namespace

int load_code_place_data(const char *bytes, size_t size)
{
    return add_code_places(companion_text(bytes, size, code_places_file_max));
}

std::span<const CodePlace> code_place_spans(CadastralCode code)
{
    const int key = code_key(code);
    if (key < 0 || code_place_file.first_span_of.empty())
        return {};
    const size_t index = static_cast<size_t>(key);
    return std::span<const CodePlace>(code_place_file.spans_by_code.data() + code_place_file.first_span_of[index],
                                      code_place_file.first_span_of[index + 1] - code_place_file.first_span_of[index]);
}

const CodePlace *find_code_place(CadastralCode code, int yyyymmdd)
{
    for (const CodePlace &place : code_place_spans(code))
        if (place.first_day <= yyyymmdd && yyyymmdd <= place.last_day)
            return &place;
    return nullptr;
}

bool code_places_loaded()
{
    return !code_place_file.spans_by_code.empty();
}

void free_code_places()
{
    std::vector<CodePlace>().swap(code_place_file.spans_by_code);
    std::vector<size_t>().swap(code_place_file.first_span_of);
}
