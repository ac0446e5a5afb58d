// Tests of the fiscal-code engine: normalisation, letter classes, the fields
// of the code, the check character and the composition's failures.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "fiscal_code.hpp"
#include "municipality_register.hpp"
#include "name.hpp"
#include "test_files.hpp"

namespace {

struct NameCase { const char *typed; const char *canonical; };

const NameCase name_cases[] = {
    {"", ""},
    {"Rossi", "ROSSI"},
    {"De Luca", "DE LUCA"},
    {"d'Angelo", "D''ANGELO"},
    {"Cant\xF9", "CANTU'"},
    {"CANTU'", "CANTU''"},
    {"No\xE8", "NOE'"},
    {"\xE0\xE4\xE8\xE9\xEC\xF2\xF6\xF9\xFC", "A'A'E'E'I'O'O'U'U'"},
    {"a-b.c1", "A-'B.'C1'"},
    {"abc\nxyz", "ABC"},
    {"abc\rxyz", "ABC"},
    {"\t", "\t'"},
    // Letters with a diacritic fold in both cases to their plain capital.
    {"\xC8", "E'"},
    {"\xE1", "A'"},
    {"F\xD2", "FO'"},
    {"\xC7" "elik", "C'ELIK"},
    {"CITT\xC0", "CITTA'"},
    {"\xC0\xC1\xC2\xC3\xC4\xC5", "A'A'A'A'A'A'"},
    {"\xE2\xE3\xE5", "A'A'A'"},
    {"\xCA\xCB\xEA\xEB", "E'E'E'E'"},
    {"\xCC\xCD\xCE\xCF\xED\xEE\xEF", "I'I'I'I'I'I'I'"},
    {"\xD3\xD4\xD5\xD6\xF3\xF4\xF5", "O'O'O'O'O'O'O'"},
    {"\xD9\xDA\xDB\xDC\xFA\xFB", "U'U'U'U'U'U'"},
    {"\xD1\xF1", "N'N'"},
    {"\x8A\x9A", "S'S'"},
    {"\x8E\x9E", "Z'Z'"},
    {"\xDD\xFD\x9F\xFF", "Y'Y'Y'Y'"},
    // Letters without a plain form are spelled out as Italian documents
    // write them, in both cases, and marked.
    {"\xC6r\xF8", "AE'RO'"},
    {"\xE6" "bel\xD8", "AE'BELO'"},
    {"Wei\xDF", "WEISS'"},
    {"\x8C" "uvre \x9C" "il", "OE'UVRE OE'IL"},
    {"\xD0" "\xF0", "D'D'"},
    {"\xDE" "ing\xFE", "TH'INGTH'"},
    // Every other byte keeps its apostrophe: signs and symbols are no letters.
    {"\xAA\xBA\xB5\xD7\xF7\x83", "\xAA'\xBA'\xB5'\xD7'\xF7'\x83'"},
};

TEST(name_test, normalizes_table_of_names)
{
    for (const NameCase &c : name_cases)
        EXPECT_EQ(c.canonical, normalize_name(c.typed)) << "typed: " << c.typed;
}

TEST(name_test, keeps_whole_canonical_form_of_long_names)
{
    const std::string typed(200, '\xE0');
    std::string expected;
    for (int i = 0; i < 200; ++i)
        expected += "A'";
    EXPECT_EQ(expected, normalize_name(typed.c_str()));
}

// A spelled-out letter takes three bytes of the canonical form: a name made
// of them only, of any length, is kept whole, as a place's key too.
TEST(name_test, keeps_whole_canonical_form_of_names_of_spelled_out_letters)
{
    for (const size_t length : {1u, 170u, 171u, 400u}) {
        const std::string typed(length, '\xDF');
        std::string expected;
        for (size_t i = 0; i < length; ++i)
            expected += "SS'";
        EXPECT_EQ(expected, normalize_name(typed.c_str())) << length;
        std::string key;
        place_key(typed.c_str(), key);
        EXPECT_EQ(expected, key) << length;
    }
}

// The code reads a name's letters from its bytes without making the
// canonical form: for every byte, the letters it gives are the canonical
// form's.
TEST(name_test, reads_each_byte_s_letters_as_the_canonical_form_writes_them)
{
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == '\n' || byte == '\r')
            continue;
        const char text[2] = {static_cast<char>(byte), '\0'};
        std::string letters;
        for (const char ch : normalize_name(text))
            if (ch >= 'A' && ch <= 'Z')
                letters += ch;
        EXPECT_EQ(letters, canonical_letters(text[0])) << "byte " << byte;
        EXPECT_EQ(letters.empty() ? '\0' : letters[0], canonical_letter(text[0])) << "byte " << byte;
    }
}

