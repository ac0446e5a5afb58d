// Fuzz target: the reading of a year field's text, and the date checks on
// the year it gives.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calendar.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const int year = read_birth_year(text).value_or(-1);
    // A year read is the text's only four digits, with nothing but blanks around.
    size_t digits = 0, other = 0;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9')
            ++digits;
        else if (ch != ' ' && ch != '\t' && ch != '\xA0')
            ++other;
    }
    if (year < -1 || year > 9999)
        std::abort();
    if (year >= 0 && (digits != 4 || other != 0))
        std::abort();
    if (year == -1 && digits == 4 && other == 0) {
        // Only blanks between the digits make four digits no year.
        const size_t first = text.find_first_not_of(" \t\xA0");
        const size_t last = text.find_last_not_of(" \t\xA0");
        if (last - first + 1 == 4)
            std::abort();
    }
    if (year < 0)
        return 0;
    // Every month and day of the year that was read, against a fixed today.
    const CalendarDate today{2026, 12, 24};
    for (int month = 0; month <= 13; ++month) {
        const int length = days_in_month(year, month);
        if ((month < 1 || month > 12) != (length == 0) || length > month_max_days(month))
            std::abort();
        for (int day = 0; day <= 32; ++day) {
            const CalendarDate birth{year, month, day};
            if (is_real_date(birth) != (day >= 1 && day <= length))
                std::abort();
            const BirthDateFit fit = birth_date_fit(birth, today);
            if ((fit == BirthDateFit::bad_year) != (year < earliest_birth_year) ||
                (fit == BirthDateFit::possible && year > today.year))
                std::abort();
        }
    }
    return 0;
}
