// Dated register: loads comuni-periodi.txt, which gives each name whose code
// depends on the date of birth its codes with their first and last days, and
// each ceased code its last day and, where one is known, its successor; finds
// what a typed place means on a given day. All state is file-static, for the
// one user-interface thread, like the register's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cadastral_code.hpp"
#include "municipality_register.hpp"

// One code of a name, with the days on which the name had it.
struct DatedSpan {
    CadastralCode code;  // the code
    int first_day;       // the first day named, as YYYYMMDD
    int last_day;        // the last day named, as YYYYMMDD
    char province[3];    // the province then, two letters and a NUL
};

// A name of the file with all its spans, in the file's order.
struct DatedName {
    std::string name;              // the canonical name, as the file holds it
    std::vector<DatedSpan> spans;  // one or more spans
};

// A ceased code: its last valid day and, where known, the code of the
// municipality that its place belongs to from the next day on.
struct CeasedCode {
    CadastralCode code;       // the ceased code
    int last_day;             // its last valid day, as YYYYMMDD
    bool has_successor;       // a successor is known
    CadastralCode successor;  // has_successor: the successor's code
};

// What a typed place means on a day of birth.
enum class PlaceFound {
    code,       // a code: the answer's code
    ceased,     // the place's code had ceased before the day, and no successor is known
    not_yet,    // the place's code came into use after the day, and no earlier code of the place is known
    not_found,  // no code: the place is not known, or two places had the name
};

// The answer of find_place_on.
struct PlaceAnswer {
    PlaceFound found;    // which of the three
    CadastralCode code;  // the code when found is PlaceFound::code, otherwise {'\0', 0}, which has no key
    int ceased_day;      // for PlaceFound::ceased, the last day of the last code known, as YYYYMMDD
    bool ceased_abroad;  // for PlaceFound::ceased, that code is a foreign state's (letter Z)
    int restored_day = 0;        // for PlaceFound::ceased, the first day of the code's later span (a restored
                                 // municipality), or 0 when none follows
    CadastralCode later_code{};  // for PlaceFound::not_yet, the code that came into use after the day
    int first_day = 0;           // for PlaceFound::not_yet, that code's first day, as YYYYMMDD
    std::vector<CadastralCode> merged{};  // for PlaceFound::not_yet, the codes that merged into it that day
    CadastralCode ceded_code{};  // for PlaceFound::ceased, the code of a municipality whose territory passed to
                                 // another state after ceased_day; {'\0', 0} when it ended otherwise
    CadastralCode ceded_to{};    // ceded_code: that state's code
    std::string ceded_state{};   // ceded_code: that state's name as a sentence says it ("Jugoslavia")
    CadastralCode place_code{};   // for PlaceFound::ceased, the code that the typed place named
    CadastralCode ceased_code{};  // for PlaceFound::ceased, the code that had ceased: place_code, or the last
                                  // of the successors followed from it
};

// The most spans one name may hold, on one line or on several; a line with
// more is damaged, and a name whose lines hold more is dropped whole.
constexpr int dated_spans_max = 64;

// The most successors followed from one code to the next.
constexpr int successor_steps_max = 16;

// The most bytes of comuni-periodi.txt that the program reads: about six
// times the shipped file (157,000 bytes), room for every name whose code
// changed with the day, while a file at the bound of the shortest lines
// still loads at the first "CALCOLA" within a fifth of a second (make
// bench, make bench-ui). A longer file is refused, and said to be too large.
constexpr size_t dated_file_max = 1024 * 1024;

// Adds the names and ceased codes of `size` bytes of the content of
// comuni-periodi.txt (its text as make_data_text makes it; more than
// dated_file_max bytes are not read at all), and returns the number of
// lines kept; the file itself is read by load_companion_file. A
// name's line is the name, then a TAB before each span "A123 YYYY-MM-DD
// YYYY-MM-DD PR"; a ceased code's line is the code "A123", a TAB
// and its last day "YYYY-MM-DD", then optionally a TAB and its successor's
// code "B456" (no canonical name is a letter and three digits). A line that
// is damaged (no TAB, a name longer than data_name_max or with a
// control byte, a span or a ceased code's item not in its form, a day that
// the calendar has not, a span's first day after its last, too many spans,
// or no line end) is dropped whole, and
// reading goes on with the next line: its name is then answered by the
// municipality register alone, as without the file. A name whose lines hold
// more than dated_spans_max spans in all is dropped whole too, with all its
// lines. A code that two lines cease takes the later line.
int load_dated_code_data(const char *bytes, size_t size);

// Returns the code that the typed `place` (looked up as place_key writes
// it) had on the day `year`-`month`-`day`, or none when the file has no
// such name, or the name had no code or two codes that day.
std::optional<CadastralCode> find_municipality_on(const char *place, int year, int month, int day);

// What the typed `place` means on the day `year`-`month`-`day`, as "CALCOLA"
// asks it. The place's key (place_key) is made once. The code is the dated
// register's for that day (find_municipality_on), or else the municipality
// register's; then the code's history (code_in_use_on) decides: a code in
// use that day, or whose days no list gives, is the answer; a code that had
// ceased before the day gives its successor's, from one successor to the
// next while each had ceased too, and ceased when a code on the way has
// none (or the day falls between two spans of a restored municipality), a
// code whose territory was ceded to another state giving that state
// (ceded_code, ceded_to, ceded_state) rather than a successor; a
// code that came into use after the day gives the place's earlier code
// where the names of this file show one, and otherwise not_yet, with the
// code's first day and the codes that merged into it. A day that cannot be
// (a year outside 1 to 9999, a month outside 1 to 12, a day outside 1 to 31)
// asks the municipality register alone.
//
// A cadastral code typed as the place (read_code_key: "H501", " z404 ") is
// not found unless the municipality register, this register or the code
// register (code_places.hpp, which gives each code's days) knows it; its
// history then decides as for a name's code.
PlaceAnswer find_place_on(const char *place, int year, int month, int day);

// The names read so far, sorted by name, each once.
const std::vector<DatedName> &dated_names();

// The ceased codes read so far, sorted by code, each once.
const std::vector<CeasedCode> &ceased_codes();

// Releases every name and ceased code read.
void free_dated_codes();
