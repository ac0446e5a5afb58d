// Check of a fiscal code that someone already has: whether it is well formed
// and its check character right, what it says (sex, date and place of birth),
// whether it is an omocode and which is its base code, and the comparison
// with a computed code. The sentences that tell the user are in
// check_sentences.hpp.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cadastral_code.hpp"
#include "calendar.hpp"
#include "code_history.hpp"

struct CodePlace;

// The positions (1 to 16) that hold digits or, in an omocode, the letters
// that stand for them, right to left: bit i of a substitution mask is the
// position substitution_positions[i], so that the Revenue's substitutions
// "starting from the right" are the masks 1, 3, 7, ... 127.
inline constexpr int substitution_positions[7] = {15, 14, 13, 11, 10, 8, 7};

// The letter that stands for each digit 0 to 9 in an omocode.
inline constexpr char omocode_letters[10] = {'L', 'M', 'N', 'P', 'Q', 'R', 'S', 'T', 'U', 'V'};

// The first problem that a code has, in the order in which they are sought.
enum class CodeProblem {
    none,             // the code is valid
    length,           // not 16 characters, blanks (is_code_blank) left out
    character,        // a character that cannot stand at its position
    month,            // position 9 is not a month letter
    day,              // positions 10 and 11 are no day of that month, in 19yy and 20yy alike
    check_character,  // position 16 is not the check character
};

// A place that a code named on a day of birth.
struct PlaceOnDay {
    const CodePlace *place;  // the place, or null when the code is not in the list
    bool in_use;             // the code named it on that day; false: the code's span nearest to the day
    CodeUseOnDay history;    // the code history's answer for that day, as "CALCOLA" has it: the days
                             // that the sentences name come from here
};

// What the check of a code found.
struct CodeCheck {
    CodeProblem problem;   // none when the code is valid
    int length;            // the number of characters, blanks (is_code_blank) left out
    char code[17];         // the first 16 of them, upper-cased, NUL-terminated; '?' for each that
                           // Windows-1252 has not got
    int position;          // character, check_character: the position (1 to 16) of the character
    char found;            // character, month: that character; check_character: the one found
    char32_t foreign;      // character, check_character: the Unicode character at `position` when
                           // Windows-1252 has not got it (`found` is then '?'); otherwise 0
    char expected;         // check_character: the one that the first 15 characters give
    bool provisional;      // length: 11 digits, the form of a provisional code or a VAT number
    char provisional_expected;  // provisional: the check digit that its first 10 digits give

    // What a valid code says (and, but the place, one whose only problem is
    // the check character).
    char sex;              // 'M' or 'F'
    int day;               // 1 to 31
    int month;             // 1 to 12
    int year_digits;       // the year's two digits, 0 to 99 (for day, too)
    int years[2];          // the full years that the digits can mean, the later first
    int year_count;        // how many of years hold one: 0, 1 or 2
    bool place_decided;    // 19yy and 20yy were both possible, and the place's code decided
    PlaceOnDay places[2];  // the place of birth for each of years
    PlaceOnDay other_century;  // place_decided: the code's span nearest to the other century's day
    bool no_places;        // the code register holds no place at all: its file is missing or empty
    CadastralCode cadastral;  // the cadastral code with its digits restored
    int substituted;       // the substitution mask: the digit positions that hold letters
    char base[17];         // the base code: digits restored, check character recomputed
};

// True for the characters that a typed or pasted code may hold anywhere
// and that the check leaves out, since they show as a space or not at all:
// every space of Unicode (the tab, the no-break space, the thin space, the
// narrow no-break space among them), the line and paragraph separators, and
// the characters without width (the zero-width space, the joiners, the soft
// hyphen, the direction marks, the word joiner, the byte-order mark).
bool is_code_blank(char32_t character);

// Checks a typed or pasted code, in Windows-1252 bytes, against `today`, the
// day no birth comes after. Blanks (is_code_blank) anywhere are left out and
// lower case counts as upper case; any other byte counts as typed. The place
// comes from the code register (find_code_place); when the register holds
// nothing, the check says so (no_places). Any bytes of any length are taken.
CodeCheck check(std::string_view text, CalendarDate today);

// The same check of a code in UTF-16, as the check field holds a paste: a
// character that Windows-1252 has not got counts as one character that can
// stand nowhere (`foreign` names it); a surrogate without its pair counts so
// too. Any text of any length is taken.
CodeCheck check(std::u16string_view text, CalendarDate today);

// The form of a code whose digit positions in `mask` (a substitution mask,
// 0 to 127) hold their omocode letters and the others their digits, with its
// check character: 16 characters and a NUL. `code` is read for its first 15
// characters, each digit position holding a digit or an omocode letter
// (anything else there counts as 0); shorter text counts as if padded with 0.
std::array<char, 17> omocode_form(std::string_view code, int mask);

// All 128 forms of a code, indexed by their substitution masks: the base
// first, then the 127 substitutions.
std::array<std::array<char, 17>, 128> omocode_forms(std::string_view code);

// How a checked code stands to a code that the form computed.
enum class CodeMatch {
    same,          // the same 16 characters
    omocode,       // a valid omocode of it
    differs,       // any other valid code
    not_compared,  // the checked code has a problem, or the computed one is not 16 characters
};

// The parts of a code, as bits of CodeComparison::parts.
enum CodePart : int {
    part_surname = 1,          // positions 1 to 3
    part_first_name = 2,       // positions 4 to 6
    part_date_and_sex = 4,     // positions 7 to 11, digits restored
    part_place = 8,            // positions 12 to 15, digits restored
};

struct CodeComparison {
    CodeMatch match;  // same, omocode, differs or not_compared
    int parts;        // differs: the CodePart bits of the parts that differ
};

// Compares a checked code with `computed`, a composed code of 16 characters.
// The parts are those whose characters differ once the checked code's
// digits are restored. A code with a problem, which says nothing sure about
// a person, is not compared: not_compared.
CodeComparison compare_codes(const CodeCheck &checked, std::string_view computed);
