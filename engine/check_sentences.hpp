// The sentences of the check, in Italian and Windows-1252, that tell the user
// what a checked code is and how it stands to the code that the form shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "code_check.hpp"
#include "companion_files.hpp"

// The items as an Italian list: commas between them, and "e" before the
// last ("7, 10, 13 e 15").
std::string italian_list(const std::vector<std::string> &items);

// A state's name after the preposition "a", with the article that the name
// takes: "alla Jugoslavia", "all'Austria", "al Belgio".
std::string state_after_a(const std::string &name);

// A state's name with its article, and the ending of "esistito" that agrees
// with it.
struct StateWithArticle {
    std::string text;  // the name with its article: "la Repubblica Democratica Tedesca", "l'Unione Sovietica"
    char ending;       // 'a' for a feminine name, 'o' for a masculine one
};

// A ceased state's name with its article, and the ending of "esistito" that
// agrees with it: "la Repubblica Democratica Tedesca" and "a", "l'Unione
// Sovietica", "lo Yemen del Sud" and "o". A first word that ends in "a" or
// "ione" is feminine, but for the masculine names of the ceased states.
StateWithArticle state_with_article(const std::string &name);

// The sentences that tell the user what the check found: for a code without
// a problem of its own, "Codice formalmente corretto." with what the check
// could not confirm (the place's code unknown, not in use on the day of
// birth, or not checked without its file), then the sex, the date of
// birth, the place and the omocodia; otherwise the problem, with what to
// check and where.
std::vector<std::string> check_sentences(const CodeCheck &checked);

// Why the companion file `which` gives nothing, as a clause that starts in
// lower case ("il file comuni-codici.txt ..."): `found` is what its last
// reading found (read, with no line kept; missing; too_large; unreadable),
// with what to do about it.
std::string companion_problem(Companion which, FileRead found);

// The sentence that tells the user how the checked code stands to the code
// `computed` that the form shows; empty when they were not compared.
std::string comparison_sentence(const CodeComparison &comparison, std::string_view computed);
