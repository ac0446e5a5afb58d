// Check of a fiscal code that someone already has, its omocode forms, and the
// comparison with a computed code.
#include "code_check.hpp"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <utility>

#include "code_history.hpp"
#include "code_places.hpp"
#include "file_bytes.hpp"
#include "latin_letters.hpp"
#include "fiscal_code.hpp"
#include "name.hpp"

namespace {

// The digit that an omocode letter stands for, or -1 for any other byte.
struct OmocodeDigits {
    signed char digit[256];
};

constexpr OmocodeDigits make_omocode_digits()
{
    OmocodeDigits table{};
    for (int byte = 0; byte < 256; ++byte)
        table.digit[byte] = -1;
    for (int digit = 0; digit < 10; ++digit)
        table.digit[static_cast<unsigned char>(omocode_letters[digit])] = static_cast<signed char>(digit);
    return table;
}

constexpr OmocodeDigits omocode_digits = make_omocode_digits();

// The digit at a digit position: the digit itself or the one its omocode
// letter stands for; -1 for any other byte.
int digit_at(char ch)
{
    if (is_digit(ch))
        return ch - '0';
    return omocode_digits.digit[static_cast<unsigned char>(ch)];
}

// Whether each byte can stand at each of the first 15 positions: a capital
// at a letter position, a digit or an omocode letter at a digit position.
struct PositionFits {
    bool fits[15][256];
};

constexpr PositionFits make_position_fits()
{
    PositionFits table{};
    for (int index = 0; index < 15; ++index)
        for (int byte = 0; byte < 256; ++byte)
            table.fits[index][byte] = is_letter_position(index) ? byte >= 'A' && byte <= 'Z'
                                                             : (byte >= '0' && byte <= '9') || omocode_digits.digit[byte] >= 0;
    return table;
}

// The month (1 to 12) of a month letter, or 0.
int month_of(char letter)
{
    for (int i = 0; i < 12; ++i)
        if (month_letters[i] == letter)
            return i + 1;
    return 0;
}

// Writes into `restored` the first 15 characters of `code` with the digit
// positions' omocode letters as their digits, and returns the substitution
// mask of the positions that held letters.
int restore_digits(const char *code, char restored[15])
{
    std::memcpy(restored, code, 15);
    int mask = 0;
    for (int bit = 0; bit < 7; ++bit) {
        const int index = substitution_positions[bit] - 1;
        const int digit = omocode_digits.digit[static_cast<unsigned char>(code[index])];
        if (digit >= 0) {
            restored[index] = static_cast<char>('0' + digit);
            mask |= 1 << bit;
        }
    }
    return mask;
}

int two_digits(const char *text)
{
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// The place that the code named on `yyyymmdd`: the span that holds the
// day, or else the latest span that ended before it, or the first span when
// the day comes before them all. Whether the code was in use that day is
// the code history's answer, the one that "CALCOLA" gives too.
PlaceOnDay place_on(CadastralCode code, int yyyymmdd)
{
    CodeUseOnDay history = code_in_use_on(code, yyyymmdd);
    const bool in_use = history.use == CodeUse::in_use;
    if (const CodePlace *place = find_code_place(code, yyyymmdd))
        return PlaceOnDay{place, in_use, std::move(history)};
    const auto spans = code_place_spans(code);
    if (spans.empty())
        return PlaceOnDay{nullptr, false, std::move(history)};
    const CodePlace *nearest = &spans.front();
    for (const CodePlace &span : spans)
        if (span.last_day < yyyymmdd && span.last_day >= nearest->last_day)
            nearest = &span;
    return PlaceOnDay{nearest, in_use, std::move(history)};
}

// The check digit of an 11-digit provisional code or VAT number: the first
// ten digits summed, those at even places doubled (less 9 above 9).
char provisional_check_digit(const char *digits)
{
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        int value = digits[i] - '0';
        if (i % 2 == 1) {
            value *= 2;
            if (value > 9)
                value -= 9;
        }
        sum += value;
    }
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// Fills the century: the years 20yy and 19yy (the later first) whose day of
// birth exists and is not after today; where both remain, the one on which
// the place's code was in use, if only one was.
void settle_years(CodeCheck &result, CalendarDate today)
{
    result.year_count = 0;
    for (const int century : {2000, 1900}) {
        const CalendarDate birth{century + result.year_digits, result.month, result.day};
        if (!is_real_date(birth) || date_number(birth) > date_number(today))
            continue;
        result.years[result.year_count] = birth.year;
        result.places[result.year_count] = place_on(result.cadastral, date_number(birth));
        ++result.year_count;
    }
    if (result.year_count == 2 && result.places[0].in_use != result.places[1].in_use) {
        const int kept = result.places[0].in_use ? 0 : 1;
        result.other_century = result.places[1 - kept];
        result.years[0] = result.years[kept];
        result.places[0] = result.places[kept];
        result.year_count = 1;
        result.place_decided = true;
    }
    if (result.year_count == 0) {
        // No year fits the day: the place is the code's latest.
        const auto spans = code_place_spans(result.cadastral);
        result.places[0] = PlaceOnDay{spans.empty() ? nullptr : &spans.back(), false,
                                      CodeUseOnDay{CodeUse::unknown, 0, 0, 0, false, {}, {}}};
    }
}

// A code as typed: its characters but the blanks, counted, and the first
// 16 of them kept as the check reads them.
struct TypedCode {
    size_t length = 0;        // the characters, blanks left out
    char code[17] = {};       // the first 16, upper-cased Windows-1252 bytes, '?' for the others
    char32_t foreign[16] = {};  // the Unicode character of each kept one that Windows-1252 has not got, or 0

    void add(char32_t character)
    {
        if (is_code_blank(character))
            return;
        if (length < 16) {
            char byte = cp1252_byte(character);
            // The five bytes that write no character stand for the control
            // characters of their numbers, as Windows reads them both ways.
            if (character >= 0x80 && character < 0xA0 && windows_1252_character(static_cast<char>(character)) == character)
                byte = static_cast<char>(character);
            if (byte == unwritable && character != 0x7F) {
                foreign[length] = character;
                byte = '?';
            }
            code[length] = byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : byte;
        }
        ++length;
    }
};

CodeCheck check_typed(const TypedCode &typed, CalendarDate today);

} // namespace

bool is_code_blank(char32_t character)
{
    switch (character) {
    case 0x0009: case 0x0020: case 0x00A0: case 0x00AD: case 0x1680: case 0x180E:
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
        return true;
    }
    return (character >= 0x2000 && character <= 0x200F) || (character >= 0x202A && character <= 0x202E) ||
           (character >= 0x2060 && character <= 0x2064) || (character >= 0x2066 && character <= 0x2069);
}

CodeCheck check(std::string_view text, CalendarDate today)
{
    TypedCode typed;
    for (const char byte : text)
        typed.add(windows_1252_character(byte));
    return check_typed(typed, today);
}

CodeCheck check(std::u16string_view text, CalendarDate today)
{
    TypedCode typed;
    for (size_t at = 0; at < text.size(); ++at) {
        char32_t character = text[at];
        if (character >= 0xD800 && character <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
            text[at + 1] <= 0xDFFF) {
            character = 0x10000 + ((character - 0xD800) << 10) + (text[at + 1] - 0xDC00);
            ++at;
        }
        typed.add(character);
    }
    return check_typed(typed, today);
}

namespace {

CodeCheck check_typed(const TypedCode &typed, CalendarDate today)
{
    CodeCheck result{};
    std::memcpy(result.code, typed.code, sizeof result.code);
    result.length = typed.length > INT_MAX ? INT_MAX : static_cast<int>(typed.length);
    const char *code = result.code;
    if (result.length != 16) {
        result.problem = CodeProblem::length;
        if (result.length == 11) {
            bool digits = true;
            for (int i = 0; i < 11; ++i)
                digits = digits && is_digit(code[i]);
            result.provisional = digits;
            if (digits)
                result.provisional_expected = provisional_check_digit(code);
        }
        return result;
    }
    static constexpr PositionFits position_fits = make_position_fits();
    for (int index = 0; index < 15; ++index) {
        if (!position_fits.fits[index][static_cast<unsigned char>(code[index])]) {
            result.problem = CodeProblem::character;
            result.position = index + 1;
            result.found = code[index];
            result.foreign = typed.foreign[index];
            return result;
        }
    }

    char restored[15];
    result.substituted = restore_digits(code, restored);
    result.month = month_of(code[8]);
    if (result.month == 0) {
        result.problem = CodeProblem::month;
        result.found = code[8];
        return result;
    }
    const int day_value = two_digits(restored + 9);
    result.sex = day_value > 40 ? 'F' : 'M';
    result.day = day_value > 40 ? day_value - 40 : day_value;
    result.year_digits = two_digits(restored + 6);
    // 29 February of a year that ends in 01, say, is a day of neither 1901
    // nor 2001: no birth can have been on it.
    if (result.day < 1 || result.day > month_max_days(result.month) ||
        (!is_real_date(CalendarDate{1900 + result.year_digits, result.month, result.day}) &&
         !is_real_date(CalendarDate{2000 + result.year_digits, result.month, result.day}))) {
        result.problem = CodeProblem::day;
        return result;
    }
    result.cadastral = CadastralCode{restored[11], (restored[12] - '0') * 100 + two_digits(restored + 13)};
    std::memcpy(result.base, restored, 15);
    result.expected = check_character_of(code);
    result.base[15] = result.substituted == 0 ? result.expected : check_character_of(restored);
    settle_years(result, today);
    result.no_places = !code_places_loaded();
    if (code[15] != result.expected) {
        result.problem = CodeProblem::check_character;
        result.position = 16;
        result.found = code[15];
        result.foreign = typed.foreign[15];
    }
    return result;
}

} // namespace

namespace {

// The first 15 characters of `code` with a digit at each digit position
// (an omocode letter or any other character as its digit, 0 for none): the
// form of mask 0 without its check character.
std::array<char, 17> digit_form(std::string_view code)
{
    std::array<char, 17> form{};
    for (size_t i = 0; i < 15; ++i)
        form[i] = i < code.size() ? code[i] : '0';
    for (int bit = 0; bit < 7; ++bit) {
        char &at = form[static_cast<size_t>(substitution_positions[bit] - 1)];
        const int digit = digit_at(at);
        at = static_cast<char>('0' + (digit < 0 ? 0 : digit));
    }
    return form;
}

// Puts into `form`, a digit_form, the letters of `mask` and the check
// character: written where the form is kept, so that none is copied.
void put_mask(std::array<char, 17> &form, int mask)
{
    for (int bit = 0; bit < 7; ++bit)
        if ((mask >> bit) & 1) {
            char &at = form[static_cast<size_t>(substitution_positions[bit] - 1)];
            at = omocode_letters[at - '0'];
        }
    form[15] = check_character_of(form.data());
}

} // namespace

std::array<char, 17> omocode_form(std::string_view code, int mask)
{
    std::array<char, 17> form = digit_form(code);
    put_mask(form, mask);
    return form;
}

std::array<std::array<char, 17>, 128> omocode_forms(std::string_view code)
{
    // The digits are read once, for all the forms.
    const std::array<char, 17> digits = digit_form(code);
    std::array<std::array<char, 17>, 128> forms;
    for (int mask = 0; mask < 128; ++mask) {
        forms[static_cast<size_t>(mask)] = digits;
        put_mask(forms[static_cast<size_t>(mask)], mask);
    }
    return forms;
}

CodeComparison compare_codes(const CodeCheck &checked, std::string_view computed)
{
    if (checked.problem != CodeProblem::none || computed.size() != 16)
        return CodeComparison{CodeMatch::not_compared, 0};
    if (std::memcmp(checked.code, computed.data(), 16) == 0)
        return CodeComparison{CodeMatch::same, 0};
    char restored[15];
    restore_digits(checked.code, restored);
    // The parts of positions 1 to 15, as first and last index.
    const struct { int first, last, part; } parts[] = {
        {0, 2, part_surname}, {3, 5, part_first_name}, {6, 10, part_date_and_sex}, {11, 14, part_place},
    };
    int differing = 0;
    for (const auto &part : parts)
        if (std::memcmp(restored + part.first, computed.data() + part.first,
                        static_cast<size_t>(part.last - part.first + 1)) != 0)
            differing |= part.part;
    // A valid code whose first 15 characters agree, digits restored, has
    // the same check character as its base: it is the code or an omocode.
    if (differing == 0)
        return CodeComparison{CodeMatch::omocode, 0};
    return CodeComparison{CodeMatch::differs, differing};
}
