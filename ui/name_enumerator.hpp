// The enumerator of the place field's suggestions: hands the names out to
// the shell's autocomplete object as the IEnumString interface asks.
#pragma once

#include <windows.h>
#include <objidl.h>

#include <string>
#include <vector>

// A new enumerator over `names` (Windows-1252), handed out as UTF-16, with
// one reference for the caller; null when it cannot be made. The names are
// copied once and never change; the enumerator and its clones may be used
// from any thread, one thread at a time each, and the last Release frees it.
IEnumString *new_name_enumerator(const std::vector<std::string> &names);
