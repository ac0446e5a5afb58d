// Dated register: the reader of comuni-periodi.txt and the lookup of a typed
// place on a day.
#include "dated_register.hpp"

#include "file_bytes.hpp"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

static std::vector<DatedName> names_by_name;  // sorted by name, each name once

namespace {

bool is_digit(char byte)
{
    return byte >= '0' && byte <= '9';
}

bool is_capital(char byte)
{
    return byte >= 'A' && byte <= 'Z';
}

// Reads `count` digits at text[at] into `value`; false when one is not a digit.
bool read_digits(const char *text, int count, int &value)
{
    value = 0;
    for (int i = 0; i < count; ++i) {
        if (!is_digit(text[i]))
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// Reads a day "YYYY-MM-DD" as YYYYMMDD; false unless the year is 1 to 9999,
// the month 1 to 12 and the day 1 to 31.
bool read_day(const char *text, int &yyyymmdd)
{
    int year = 0, month = 0, day = 0;
    if (!read_digits(text, 4, year) || text[4] != '-' || !read_digits(text + 5, 2, month) || text[7] != '-' ||
        !read_digits(text + 8, 2, day))
        return false;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    yyyymmdd = year * 10000 + month * 100 + day;
    return true;
}

// The length of one span's text: "A123 YYYY-MM-DD YYYY-MM-DD PR".
constexpr size_t span_length = 29;

// Reads one span of `length` bytes; false when it is not one.
bool read_span(const char *text, size_t length, DatedSpan &span)
{
    if (length != span_length || !is_capital(text[0]) || text[4] != ' ' || text[15] != ' ' || text[26] != ' ' ||
        !is_capital(text[27]) || !is_capital(text[28]))
        return false;
    int number = 0;
    if (!read_digits(text + 1, 3, number) || !read_day(text + 5, span.first_day) ||
        !read_day(text + 16, span.last_day) || span.first_day > span.last_day)
        return false;
    span.record.code_letter = text[0];
    span.record.code_number = number;
    span.record.next = nullptr;
    span.province[0] = text[27];
    span.province[1] = text[28];
    span.province[2] = '\0';
    return true;
}

// Reads one line without its line end into `name`; false when it is damaged.
bool read_line(const char *line, size_t length, DatedName &name)
{
    const char *tab = static_cast<const char *>(std::memchr(line, '\t', length));
    if (tab == nullptr || tab == line)
        return false;
    const size_t name_length = static_cast<size_t>(tab - line);
    if (name_length > static_cast<size_t>(municipality_name_max) || std::memchr(line, '\0', name_length) != nullptr)
        return false;
    name.name.assign(line, name_length);
    for (size_t at = name_length; at < length;) {
        // Each span follows a TAB of its own.
        const size_t start = at + 1;
        const char *next = static_cast<const char *>(std::memchr(line + start, '\t', length - start));
        const size_t end = next == nullptr ? length : static_cast<size_t>(next - line);
        if (name.spans.size() == static_cast<size_t>(dated_spans_max))
            return false;
        DatedSpan span{};
        if (!read_span(line + start, end - start, span))
            return false;
        span.record.name.reset(new (std::nothrow) char[name_length + 1]);
        if (span.record.name == nullptr)
            return false;
        std::memcpy(span.record.name.get(), line, name_length);
        span.record.name[name_length] = '\0';
        name.spans.push_back(std::move(span));
        at = end;
    }
    return !name.spans.empty();
}

bool name_less(const DatedName &a, const DatedName &b)
{
    return a.name < b.name;
}

// Sorts the names and joins the spans of a name that several lines hold.
void sort_and_join()
{
    std::stable_sort(names_by_name.begin(), names_by_name.end(), name_less);
    size_t out = 0;
    for (size_t in = 0; in < names_by_name.size(); ++in) {
        if (out > 0 && names_by_name[out - 1].name == names_by_name[in].name) {
            auto &spans = names_by_name[out - 1].spans;
            for (DatedSpan &span : names_by_name[in].spans)
                spans.push_back(std::move(span));
            continue;
        }
        if (out != in)
            names_by_name[out] = std::move(names_by_name[in]);
        ++out;
    }
    names_by_name.resize(out);
}

} // namespace

int load_dated_code_data(const char *bytes, size_t size)
{
    int lines = 0;
    for (const std::string_view line : text_lines(bytes, std::min(size, dated_file_max))) {
        DatedName name;
        if (read_line(line.data(), line.size(), name)) {
            names_by_name.push_back(std::move(name));
            ++lines;
        }
    }
    sort_and_join();
    return lines;
}

int load_dated_codes(const char *path)
{
    std::string bytes;
    if (!read_file_bytes(path, bytes, dated_file_max))
        return 0;
    return load_dated_code_data(bytes.data(), bytes.size());
}

const MunicipalityRecord *find_municipality_on(const char *place, int year, int month, int day)
{
    if (names_by_name.empty() || year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return nullptr;
    // The key's storage is kept from one lookup to the next, as the
    // register's is.
    static std::string key;
    place_key(place, key);
    const auto found = std::lower_bound(names_by_name.begin(), names_by_name.end(), key,
                                        [](const DatedName &name, const std::string &k) { return name.name < k; });
    if (found == names_by_name.end() || found->name != key)
        return nullptr;
    const int on = year * 10000 + month * 100 + day;
    const MunicipalityRecord *answer = nullptr;
    for (const DatedSpan &span : found->spans) {
        if (on < span.first_day || on > span.last_day)
            continue;
        if (answer != nullptr && (answer->code_letter != span.record.code_letter ||
                                  answer->code_number != span.record.code_number))
            return nullptr;  // two places had the name that day
        answer = &span.record;
    }
    return answer;
}

const std::vector<DatedName> &dated_names()
{
    return names_by_name;
}

void free_dated_codes()
{
    std::vector<DatedName>().swap(names_by_name);
}