// Every letter of Windows-1252, in either case, gives at least one capital;
// the bytes that give none are the signs, digits and controls.
TEST(name_test, gives_every_windows_1252_letter_a_capital)
{
    // The letters of Windows-1252 beyond A to Z: 0x8A 0x8C 0x8E 0x9A 0x9C
    // 0x9E 0x9F and 0xC0 to 0xFF but the multiplication and division signs.
    std::string letters = "\x8A\x8C\x8E\x9A\x9C\x9E\x9F";
    for (int byte = 0xC0; byte <= 0xFF; ++byte)
        if (byte != 0xD7 && byte != 0xF7)
            letters += static_cast<char>(byte);
    for (const char letter : letters)
        EXPECT_FALSE(canonical_letters(letter).empty()) << "byte " << (static_cast<int>(letter) & 0xFF);
    for (const char sign : std::string("\x80\x83\x85\xA0\xAA\xB5\xBA\xD7\xF7\x92'-0"))
        EXPECT_TRUE(canonical_letters(sign).empty()) << "byte " << (static_cast<int>(sign) & 0xFF);
}

// A name field with no letter would compose XXX, a code of nobody; spaces
// alone are no name at all.
TEST(name_test, tells_names_without_a_letter)
{
    const struct { const char *typed; NameLetters letters; } cases[] = {
        {"", NameLetters::blank},
        {"   ", NameLetters::blank},
        {" \xA0 ", NameLetters::blank},
        {"'''", NameLetters::no_letter},
        {"1234", NameLetters::no_letter},
        {"---", NameLetters::no_letter},
        {" - ' . ", NameLetters::no_letter},
        {"\t", NameLetters::no_letter},
        {"12\n" "Rossi", NameLetters::no_letter},  // nothing after a line end is read
        {"D'", NameLetters::letters},
        {"  x", NameLetters::letters},
        {"\xE0", NameLetters::letters},  // a letter with a diacritic
        {"\xC8", NameLetters::letters},
        {"O'Neil-3", NameLetters::letters},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.letters, name_letters(c.typed)) << '"' << c.typed << '"';
}

TEST(name_test, classifies_letters)
{
    const char *vowels = "AEIOU";
    const char *consonants = "BCDFGHJKLMNPQRSTVWXYZ";
    for (int byte = 0; byte < 256; ++byte) {
        const char ch = static_cast<char>(byte);
        int expected = -1;
        if (ch != '\0' && std::strchr(vowels, ch) != nullptr)
            expected = 1;
        else if (ch != '\0' && std::strchr(consonants, ch) != nullptr)
            expected = 0;
        EXPECT_EQ(expected, letter_class(ch)) << "byte " << byte;
    }
}

// The engine's tests give the record directly and never load the register.
class engine_test : public ::testing::Test {
protected:
    void SetUp() override { municipalities_loaded = true; }
    void TearDown() override { municipalities_loaded = false; }
};

std::string prefix(const char *surname, const char *first_name, int day, int month, int year, char sex)
{
    EXPECT_EQ(1, build_code_prefix(surname, first_name, day, month, year, sex));
    return fiscal_code_buffer;
}

struct GroupCase { const char *surname, *first_name; const char *groups; };

