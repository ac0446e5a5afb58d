// The sentences of the check, in Italian and Windows-1252, that tell the user
// what a checked code is and how it stands to the code that the form shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "code_check.hpp"
#include "companion_files.hpp"

// The sentences that tell the user what the check found: "Codice valido."
// or the problem, then for a valid code the sex, the date of birth, the
// place and the omocodia.
std::vector<std::string> check_sentences(const CodeCheck &checked);

// Why the companion file `which` gives nothing, as a clause that starts in
// lower case ("il file comuni-codici.txt ..."): `found` is what its last
// reading found (read, with no line kept; missing; too_large; unreadable),
// with what to do about it.
std::string companion_problem(Companion which, FileRead found);

// The sentence that tells the user how the checked code stands to the code
// `computed` that the form shows.
std::string comparison_sentence(const CodeComparison &comparison, std::string_view computed);
