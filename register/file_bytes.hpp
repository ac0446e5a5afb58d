// Reading a data file whole, and into lines, as the registers do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads the file at `path` into `bytes`, at most `limit` bytes of it; false
// when it cannot be opened (and then `bytes` is left empty).
bool read_file_bytes(const char *path, std::string &bytes, size_t limit = SIZE_MAX);

// The lines of `size` bytes of a data file, as the platform's text mode reads
// them on Windows: a Ctrl-Z byte ends the data, and CR LF is a line end as LF
// is (a lone CR stays). Each line is without its line end; a last line
// without one, cut short, is left out. The views point into `bytes`.
std::vector<std::string_view> text_lines(const char *bytes, size_t size);
