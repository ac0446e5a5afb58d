// Fuzz target: normalize_name, letter_class and canonical_letters on arbitrary
// bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "name.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::string canonical = normalize_name(text.c_str());
    // Each byte read gives one to canonical_bytes_max bytes, and the result
    // holds no line end.
    const size_t read = text.find_first_of(std::string("\0\n\r", 3));
    const size_t consumed = read == std::string::npos ? size : read;
    if (canonical.size() < consumed || canonical.size() > canonical_bytes_max * consumed)
        std::abort();
    for (char ch : canonical) {
        if (ch == '\n' || ch == '\r' || ch == '\0')
            std::abort();
        if (letter_class(ch) != -1 && !(ch >= 'A' && ch <= 'Z'))
            std::abort();
    }
    // The letters that the code takes from the bytes are the canonical form's.
    std::string letters_of_canonical, letters_of_bytes;
    for (char ch : canonical)
        if (ch >= 'A' && ch <= 'Z')
            letters_of_canonical += ch;
    for (size_t i = 0; i < consumed; ++i)
        letters_of_bytes += canonical_letters(text[i]);
    if (letters_of_canonical != letters_of_bytes)
        std::abort();
    return 0;
}
