// Name normalisation and letter classes.
#include "name.hpp"

#include <array>

namespace {

// The plain capital that a Windows-1252 letter with a diacritic folds to, or 0
// for a byte that is not such a letter.
constexpr std::array<char, 256> make_fold_table()
{
    std::array<char, 256> fold{};
    struct Row { const char *bytes; char plain; };
    const Row rows[] = {
        {"\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE1\xE2\xE3\xE4\xE5", 'A'},
        {"\xC7\xE7", 'C'},
        {"\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB", 'E'},
        {"\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF", 'I'},
        {"\xD1\xF1", 'N'},
        {"\xD2\xD3\xD4\xD5\xD6\xF2\xF3\xF4\xF5\xF6", 'O'},
        {"\x8A\x9A", 'S'},
        {"\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC", 'U'},
        {"\xDD\xFD\x9F\xFF", 'Y'},
        {"\x8E\x9E", 'Z'},
    };
    for (const Row &row : rows)
        for (const char *p = row.bytes; *p != '\0'; ++p)
            fold[static_cast<unsigned char>(*p)] = row.plain;
    return fold;
}

constexpr std::array<char, 256> fold_table = make_fold_table();

} // namespace

std::string normalize_name(const char *text)
{
    std::string result;
    normalize_name(text, result);
    return result;
}

void normalize_name(const char *text, std::string &result)
{
    size_t length = 0;
    while (text[length] != '\0' && text[length] != '\n' && text[length] != '\r')
        ++length;
    // Each byte gives one or two bytes of the result.
    result.resize(2 * length);
    char *out = result.data();
    for (size_t i = 0; i < length; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if ((byte >= 'A' && byte <= 'Z') || byte == ' ') {
            *out++ = static_cast<char>(byte);
        } else if (byte >= 'a' && byte <= 'z') {
            *out++ = static_cast<char>(byte - 0x20);
        } else {
            // A letter with a diacritic gives its plain capital; digits,
            // punctuation (the apostrophe too), control bytes and the letters
            // without a plain form stay as they are. Either is marked by an
            // apostrophe.
            *out++ = fold_table[byte] != 0 ? fold_table[byte] : static_cast<char>(byte);
            *out++ = '\'';
        }
    }
    result.resize(static_cast<size_t>(out - result.data()));
}
