// Fiscal-code composition: the 16-character Italian fiscal code from a
// person's names, birth date, sex and municipality of birth.
#pragma once

#include <memory>

#include "cadastral_code.hpp"

struct MunicipalityRecord;

// The code is built and handed back here: 16 characters and a NUL. It holds
// one code at a time; the next composition overwrites it.
extern char fiscal_code_buffer[17];

extern const char month_letters[12];
extern const int odd_position_values[26];

// True for the positions of a code that hold letters, counted from 0: the
// name groups (0 to 5), the month (8) and the cadastral letter (11); the
// others hold digits, or in an omocode the letters that stand for them.
constexpr bool is_letter_position(int index)
{
    return index <= 5 || index == 8 || index == 11;
}

// Writes positions 1 to 11 (the two letter groups, year, month, day and sex)
// into fiscal_code_buffer, NUL-terminated. Returns 1 on success, -1 when the
// day is outside 1 to 31 or the month outside 1 to 12, -2 when `sex_char` is
// none of M, m, F, f.
int build_code_prefix(const char *surname, const char *first_name, int day, int month, int year,
                      char sex_char);

// Returns the check character of positions 1 to 15 of fiscal_code_buffer.
char check_character();

// Returns the check character of the 15 bytes at `code`, each counted as the
// letter or digit it is wherever it stands, as an omocode's letters in place
// of digits are counted; any other byte counts as A at a letter position and
// as 0 at a digit position, as in check_character.
char check_character_of(const char *code);

// The result of a composition: `text` is fiscal_code_buffer itself when the
// code was composed, otherwise it points at the failure text that `failure`
// owns ("ERRORE FILE", "ERRORE DATI" or "ERRORE COMUNE").
struct ComposedCode {
    const char *text;                 // the code buffer, or failure.get()
    std::unique_ptr<char[]> failure;  // the failure text, or empty on success
};

// Composes the whole code for the person born in `record`. Loads the register
// from "comuni.txt" first when it is not loaded yet.
ComposedCode compose_fiscal_code(const char *surname, const char *first_name, int day, int month,
                                 int year, char sex_char, const MunicipalityRecord *record);
// The same for the person born in the place whose cadastral code is `place`
// (as the day of birth finds it in use), which no record of the list need
// hold.
ComposedCode compose_fiscal_code(const char *surname, const char *first_name, int day, int month,
                                 int year, char sex_char, CadastralCode place);
