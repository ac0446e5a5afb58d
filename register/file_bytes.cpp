// Reading a data file whole, and into lines.
#include "file_bytes.hpp"

#include "name.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>

bool read_file_bytes(const char *path, std::string &bytes, size_t limit)
{
    bytes.clear();
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr)
        return false;
    char chunk[64 * 1024];
    while (bytes.size() < limit) {
        const size_t got = std::fread(chunk, 1, std::min(sizeof chunk, limit - bytes.size()), file);
        if (got == 0)
            break;
        bytes.append(chunk, got);
    }
    std::fclose(file);
    return true;
}

namespace {

// The number of bytes before the Ctrl-Z that ends the data, or `size`.
size_t text_mode_size(const char *bytes, size_t size)
{
    const void *ctrl_z = std::memchr(bytes, 0x1A, size);
    return ctrl_z == nullptr ? size : static_cast<size_t>(static_cast<const char *>(ctrl_z) - bytes);
}

} // namespace

std::string text_mode_bytes(const char *bytes, size_t size)
{
    size = text_mode_size(bytes, size);
    std::string text;
    text.reserve(size);
    for (size_t i = 0; i < size; ++i)
        if (!(bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n'))
            text += bytes[i];
    return text;
}

std::vector<std::string_view> text_lines(const char *bytes, size_t size)
{
    size = text_mode_size(bytes, size);
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < size;) {
        const char *line = bytes + at;
        const char *end = static_cast<const char *>(std::memchr(line, '\n', size - at));
        if (end == nullptr)
            break;
        size_t length = static_cast<size_t>(end - line);
        if (length > 0 && line[length - 1] == '\r')
            --length;
        lines.emplace_back(line, length);
        at = static_cast<size_t>(end - bytes) + 1;
    }
    return lines;
}

bool read_digits(const char *text, int count, int &value)
{
    value = 0;
    for (int i = 0; i < count; ++i) {
        if (!is_digit(text[i]))
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

bool read_day(const char *text, int &yyyymmdd)
{
    int year = 0, month = 0, day = 0;
    if (!read_digits(text, 4, year) || text[4] != '-' || !read_digits(text + 5, 2, month) || text[7] != '-' ||
        !read_digits(text + 8, 2, day))
        return false;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    yyyymmdd = year * 10000 + month * 100 + day;
    return true;
}
