// Municipality register: loads comuni.txt into a fixed hash index and finds a
// municipality by the name a user typed. All state is file-static, for the one
// user-interface thread; nothing here is reentrant.
#pragma once

#include <memory>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cadastral_code.hpp"
#include "file_bytes.hpp"

struct MunicipalityRecord {
    std::unique_ptr<char[]> name;  // the name exactly as the file holds it, NUL-terminated
    char code_letter;              // the cadastral letter, A to Z, the byte after the TAB
    int code_number;               // the cadastral number, 0 to 999
    MunicipalityRecord *next;      // the record of the same bucket added just before this one
};

// The data file's name, in the working folder.
constexpr char municipality_file_name[] = "comuni.txt";

// Fixed, so that no load resizes or rehashes the index: a name's bucket is its
// byte sum (name_hash) modulo this count.
constexpr int municipality_bucket_count = 2126;

extern bool municipalities_loaded;  // set by the first load that keeps a record, never cleared

// The most bytes of comuni.txt that the program reads: ten times the shipped
// list, room for every municipality and foreign state there ever was with
// their spellings, while a list at the bound still loads in a fraction of a
// second. A longer list is not read at all.
constexpr size_t municipality_file_max = 4 * 1024 * 1024;

// What load_municipalities returns: 1 when the list was read and kept at
// least one record, or why it was not.
constexpr int list_missing = 0;     // the file cannot be opened
constexpr int list_too_large = -1;  // it holds more than municipality_file_max bytes: nothing is read
constexpr int list_unusable = -2;   // it holds no record that can make a code
constexpr int list_unreadable = -3; // it is there but cannot be opened: another program holds it, or no permission

// Reads the data file at `path` (read_file_bytes) and adds its records to
// the register, as load_municipality_data does: the form's entry, which
// keeps its int. Returns 1 when it was read to its end
// and kept a record, otherwise list_missing, list_too_large, list_unusable
// or list_unreadable (and then the register holds nothing new). The file is read
// line by line, and a record ends with its line: a line that is not a
// record (no TAB; a code that is not a capital letter and one to three
// digits; bytes after the number other than spaces and TABs; a name longer
// than data_name_max or with a control byte) is refused and costs only
// itself (refused_municipality_lines counts it), and reading goes on with
// the next line. Blank lines and blanks before a name are passed over. A
// name that holds a small or an accented letter, as people write names, is
// put into its canonical form, as a typed place is; a name in canonical
// form is kept as it stands. The later of two lines with one name is found.
int load_municipalities(const char *path);

// The lines of the list that its last load refused.
struct RefusedLines {
    int count;       // how many
    int first_line;  // the number of the first, counted from 1; 0 when there is none
};

// The lines that the last load_municipalities (or load_municipality_data)
// refused.
RefusedLines refused_municipality_lines();

// The register's one reader: adds the records of `size` bytes of the list's
// content (its text as make_data_text makes it, of any size); returns the
// number of records kept, and sets municipalities_loaded when there is one.
int load_municipality_data(const char *bytes, size_t size);

// The cadastral code typed as the place whose lookup key (as place_key
// writes it) is `key`: one letter and three digits, in either case
// ("H501", " h501 "; no canonical name is one); none for any other key. A
// number alone is no code.
std::optional<CadastralCode> read_code_key(const std::string &key);

// The same for the typed `place` itself, whose key it makes.
std::optional<CadastralCode> read_typed_code(const char *place);

// True when a record of the register has the code `code`.
bool municipality_code_known(CadastralCode code);

// Returns the record whose name equals the canonical form of the typed `place`,
// or nullptr. The record belongs to the register until free_municipalities.
const MunicipalityRecord *find_municipality(const char *place);

// Returns the record whose name equals `key`, a lookup key as place_key
// writes it, or nullptr.
const MunicipalityRecord *find_municipality_by_key(const std::string &key);

// The records whose names start with `prefix` (a lookup key's bytes), in
// the order of their names' bytes, from the index of the names in that
// order that each load makes once: the names that a shared or a shortened
// place name stands for are found without a walk of the whole list. They
// belong to the register until the next load or free_municipalities.
std::span<const MunicipalityRecord *const> municipalities_starting(std::string_view prefix);

// Every record, in the order of their names' bytes (the same index).
std::span<const MunicipalityRecord *const> municipalities_by_name();

// A number that changes whenever that index is made again or released, so
// that what is derived from the records knows when to derive it again.
unsigned municipality_index_version();

// Releases every record and empties the index, when a load has succeeded;
// otherwise does nothing. municipalities_loaded keeps its value.
void free_municipalities();

// Returns the sum of the bytes of `name`, each taken as a signed 8-bit value.
int name_hash(const char *name);
