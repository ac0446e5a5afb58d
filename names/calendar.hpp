// Calendar of a date of birth: the year as the form takes it, the months'
// lengths, the leap year, and the days that a birth can have been on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A day of the Gregorian calendar; nothing here checks it unless asked.
struct CalendarDate {
    int year;   // the year, such as 1980
    int month;  // 1 = January to 12 = December
    int day;    // 1 to 31
};

// The earliest year that the form takes as a year of birth.
constexpr int earliest_birth_year = 1800;

// The most characters the year field holds: room for four digits with
// spaces around them, and a bound that no paste can go past.
constexpr int birth_year_text_max = 32;

// The most days that month `month` (1 to 12) can have in any year, February's
// 29 included; 0 for a month outside 1 to 12.
int month_max_days(int month);

// True when `year` is a leap year by the Gregorian rule: divisible by 4 and
// not by 100, or divisible by 400.
bool is_leap_year(int year);

// The number of days of month `month` in year `year` (28 to 31), or 0 for a
// month outside 1 to 12.
int days_in_month(int year, int month);

// True when `date` names a day that exists: a month of 1 to 12 and a day
// within that month's length in its year.
bool is_real_date(CalendarDate date);

// The day as the number YYYYMMDD, which orders days as the calendar does.
int date_number(CalendarDate date);

// The day that `yyyymmdd` names, as date_number writes it; nothing checks it.
CalendarDate date_of_number(int yyyymmdd);

// Reads the year typed or pasted into the year field: exactly four digits,
// with spaces, tabs or no-break spaces before or after them ignored. Returns the year (0 to
// 9999), or none for any other text (empty, a sign, a space or a letter among
// the digits, fewer or more digits).
std::optional<int> read_birth_year(std::string_view text);

// The Italian month names as the form lists them, "Gennaio" to "Dicembre":
// entry i (0 to 11) is month i + 1.
extern const char *const month_names[12];

// Month `month` (1 to 12; any other number counts modulo 12) as a sentence
// writes it: its name with a small first letter, "gennaio" to "dicembre".
const char *month_word(int month);

// The word that comes before a day in a sentence: none, the article, or a
// preposition joined with the article ("fino al", "dal", "nel corso del").
enum class DayArticle { none, il, al, dal, del, nel };

// The day `date` (month 1 to 12, day 1 to 31) as Italian writes it after
// `article`, with the article: the first of a month as the ordinal "1º",
// since it is read "primo"; the article elided before 8 and 11, which are read
// with a vowel first ("l'8", "all'11", "dall'8", "dell'11", "nell'8") and
// followed by a space before every other day ("il 1º", "al 31"); then the
// month's word and, when `date.year` is not 0, the year:
// date_with_article(DayArticle::al, {1924, 1, 11}) is "all'11 gennaio 1924",
// date_with_article(DayArticle::none, {0, 6, 1}) is "1º giugno". The text is
// Windows-1252, as every sentence of the program.
std::string date_with_article(DayArticle article, CalendarDate date);

// The day `yyyymmdd` (as date_number writes it, month 1 to 12) in words, as
// Italian writes a date in a sentence without an article: "31 dicembre
// 2018", "1º giugno 1927".
std::string date_in_words(int yyyymmdd);

// How a date of birth stands to the form's rules.
enum class BirthDateFit {
    possible,     // a year from earliest_birth_year on, and a day that is not after today
    bad_year,     // a year before earliest_birth_year
    after_today,  // a day after today
};

// Whether a person can have been born on `birth` as the form asks it, and
// if not, why: the year is tested first, then the day against `today`.
BirthDateFit birth_date_fit(CalendarDate birth, CalendarDate today);
