// The sentences of the check, in Italian and Windows-1252, that tell the user
// what a checked code is and how it stands to the code that the form shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "code_check.hpp"

// The items as an Italian list: commas between them, and "e" before the
// last ("7, 10, 13 e 15").
std::string italian_list(const std::vector<std::string> &items);

// A state's name after the preposition "a", with the article that the name
// takes: "alla Jugoslavia", "all'Austria", "al Belgio".
std::string state_after_a(const std::string &name);

// The sentences that tell the user what the check found: "Codice valido."
// or the problem, then for a valid code the sex, the date of birth, the
// place and the omocodia.
std::vector<std::string> check_sentences(const CodeCheck &checked);

// The sentence that tells the user how the checked code stands to the code
// `computed` that the form shows.
std::string comparison_sentence(const CodeComparison &comparison, std::string_view computed);
