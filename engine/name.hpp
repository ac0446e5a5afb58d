// Name normalisation and letter classes: the canonical upper-case form of a
// Windows-1252 name, shared by the code composition and the place lookup.
#pragma once

#include <string>

// Returns the canonical form of `text`: letters in upper case, a letter with a
// diacritic as its plain capital followed by an apostrophe, spaces kept, and
// every other byte followed by an apostrophe. Reading stops at the first NUL,
// LF or CR. Never fails; the empty text gives the empty string.
std::string normalize_name(const char *text);

// The same canonical form, written into `out` (whose earlier content is
// replaced), for callers that reuse one string's storage.
void normalize_name(const char *text, std::string &out);

// Returns 1 for an upper-case vowel (A E I O U), 0 for one of the other 21
// upper-case letters, -1 for every other byte value.
inline int letter_class(char ch)
{
    switch (ch) {
    case 'A': case 'E': case 'I': case 'O': case 'U':
        return 1;
    default:
        return (ch >= 'A' && ch <= 'Z') ? 0 : -1;
    }
}
