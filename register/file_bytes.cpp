// Reading a data file whole, its text as the readers take it, and its lines.
#include "file_bytes.hpp"

#include "calendar.hpp"
#include "latin_letters.hpp"
#include "name.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

std::string program_folder;  // the program's own folder, UTF-8, with its separator; empty until set

size_t utf8_sequence(const unsigned char *text, size_t size, unsigned long &character);

// Opens the file at the UTF-8 `path` for reading bytes: on Windows by its
// UTF-16 path, since the 8-bit path cannot name a folder whose letters the
// code page lacks; null when it cannot be opened.
std::FILE *open_file(const char *path)
{
#ifdef _WIN32
    std::wstring wide;
    const auto *text = reinterpret_cast<const unsigned char *>(path);
    const size_t size = std::strlen(path);
    for (size_t at = 0; at < size;) {
        unsigned long character = text[at];
        const size_t length = text[at] < 0x80 ? 1 : utf8_sequence(text + at, size - at, character);
        if (length == 0)
            return nullptr;  // no UTF-8: no file has that path
        if (character >= 0x10000) {
            character -= 0x10000;
            wide += static_cast<wchar_t>(0xD800 + (character >> 10));
            wide += static_cast<wchar_t>(0xDC00 + (character & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(character);
        }
        at += length;
    }
    return _wfopen(wide.c_str(), L"rb");
#else
    return std::fopen(path, "rb");
#endif
}

} // namespace

FileBytes read_file_bytes(const char *path, size_t limit)
{
    FileBytes read{FileRead::read, std::string()};
    std::string &bytes = read.bytes;
    errno = 0;
    std::FILE *file = open_file(path);
    // Only a file that is not there is missing; one that is there and cannot
    // be opened (held by another program without sharing, or without
    // permission) is told apart, and is tried again at its next use.
    if (file == nullptr)
        return {errno == ENOENT || errno == ENOTDIR || errno == 0 ? FileRead::missing : FileRead::unreadable, {}};
    // The size, where the platform tells it, lets a file over the bound go
    // unread and the bytes take one allocation; the reading below decides
    // in any case.
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        if (size > 0 && static_cast<unsigned long>(size) > limit) {
            std::fclose(file);
            return {FileRead::too_large, {}};
        }
        if (size > 0)
            bytes.reserve(static_cast<size_t>(size));
        std::rewind(file);
    }
    char chunk[64 * 1024];
    for (;;) {
        const size_t got = std::fread(chunk, 1, sizeof chunk, file);
        if (got == 0)
            break;
        if (got > limit - bytes.size()) {
            std::fclose(file);
            return {FileRead::too_large, {}};
        }
        bytes.append(chunk, got);
    }
    std::fclose(file);
    return read;
}

char cp1252_byte(unsigned long character)
{
    if (character == 0)
        return '\0';
    if (character > 0x10FFFF)
        return unwritable;
    return windows_1252_byte(static_cast<char32_t>(character)).value_or(unwritable);
}

namespace {

// The length of the well-formed UTF-8 sequence at `text` (of `size` bytes,
// the first not ASCII), with its character; 0 when there is none there.
size_t utf8_sequence(const unsigned char *text, size_t size, unsigned long &character)
{
    const unsigned char lead = text[0];
    size_t length = 0;
    unsigned long least = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, least = 0x80, character = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, least = 0x800, character = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, least = 0x10000, character = lead & 0x07u;
    else
        return 0;
    if (length > size)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0u) != 0x80)
            return 0;
        character = character << 6 | (text[i] & 0x3Fu);
    }
    // Overlong forms, surrogates and code points beyond U+10FFFF are not
    // UTF-8.
    if (character < least || (character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF)
        return 0;
    return length;
}

// True when the `size` bytes at `text` are all well-formed UTF-8 with at
// least one character beyond ASCII: a Windows-1252 text with a letter
// beyond ASCII is hardly ever that.
bool reads_as_utf8(const unsigned char *text, size_t size)
{
    bool beyond_ascii = false;
    for (size_t at = 0; at < size;) {
        if (text[at] < 0x80) {
            ++at;
            continue;
        }
        unsigned long character = 0;
        const size_t length = utf8_sequence(text + at, size - at, character);
        if (length == 0)
            return false;
        beyond_ascii = true;
        at += length;
    }
    return beyond_ascii;
}