const GroupCase group_cases[] = {
    {"Verdi", "Marco", "VRDMRC"},          // three consonants, all kept
    {"Bianchi", "Gianfranco", "BNCGFR"},   // six: the first, third and fourth
    {"d'Angelo", "Maria Rosa", "DNGMRS"},  // four: the first, third and fourth
    {"Bianchi", "Bianca", "BNCBNC"},       // three consonants in a first name
    {"Bo", "Paola", "BOXPLA"},
    {"Eo", "Ai", "EOXAIX"},
    {"R\xE9", "Ugo", "REXGUO"},            // the apostrophe after a folded vowel is not taken
    {"O'Ea", "Ida", "OEADIA"},
    {"F\xD2", "\xC7" "elik", "FOXCLK"},    // folded capitals count as their letters
    // Letters spelled out give both their letters, in both cases.
    {"\xC6r\xF8", "Anna", "RAENNA"},       // R, then the vowels A E O
    {"\xC6" "R\xD8", "Anna", "RAENNA"},
    {"\xE6" "bel", "Ole", "BLALOE"},
    {"Wei\xDF", "Erik", "WSSRKE"},
    {"WEI\xDF", "Erik", "WSSRKE"},
    {"B\xF8", "Lea", "BOXLEA"},
    {"B\xD8", "Lea", "BOXLEA"},
    {"\x8C" "dip", "Zo\x9C", "DPOZOO"},
    {"\x8C" "dip", "ZO\x8C", "DPOZOO"},
    {"\xD0" "orr", "Arna", "DRRRNA"},
    {"Gu\xF0run", "Sig", "GDRSGI"},
    {"\xDE" "or", "\xFE" "ora", "THRTHR"},
    {"Porr", "\xFE" "ORA", "PRRTHR"},
    {"", "", "XXXXXX"},
    {"   ", "''", "XXXXXX"},
    {"Rossi123", "M4rio", "RSSMRI"},       // digits are never taken
    // Letters beyond the 30th character of the canonical form still count.
    {"Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa Bcd", "Eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee Nmkl", "BCDNKL"},
};

TEST_F(engine_test, builds_letter_groups)
{
    for (const GroupCase &c : group_cases)
        EXPECT_EQ(c.groups, prefix(c.surname, c.first_name, 1, 1, 1980, 'm').substr(0, 6))
            << c.surname << " / " << c.first_name;
}

struct DateCase { int day, month, year; char sex; const char *fields; };

const DateCase date_cases[] = {
    {1, 1, 1980, 'm', "80A01"},
    {20, 7, 1985, 'M', "85L20"},
    {9, 1, 2010, 'f', "10A49"},
    {31, 10, 1900, 'F', "00R71"},
    {1, 12, 2005, 'F', "05T41"},
    {15, 6, 12345, 'm', "45H15"},
    {31, 2, 1981, 'm', "81B31"},    // the calendar check is the caller's
    {5, 5, -5, 'm', "05E05"},       // a negative year counts by its absolute value
    {5, 8, -1999, 'm', "99M05"},
    {5, 9, INT_MIN, 'm', "48P05"},
    {5, 11, INT_MAX, 'm', "47S05"},
};

TEST_F(engine_test, writes_year_month_and_day_fields)
{
    for (const DateCase &c : date_cases)
        EXPECT_EQ(c.fields, prefix("Rossi", "Mario", c.day, c.month, c.year, c.sex).substr(6))
            << c.day << '/' << c.month << '/' << c.year << ' ' << c.sex;
}

struct PrefixFailure { int day, month; char sex; int result; const char *left; };

const PrefixFailure prefix_failures[] = {
    {0, 1, 'm', -1, "RSSMRA"},
    {32, 1, 'm', -1, "RSSMRA"},
    {1, 0, 'm', -1, "RSSMRA"},
    {1, 13, 'm', -1, "RSSMRA"},
    {1, 1, 'x', -2, "RSSMRA80A"},
    {1, 1, '\0', -2, "RSSMRA80A"},
};

TEST_F(engine_test, refuses_out_of_range_prefix_data)
{
    for (const PrefixFailure &c : prefix_failures) {
        EXPECT_EQ(c.result, build_code_prefix("Rossi", "Mario", c.day, c.month, 1980, c.sex));
        EXPECT_STREQ(c.left, fiscal_code_buffer) << c.day << '/' << c.month << ' ' << c.sex;
    }
}

