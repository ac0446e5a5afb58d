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
    for (const char *p = text; *p != '\0' && *p != '\n' && *p != '\r'; ++p) {
        const unsigned char byte = static_cast<unsigned char>(*p);
        if ((byte >= 'A' && byte <= 'Z') || byte == ' ') {
            result += static_cast<char>(byte);
        } else if (byte >= 'a' && byte <= 'z') {
            result += static_cast<char>(byte - 0x20);
        } else if (fold_table[byte] != 0) {
            result += fold_table[byte];
            result += '\'';
        } else {
            // Digits, punctuation (the apostrophe too), control bytes and the
            // letters that have no plain form stay, marked by an apostrophe.
            result += static_cast<char>(byte);
            result += '\'';
        }
    }
    return result;
}

int letter_class(char ch)
{
    switch (ch) {
    case 'A': case 'E': case 'I': case 'O': case 'U':
        return 1;
    default:
        return (ch >= 'A' && ch <= 'Z') ? 0 : -1;
    }
}
