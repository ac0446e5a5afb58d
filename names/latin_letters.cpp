// Names typed in Unicode, in Windows-1252: the table of the letters that
// Windows-1252 lacks, with their Latin base letters, and the reading of a
// UTF-16 name.
#include "latin_letters.hpp"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// The characters of Windows-1252's bytes 0x80 to 0x9F (0 where a byte has
// none); the other bytes are the Unicode characters of their own values.
constexpr char16_t windows_1252_high[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// The letters of the Latin alphabets that Windows-1252 lacks, grouped by the
// letters they are written with: those of Latin Extended-A and -B and of
// Latin Extended Additional. Most are a base letter with diacritics, by
// their Unicode decompositions (U+0218 is S with a comma below); the others
// are a base letter with a stroke, a hook or a bar (U+0110 D, U+0141 L,
// U+0126 H, U+0131 the dotless i), a ligature or digraph (U+0132 IJ, U+01C4
// DZ with a caron) or a form of a letter (U+017F the long s, U+1E9E the
// capital sharp s). Letters of no Latin base (the schwa, the ezh, the
// letters of other alphabets) are in no row.
struct BaseRow {
    const char16_t *letters;  // the letters, each one UTF-16 unit
    const char *latin;        // what each is written with
};

constexpr BaseRow base_rows[] = {
    {u"\u0100\u0102\u0104\u01CD\u01DE\u01E0\u01FA\u0200\u0202\u0226\u023A\u1E00\u1EA0\u1EA2"
      u"\u1EA4\u1EA6\u1EA8\u1EAA\u1EAC\u1EAE\u1EB0\u1EB2\u1EB4\u1EB6", "A"},
    {u"\u0101\u0103\u0105\u01CE\u01DF\u01E1\u01FB\u0201\u0203\u0227\u1E01\u1E9A\u1EA1\u1EA3"
      u"\u1EA5\u1EA7\u1EA9\u1EAB\u1EAD\u1EAF\u1EB1\u1EB3\u1EB5\u1EB7", "a"},
    {u"\u01E2\u01FC", "AE"},
    {u"\u01E3\u01FD", "ae"},
    {u"\u0181\u0182\u0243\u1E02\u1E04\u1E06", "B"},
    {u"\u0180\u0183\u1E03\u1E05\u1E07", "b"},
    {u"\u0106\u0108\u010A\u010C\u0187\u023B\u1E08", "C"},
    {u"\u0107\u0109\u010B\u010D\u0188\u023C\u1E09", "c"},
    {u"\u010E\u0110\u0189\u018A\u018B\u1E0A\u1E0C\u1E0E\u1E10\u1E12", "D"},
    {u"\u010F\u0111\u018C\u0221\u1E0B\u1E0D\u1E0F\u1E11\u1E13", "d"},
    {u"\u0238", "db"},
    {u"\u01C4\u01F1", "DZ"},
    {u"\u01C5\u01F2", "Dz"},
    {u"\u01C6\u01F3", "dz"},
    {u"\u0112\u0114\u0116\u0118\u011A\u018E\u0190\u0204\u0206\u0228\u0246\u1E14\u1E16\u1E18"
      u"\u1E1A\u1E1C\u1EB8\u1EBA\u1EBC\u1EBE\u1EC0\u1EC2\u1EC4\u1EC6", "E"},
    {u"\u0113\u0115\u0117\u0119\u011B\u01DD\u0205\u0207\u0229\u0247\u1E15\u1E17\u1E19\u1E1B"
      u"\u1E1D\u1EB9\u1EBB\u1EBD\u1EBF\u1EC1\u1EC3\u1EC5\u1EC7", "e"},
    {u"\u0191\u1E1E", "F"},
    {u"\u1E1F", "f"},
    {u"\u011C\u011E\u0120\u0122\u0193\u01E4\u01E6\u01F4\u1E20", "G"},
    {u"\u011D\u011F\u0121\u0123\u01E5\u01E7\u01F5\u1E21", "g"},
    {u"\u0124\u0126\u021E\u1E22\u1E24\u1E26\u1E28\u1E2A", "H"},
    {u"\u0125\u0127\u021F\u1E23\u1E25\u1E27\u1E29\u1E2B\u1E96", "h"},
    {u"\u0128\u012A\u012C\u012E\u0130\u0197\u01CF\u0208\u020A\u1E2C\u1E2E\u1EC8\u1ECA", "I"},
    {u"\u0129\u012B\u012D\u012F\u0131\u01D0\u0209\u020B\u1E2D\u1E2F\u1EC9\u1ECB", "i"},
    {u"\u0132", "IJ"},
    {u"\u0133", "ij"},
    {u"\u0134\u0248", "J"},
    {u"\u0135\u01F0\u0237\u0249", "j"},
    {u"\u0136\u0198\u01E8\u1E30\u1E32\u1E34", "K"},
    {u"\u0137\u0138\u0199\u01E9\u1E31\u1E33\u1E35", "k"},
    {u"\u0139\u013B\u013D\u013F\u0141\u023D\u1E36\u1E38\u1E3A\u1E3C", "L"},
    {u"\u013A\u013C\u013E\u0140\u0142\u019A\u0234\u1E37\u1E39\u1E3B\u1E3D", "l"},
    {u"\u01C7", "LJ"},
    {u"\u01C8", "Lj"},
    {u"\u01C9", "lj"},
    {u"\u1E3E\u1E40\u1E42", "M"},
    {u"\u1E3F\u1E41\u1E43", "m"},
    {u"\u0143\u0145\u0147\u014A\u019D\u01F8\u1E44\u1E46\u1E48\u1E4A", "N"},
    {u"\u0144\u0146\u0148\u0149\u014B\u019E\u01F9\u0235\u1E45\u1E47\u1E49\u1E4B", "n"},
    {u"\u01CA", "NJ"},
    {u"\u01CB", "Nj"},
    {u"\u01CC", "nj"},
    {u"\u014C\u014E\u0150\u0186\u019F\u01A0\u01D1\u01EA\u01EC\u01FE\u020C\u020E\u022A\u022C"
      u"\u022E\u0230\u1E4C\u1E4E\u1E50\u1E52\u1ECC\u1ECE\u1ED0\u1ED2\u1ED4\u1ED6\u1ED8\u1EDA"
      u"\u1EDC\u1EDE\u1EE0\u1EE2", "O"},
    {u"\u014D\u014F\u0151\u01A1\u01D2\u01EB\u01ED\u01FF\u020D\u020F\u022B\u022D\u022F\u0231"
      u"\u1E4D\u1E4F\u1E51\u1E53\u1ECD\u1ECF\u1ED1\u1ED3\u1ED5\u1ED7\u1ED9\u1EDB\u1EDD\u1EDF"
      u"\u1EE1\u1EE3", "o"},
    {u"\u0222", "OU"},
    {u"\u0223", "ou"},
    {u"\u01A4\u1E54\u1E56", "P"},
    {u"\u01A5\u1E55\u1E57", "p"},
    {u"\u024A", "Q"},
    {u"\u024B", "q"},
    {u"\u0239", "qp"},
    {u"\u0154\u0156\u0158\u0210\u0212\u024C\u1E58\u1E5A\u1E5C\u1E5E", "R"},
    {u"\u0155\u0157\u0159\u0211\u0213\u024D\u1E59\u1E5B\u1E5D\u1E5F", "r"},
    {u"\u015A\u015C\u015E\u0218\u1E60\u1E62\u1E64\u1E66\u1E68", "S"},
    {u"\u015B\u015D\u015F\u017F\u0219\u023F\u1E61\u1E63\u1E65\u1E67\u1E69\u1E9B\u1E9C\u1E9D", "s"},
    {u"\u1E9E", "SS"},
    {u"\u0162\u0164\u0166\u01AC\u01AE\u021A\u023E\u1E6A\u1E6C\u1E6E\u1E70", "T"},
    {u"\u0163\u0165\u0167\u01AB\u01AD\u021B\u0236\u1E6B\u1E6D\u1E6F\u1E71\u1E97", "t"},
    {u"\u0168\u016A\u016C\u016E\u0170\u0172\u01AF\u01D3\u01D5\u01D7\u01D9\u01DB\u0214\u0216"
      u"\u0244\u1E72\u1E74\u1E76\u1E78\u1E7A\u1EE4\u1EE6\u1EE8\u1EEA\u1EEC\u1EEE\u1EF0", "U"},
    {u"\u0169\u016B\u016D\u016F\u0171\u0173\u01B0\u01D4\u01D6\u01D8\u01DA\u01DC\u0215\u0217"
      u"\u1E73\u1E75\u1E77\u1E79\u1E7B\u1EE5\u1EE7\u1EE9\u1EEB\u1EED\u1EEF\u1EF1", "u"},
    {u"\u01B2\u1E7C\u1E7E", "V"},
    {u"\u1E7D\u1E7F", "v"},
    {u"\u0174\u1E80\u1E82\u1E84\u1E86\u1E88", "W"},
    {u"\u0175\u1E81\u1E83\u1E85\u1E87\u1E89\u1E98", "w"},
    {u"\u1E8A\u1E8C", "X"},
    {u"\u1E8B\u1E8D", "x"},
    {u"\u0176\u01B3\u0232\u024E\u1E8E\u1EF2\u1EF4\u1EF6\u1EF8", "Y"},
    {u"\u0177\u01B4\u0233\u024F\u1E8F\u1E99\u1EF3\u1EF5\u1EF7\u1EF9", "y"},
    {u"\u0179\u017B\u01B5\u0224\u1E90\u1E92\u1E94", "Z"},
    {u"\u017A\u017C\u01B6\u0225\u0240\u1E91\u1E93\u1E95", "z"},
};

// One letter of base_rows, for the search by character.
struct BaseLetter {
    char16_t point;     // the letter
    const char *latin;  // what it is written with
};

constexpr size_t count_base_letters()
{
    size_t count = 0;
    for (const BaseRow &row : base_rows)
        for (const char16_t *p = row.letters; *p != 0; ++p)
            ++count;
    return count;
}

constexpr size_t base_letter_count = count_base_letters();

// The letters of base_rows, by character.
constexpr std::array<BaseLetter, base_letter_count> make_base_letters()
{
    std::array<BaseLetter, base_letter_count> letters{};
    size_t at = 0;
    for (const BaseRow &row : base_rows)
        for (const char16_t *p = row.letters; *p != 0; ++p)
            letters[at++] = BaseLetter{*p, row.latin};
    std::sort(letters.begin(), letters.end(), [](const BaseLetter &a, const BaseLetter &b) { return a.point < b.point; });
    return letters;
}

constexpr std::array<BaseLetter, base_letter_count> base_letters = make_base_letters();

// The accented letters of Windows-1252 as a base letter and one combining
// accent, as text copied in decomposed form holds them.
struct Composition {
    char base;       // the base letter
    char16_t mark;   // the combining accent
    char composed;   // the Windows-1252 byte of the accented letter
};

constexpr Composition compositions[] = {
    {'A', 0x0300, '\xC0'}, {'A', 0x0301, '\xC1'}, {'A', 0x0302, '\xC2'}, {'A', 0x0303, '\xC3'},
    {'A', 0x0308, '\xC4'}, {'A', 0x030A, '\xC5'}, {'C', 0x0327, '\xC7'}, {'E', 0x0300, '\xC8'},
    {'E', 0x0301, '\xC9'}, {'E', 0x0302, '\xCA'}, {'E', 0x0308, '\xCB'}, {'I', 0x0300, '\xCC'},
    {'I', 0x0301, '\xCD'}, {'I', 0x0302, '\xCE'}, {'I', 0x0308, '\xCF'}, {'N', 0x0303, '\xD1'},
    {'O', 0x0300, '\xD2'}, {'O', 0x0301, '\xD3'}, {'O', 0x0302, '\xD4'}, {'O', 0x0303, '\xD5'},
    {'O', 0x0308, '\xD6'}, {'U', 0x0300, '\xD9'}, {'U', 0x0301, '\xDA'}, {'U', 0x0302, '\xDB'},
    {'U', 0x0308, '\xDC'}, {'Y', 0x0301, '\xDD'}, {'a', 0x0300, '\xE0'}, {'a', 0x0301, '\xE1'},
    {'a', 0x0302, '\xE2'}, {'a', 0x0303, '\xE3'}, {'a', 0x0308, '\xE4'}, {'a', 0x030A, '\xE5'},
    {'c', 0x0327, '\xE7'}, {'e', 0x0300, '\xE8'}, {'e', 0x0301, '\xE9'}, {'e', 0x0302, '\xEA'},
    {'e', 0x0308, '\xEB'}, {'i', 0x0300, '\xEC'}, {'i', 0x0301, '\xED'}, {'i', 0x0302, '\xEE'},
    {'i', 0x0308, '\xEF'}, {'n', 0x0303, '\xF1'}, {'o', 0x0300, '\xF2'}, {'o', 0x0301, '\xF3'},
    {'o', 0x0302, '\xF4'}, {'o', 0x0303, '\xF5'}, {'o', 0x0308, '\xF6'}, {'u', 0x0300, '\xF9'},
    {'u', 0x0301, '\xFA'}, {'u', 0x0302, '\xFB'}, {'u', 0x0308, '\xFC'}, {'y', 0x0301, '\xFD'},
    {'y', 0x0308, '\xFF'}, {'S', 0x030C, '\x8A'}, {'s', 0x030C, '\x9A'}, {'Z', 0x030C, '\x8E'},
    {'z', 0x030C, '\x9E'}, {'Y', 0x0308, '\x9F'},
};

constexpr bool is_combining_mark(char32_t point)
{
    return point >= 0x0300 && point <= 0x036F;
}

// The Windows-1252 byte of `base` with the combining accent `mark`, or 0.
char composed(char base, char32_t mark)
{
    for (const Composition &row : compositions)
        if (row.base == base && row.mark == mark)
            return row.composed;
    return 0;
}

// True when the Windows-1252 byte `byte` is a letter, which a combining
// accent may follow.
bool is_windows_1252_letter(char byte)
{
    const unsigned char value = static_cast<unsigned char>(byte);
    return (value >= 'A' && value <= 'Z') || (value >= 'a' && value <= 'z') ||
           (value >= 0xC0 && value != 0xD7 && value != 0xF7) || value == 0x8A || value == 0x8C || value == 0x8E ||
           value == 0x9A || value == 0x9C || value == 0x9E || value == 0x9F;
}

} // namespace

