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
const int odd_position_values[26] = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23,
};

namespace {

// Writes the three-letter group of a canonical name into `group`: the
// consonants, then the vowels, then X, three letters in all. With
// `skip_second_consonant` (first names) a name of four or more consonants
// gives its first, third and fourth. Spaces, apostrophes and every other
// byte of class -1 are never taken.
void name_group(const std::string &name, bool skip_second_consonant, char group[3])
{
    char consonants[4];  // the first four consonants
    char vowels[3];      // the first three vowels
    int consonant_count = 0, vowel_count = 0;
    for (char ch : name) {
        const int kind = letter_class(ch);
        if (kind == 0 && consonant_count < 4)
            consonants[consonant_count++] = ch;
        else if (kind == 1 && vowel_count < 3)
            vowels[vowel_count++] = ch;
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

bool is_letter_position(int index)
{
    // Positions 1 to 6, 9 and 12, counted from 0 here.
    return index <= 5 || index == 8 || index == 11;
}

} // namespace

int build_code_prefix(const char *surname, const char *first_name, int day, int month, int year,
                      char sex_char)
{
    std::memset(fiscal_code_buffer, 0, sizeof fiscal_code_buffer);
    name_group(normalize_name(surname), false, fiscal_code_buffer);
    name_group(normalize_name(first_name), true, fiscal_code_buffer + 3);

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
    int sum = 0;
    for (int index = 0; index < 15; ++index) {
        const char ch = fiscal_code_buffer[index];
        int rank = 0;  // A = 0 to Z = 25, or the digit's value
        if (is_letter_position(index)) {
            if (ch >= 'A' && ch <= 'Z')
                rank = ch - 'A';  // any other byte counts as A
        } else if (ch >= '0' && ch <= '9') {
            rank = ch - '0';  // any other byte counts as the digit 0
        }
        // Position index + 1 is odd when index is even.
        sum += index % 2 == 0 ? odd_position_values[rank] : rank;
    }
    return static_cast<char>('A' + sum % 26);
}

ComposedCode compose_fiscal_code(const char *surname, const char *first_name, int day, int month,
                                 int year, char sex_char, const MunicipalityRecord *record)
{
    if (!municipalities_loaded && load_municipalities(municipality_file_name) == 0)
        return failure("ERRORE FILE");
    if (build_code_prefix(surname, first_name, day, month, year, sex_char) != 1)
        return failure("ERRORE DATI");
    if (record == nullptr)
        return failure("ERRORE COMUNE");

    fiscal_code_buffer[11] = record->code_letter;
    write_code_number(fiscal_code_buffer + 12, record->code_number);
    fiscal_code_buffer[15] = check_character();
    fiscal_code_buffer[16] = '\0';
    return ComposedCode{fiscal_code_buffer, nullptr};
}
