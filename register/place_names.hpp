// The names that the place field suggests, from comuni-nomi.txt: one name a
// line, as a user reads it, then a TAB and its code (which the program does
// not need). Portable: no platform interface beyond the C++ standard library.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "file_bytes.hpp"

// The names of `size` bytes of file content, in the file's order: each
// line's bytes up to its first TAB (or its end). As the platform's text mode
// reads on Windows, Ctrl-Z ends the data and CR LF is a line end. A line
// whose name is empty, longer than data_name_max bytes or holds a NUL or a
// control byte is left out; so is a last line without a line end, cut short.
// At most companion_file_max bytes are read.
std::vector<std::string> place_names_of(const char *bytes, size_t size);

// Reads the names of the file at `path` into `names`, of which at most
// companion_file_max bytes; false when the file cannot be opened (and then
// `names` is left empty).
bool load_place_names(const char *path, std::vector<std::string> &names);

// The file's name, beside comuni.txt.
constexpr char place_names_file_name[] = "comuni-nomi.txt";

// The letter that `byte` counts as when the suggestions are narrowed to what
// the user has typed: a small letter as its capital, an accented letter as
// its plain capital (à and À as A, š as S), a ligature or a letter without
// a plain form as its own capital (æ as Æ, þ as Þ); any other byte as itself.
// Coarser than any case-blind comparison of letters, so that a name that
// such a comparison finds has the same letters.
char place_name_letter(char byte);

// Sorts `names` by their letters (place_name_letter), then by their bytes,
// so that the names that can start with a typed text stand together.
void sort_place_names(std::vector<std::string> &names);

// The indexes, first and one past the last, of the names of `names` (sorted
// by sort_place_names) whose first letters are those of `typed`: every name
// that starts with `typed` whatever the case or the accents of either, and
// only those. An empty `typed` gives all the names.
std::pair<size_t, size_t> place_names_starting(const std::vector<std::string> &names, std::string_view typed);
