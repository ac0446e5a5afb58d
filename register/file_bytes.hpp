// Reading a data file whole, within its bound, and its bytes as the program
// reads them: the platform's text mode on Windows, and UTF-8 made into
// Windows-1252; then its lines one at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The longest name that the data files' readers keep, in bytes: a longer
// name makes its record or line damaged.
constexpr size_t data_name_max = 255;

// What read_file_bytes found.
enum class FileRead {
    read,        // the whole file is in the bytes
    missing,     // there is no such file
    too_large,   // it holds more bytes than the bound: none are kept
    unreadable,  // it is there but cannot be opened: another program holds it, or no permission
};

// What read_file_bytes read: how it went, and the bytes.
struct FileBytes {
    FileRead found;     // read, or why not
    std::string bytes;  // read: the whole file; otherwise empty
};

// Reads the whole file at `path` (UTF-8, as data_file_paths gives it), when
// it holds at most `limit` bytes; otherwise (and when it cannot be opened)
// no bytes.
FileBytes read_file_bytes(const char *path, size_t limit);

// Makes `folder` (UTF-8, with or without its separator at the end) the
// program's own folder, where the data files are sought after the working
// folder; an empty folder, as at the start, seeks them in the working
// folder alone.
void set_program_folder(const std::string &folder);

// The paths, in UTF-8, at which the data file `name` is sought, in this
// order: the working folder's ("comuni.txt" itself), then the program
// folder's when one is set. The first file that is there is the one read,
// so that a list kept in the working folder wins.
std::vector<std::string> data_file_paths(const char *name);

// What seek_data_file found: the answer of the load at the place that held
// the file, and that place.
template <typename Answer>
struct SoughtFile {
    Answer answer;     // the load's answer; `missing` when no place held the file
    std::string path;  // the path loaded (UTF-8), empty when no place held the file
};

// Loads the data file `name` from the first of its places (data_file_paths)
// that holds it: `load` is called with each path in turn until its answer is
// not `missing`, so that a file that is there but cannot be read stops the
// search as one that is read does.
template <typename Answer, typename Load>
SoughtFile<Answer> seek_data_file(const char *name, Load load, Answer missing)
{
    for (const std::string &path : data_file_paths(name)) {
        Answer answer = load(path.c_str());
        if (!(answer == missing))
            return {std::move(answer), path};
    }
    return {missing, std::string()};
}

// The Windows-1252 text of the UTF-8 text `utf8` (a path, for a message),
// with a question mark for each character that Windows-1252 cannot write.
std::string windows_1252_text(std::string_view utf8);

// Makes the bytes of a data file, in place, what its readers read: as the
// platform's text mode reads on Windows, on every platform alike, a Ctrl-Z
// byte (0x1A) ends the data and CR LF reads as LF (a lone CR stays); a UTF-8
// byte-order mark at the start is dropped; and a file in UTF-8 (one with the
// mark, or one whose bytes are all well-formed UTF-8 with some beyond ASCII)
// is written in Windows-1252, a character that Windows-1252 cannot write as
// the control byte DEL (0x7F), so that a name holding it is refused. Any
// other file is taken as Windows-1252 already. The text never grows.
void make_data_text(std::string &bytes);

// The lines of a data file's text (make_data_text), one at a time, each
// without its LF; empty lines, which no reader keeps, are passed over, and a
// last line without its LF, cut short, is left out. The views point into the
// text, and nothing is kept per line.
struct DataLines {
    std::string_view rest;  // the text not yet walked

    // The next line, or none when there is none.
    std::optional<std::string_view> next();
};

// The byte that stands for a character that Windows-1252 cannot write: the
// control byte DEL, which no name holds.
constexpr char unwritable = 0x7F;

// The Windows-1252 byte of the Unicode character `character`, or unwritable
// for one that Windows-1252 has not got (windows_1252_byte's, as the
// readers want it).
char cp1252_byte(unsigned long character);

// True for the control bytes, 0x00 to 0x1F and 0x7F, which no name holds:
// a line end, a TAB, a NUL among them.
constexpr bool is_control_byte(char ch)
{
    return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F;
}

// True when `name` holds a control byte.
bool holds_control_byte(std::string_view name);

// True for the capital letters A to Z, whatever the locale.
constexpr bool is_capital(char ch)
{
    return ch >= 'A' && ch <= 'Z';
}

// The number that the `count` digits at `text` write; none when one is not a
// digit.
std::optional<int> read_digits(const char *text, int count);

// The day "YYYY-MM-DD" at `text` (10 bytes) as YYYYMMDD; none unless the
// year is 1 to 9999 and the day exists in the calendar (is_real_date).
std::optional<int> read_day(const char *text);

// What the reading of a companion file found (load_companion_file,
// read_companion).
struct CompanionLoad {
    FileRead file;  // read; missing; too_large, refused: over its file's bound; unreadable, there but not opened
    int lines;      // read: the lines kept (none, of a file that holds no line that can be read); otherwise 0

    bool operator==(const CompanionLoad &) const = default;
};

// The text of `size` bytes of a companion file's content, as make_data_text
// makes it: empty when they are more than `limit`.
std::string companion_text(const char *bytes, size_t size, size_t limit);
