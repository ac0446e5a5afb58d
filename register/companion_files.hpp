// Companion files of the list: comuni-periodi.txt (the dated codes),
// comuni-nomi.txt (the names that the place field suggests),
// comuni-codici.txt (the places of the codes) and comuni-province.txt (the
// provinces' names). Each is optional, lies beside comuni.txt, holds at most
// its own bound of bytes, and is read the first
// time the program needs it, once: here is its name, and what its reading
// found. The program asks here and keeps no flag of its own. State is
// file-static, for the one user-interface thread, like the registers'.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "file_bytes.hpp"

// The files' names, beside comuni.txt.
constexpr char dated_file_name[] = "comuni-periodi.txt";
constexpr char place_names_file_name[] = "comuni-nomi.txt";
constexpr char code_places_file_name[] = "comuni-codici.txt";

// The three files, by what they hold.
enum class Companion {
    dated_codes,  // read at the first "CALCOLA", or the first check of a code
    place_names,  // read when the place field first takes the focus, or a key first reaches it
    code_places,  // read at the first check of a code, or the first "CALCOLA" that reaches the place
    province_names,  // read at the first "CALCOLA" with a place that the list does not hold as typed
};

// The name of the file `which`, beside comuni.txt.
const char *companion_file_name(Companion which);

// The most bytes of the file `which` that its reader reads (dated_file_max,
// place_names_file_max, code_places_file_max, province_names_file_max).
size_t companion_file_bound(Companion which);

// The one reader of the companion files: reads the file `which` at `path`
// (read_file_bytes, within companion_file_bound) and hands its bytes to its
// register's reader (load_dated_code_data, place_names_of, whose names are
// kept for take_place_names, load_code_place_data, load_province_name_data).
// Returns the lines kept, or why the file was not read, and then the
// register keeps nothing new. It reads every time it is called; the program
// asks through read_companion.
CompanionLoad load_companion_file(Companion which, const char *path);

// Reads the file `which` into its register the first time it is asked for
// (the dated register, the code register, the provinces' names of place
// resolution; the names are kept for
// take_place_names), and returns what that reading found, every time; a
// later call reads nothing. The file is sought where data_file_paths says,
// and the first one there is read. A file missing or over its bound is not
// tried again; one that is there but cannot be opened (another program
// holds it) is tried again at each call, until it is read.
CompanionLoad read_companion(Companion which);

// What the last reading of the file `which` found, without reading it:
// FileRead::missing with no line before the first.
CompanionLoad last_companion_read(Companion which);

// True once the file `which` has been asked for and its answer stands (it
// was read, or is missing or over its bound).
bool companion_tried(Companion which);

// The names that read_companion(Companion::place_names) read, in the file's
// order, handed over once: empty before, afterwards and without the file.
std::vector<std::string> take_place_names();

// Releases the dated codes, the codes' places and the provinces read, and the names not
// taken, and forgets every reading: the next ask reads its file again.
void release_companions();
