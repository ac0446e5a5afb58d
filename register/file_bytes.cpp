// Reading a data file whole, and into lines.
#include "file_bytes.hpp"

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