struct CodeCase {
    const char *surname, *first_name;
    int day, month, year;
    char sex, letter;
    int number;
    const char *code;
};

const CodeCase code_cases[] = {
    {"Rossi", "Mario", 1, 1, 1980, 'm', 'H', 501, "RSSMRA80A01H501U"},
    {"Verdi", "Marco", 20, 7, 1985, 'M', 'L', 219, "VRDMRC85L20L219V"},
    {"Bianchi", "Gianfranco", 15, 6, 1975, 'm', 'F', 205, "BNCGFR75H15F205A"},
    {"d'Angelo", "Maria Rosa", 12, 4, 1961, 'f', 'E', 350, "DNGMRS61D52E350T"},
    {"Bo", "Paola", 5, 12, 2005, 'f', 'Z', 404, "BOXPLA05T45Z404I"},
    {"Re", "Ugo", 31, 10, 1900, 'F', 'A', 1, "REXGUO00R71A001M"},
    {"Eo", "Ai", 9, 2, 2000, 'm', 'B', 42, "EOXAIX00B09B042T"},
    {"Lo Re", "No\xE8", 29, 2, 2000, 'f', 'C', 999, "LRONOE00B69C999L"},
    {"R\xE9", "Ugo", 1, 3, 1999, 'm', 'D', 7, "REXGUO99C01D007Z"},
    {"O'Ea", "Ida", 3, 8, 1950, 'f', 'G', 273, "OEADIA50M43G273B"},
    {"Rossi", "Maria", 9, 1, 2010, 'f', 'H', 501, "RSSMRA10A49H501A"},
    {"Rossi", "Mario", 1, 1, 2009, 'm', 'H', 501, "RSSMRA09A01H501L"},
    {"Rossi", "Mario", 31, 2, 1981, 'm', 'H', 501, "RSSMRA81B31H501X"},
    {"Rossi", "Mario", 1, 1, 1980, 'm', 'H', 1234, "RSSMRA80A01H123Q"},
};

TEST_F(engine_test, composes_known_codes)
{
    for (const CodeCase &c : code_cases) {
        const MunicipalityRecord record{nullptr, c.letter, c.number, nullptr};
        const ComposedCode result =
            compose_fiscal_code(c.surname, c.first_name, c.day, c.month, c.year, c.sex, &record);
        EXPECT_EQ(fiscal_code_buffer, result.text);
        EXPECT_EQ(nullptr, result.failure);
        EXPECT_STREQ(c.code, result.text) << c.surname << ' ' << c.first_name;
    }
}

struct NumberCase { int number; const char *digits; };

const NumberCase number_cases[] = {
    {0, "000"}, {7, "007"}, {42, "042"}, {99, "099"}, {100, "100"}, {501, "501"}, {999, "999"},
    {1234, "123"}, {INT_MAX, "214"},
    // Negative numbers are written as their absolute value.
    {-7, "007"}, {-501, "501"}, {INT_MIN, "214"},
};

TEST_F(engine_test, writes_cadastral_number_in_three_characters)
{
    for (const NumberCase &c : number_cases) {
        const MunicipalityRecord record{nullptr, 'H', c.number, nullptr};
        const ComposedCode result = compose_fiscal_code("Rossi", "Mario", 1, 1, 1980, 'm', &record);
        ASSERT_EQ(16u, std::strlen(result.text));
        EXPECT_EQ(c.digits, std::string(result.text + 12, 3)) << c.number;
    }
}

TEST_F(engine_test, counts_a_cadastral_letter_outside_a_to_z_as_a)
{
    const MunicipalityRecord plain{nullptr, 'A', 501, nullptr};
    const std::string with_a = compose_fiscal_code("Rossi", "Mario", 1, 1, 1980, 'm', &plain).text;
    for (char letter : {'h', '#', '\xC8'}) {
        const MunicipalityRecord odd{nullptr, letter, 501, nullptr};
        const std::string code = compose_fiscal_code("Rossi", "Mario", 1, 1, 1980, 'm', &odd).text;
        EXPECT_EQ(letter, code[11]);
        EXPECT_EQ(with_a[15], code[15]) << "letter " << static_cast<int>(letter);
    }
}

