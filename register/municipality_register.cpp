// Municipality register: the reader of comuni.txt, the fixed hash index and
// the lookup by a typed place name.
#include "municipality_register.hpp"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "file_bytes.hpp"
#include "name.hpp"

bool municipalities_loaded = false;

static MunicipalityRecord *municipality_table[municipality_bucket_count];  // newest record of each bucket

namespace {

// The register's index by name and what its last load refused, beside the
// table of its records.
struct ListIndex {
    std::vector<const MunicipalityRecord *> records_by_name;  // every record, by its name's bytes
    unsigned records_by_name_version = 0;                     // changes with each index made or released
    RefusedLines refused_lines{};                             // the lines that the last load could not read
    std::string key;  // a typed place's key, its storage kept from one lookup to the next (one thread only)
};

ListIndex list_index;

// The blanks that a line of the list may hold before its name and after its
// number: a space, a TAB, and a CR left of a line end.
bool is_line_blank(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\v' || byte == '\f';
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
    ++list_index.records_by_name_version;
    if (!std::is_sorted(list_index.records_by_name.begin(), list_index.records_by_name.end(), name_before))
        std::stable_sort(list_index.records_by_name.begin(), list_index.records_by_name.end(), name_before);
}

// True when `name` holds a letter that its canonical form writes otherwise
// (a small letter, a letter with a diacritic): a name as a person writes it,
// which the list's canonical names never are.
bool needs_canonical_form(std::string_view name)
{
    for (const char byte : name)
        if (canonical_letter(byte) != '\0' && !is_capital(byte))
            return true;
    return false;
}

// Reads one line of the list, without its LF, as a record: the name up to
// the first TAB, then a capital letter and one to three digits, then only
// blanks. Leading blanks are passed over. A name in ordinary spelling is put
// into its canonical form, as a typed place is (place_key); a name in
// canonical form is kept byte for byte, since the canonical form of a
// canonical name doubles its apostrophes again. Returns the record's code,
// with its name written into `name` (whose storage the loader keeps from one
// line to the next), or none when the line is no such record.
std::optional<CadastralCode> read_list_line(std::string_view line, std::string &name)
{
    size_t start = 0;
    while (start < line.size() && is_line_blank(line[start]))
        ++start;
    line.remove_prefix(start);
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos || tab + 1 == line.size())
        return std::nullopt;
    size_t at = tab + 1;
    const char letter = line[at++];
    const size_t digits = at;
    int number = 0;
    while (at < line.size() && at - digits < 4 && is_digit(line[at]))
        number = number * 10 + (line[at++] - '0');
    if (at == digits || at - digits > 3)
        return std::nullopt;
    for (; at < line.size(); ++at)
        if (!is_line_blank(line[at]))
            return std::nullopt;
    const CadastralCode code{letter, number};
    const std::string_view written = line.substr(0, tab);
    if (code_key(code) < 0 || written.size() > data_name_max || holds_control_byte(written))
        return std::nullopt;
    if (needs_canonical_form(written))
        place_key(std::string(written).c_str(), name);
    else
        name.assign(written);
    if (name.empty() || name.size() > data_name_max)
        return std::nullopt;
    return code;
}

// Adds the records of a data file's text, one a line, and counts the lines
// that hold none; returns the number of records kept. A blank line is no
// record and no fault.
int add_municipalities(std::string_view text)
{
    list_index.refused_lines = RefusedLines{};
    int kept = 0;
    int line_number = 0;
    std::string name;
    while (!text.empty()) {
        ++line_number;
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (std::all_of(line.begin(), line.end(), is_line_blank))
            continue;
        const std::optional<CadastralCode> code = read_list_line(line, name);
        if (!code) {
            if (list_index.refused_lines.count++ == 0)
                list_index.refused_lines.first_line = line_number;
            continue;
        }
        std::unique_ptr<char[]> copy(new (std::nothrow) char[name.size() + 1]);
        if (copy == nullptr)
            continue;
        std::memcpy(copy.get(), name.data(), name.size());
        copy[name.size()] = '\0';
        if (const MunicipalityRecord *record = add_municipality(std::move(copy), code->letter, code->number)) {
            list_index.records_by_name.push_back(record);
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

RefusedLines refused_municipality_lines()
{
    return list_index.refused_lines;
}

namespace {

// Adds the records of the list's `bytes`, made into its text in place;
// returns the number of records kept.
int add_municipality_bytes(std::string bytes)
{
    make_data_text(bytes);
    return add_municipalities(bytes);
}

} // namespace

int load_municipality_data(const char *bytes, size_t size)
{
    return add_municipality_bytes(std::string(bytes, size));
}

int load_municipalities(const char *path)
{
    FileBytes file = read_file_bytes(path, municipality_file_max);
    switch (file.found) {
    case FileRead::missing:   return list_missing;
    case FileRead::too_large:  return list_too_large;
    case FileRead::unreadable: return list_unreadable;
    case FileRead::read:       break;
    }
    return add_municipality_bytes(std::move(file.bytes)) > 0 ? 1 : list_unusable;
}

std::optional<CadastralCode> read_code_key(const std::string &key)
{
    // The key of a code is its letter and each digit marked as normalize_name
    // marks it: the code read from the key must make the key again.
    if (key.size() != 7 || !is_capital(key[0]))
        return std::nullopt;
    const char text[5] = {key[0], key[1], key[3], key[5], '\0'};
    const std::optional<CadastralCode> code = read_cadastral_code(std::string_view(text, 4));
    if (!code || normalize_name(text) != key)
        return std::nullopt;
    return code;
}

std::optional<CadastralCode> read_typed_code(const char *place)
{
    std::string key;
    place_key(place, key);
    return read_code_key(key);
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
    place_key(place, list_index.key);
    return find_municipality_by_key(list_index.key);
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
    const auto first = std::lower_bound(list_index.records_by_name.begin(), list_index.records_by_name.end(), prefix,
                                        [](const MunicipalityRecord *record, std::string_view p) {
                                            return std::string_view(record->name.get()) < p;
                                        });
    auto last = first;
    while (last != list_index.records_by_name.end() && std::string_view((*last)->name.get()).starts_with(prefix))
        ++last;
    return {list_index.records_by_name.data() + (first - list_index.records_by_name.begin()), static_cast<size_t>(last - first)};
}

std::span<const MunicipalityRecord *const> municipalities_by_name()
{
    return list_index.records_by_name;
}

unsigned municipality_index_version()
{
    return list_index.records_by_name_version;
}

void free_municipalities()
{
    if (!municipalities_loaded)
        return;
    std::vector<const MunicipalityRecord *>().swap(list_index.records_by_name);
    ++list_index.records_by_name_version;
    for (MunicipalityRecord *&head : municipality_table) {
        while (head != nullptr) {
            MunicipalityRecord *next = head->next;
            delete head;
            head = next;
        }
    }
}
