// Tests of names typed in Unicode: the letters that Windows-1252 lacks
// spelled with their Latin base letters, the accents of decomposed text, and
// the first character that cannot be written.
#include <gtest/gtest.h>

#include <string>

#include "latin_letters.hpp"
#include "name.hpp"

namespace {

struct LatinCase {
    const char16_t *typed;
    const char *text;   // Windows-1252
    size_t unwritable;  // the position of the first character that cannot be written, or 0
};

const LatinCase latin_cases[] = {
    // Romanian, Croatian and Serbian, Polish, Czech, Hungarian, Turkish.
    {u"\u021A\u0103ran \u0218tefan", "Taran Stefan", 0},
    {u"\u0162\u0103ran \u015Etefan", "Taran Stefan", 0},  // the same letters with a cedilla
    {u"\u0110or\u0111evi\u0107 \u0110uro", "Dordevic Duro", 0},
    {u"\u010Cavi\u0107 \u0106iro", "Cavic Ciro", 0},
    {u"\u0141ukasz \u015Aled\u017A \u0179dzis\u0142aw \u017Bak \u0143", "Lukasz Sledz Zdzislaw Zak N", 0},
    {u"Dvo\u0159\u00E1k \u0158eho\u0159 \u011Bu\u016F", "Dvor\xE1k Rehor euu", 0},
    {u"Erd\u0151s \u0150rs \u0170ri \u0171", "Erdos Ors Uri u", 0},
    {u"\u0130smet Do\u011Fan I\u015F\u0131k \u011E\u00FCl", "Ismet Dogan Isik G\xFCl", 0},
    // Letters that Windows-1252 has stay as they are.
    {u"\u0160\u0165astn\u00FD \u017Dupa \u0152dip \u00C6r\u00F8 Wei\u00DF", "\x8Atastn\xFD \x8Eupa \x8C" "dip \xC6r\xF8 Wei\xDF", 0},
    {u"d\u2019Angelo \u20AC", "d\x92" "Angelo \x80", 0},
    // A ligature and a digraph give both letters; the capital sharp s, two.
    {u"\u0132sselmeer \u01C4 \u01C6", "IJsselmeer DZ dz", 0},
    {u"GRO\u1E9E", "GROSS", 0},
    // Vietnamese, of Latin Extended Additional.
    {u"Nguy\u1EC5n \u0110\u1EE9c", "Nguyen Duc", 0},
    // Decomposed text: an accent that Windows-1252 has on the letter joins
    // it, another is left out with its letter kept.
    {u"Forli\u0300 Noe\u0301", "Forl\xEC No\xE9", 0},
    {u"S\u0326tefan T\u0327", "Stefan T", 0},
    {u"Z\u030Cupa", "\x8Eupa", 0},
    // Characters that are no Latin letter and that Windows-1252 lacks stop
    // the reading at their position: a sign, a letter of another alphabet,
    // an accent that follows no letter, a character beyond U+FFFF, a lone
    // surrogate.
    {u"Rossi\u2010Bianchi", "Rossi", 6},
    {u"\u0418\u0432\u0430\u043D", "", 1},
    {u"Al\u0394", "Al", 3},
    {u"\u0301a", "", 1},
    {u"- \u0301a", "- ", 3},
    {u"\u0218\U0001F600x", "S", 2},
    {u"ab\xD800" "c", "ab", 3},
    {u"", "", 0},
};

TEST(latin_letters_test, writes_names_in_windows_1252)
{
    for (const LatinCase &c : latin_cases) {
        const LatinName name = latin_name(c.typed);
        EXPECT_EQ(c.text, name.text) << c.text;
        EXPECT_EQ(c.unwritable, name.unwritable) << c.text;
    }
}

// The code's letters of a name typed in Unicode, through the canonical form.
TEST(latin_letters_test, gives_the_letters_of_the_base_letters)
{
    const struct { const char16_t *typed; const char *canonical; } cases[] = {
        {u"\u021A\u0103ran", "TARAN"},
        {u"\u0110or\u0111evi\u0107", "DORDEVIC"},
        {u"\u0141\u00F3d\u017A", "LO'DZ"},
        {u"\u00C6r\u00F8", "AE'RO'"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.canonical, normalize_name(latin_name(c.typed).text.c_str())) << c.canonical;
}

TEST(latin_letters_test, tells_the_names_that_windows_1252_holds)
{
    EXPECT_TRUE(fits_windows_1252(u""));
    EXPECT_TRUE(fits_windows_1252(u"Rossi d\u2019Angelo \u00C6r\u00F8 \u0152 \u0178 \u20AC \u00A0"));
    EXPECT_FALSE(fits_windows_1252(u"\u021A\u0103ran"));
    EXPECT_FALSE(fits_windows_1252(u"Rossi\u2010"));
    EXPECT_FALSE(fits_windows_1252(u"e\u0300"));
    EXPECT_FALSE(fits_windows_1252(u"\U0001F600"));
}

// Every byte of Windows-1252 is the character of its value, or of its row
// of the code page; the five bytes that have none give no character.
TEST(latin_letters_test, knows_the_bytes_of_windows_1252)
{
    const struct { char32_t point; int byte; } cases[] = {
        {U'A', 0x41}, {U'\t', 0x09}, {U'\u00A0', 0xA0}, {U'\u00FF', 0xFF}, {U'\u20AC', 0x80}, {U'\u0152', 0x8C},
        {U'\u0153', 0x9C}, {U'\u0178', 0x9F}, {U'\u2019', 0x92}, {U'\u0192', 0x83}, {U'\u017E', 0x9E},
        {U'\u0081', -1}, {U'\u008D', -1}, {U'\u0100', -1}, {U'\u0218', -1}, {U'\0', -1}, {U'\U0001F600', -1},
    };
    for (const auto &c : cases) {
        const std::optional<char> byte = windows_1252_byte(c.point);
        EXPECT_EQ(c.byte, byte ? static_cast<unsigned char>(*byte) : -1) << static_cast<unsigned>(c.point);
    }
}

// Every letter of Latin Extended-A is a Latin letter: each one that
// Windows-1252 lacks has its base letters, plain ASCII letters, and none
// that Windows-1252 has is spelled.
TEST(latin_letters_test, spells_every_letter_of_latin_extended_a)
{
    for (char32_t point = 0x0100; point <= 0x017F; ++point) {
        const std::string_view latin = latin_base_letters(point);
        if (windows_1252_byte(point)) {
            EXPECT_TRUE(latin.empty()) << std::hex << static_cast<unsigned>(point);
            continue;
        }
        EXPECT_FALSE(latin.empty()) << std::hex << static_cast<unsigned>(point);
        EXPECT_LE(latin.size(), 2u) << std::hex << static_cast<unsigned>(point);
        for (const char ch : latin)
            EXPECT_TRUE((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) << std::hex << static_cast<unsigned>(point);
    }
    for (const char32_t other : {U'\u0259', U'\u01B7', U'\u0410', U'\u03B1', U'\u2010', U'e'})
        EXPECT_TRUE(latin_base_letters(other).empty()) << std::hex << static_cast<unsigned>(other);
}

// A letter keeps its case: the small letters give small letters.
TEST(latin_letters_test, keeps_each_letter_s_case)
{
    const struct { char32_t point; const char *latin; } cases[] = {
        {U'\u0218', "S"}, {U'\u0219', "s"}, {U'\u021A', "T"}, {U'\u021B', "t"}, {U'\u0110', "D"}, {U'\u0111', "d"},
        {U'\u0141', "L"}, {U'\u0142', "l"}, {U'\u0150', "O"}, {U'\u0151', "o"}, {U'\u0130', "I"}, {U'\u0131', "i"},
        {U'\u011E', "G"}, {U'\u011F', "g"}, {U'\u0158', "R"}, {U'\u0159', "r"}, {U'\u0126', "H"}, {U'\u0127', "h"},
        {U'\u0166', "T"}, {U'\u0167', "t"}, {U'\u014A', "N"}, {U'\u014B', "n"}, {U'\u017F', "s"}, {U'\u0133', "ij"},
        {U'\u01C5', "Dz"}, {U'\u01FC', "AE"}, {U'\u01FF', "o"}, {U'\u1E9E', "SS"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.latin, latin_base_letters(c.point)) << std::hex << static_cast<unsigned>(c.point);
}

} // namespace
