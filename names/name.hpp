// Name normalisation and letter classes: the canonical upper-case form of a
// Windows-1252 name, shared by the code composition and the place lookup, and
// the key that a typed place is looked up by.
#pragma once

#include <array>
#include <string>
#include <string_view>

// Returns the canonical form of `text`: letters in upper case, a letter with a
// diacritic as its plain capital followed by an apostrophe, a letter that has
// no plain form spelled out and followed by an apostrophe (\xC6 as AE', \xDF
// as SS'), spaces kept, and every other byte followed by an apostrophe.
// Reading stops at the first NUL, LF or CR. Never fails; the empty text gives
// the empty string.
std::string normalize_name(const char *text);

// The same canonical form, written into `out` (whose earlier content is
// replaced), for callers that reuse one string's storage.
void normalize_name(const char *text, std::string &out);

// The number of bytes of `text` that normalize_name reads: up to the first
// NUL, LF or CR.
size_t name_length(const char *text);

// Writes the canonical form of the first `length` bytes of `text` (none of
// them a NUL, LF or CR) into `out`, which must hold canonical_bytes_max *
// length bytes, and returns the number of bytes written.
size_t normalize_into(const char *text, size_t length, char *out);

// Writes into `key` what a typed place is looked up by: its canonical form
// (normalize_name) without leading or trailing spaces and with each run of
// spaces as one, since no place name has such spaces and users type them; a
// no-break space counts as a space.
void place_key(const char *place, std::string &key);

namespace name_detail {

// The capitals that a Windows-1252 letter gives in the canonical form where
// they are not its own capital: the plain capital of a letter with a
// diacritic, and the letters by which Italian documents spell out the
// letters that have no plain form (\xC6 as AE, \xDF as SS, \xDE as TH).
// Empty for any other byte.
struct Spelling {
    char letters[3];  // one or two capitals and a NUL
    char whole;       // for a letter spelled out by two capitals, its own capital; 0 otherwise
};

constexpr std::array<Spelling, 256> make_spelling_table()
{
    std::array<Spelling, 256> spelling{};
    struct Row { const char *bytes; const char *letters; };
    const Row rows[] = {
        {"\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE1\xE2\xE3\xE4\xE5", "A"},
        {"\xC7\xE7", "C"},
        {"\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB", "E"},
        {"\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF", "I"},
        {"\xD1\xF1", "N"},
        {"\xD2\xD3\xD4\xD5\xD6\xF2\xF3\xF4\xF5\xF6", "O"},
        {"\x8A\x9A", "S"},
        {"\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC", "U"},
        {"\xDD\xFD\x9F\xFF", "Y"},
        {"\x8E\x9E", "Z"},
        // Spelled out: \xC6 \xE6, \x8C \x9C, \xD8 \xF8, \xDF, \xD0 \xF0, \xDE \xFE.
        {"\xC6\xE6", "AE"},
        {"\x8C\x9C", "OE"},
        {"\xD8\xF8", "O"},
        {"\xDF", "SS"},
        {"\xD0\xF0", "D"},
        {"\xDE\xFE", "TH"},
    };
    for (const Row &row : rows)
        for (const char *p = row.bytes; *p != '\0'; ++p) {
            Spelling &entry = spelling[static_cast<unsigned char>(*p)];
            for (size_t i = 0; row.letters[i] != '\0'; ++i)
                entry.letters[i] = row.letters[i];
            if (entry.letters[1] != '\0')
                entry.whole = row.bytes[0];  // a spelled-out letter's row starts with its capital
        }
    return spelling;
}

inline constexpr std::array<Spelling, 256> spelling_table = make_spelling_table();

// The capitals that each byte gives in the canonical form, none for a byte
// that gives none.
constexpr std::array<Spelling, 256> make_letter_table()
{
    std::array<Spelling, 256> letter = spelling_table;
    for (int ch = 'A'; ch <= 'Z'; ++ch) {
        letter[static_cast<size_t>(ch)] = Spelling{{static_cast<char>(ch), '\0', '\0'}, '\0'};
        letter[static_cast<size_t>(ch + 0x20)] = Spelling{{static_cast<char>(ch), '\0', '\0'}, '\0'};
    }
    return letter;
}

inline constexpr std::array<Spelling, 256> letter_table = make_letter_table();

} // namespace name_detail

// The most bytes of the canonical form that one byte of a name gives: a
// spelled-out letter's two capitals and its apostrophe.
inline constexpr size_t canonical_bytes_max = 3;

// The capital letters that the byte `byte` of a name gives in its canonical
// form, in order: its capital, the plain capital of a letter with a
// diacritic, or the two capitals of a letter spelled out; empty for a byte
// that gives none. The letters of normalize_name(text) are those of its
// bytes in order, so that a name's letters can be read without the
// canonical form being made.
constexpr std::string_view canonical_letters(char byte)
{
    // At most two letters: counted here, where a view of the bare array
    // would call strlen for each byte of each name.
    const char *letters = name_detail::letter_table[static_cast<unsigned char>(byte)].letters;
    return std::string_view(letters, letters[0] == '\0' ? 0 : letters[1] == '\0' ? 1 : 2);
}

// The first of canonical_letters(byte), or 0 for a byte that gives none:
// the letter by which a typed key chooses a list's entry.
constexpr char canonical_letter(char byte)
{
    return name_detail::letter_table[static_cast<unsigned char>(byte)].letters[0];
}

// What a surname or first name field holds, for the code's letters.
enum class NameLetters {
    blank,      // nothing, or spaces alone: no name was written
    no_letter,  // bytes that give no letter (apostrophes, hyphens, digits, punctuation): a name of nobody
    letters,    // at least one letter
};

// Sorts the typed name `text` (read as normalize_name reads it) by whether
// its canonical form holds a letter, which the code's letter groups take.
NameLetters name_letters(const char *text);

// Returns 1 for an upper-case vowel (A E I O U), 0 for one of the other 21
// upper-case letters, -1 for every other byte value.
constexpr int letter_class(char ch)
{
    switch (ch) {
    case 'A': case 'E': case 'I': case 'O': case 'U':
        return 1;
    default:
        return (ch >= 'A' && ch <= 'Z') ? 0 : -1;
    }
}

// True for the ten ASCII digits, whatever the locale: the one digit test of
// the data files' readers and of the year's.
constexpr bool is_digit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The no-break space (0xA0), which text copied from a web page or a document
// often carries: wherever the program takes a space, it takes this one too.
constexpr char no_break_space = '\xA0';

// True for a space or a no-break space.
constexpr bool is_space(char ch)
{
    return ch == ' ' || ch == no_break_space;
}

// True for the blanks that a typed year or code may hold anywhere they are
// left out: a space, a no-break space or a tab.
constexpr bool is_typed_blank(char ch)
{
    return is_space(ch) || ch == '\t';
}

// The one byte that `byte` counts as where place names are compared letter
// by letter with what the user types: a letter as its canonical capital
// (\xE0 and \xC0 as A, \x9A as S), a letter spelled out by two capitals as
// its own capital, kept whole (\xE6 as \xC6, \x9C as \x8C, \xDF as
// itself), the no-break space as a space, any other byte as itself.
constexpr char compared_letter(char byte)
{
    const name_detail::Spelling &entry = name_detail::letter_table[static_cast<unsigned char>(byte)];
    if (entry.whole != '\0')
        return entry.whole;
    if (entry.letters[0] != '\0')
        return entry.letters[0];
    return byte == no_break_space ? ' ' : byte;
}
