// Fiscal-code composition and its check character.
#include "fiscal_code.hpp"

#include <charconv>
#include <cstring>
#include <string>

#include "municipality_register.hpp"
#include "name.hpp"

char fiscal_code_buffer[17];

const char month_letters[12] = {'A', 'B', 'C', 'D', 'E', 'H', 'L', 'M', 'P', 'R', 'S', 'T'};

// The value of each letter A to Z at an odd position; a digit counts as the
// letter of the same index (0 as A, 9 as J).
constexpr int odd_position_values[26] = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23,
};

namespace {

// Writes the three-letter group of a name into `group`: the consonants of its
// canonical form, then the vowels, then X, three letters in all. With
// `skip_second_consonant` (first names) a name of four or more consonants
// gives its first, third and fourth. Spaces, apostrophes and every other
// byte of class -1 are never taken. The letters are read from the name's
// bytes as normalize_name would write them, up to the first NUL, LF or CR,
// without the canonical form being made.
void name_group(const char *name, bool skip_second_consonant, char group[3])
{
    char consonants[4];  // the first four consonants
    char vowels[3];      // the first three vowels
    int consonant_count = 0, vowel_count = 0;
    for (const char *p = name; *p != '\0' && *p != '\n' && *p != '\r'; ++p) {
        // A spelled-out letter gives two letters, which count one by one.
        for (const char ch : canonical_letters(*p)) {
            const int kind = letter_class(ch);
            if (kind == 0 && consonant_count < 4)
                consonants[consonant_count++] = ch;
            else if (kind == 1 && vowel_count < 3)
                vowels[vowel_count++] = ch;
        }
        if (consonant_count == 4 && vowel_count == 3)
            break;
    }
    if (skip_second_consonant && consonant_count == 4) {
        group[0] = consonants[0];
        group[1] = consonants[2];
        group[2] = consonants[3];
        return;
    }
    int taken = 0;
    for (int i = 0; i < consonant_count && taken < 3; ++i)
        group[taken++] = consonants[i];
    for (int i = 0; i < vowel_count && taken < 3; ++i)
        group[taken++] = vowels[i];
    while (taken < 3)
        group[taken++] = 'X';
}

// Writes a value from 0 to 99 as two digits.
void write_two_digits(char *out, int value)
{
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
}

// Writes the cadastral number as three characters: zero-filled below 100, the
// first three digits from 1000 on (7 gives 007, 42 gives 042, 1234 gives 123).
// A negative number, which no well-formed list holds, is written as its
// absolute value.
void write_code_number(char *out, int number)
{
    if (number >= 0 && number <= 999) {
        out[0] = static_cast<char>('0' + number / 100);
        write_two_digits(out + 1, number % 100);
        return;
    }
    long long magnitude = number;
    if (magnitude < 0)
        magnitude = -magnitude;
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, magnitude);
    (void)error;  // 24 characters hold any long long
    const size_t length = static_cast<size_t>(end - digits);
    const size_t zeros = length < 3 ? 3 - length : 0;
    for (size_t i = 0; i < 3; ++i)
        out[i] = i < zeros ? '0' : digits[i - zeros];
}

ComposedCode failure(const char *text)
{
    const size_t size = std::strlen(text) + 1;
    std::unique_ptr<char[]> copy(new char[size]);
    std::memcpy(copy.get(), text, size);
    const char *shown = copy.get();
    return ComposedCode{shown, std::move(copy)};
}

// What each byte adds to the check sum at each of the first 15 positions:
// at a letter position a letter A to Z counts by its rank (any other byte as
// A), at a digit position a digit by its value (any other byte as 0); at an
// odd position (1, 3, ...: an even index) the rank counts through
// odd_position_values.
struct CheckTable {
    unsigned char value[15][256];
};

constexpr CheckTable make_check_table()
{
    CheckTable table{};
    for (int index = 0; index < 15; ++index)
        for (int byte = 0; byte < 256; ++byte) {
            int rank = 0;
            if (is_letter_position(index)) {
                if (byte >= 'A' && byte <= 'Z')
                    rank = byte - 'A';
            } else if (byte >= '0' && byte <= '9') {
                rank = byte - '0';
            }
            table.value[index][byte] =
                static_cast<unsigned char>(index % 2 == 0 ? odd_position_values[rank] : rank);
        }
    return table;
}

