// Reading a data file whole.
#include "file_bytes.hpp"

#include <algorithm>
#include <cstdio>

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