TEST_F(engine_test, check_character_counts_odd_bytes_by_position)
{
    // Each variant replaces a 0 at a digit position, or the A at position 9,
    // with a byte of the wrong kind; the check character stays that of the
    // original code RSSMRA80A01H501U.
    for (const char *first15 : {"RSSMRA80A01H501", "RSSMRA8?A01H501", "RSSMRA80A01H5?1",
                                "RSSMRA80A?1H501", "RSSMRA80#01H501", "RSSMRA80a01H501"}) {
        std::memcpy(fiscal_code_buffer, first15, 15);
        EXPECT_EQ('U', check_character()) << first15;
    }
}

struct FailureCase { int day, month; char sex; bool with_record; const char *text; };

const FailureCase failure_cases[] = {
    {0, 1, 'm', true, "ERRORE DATI"},
    {32, 1, 'm', true, "ERRORE DATI"},
    {1, 0, 'm', true, "ERRORE DATI"},
    {1, 13, 'm', true, "ERRORE DATI"},
    {1, 1, 'x', true, "ERRORE DATI"},
    {1, 1, 'm', false, "ERRORE COMUNE"},
    {0, 1, 'm', false, "ERRORE DATI"},  // the data are tested before the record
};

TEST_F(engine_test, reports_failures_as_owned_texts)
{
    const MunicipalityRecord record{nullptr, 'H', 501, nullptr};
    for (const FailureCase &c : failure_cases) {
        const ComposedCode result = compose_fiscal_code("Rossi", "Mario", c.day, c.month, 1980, c.sex,
                                                        c.with_record ? &record : nullptr);
        EXPECT_NE(fiscal_code_buffer, result.text);
        EXPECT_EQ(result.failure.get(), result.text);
        EXPECT_STREQ(c.text, result.text) << c.day << '/' << c.month << ' ' << c.sex;
    }
}

TEST_F(engine_test, reuses_the_buffer_for_the_next_code)
{
    const MunicipalityRecord rome{nullptr, 'H', 501, nullptr};
    const MunicipalityRecord turin{nullptr, 'L', 219, nullptr};
    const ComposedCode first = compose_fiscal_code("Rossi", "Mario", 1, 1, 1980, 'm', &rome);
    const ComposedCode second = compose_fiscal_code("Verdi", "Marco", 20, 7, 1985, 'm', &turin);
    EXPECT_EQ(first.text, second.text);
    EXPECT_STREQ("VRDMRC85L20L219V", first.text);
}

TEST(compose_loading_test, reports_missing_file_whatever_the_data)
{
    municipalities_loaded = false;
    ScratchFolder folder;
    WorkingDirectory inside(folder.path);
    std::memcpy(fiscal_code_buffer, "RSSMRA80A01H501U", 17);
    const MunicipalityRecord record{nullptr, 'H', 501, nullptr};
    for (int day : {1, 0}) {
        const ComposedCode result = compose_fiscal_code("Rossi", "Mario", day, 1, 1980, 'x', &record);
        EXPECT_STREQ("ERRORE FILE", result.text);
    }
    EXPECT_FALSE(municipalities_loaded);
    EXPECT_STREQ("RSSMRA80A01H501U", fiscal_code_buffer);  // not touched
}

TEST(compose_loading_test, loads_the_register_once_when_not_loaded)
{
    municipalities_loaded = false;
    ScratchFolder folder;
    folder.write("comuni.txt", "ROMA\tH501\n");
    WorkingDirectory inside(folder.path);
    const ComposedCode result = compose_fiscal_code("Rossi", "Mario", 1, 1, 1980, 'm', nullptr);
    EXPECT_STREQ("ERRORE COMUNE", result.text);
    EXPECT_TRUE(municipalities_loaded);
    const MunicipalityRecord *rome = find_municipality("Roma");
    ASSERT_NE(nullptr, rome);
    EXPECT_STREQ("RSSMRA80A01H501U",
                 compose_fiscal_code("Rossi", "Mario", 1, 1, 1980, 'm', rome).text);
    free_municipalities();
    municipalities_loaded = false;
}

} // namespace
