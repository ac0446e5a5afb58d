// Name normalisation, letter classes and the lookup key of a typed place.
#include "name.hpp"

#include <array>
#include <cstring>
#include <string>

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
// plain capital and a letter without a plain form its spelling, and digits,
// punctuation (the apostrophe too) and control bytes stay as they are, each
// of them marked by an apostrophe.
struct CanonicalBytes {
    char bytes[canonical_bytes_max];  // the bytes it gives, the apostrophe included
    unsigned char count;              // how many of them
};

constexpr std::array<CanonicalBytes, 256> make_canonical_table()
{
    std::array<CanonicalBytes, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        CanonicalBytes &entry = table[static_cast<size_t>(byte)];
        const std::string_view spelled = name_detail::spelling_table[static_cast<size_t>(byte)].letters;
        if ((byte >= 'A' && byte <= 'Z') || byte == ' ') {
            entry = {{static_cast<char>(byte)}, 1};
        } else if (byte >= 'a' && byte <= 'z') {
            entry = {{static_cast<char>(byte - 0x20)}, 1};
        } else if (!spelled.empty()) {
            for (char letter : spelled)
                entry.bytes[entry.count++] = letter;
            entry.bytes[entry.count++] = '\'';
        } else {
            entry = {{static_cast<char>(byte), '\''}, 2};
        }
    }
    return table;
}

constexpr std::array<CanonicalBytes, 256> canonical_table = make_canonical_table();

} // namespace

size_t normalize_into(const char *text, size_t length, char *out)
{
    char *const start = out;
    for (size_t i = 0; i < length; ++i) {
        const CanonicalBytes &entry = canonical_table[static_cast<unsigned char>(text[i])];
        // All three bytes are written each time, and only `count` kept.
        std::memcpy(out, entry.bytes, canonical_bytes_max);
        out += entry.count;
    }
    return static_cast<size_t>(out - start);
}

void normalize_name(const char *text, std::string &result)
{
    const size_t length = name_length(text);
    // Each byte gives one to canonical_bytes_max bytes of the result.
    result.resize(canonical_bytes_max * length);
    result.resize(normalize_into(text, length, result.data()));
}

namespace {

// Drops the spaces before, after and repeated in the `size` bytes of
// `text`; returns the bytes kept.
size_t tidy_spaces(char *text, size_t size)
{
    size_t out = 0;
    for (size_t in = 0; in < size; ++in)
        if (text[in] != ' ' || (out > 0 && text[out - 1] != ' '))
            text[out++] = text[in];
    if (out > 0 && text[out - 1] == ' ')
        --out;
    return out;
}

} // namespace

void place_key(const char *place, std::string &key)
{
    // A typed place is short: its canonical form is made on the stack, and
    // `key` takes it without being filled first.
    char canonical[512];
    const size_t length = name_length(place);
    // A no-break space is a space, here as before the normalisation.
    std::string spaced;
    if (std::memchr(place, no_break_space, length) != nullptr) {
        spaced.assign(place, length);
        for (char &ch : spaced)
            if (is_space(ch))
                ch = ' ';
        place = spaced.c_str();
    }
    if (length <= sizeof canonical / canonical_bytes_max) {
        key.assign(canonical, tidy_spaces(canonical, normalize_into(place, length, canonical)));
        return;
    }
    normalize_name(place, key);
    key.resize(tidy_spaces(key.data(), key.size()));
}

NameLetters name_letters(const char *text)
{
    const size_t length = name_length(text);
    bool blank = true;
    for (size_t i = 0; i < length; ++i) {
        if (canonical_letter(text[i]) != '\0')
            return NameLetters::letters;
        blank = blank && is_space(text[i]);
    }
    return blank ? NameLetters::blank : NameLetters::no_letter;
}
