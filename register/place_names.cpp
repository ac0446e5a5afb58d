// The names that the place field suggests: the reader of comuni-nomi.txt.
#include "place_names.hpp"

#include <cstring>

#include "file_bytes.hpp"

std::vector<std::string> place_names_of(const char *bytes, size_t size)
{
    if (const void *ctrl_z = std::memchr(bytes, 0x1A, size))
        size = static_cast<size_t>(static_cast<const char *>(ctrl_z) - bytes);
    std::vector<std::string> names;
    size_t at = 0;
    while (at < size) {
        const char *line = bytes + at;
        const char *end = static_cast<const char *>(std::memchr(line, '\n', size - at));
        if (end == nullptr)
            break;
        size_t length = static_cast<size_t>(end - line);
        if (length > 0 && line[length - 1] == '\r')
            --length;
        if (const void *tab = std::memchr(line, '\t', length))
            length = static_cast<size_t>(static_cast<const char *>(tab) - line);
        bool readable = length > 0 && length <= place_name_max;
        for (size_t i = 0; readable && i < length; ++i)
            readable = static_cast<unsigned char>(line[i]) >= 0x20 && line[i] != 0x7F;
        if (readable)
            names.emplace_back(line, length);
        at = static_cast<size_t>(end - bytes) + 1;
    }
    return names;
}

bool load_place_names(const char *path, std::vector<std::string> &names)
{
    names.clear();
    std::string bytes;
    if (!read_file_bytes(path, bytes))
        return false;
    names = place_names_of(bytes.data(), bytes.size());
    return true;
}
