// Reading a data file whole, and its bytes as the platform's text mode gives
// them on Windows: whole, for the municipality list, or as lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The longest name that the data files' readers keep, in bytes: a longer
// name makes its record or line damaged.
constexpr size_t data_name_max = 255;

// The most bytes of a companion file of the list (the dated codes, the
// suggested names, the codes' places) that are read: a longer file is read
// up to there, and the line cut there is dropped.
constexpr size_t companion_file_max = 16 * 1024 * 1024;

// Reads the file at `path` into `bytes`, at most `limit` bytes of it; false
// when it cannot be opened (and then `bytes` is left empty).
bool read_file_bytes(const char *path, std::string &bytes, size_t limit = SIZE_MAX);

// The `size` bytes of a data file as the platform's text mode reads them on
// Windows, on every platform alike: a Ctrl-Z byte (0x1A) ends the data, and
// CR LF reads as LF. A lone CR stays.
std::string text_mode_bytes(const char *bytes, size_t size);

// The lines of `size` bytes of a data file, by the same text mode: each line
// is without its line end, and a last line without one, cut short, is left
// out. The views point into `bytes`.
std::vector<std::string_view> text_lines(const char *bytes, size_t size);

// True for the capital letters A to Z, whatever the locale.
constexpr bool is_capital(char ch)
{
    return ch >= 'A' && ch <= 'Z';
}

// Reads `count` digits at `text` into `value`; false when one is not a digit.
bool read_digits(const char *text, int count, int &value);

// Reads the day "YYYY-MM-DD" at `text` (10 bytes) as YYYYMMDD; false unless
// the year is 1 to 9999, the month 1 to 12 and the day 1 to 31.
bool read_day(const char *text, int &yyyymmdd);