// What each byte adds to the check sum at an odd and at an even position,
// whatever the position's kind: a letter by its rank, a digit by its value;
// any other byte as in CheckTable.
struct AnyPositionTable {
    unsigned char value[15][256];
};

constexpr AnyPositionTable make_any_position_table()
{
    constexpr CheckTable by_kind = make_check_table();
    AnyPositionTable table{};
    for (int index = 0; index < 15; ++index)
        for (int byte = 0; byte < 256; ++byte) {
            int rank = -1;
            if (byte >= 'A' && byte <= 'Z')
                rank = byte - 'A';
            else if (byte >= '0' && byte <= '9')
                rank = byte - '0';
            table.value[index][byte] = rank < 0 ? by_kind.value[index][byte]
                                                : static_cast<unsigned char>(index % 2 == 0 ? odd_position_values[rank] : rank);
        }
    return table;
}

} // namespace

int build_code_prefix(const char *surname, const char *first_name, int day, int month, int year,
                      char sex_char)
{
    std::memset(fiscal_code_buffer, 0, sizeof fiscal_code_buffer);
    name_group(surname, false, fiscal_code_buffer);
    name_group(first_name, true, fiscal_code_buffer + 3);

    if (day < 1 || day > 31 || month < 1 || month > 12)
        return -1;

    // The last two digits of the year; a negative year counts by its absolute value.
    int year_digits = year % 100;
    if (year_digits < 0)
        year_digits = -year_digits;
    write_two_digits(fiscal_code_buffer + 6, year_digits);
    fiscal_code_buffer[8] = month_letters[month - 1];

    if (sex_char == 'M' || sex_char == 'm')
        write_two_digits(fiscal_code_buffer + 9, day);
    else if (sex_char == 'F' || sex_char == 'f')
        write_two_digits(fiscal_code_buffer + 9, day + 40);
    else
        return -2;
    return 1;
}

char check_character()
{
    static constexpr CheckTable table = make_check_table();
    int sum = 0;
    for (int index = 0; index < 15; ++index)
        sum += table.value[index][static_cast<unsigned char>(fiscal_code_buffer[index])];
    return static_cast<char>('A' + sum % 26);
}

namespace {

// Composes the whole code for the person born in the place of code `place`,
// or answers "ERRORE COMUNE" when there is none.
ComposedCode compose_for_place(const char *surname, const char *first_name, int day, int month, int year,
                               char sex_char, const CadastralCode *place)
{
    if (!municipalities_loaded && load_municipalities(municipality_file_name) != 1)
        return failure("ERRORE FILE");
    if (build_code_prefix(surname, first_name, day, month, year, sex_char) != 1)
        return failure("ERRORE DATI");
    if (place == nullptr)
        return failure("ERRORE COMUNE");

    fiscal_code_buffer[11] = place->letter;
    write_code_number(fiscal_code_buffer + 12, place->number);
    fiscal_code_buffer[15] = check_character();
    fiscal_code_buffer[16] = '\0';
    return ComposedCode{fiscal_code_buffer, nullptr};
}

} // namespace

ComposedCode compose_fiscal_code(const char *surname, const char *first_name, int day, int month,
                                 int year, char sex_char, const MunicipalityRecord *record)
{
    if (record == nullptr)
        return compose_for_place(surname, first_name, day, month, year, sex_char, nullptr);
    const CadastralCode place{record->code_letter, record->code_number};
    return compose_for_place(surname, first_name, day, month, year, sex_char, &place);
}

ComposedCode compose_fiscal_code(const char *surname, const char *first_name, int day, int month,
                                 int year, char sex_char, CadastralCode place)
{
    return compose_for_place(surname, first_name, day, month, year, sex_char, &place);
}

char check_character_of(const char *code)
{
    static constexpr AnyPositionTable table = make_any_position_table();
    int sum = 0;
    for (int index = 0; index < 15; ++index)
        sum += table.value[index][static_cast<unsigned char>(code[index])];
    return static_cast<char>('A' + sum % 26);
}
