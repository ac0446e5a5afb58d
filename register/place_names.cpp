// The names that the place field suggests: the reader of comuni-nomi.txt.
#include "place_names.hpp"

#include <algorithm>
#include <string_view>

#include "file_bytes.hpp"

std::vector<std::string> place_names_of(const char *bytes, size_t size)
{
    std::vector<std::string> names;
    for (const std::string_view line : text_lines(bytes, std::min(size, place_names_file_max))) {
        const std::string_view name = line.substr(0, line.find('\t'));
        bool readable = !name.empty() && name.size() <= place_name_max;
        for (size_t i = 0; readable && i < name.size(); ++i)
            readable = static_cast<unsigned char>(name[i]) >= 0x20 && name[i] != 0x7F;
        if (readable)
            names.emplace_back(name);
    }
    return names;
}

bool load_place_names(const char *path, std::vector<std::string> &names)
{
    names.clear();
    std::string bytes;
    if (!read_file_bytes(path, bytes, place_names_file_max))
        return false;
    names = place_names_of(bytes.data(), bytes.size());
    return true;
}
