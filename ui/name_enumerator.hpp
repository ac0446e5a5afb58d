// The enumerator of the place field's suggestions: hands the names out to
// the shell's autocomplete object as the IEnumString interface asks, and only
// those that can start with what the user has typed.
#pragma once

#include <windows.h>
#include <objidl.h>

#include <string>
#include <string_view>
#include <vector>

// A new enumerator over `names` (Windows-1252), handed out as UTF-16, with
// one reference for the caller; null when it cannot be made. The names are
// kept once and never change; the enumerator and its clones may be used
// from any thread, one thread at a time each, and the last Release frees it.
IEnumString *new_name_enumerator(std::vector<std::string> names);

// Narrows what `enumerator` (one that new_name_enumerator made, over names
// sorted by sort_place_names) and its clones hand out, from their next Reset
// on, to the names that can start with `typed` (Windows-1252), as
// place_names_offered offers them. Returns true when the names handed out
// since the last Reset leave out some of those: a list of suggestions made
// from them must then be made again. Called on one thread at a time.
bool narrow_name_enumerator(IEnumString *enumerator, std::string_view typed);