constexpr char byte_order_mark[] = "\xEF\xBB\xBF";

} // namespace

void make_data_text(std::string &bytes)
{
    const size_t ctrl_z = bytes.find('\x1A');
    if (ctrl_z != std::string::npos)
        bytes.resize(ctrl_z);
    size_t in = 0;
    const bool marked = bytes.compare(0, 3, byte_order_mark) == 0;
    if (marked)
        in = 3;
    const auto *text = reinterpret_cast<const unsigned char *>(bytes.data());
    const bool utf8 = marked || reads_as_utf8(text + in, bytes.size() - in);
    if (!utf8) {
        // Windows-1252: the text is the bytes but for each CR LF's CR, so
        // that the runs between them move down whole.
        size_t out = 0, from = 0;
        for (size_t cr; (cr = bytes.find("\r\n", from)) != std::string::npos; from = cr + 1) {
            if (out != from)
                std::memmove(bytes.data() + out, bytes.data() + from, cr - from);
            out += cr - from;
        }
        if (from == 0)
            return;  // no CR LF: nothing moves
        std::memmove(bytes.data() + out, bytes.data() + from, bytes.size() - from);
        bytes.resize(out + bytes.size() - from);
        return;
    }
    // UTF-8: each character is written at or before where it was read.
    size_t out = 0;
    while (in < bytes.size()) {
        if (bytes[in] == '\r' && in + 1 < bytes.size() && bytes[in + 1] == '\n') {
            ++in;
            continue;
        }
        unsigned long character = 0;
        const size_t length = text[in] >= 0x80 ? utf8_sequence(text + in, bytes.size() - in, character) : 0;
        if (length > 0) {
            bytes[out++] = cp1252_byte(character);
            in += length;
        } else {
            // A byte that is no UTF-8 in a UTF-8 file cannot be read either.
            bytes[out++] = text[in] >= 0x80 ? unwritable : bytes[in];
            ++in;
        }
    }
    bytes.resize(out);
}

std::optional<std::string_view> DataLines::next()
{
    // No reader keeps an empty line: a run of them is passed over at once.
    size_t start = 0;
    while (start < rest.size() && rest[start] == '\n')
        ++start;
    rest.remove_prefix(start);
    const size_t end = rest.find('\n');
    if (end == std::string_view::npos) {
        rest = {};
        return std::nullopt;
    }
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return line;
}

bool holds_control_byte(std::string_view name)
{
    for (const char byte : name)
        if (is_control_byte(byte))
            return true;
    return false;
}

std::optional<int> read_digits(const char *text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (!is_digit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::optional<int> read_day(const char *text)
{
    if (text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::optional<int> year = read_digits(text, 4), month = read_digits(text + 5, 2),
                             day = read_digits(text + 8, 2);
    if (!year || !month || !day)
        return std::nullopt;
    const CalendarDate date{*year, *month, *day};
    if (date.year < 1 || !is_real_date(date))
        return std::nullopt;
    return date_number(date);
}

void set_program_folder(const std::string &folder)
{
    program_folder = folder;
    if (!program_folder.empty() && program_folder.back() != '\\' && program_folder.back() != '/')
        program_folder += '/';
}

std::vector<std::string> data_file_paths(const char *name)
{
    std::vector<std::string> paths{name};
    if (!program_folder.empty())
        paths.push_back(program_folder + name);
    return paths;
}

std::string windows_1252_text(std::string_view utf8)
{
    std::string text;
    const auto *bytes = reinterpret_cast<const unsigned char *>(utf8.data());
    for (size_t at = 0; at < utf8.size();) {
        unsigned long character = bytes[at];
        size_t length = bytes[at] < 0x80 ? 1 : utf8_sequence(bytes + at, utf8.size() - at, character);
        if (length == 0)
            length = 1, character = '?';
        const char byte = cp1252_byte(character);
        text += byte == unwritable ? '?' : byte;
        at += length;
    }
    return text;
}

std::string companion_text(const char *bytes, size_t size, size_t limit)
{
    if (size > limit)
        return std::string();
    std::string text(bytes, size);
    make_data_text(text);
    return text;
}
