// Municipality register: the reader of comuni.txt, the fixed hash index and
// the lookup by a typed place name.
#include "municipality_register.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "file_bytes.hpp"
#include "name.hpp"

bool municipalities_loaded = false;

static MunicipalityRecord *municipality_table[municipality_bucket_count];  // newest record of each bucket
static std::vector<const MunicipalityRecord *> records_by_name;             // every record, by its name's bytes
static unsigned records_by_name_version = 0;                                // changes with each index made or released

namespace {

// The white space that scanf's %d passes over before a number: the C
// locale's, line ends included, and no no-break space (unlike is_typed_blank).
bool is_scanf_space(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
}

// Reads a decimal number at text[at] as scanf's %d does: white space, an
// optional sign, digits up to the first other byte, where `at` is left.
// Returns false when no digit follows. A number beyond the range of int is
// kept at the limit.
bool read_number(std::string_view text, size_t &at, int &number)
{
    while (at < text.size() && is_scanf_space(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    if (at == text.size() || !is_digit(text[at]))
        return false;
    long long value = 0;
    const long long limit = std::numeric_limits<int>::max();
    for (; at < text.size() && is_digit(text[at]); ++at)
        if (value <= limit)
            value = value * 10 + (text[at] - '0');
    if (value > limit)
        value = limit;
    number = static_cast<int>(negative ? -value : value);
    return true;
}

// A record can make a code only with a letter A to Z, a number 0 to 999 and a
// name that a typed text can equal (no control byte inside, no line end).
bool can_make_a_code(std::string_view name, char letter, int number)
{
    return code_key(CadastralCode{letter, number}) >= 0 && !holds_control_byte(name);
}

int bucket_of(const char *name)
{
    const int remainder = name_hash(name) % municipality_bucket_count;
    return remainder < 0 ? remainder + municipality_bucket_count : remainder;
}

// Puts a new record at the head of its name's bucket; the register takes
// ownership of `name`. Returns the record, or null when it cannot be
// allocated and is not added.
const MunicipalityRecord *add_municipality(std::unique_ptr<char[]> name, char code_letter, int code_number)
{
    const int bucket = bucket_of(name.get());
    MunicipalityRecord *record = new (std::nothrow)
        MunicipalityRecord{std::move(name), code_letter, code_number, municipality_table[bucket]};
    if (record == nullptr)
        return nullptr;
    municipality_table[bucket] = record;
    return record;
}

} // namespace

int name_hash(const char *name)
{
    // Summed as unsigned so that no name, however long, overflows; the result
    // is the same signed sum wherever it fits an int.
    unsigned sum = 0;
    for (const char *p = name; *p != '\0'; ++p)
        sum += static_cast<unsigned>(static_cast<int>(static_cast<signed char>(*p)));
    return static_cast<int>(sum);
}

namespace {

bool name_before(const MunicipalityRecord *a, const MunicipalityRecord *b)
{
    return std::strcmp(a->name.get(), b->name.get()) < 0;
}

// Makes the index of the names in the order of their bytes, once the
// records of a load have been appended to it in the file's order: the
// shipped list is sorted so already, and costs one pass; any other order
// one sort per load, never one per lookup.
void index_names()
{
    ++records_by_name_version;
    if (!std::is_sorted(records_by_name.begin(), records_by_name.end(), name_before))
        std::stable_sort(records_by_name.begin(), records_by_name.end(), name_before);
}

// Adds the records of a data file's text; returns the number kept.
int add_municipalities(std::string_view text)
{
    int kept = 0;
    size_t at = 0;
    while (at < text.size()) {
        // The first byte always belongs to the name, even a TAB or a line end.
        const size_t name_start = at++;
        const size_t tab = text.find('\t', at);
        if (tab == std::string_view::npos)
            break;  // a record cut short before its TAB
        const std::string_view name = text.substr(name_start, tab - name_start);
        at = tab + 1;
        if (at == text.size())
            break;
        const char letter = text[at++];
        int number = 0;
        if (!read_number(text, at, number))
            continue;  // no digits after the letter: the record is dropped
        while (at < text.size() && is_scanf_space(text[at]))
            ++at;
        if (name.size() > data_name_max || !can_make_a_code(name, letter, number))
            continue;

        std::unique_ptr<char[]> copy(new (std::nothrow) char[name.size() + 1]);
        if (copy == nullptr)
            continue;
        std::memcpy(copy.get(), name.data(), name.size());
        copy[name.size()] = '\0';
        if (const MunicipalityRecord *record = add_municipality(std::move(copy), letter, number)) {
            records_by_name.push_back(record);
            ++kept;
        }
    }
    if (kept > 0) {
        municipalities_loaded = true;
        index_names();
    }
    return kept;
}

} // namespace

int load_municipality_data(const char *bytes, size_t size)
{
    std::string text(bytes, size);
    make_data_text(text);
    return add_municipalities(text);
}

int load_municipalities(const char *path)
{
    std::string bytes;
    switch (read_file_bytes(path, bytes, municipality_file_max)) {
    case FileRead::missing:   return list_missing;
    case FileRead::too_large: return list_too_large;
    case FileRead::read:      break;
    }
    make_data_text(bytes);
    return add_municipalities(bytes) > 0 ? 1 : list_unusable;
}

bool read_code_key(const std::string &key, CadastralCode &code)
{
    // The key of a code is its letter and each digit marked as normalize_name
    // marks it: the code read from the key must make the key again.
    if (key.size() != 7 || !is_capital(key[0]))
        return false;
    const char text[5] = {key[0], key[1], key[3], key[5], '\0'};
    CadastralCode read{};
    if (!read_cadastral_code(std::string_view(text, 4), read) || normalize_name(text) != key)
        return false;
    code = read;
    return true;
}

bool read_typed_code(const char *place, CadastralCode &code)
{
    std::string key;
    place_key(place, key);
    return read_code_key(key, code);
}

bool municipality_code_known(CadastralCode code)
{
    for (const MunicipalityRecord *head : municipality_table)
        for (const MunicipalityRecord *record = head; record != nullptr; record = record->next)
            if (record->code_letter == code.letter && record->code_number == code.number)
                return true;
    return false;
}

const MunicipalityRecord *find_municipality(const char *place)
{
    // The key's storage is kept from one lookup to the next; the register
    // serves one thread only.
    static std::string key;
    place_key(place, key);
    return find_municipality_by_key(key);
}

const MunicipalityRecord *find_municipality_by_key(const std::string &key)
{
    for (const MunicipalityRecord *record = municipality_table[bucket_of(key.c_str())];
         record != nullptr; record = record->next)
        if (record->name[0] == key[0] && std::strcmp(record->name.get(), key.c_str()) == 0)
            return record;
    return nullptr;
}

std::span<const MunicipalityRecord *const> municipalities_starting(std::string_view prefix)
{
    const auto first = std::lower_bound(records_by_name.begin(), records_by_name.end(), prefix,
                                        [](const MunicipalityRecord *record, std::string_view p) {
                                            return std::string_view(record->name.get()) < p;
                                        });
    auto last = first;
    while (last != records_by_name.end() && std::string_view((*last)->name.get()).starts_with(prefix))
        ++last;
    return {records_by_name.data() + (first - records_by_name.begin()), static_cast<size_t>(last - first)};
}

std::span<const MunicipalityRecord *const> municipalities_by_name()
{
    return records_by_name;
}

unsigned municipality_index_version()
{
    return records_by_name_version;
}

void free_municipalities()
{
    if (!municipalities_loaded)
        return;
    std::vector<const MunicipalityRecord *>().swap(records_by_name);
    ++records_by_name_version;
    for (MunicipalityRecord *&head : municipality_table) {
        while (head != nullptr) {
            MunicipalityRecord *next = head->next;
            delete head;
            head = next;
        }
    }
}
