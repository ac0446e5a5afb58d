// Fuzz target: check of a code. The input composes a code (numbers, sex,
// cadastral code, then the surname and first name split at the first NUL):
// the composed code must check valid and tell back its sex, day, month, year
// digits and cadastral code, and each of its 128 forms must check valid with
// the same base. The whole input, as typed text, must check without harm,
// in Windows-1252 bytes and as UTF-16; the bytes written in UTF-16 must check
// as the bytes do.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "check_sentences.hpp"
#include "code_check.hpp"
#include "code_places.hpp"
#include "file_bytes.hpp"
#include "latin_letters.hpp"
#include "fiscal_code.hpp"
#include "fuzz_input.hpp"
#include "municipality_register.hpp"

namespace {

// A few places, so that the place and the century's rule are reached.
void load_places_once()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    const char places[] =
        "A001\tAbano\tPD\t1866-11-19\t1924-11-13\r\n"
        "A001\tAbano Terme\tPD\t1924-11-14\t9999-12-31\r\n"
        "H501\tRoma\tRM\t1884-09-11\t9999-12-31\r\n"
        "M335\tBellagio\tCO\t2014-02-04\t9999-12-31\r\n"
        "Z105\tCecoslovacchia\tEE\t1861-01-01\t1992-12-31\r\n";
    load_code_place_data(places, sizeof places - 1);
}

// True when the day `day` of month `month` is a day of 19yy or of 20yy, `yy`
// being the year's two digits.
bool is_day_of_a_century(int yy, int month, int day)
{
    return is_real_date(CalendarDate{1900 + yy, month, day}) || is_real_date(CalendarDate{2000 + yy, month, day});
}

// Text that must check without harm, and whose sentences stay whole.
void check_any(std::string_view text, CalendarDate today)
{
    const CodeCheck checked = check(text, today);
    if (checked.length < 0 || std::strlen(checked.code) > 16)
        std::abort();
    for (const std::string &sentence : check_sentences(checked))
        if (sentence.empty())
            std::abort();
    if (checked.problem == CodeProblem::none) {
        if (!is_day_of_a_century(checked.year_digits, checked.month, checked.day))
            std::abort();
        if (checked.length != 16 || checked.year_count < 0 || checked.year_count > 2 || checked.base[15] < 'A' ||
            checked.base[15] > 'Z' || check(checked.base, today).problem != CodeProblem::none)
            std::abort();
    }
    comparison_sentence(compare_codes(checked, "RSSMRA80A01H501U"), "RSSMRA80A01H501U");

    // The same characters in UTF-16, as the check field gives them.
    std::u16string unicode;
    for (const char byte : text)
        unicode += static_cast<char16_t>(windows_1252_character(byte));
    const CodeCheck same = check(std::u16string_view(unicode), today);
    if (same.problem != checked.problem || same.length != checked.length ||
        std::strcmp(same.code, checked.code) != 0 || same.position != checked.position || same.foreign != 0)
        std::abort();
}

// Any UTF-16 text, surrogates without their pairs included, checks without
// harm, and a character that Windows-1252 has not got is named where it
// stops the check.
void check_any_unicode(std::u16string_view text, CalendarDate today)
{
    const CodeCheck checked = check(text, today);
    if (checked.length < 0 || std::strlen(checked.code) > 16)
        std::abort();
    for (const std::string &sentence : check_sentences(checked))
        if (sentence.empty())
            std::abort();
    if (checked.foreign != 0 && (checked.position < 1 || checked.code[checked.position - 1] != '?'))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    load_places_once();
    const CalendarDate today{2026, 12, 24};
    check_any(std::string_view(reinterpret_cast<const char *>(data), size), today);
    {
        std::u16string unicode(size / 2, u'\0');
        for (size_t i = 0; i < size / 2; ++i)
            unicode[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
        check_any_unicode(unicode, today);
    }

    const int day = (take_int(data, size) & 0x7FFFFFFF) % 31 + 1;
    const int month = (take_int(data, size) & 0x7FFFFFFF) % 12 + 1;
    const int year = (take_int(data, size) & 0x7FFFFFFF) % 10000;
    const int number = (take_int(data, size) & 0x7FFFFFFF) % 1000;
    const char sex = (take_char(data, size) & 1) ? 'f' : 'm';
    const char letter = static_cast<char>('A' + static_cast<unsigned char>(take_char(data, size)) % 26);
    const TakenNames names = take_names(data, size);
    const std::string &surname = names.surname, &first_name = names.first_name;

    municipalities_loaded = true;
    const MunicipalityRecord record{nullptr, letter, number, nullptr};
    const std::string code =
        compose_fiscal_code(surname.c_str(), first_name.c_str(), day, month, year, sex, &record).text;
    // The composition takes days that the month has not (31 February), and
    // 29 February of any year; the check refuses a day that neither 19yy
    // nor 20yy has, as it should, and the oracle stops there.
    if (day > month_max_days(month) || !is_day_of_a_century(year % 100, month, day)) {
        if (check(code, today).problem != CodeProblem::day)
            std::abort();
        return 0;
    }
    const CodeCheck checked = check(code, today);
    char cadastral[5] = {letter, static_cast<char>('0' + number / 100), static_cast<char>('0' + number / 10 % 10),
                         static_cast<char>('0' + number % 10), '\0'};
    if (checked.problem != CodeProblem::none || checked.sex != (sex == 'f' ? 'F' : 'M') || checked.day != day ||
        checked.month != month || checked.year_digits != year % 100 || std::strcmp(code_text(checked.cadastral).data(), cadastral) != 0 ||
        checked.substituted != 0 || code != checked.base)
        std::abort();
    const auto forms = omocode_forms(code);
    for (int mask = 0; mask < 128; ++mask) {
        const CodeCheck form = check(forms[static_cast<size_t>(mask)].data(), today);
        if (form.problem != CodeProblem::none || form.substituted != mask || std::strcmp(form.base, checked.base) != 0)
            std::abort();
        if (compare_codes(form, code).match != (mask == 0 ? CodeMatch::same : CodeMatch::omocode))
            std::abort();
    }
    return 0;
}
