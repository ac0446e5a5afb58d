// Name normalisation and letter classes.
#include "name.hpp"

#include <array>

using name_detail::fold_table;

std::string normalize_name(const char *text)
{
    std::string result;
    normalize_name(text, result);
    return result;
}

size_t name_length(const char *text)
{
    size_t length = 0;
    while (text[length] != '\0' && text[length] != '\n' && text[length] != '\r')
        ++length;
    return length;
}

namespace {

// What each byte gives in the canonical form: a capital letter and a space
// stay, a small letter gives its capital; a letter with a diacritic gives its
// plain capital, and digits, punctuation (the apostrophe too), control bytes
// and the letters without a plain form stay as they are, either marked by an
// apostrophe.
struct CanonicalByte {
    char first;   // the byte it gives
    bool marked;  // an apostrophe follows
};

constexpr std::array<CanonicalByte, 256> make_canonical_table()
{
    std::array<CanonicalByte, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        CanonicalByte &entry = table[static_cast<size_t>(byte)];
        if ((byte >= 'A' && byte <= 'Z') || byte == ' ')
            entry = {static_cast<char>(byte), false};
        else if (byte >= 'a' && byte <= 'z')
            entry = {static_cast<char>(byte - 0x20), false};
        else
            entry = {fold_table[static_cast<size_t>(byte)] != 0 ? fold_table[static_cast<size_t>(byte)]
                                                              : static_cast<char>(byte),
                     true};
    }
    return table;
}

constexpr std::array<CanonicalByte, 256> canonical_table = make_canonical_table();

} // namespace

size_t normalize_into(const char *text, size_t length, char *out)
{
    char *const start = out;
    for (size_t i = 0; i < length; ++i) {
        const CanonicalByte &entry = canonical_table[static_cast<unsigned char>(text[i])];
        // The apostrophe is written each time and kept only after a marked byte.
        out[0] = entry.first;
        out[1] = '\'';
        out += entry.marked ? 2 : 1;
    }
    return static_cast<size_t>(out - start);
}

void normalize_name(const char *text, std::string &result)
{
    const size_t length = name_length(text);
    // Each byte gives one or two bytes of the result.
    result.resize(2 * length);
    result.resize(normalize_into(text, length, result.data()));
}
