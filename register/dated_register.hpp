// Dated register: loads comuni-periodi.txt, the days on which each name named
// each cadastral code, for the names whose code depends on the date of birth,
// and finds the code that a typed place had on a given day. All state is
// file-static, for the one user-interface thread, like the register's.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "municipality_register.hpp"

// One span of days during which a name named one code.
struct DatedSpan {
    MunicipalityRecord record;  // the code, under the name of its line; record.next is null
    int first_day;              // the first day named, as YYYYMMDD
    int last_day;               // the last day named, as YYYYMMDD
    char province[3];           // the province then, two letters and a NUL
};

// A name of the file with all its spans, in the file's order.
struct DatedName {
    std::string name;              // the canonical name, as the file holds it
    std::vector<DatedSpan> spans;  // one or more spans
};

// The file's name, beside comuni.txt.
constexpr char dated_file_name[] = "comuni-periodi.txt";

// The most spans one line may hold; a line with more is damaged.
constexpr int dated_spans_max = 64;

// The most bytes of the file that are read; a longer file is read up to
// there, and the line cut there is dropped.
constexpr size_t dated_file_max = 16 * 1024 * 1024;

// Reads the file at `path` and adds its names. Returns the number of lines
// read, 0 when the file cannot be opened (and then nothing changes). A line
// that is damaged (no TAB, a name longer than municipality_name_max or with
// a NUL, a span not "A123 YYYY-MM-DD YYYY-MM-DD PR" with its first day no
// later than its last, too many spans, or no line end) is dropped whole, and
// reading goes on with the next line: its name is then answered by the
// municipality register alone, as without the file.
int load_dated_codes(const char *path);

// Adds the names of `size` bytes of file content, read by the same rules (of
// which at most dated_file_max bytes); returns the number of lines read.
int load_dated_code_data(const char *bytes, size_t size);

// Returns the record of the one code that the typed `place` (looked up as
// place_key writes it) named on the day `year`-`month`-`day`, or nullptr when
// the file has no such name, or the name named no code or more than one code
// on that day. The record belongs to the dated register until
// free_dated_codes.
const MunicipalityRecord *find_municipality_on(const char *place, int year, int month, int day);

// The names read so far, sorted by name, each once.
const std::vector<DatedName> &dated_names();

// Releases every name read.
void free_dated_codes();
