// Calendar of a date of birth: the rules that the form's checks and the
// reading of an existing code share.
#include "calendar.hpp"

#include "name.hpp"

namespace {

// The most days each month can have; February's 29 is settled by the year.
constexpr int most_days[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

} // namespace

int month_max_days(int month)
{
    return month >= 1 && month <= 12 ? most_days[month - 1] : 0;
}

bool is_leap_year(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month)
{
    if (month == 2 && !is_leap_year(year))
        return 28;
    return month_max_days(month);
}

bool is_real_date(CalendarDate date)
{
    return date.day >= 1 && date.day <= days_in_month(date.year, date.month);
}

int date_number(CalendarDate date)
{
    return date.year * 10000 + date.month * 100 + date.day;
}

std::optional<int> read_birth_year(std::string_view text)
{
    size_t first = 0;
    while (first < text.size() && is_typed_blank(text[first]))
        ++first;
    size_t end = text.size();
    while (end > first && is_typed_blank(text[end - 1]))
        --end;
    if (end - first != 4)
        return std::nullopt;
    int year = 0;
    for (size_t at = first; at < end; ++at) {
        if (!is_digit(text[at]))
            return std::nullopt;
        year = year * 10 + (text[at] - '0');
    }
    return year;
}

const char *const month_names[12] = {
    "Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno",
    "Luglio", "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre",
};

namespace {

// The month names with a small first letter, made once from month_names.
struct MonthWords {
    char text[12][16];  // each name, NUL-terminated; the longest, "Settembre", has 9 letters
};

MonthWords make_month_words()
{
    MonthWords words{};
    for (int i = 0; i < 12; ++i) {
        const std::string_view name = month_names[i];
        name.copy(words.text[i], sizeof words.text[i] - 1);
        words.text[i][0] = static_cast<char>(words.text[i][0] - 'A' + 'a');
    }
    return words;
}

} // namespace

const char *month_word(int month)
{
    static const MonthWords words = make_month_words();
    return words.text[((month - 1) % 12 + 12) % 12];
}

CalendarDate date_of_number(int yyyymmdd)
{
    return CalendarDate{yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100};
}

std::string date_with_article(DayArticle article, CalendarDate date)
{
    // Each article as it stands before a day read with a consonant first,
    // and elided: "il", "l'".
    static constexpr struct { const char *plain, *elided; } articles[] = {
        {"", ""}, {"il ", "l'"}, {"al ", "all'"}, {"dal ", "dall'"}, {"del ", "dell'"}, {"nel ", "nell'"},
    };
    const auto &words = articles[static_cast<int>(article)];
    const bool elided = date.day == 8 || date.day == 11;
    std::string text = elided ? words.elided : words.plain;
    text += std::to_string(date.day);
    if (date.day == 1)
        text += "\xBA";
    text += std::string(" ") + month_word(date.month);
    if (date.year != 0)
        text += " " + std::to_string(date.year);
    return text;
}

std::string date_in_words(int yyyymmdd)
{
    return date_with_article(DayArticle::none, date_of_number(yyyymmdd));
}

BirthDateFit birth_date_fit(CalendarDate birth, CalendarDate today)
{
    if (birth.year < earliest_birth_year)
        return BirthDateFit::bad_year;
    if (date_number(birth) > date_number(today))
        return BirthDateFit::after_today;
    return BirthDateFit::possible;
}
