// Fuzz target: latin_name on arbitrary UTF-16 text (the input's bytes taken
// two by two). The text it gives holds no NUL and at most two bytes a unit,
// the position it stops at is one of the text's characters, a text that
// Windows-1252 holds comes out byte for byte, and what comes out reads back
// as itself.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "latin_letters.hpp"

namespace {

// The character of each Windows-1252 byte, found by asking
// windows_1252_byte of every character once; 0 for a byte of none.
struct ByteCharacters {
    char32_t of[256];
};

ByteCharacters make_byte_characters()
{
    ByteCharacters table{};
    for (char32_t point = 1; point <= 0xFFFF; ++point)
        if (const std::optional<char> byte = windows_1252_byte(point))
            table.of[static_cast<unsigned char>(*byte)] = point;
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const ByteCharacters characters = make_byte_characters();
    std::u16string text(size / 2, u'\0');
    std::memcpy(text.data(), data, text.size() * 2);
    size_t count = 0;  // the characters of the text, a surrogate pair as one
    for (size_t i = 0; i < text.size(); ++i, ++count)
        if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
            ++i;
    const LatinName name = latin_name(text);
    if (name.text.find('\0') != std::string::npos || name.text.size() > 2 * text.size() || name.unwritable > count)
        std::abort();
    if (fits_windows_1252(text)) {
        if (name.unwritable != 0 || name.text.size() != text.size())
            std::abort();
        for (size_t i = 0; i < text.size(); ++i)
            if (windows_1252_byte(text[i]) != name.text[i])
                std::abort();
    }
    // The text it gives is Windows-1252, which reads back unchanged.
    std::u16string back;
    for (const char byte : name.text) {
        const char32_t point = characters.of[static_cast<unsigned char>(byte)];
        if (point == 0)
            std::abort();
        back += static_cast<char16_t>(point);
    }
    const LatinName again = latin_name(back);
    if (again.unwritable != 0 || again.text != name.text)
        std::abort();
    return 0;
}