std::optional<char> windows_1252_byte(char32_t point)
{
    if ((point >= 0x01 && point < 0x80) || (point >= 0xA0 && point <= 0xFF))
        return static_cast<char>(point);
    if (point == 0 || point > 0xFFFF)
        return std::nullopt;
    for (int i = 0; i < 32; ++i)
        if (windows_1252_high[i] != 0 && windows_1252_high[i] == point)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

char32_t windows_1252_character(char byte)
{
    const unsigned char value = static_cast<unsigned char>(byte);
    if (value >= 0x80 && value < 0xA0 && windows_1252_high[value - 0x80] != 0)
        return windows_1252_high[value - 0x80];
    return value;
}

std::string_view latin_base_letters(char32_t point)
{
    const auto found = std::lower_bound(base_letters.begin(), base_letters.end(), point,
                                        [](const BaseLetter &letter, char32_t p) { return letter.point < p; });
    if (found == base_letters.end() || found->point != point)
        return {};
    return found->latin;
}

namespace {

// The next character of `text` from `at`, which it moves past it; a lone
// surrogate is read as itself, which no table holds.
char32_t next_character(std::u16string_view text, size_t &at)
{
    const char16_t unit = text[at++];
    if (unit >= 0xD800 && unit <= 0xDBFF && at < text.size() && text[at] >= 0xDC00 && text[at] <= 0xDFFF) {
        const char16_t low = text[at++];
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00);
    }
    return unit;
}

} // namespace

bool fits_windows_1252(std::u16string_view text)
{
    for (size_t at = 0; at < text.size();)
        if (!windows_1252_byte(next_character(text, at)))
            return false;
    return true;
}

LatinName latin_name(std::u16string_view text)
{
    LatinName name{std::string(), 0};
    bool after_letter = false;  // the character before was a letter
    size_t position = 0;
    for (size_t at = 0; at < text.size();) {
        const char32_t point = next_character(text, at);
        ++position;
        if (const std::optional<char> byte = windows_1252_byte(point)) {
            name.text += *byte;
            after_letter = is_windows_1252_letter(*byte);
            continue;
        }
        if (const std::string_view latin = latin_base_letters(point); !latin.empty()) {
            name.text += latin;
            after_letter = true;
            continue;
        }
        if (is_combining_mark(point) && after_letter) {
            // An accent that Windows-1252 has on that letter joins it;
            // another only marks the letter, already written.
            if (const char joined = composed(name.text.back(), point); joined != 0)
                name.text.back() = joined;
            continue;
        }
        name.unwritable = position;
        return name;
    }
    return name;
}
