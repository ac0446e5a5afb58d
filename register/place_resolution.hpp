// Place resolution: what a place of birth typed as people write it stands
// for, before its history on the day of birth is applied: a name that
// several municipalities share, the first words of several names, a
// province or "(stato estero)" after the name, punctuation after it; and,
// when nothing fits, the names close to it. It reads the municipality
// register, the dated register, the code register and the provinces' names
// of comuni-province.txt; each of those that is missing only narrows what it
// can say. State is file-static, for the one user-interface thread, like the
// registers'.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calendar.hpp"
#include "file_bytes.hpp"

// The provinces' names file, beside comuni.txt: one line a province, its two
// letters, a TAB and its name ("LE<TAB>Lecce").
constexpr char province_names_file_name[] = "comuni-province.txt";

// The most bytes of comuni-province.txt that the program reads: about ten
// times the shipped file (1,470 bytes), room for every province that ever
// was with its names in two languages, which any load reads in well under a
// millisecond. A longer file is refused, and said to be too large.
constexpr size_t province_names_file_max = 16 * 1024;

// Adds the provinces of `size` bytes of the content of comuni-province.txt
// (its text as make_data_text makes it; none when they are more than
// province_names_file_max), and returns the lines kept; the file itself is
// read by load_companion_file. A line that is not two capitals, a TAB and a
// name of 1 to data_name_max bytes without a control byte is dropped.
int load_province_name_data(const char *bytes, size_t size);

// The name of the province `letters` ("LE"), or none when none is known.
std::optional<std::string> province_name(std::string_view letters);

// Forgets every province read.
void free_province_names();

// What the typed place stands for.
enum class PlaceReading {
    place,      // a place: `place` is the text to look up on the day of birth
    shared,     // a name that several places share: `warning` names them
    beginning,  // the first words of several names: `warning` lists them
    province,   // a province that is not the place's: `warning` names the place's own
    unknown,    // nothing: `warning` is "Luogo di nascita non trovato!" and a hint
};

// The answer of resolve_place.
struct PlaceResolution {
    PlaceReading reading;  // which of the five
    std::string place;     // for PlaceReading::place, the text to look up (the typed one, or its name alone)
    std::string warning;   // for the others, the warning's text (Windows-1252; lines split by LF)
};

// The first line of the warning for a place that is not found.
constexpr char place_not_found_text[] = "Luogo di nascita non trovato!";

// Resolves the typed `place` for a birth on the day `birth` (a real day),
// `today` being the day of the calculation (which decides a province's
// change). A cadastral code typed as the place, and a whole name that the
// list holds, are the place as typed. A name that the list holds only with
// the provinces of several places, whatever the day, is a warning that names
// each with its province, and with the day it began or ended where it was no
// municipality on the day of birth. The text followed by a space, an
// apostrophe or a hyphen in several names is a warning that lists those in
// use on the day (alphabetically, ten at most). A name that the dated names
// give a code on the day is the place. Punctuation (".", ",", ";") after the
// name is left out; so is a province after it ("(LE)", " LE", " - LE",
// "(Lecce)") when it is the place's on the day of birth or today (another is
// a warning that names the place's own), and "(stato estero)" or a state's
// abbreviation in brackets after a state's name. Anything else is unknown,
// with a hint: up to three close names, or the advice to write the
// municipality rather than the frazione.
PlaceResolution resolve_place(const char *place, CalendarDate birth, CalendarDate today);

// The warning for a typed `place` that is not found on the day `birth`:
// "Luogo di nascita non trovato!" and, on a line of its own, up to three
// names close to it with their provinces ("Forse: Castellammare di Stabia
// (NA)?"), or, where none is close, the advice to write the municipality;
// a cadastral code typed as the place gets the first line alone.
std::string place_not_found_warning(const char *place, CalendarDate birth);
