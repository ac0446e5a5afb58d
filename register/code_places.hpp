// Code register: loads comuni-codici.txt, which gives each cadastral code its
// places with their first and last days, and finds a code's place on a day.
// All state is file-static, for the one user-interface thread, like the
// other registers'.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "cadastral_code.hpp"
#include "file_bytes.hpp"

// One span of days during which a cadastral code named one place.
struct CodePlace {
    CadastralCode code;  // the cadastral code
    std::string name;    // the place's name as people read it, Windows-1252
    char province[3];    // the province's two letters and a NUL; "EE" for a foreign state
    int first_day;       // the first day named, as YYYYMMDD
    int last_day;        // the last day named, as YYYYMMDD
    CadastralCode present;  // an earlier code of a foreign state: the state's code today; otherwise {0, 0}
    bool annexed;           // first_day is the day the place's territory became Italian, not the day it was formed
    CadastralCode ceded_to;   // the state that the place's territory passed to after last_day; otherwise {0, 0}
    std::string ceded_state;  // ceded_to: the state's name as a sentence says it ("Jugoslavia")
};

// True when `place` is a foreign state's span ("EE").
bool is_foreign_state(const CodePlace &place);

// True when `place` is a code that its foreign state had before the one it
// has today, place.present.
bool is_earlier_state_code(const CodePlace &place);

// The most bytes of comuni-codici.txt that the program reads: about six
// times the shipped file (663,186 bytes), room for every place that a code
// ever named with all its spellings, while a file at the bound of the
// shortest lines still loads at the first check within a fifth of a second
// (make bench). A longer file is refused, and said to be too large.
constexpr size_t code_places_file_max = 4 * 1024 * 1024;

// Adds the spans of `size` bytes of the content of comuni-codici.txt (its
// text as make_data_text makes it; none when they are more than
// code_places_file_max), and returns the number of lines read; the file
// itself is read by load_companion_file. A damaged line (not
// "A123 TAB name TAB PR TAB YYYY-MM-DD TAB YYYY-MM-DD" with a name of 1 to
// data_name_max bytes without a control byte, days that the calendar has,
// the first no later than the last; or without a line end) is dropped, and
// reading goes on with the next line. A foreign state's line may end with a
// sixth field, TAB and another state's code: the code's line is then an
// earlier code of the state that has that one today. A municipality's line
// may end with a sixth field of marks: "annessione" (annexed), "cessione",
// a space, a state's code, a space and the state's name (ceded_to and
// ceded_state, a name as the place's), or both, "annessione; cessione ...".
// Any other sixth field makes the line damaged.
int load_code_place_data(const char *bytes, size_t size);

// The spans of `code`, by first day; empty when the register has none (any
// letter and number may be asked). They belong to the register until the
// next load or free_code_places.
std::span<const CodePlace> code_place_spans(CadastralCode code);

// The first span of `code` that holds the day `yyyymmdd`, or nullptr.
const CodePlace *find_code_place(CadastralCode code, int yyyymmdd);

// True when the register holds at least one span.
bool code_places_loaded();

// Releases every span read.
void free_code_places();
