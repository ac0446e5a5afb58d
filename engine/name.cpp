// Name normalisation and letter classes.
#include "name.hpp"

using name_detail::fold_table;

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
