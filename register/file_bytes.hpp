// Reading a data file whole, as the registers do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads the file at `path` into `bytes`, at most `limit` bytes of it; false
// when it cannot be opened (and then `bytes` is left empty).
bool read_file_bytes(const char *path, std::string &bytes, size_t limit = SIZE_MAX);
