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

// The most bytes of comuni-nomi.txt that the program reads: about four
// times the shipped file (186,766 bytes), room for every spelling that people
// type, while a file at the bound of one-letter names, the most names it
// holds, is still read and sorted at the first focus of the place field
// within a fifth of a second (make bench-ui; 1 MiB of them took 0.21 s). A
// longer file is refused, and said to be too large.
constexpr size_t place_names_file_max = 768 * 1024;

// The names of `size` bytes of the content of comuni-nomi.txt, in the
// file's order; the file itself is read by load_companion_file. Each
// line's bytes up to its first TAB (or its end), of the text as
// make_data_text makes it (Ctrl-Z ends the data, CR LF is a line end, UTF-8
// is read as such). A line whose name is empty, longer than data_name_max
// bytes or holds a control byte is left out; so is a last line without a
// line end, cut short. More than place_names_file_max bytes give no names.
std::vector<std::string> place_names_of(const char *bytes, size_t size);

// Sorts `names` by their letters (compared_letter: case and accents
// ignored, a letter spelled out kept whole, the no-break space as a space),
// then by their bytes, so that the names that can start with a typed text
// stand together. The letters are coarser than any case-blind comparison,
// so that a name that such a comparison finds has the same letters.
void sort_place_names(std::vector<std::string> &names);

// The indexes, first and one past the last, of the names of `names` (sorted
// by sort_place_names) whose first letters are those of `typed`: every name
// that starts with `typed` whatever the case or the accents of either, and
// only those. An empty `typed` gives all the names.
std::pair<size_t, size_t> place_names_starting(const std::vector<std::string> &names, std::string_view typed);

// The most names offered for a typed text: more than any start of a real
// name has (of the shipped names, "C" starts 1,828 and "Cast" 297), and few
// enough that the shell lists and sorts them within a key, however large
// the names file.
constexpr size_t place_suggestions_max = 2048;

// The names offered for `typed`: those of place_names_starting, the first
// place_suggestions_max of them when there are more.
std::pair<size_t, size_t> place_names_offered(const std::vector<std::string> &names, std::string_view typed);
