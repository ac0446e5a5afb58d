// Names typed in Unicode: the Windows-1252 text that the rest of the program
// reads, with each letter that Windows-1252 lacks spelled with its Latin base
// letter, as Italian documents write it (Romanian S and T with a comma, the
// Croatian D with a stroke, the Polish L, the Hungarian O with a double acute
// accent, the Turkish dotted I, and the others of the Latin alphabets).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The Windows-1252 byte of the Unicode character `point`, or none when
// Windows-1252 lacks it (and for U+0000).
std::optional<char> windows_1252_byte(char32_t point);

// The Unicode character that the Windows-1252 byte `byte` writes; the five
// bytes that write none (0x81, 0x8D, 0x8F, 0x90, 0x9D) give the control
// character of the same number, as Windows reads them.
char32_t windows_1252_character(char byte);

// The Latin letters, in the letter's own case, by which a letter of a Latin
// alphabet that Windows-1252 lacks is written: its base letter without its
// diacritics (U+0218 as "S", U+0111 as "d"), or the two letters of a
// ligature or a digraph (U+0132 as "IJ", U+01C6 as "dz"). Empty for any
// other character, those of Windows-1252 among them.
std::string_view latin_base_letters(char32_t point);

// A name read as Unicode text, in Windows-1252.
struct LatinName {
    std::string text;   // Windows-1252: the characters that it has as they are, the other letters spelled out
    size_t unwritable;  // 0, or the position (1 for the first character) of the first character that is
                        // neither in Windows-1252 nor a letter with a Latin base: text then holds what came before it
};

// True when every character of the UTF-16 text `text` is in Windows-1252.
bool fits_windows_1252(std::u16string_view text);

// The Windows-1252 text of the UTF-16 name `text`: each character of
// Windows-1252 as its byte; each other Latin letter by latin_base_letters; a
// combining accent after a letter joined to it where Windows-1252 has the
// accented letter ("e" and U+0300 as the byte of "\xE8"), and left out after
// any other letter, whose base letter it only marks. Any other character
// stops the reading, and its position is given.
LatinName latin_name(std::u16string_view text);
