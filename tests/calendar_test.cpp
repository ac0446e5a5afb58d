// Tests of the calendar of a date of birth: the year as typed or pasted,
// the months' lengths, the leap year and the days a birth can have been on.
#include <gtest/gtest.h>

#include <string>

#include "calendar.hpp"

namespace {

struct YearText { std::string text; int year; };

const YearText year_texts[] = {
    {"1980", 1980},
    {"  1980", 1980},
    {"1980  ", 1980},
    {"\t1980\t ", 1980},
    {"\xA0" "1980\xA0", 1980},  // no-break spaces, as a web page's text has them
    {"0000", 0},
    {"9999", 9999},
    {"", -1},
    {"    ", -1},
    {"80", -1},
    {"980", -1},
    {"19800", -1},
    {"+1980", -1},
    {"-1980", -1},
    {"-0", -1},
    {"19 80", -1},
    {"198O", -1},          // a letter O for the zero
    {"1980\n", -1},        // only spaces and tabs count as blanks
    {"\xB9" "980", -1},    // a superscript one
    {std::string("19\0" "80", 5), -1},
    {std::string(4000, '9'), -1},
};

TEST(calendar_test, reads_four_digits_with_blanks_around_as_the_year)
{
    for (const YearText &c : year_texts)
        EXPECT_EQ(c.year, read_birth_year(c.text).value_or(-1)) << '"' << c.text.substr(0, 12) << '"';
}

TEST(calendar_test, knows_the_gregorian_leap_years)
{
    const struct { int year; bool leap; } cases[] = {
        {1800, false}, {1900, false}, {1980, true}, {2000, true}, {2015, false}, {2016, true},
        {2100, false}, {2400, true}, {0, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.leap, is_leap_year(c.year)) << c.year;
}

TEST(calendar_test, gives_each_month_its_length)
{
    const int common[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(common[month - 1], days_in_month(2015, month)) << month;
        EXPECT_EQ(month == 2 ? 29 : common[month - 1], days_in_month(2016, month)) << month;
        EXPECT_EQ(month == 2 ? 29 : common[month - 1], month_max_days(month)) << month;
    }
    for (int month : {0, 13, -1, 1000000})
        EXPECT_EQ(0, month_max_days(month)) << month;
}

TEST(calendar_test, tells_real_days_from_days_that_do_not_exist)
{
    const struct { CalendarDate date; bool real; } cases[] = {
        {{2016, 2, 29}, true}, {{2015, 2, 29}, false}, {{1900, 2, 29}, false}, {{2000, 2, 29}, true},
        {{1980, 4, 30}, true}, {{1980, 4, 31}, false}, {{1980, 12, 31}, true}, {{1980, 1, 0}, false},
        {{1980, 0, 1}, false}, {{1980, 13, 1}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.real, is_real_date(c.date)) << c.date.year << '-' << c.date.month << '-' << c.date.day;
}

TEST(calendar_test, takes_births_from_1800_to_today)
{
    const CalendarDate today{2026, 12, 24};
    const struct { CalendarDate birth; BirthDateFit fit; } cases[] = {
        {{1800, 1, 1}, BirthDateFit::possible},     {{1799, 12, 31}, BirthDateFit::bad_year},
        {{2026, 12, 24}, BirthDateFit::possible},   {{2026, 12, 25}, BirthDateFit::after_today},
        {{2027, 1, 1}, BirthDateFit::after_today},  {{9999, 12, 31}, BirthDateFit::after_today},
        {{2026, 1, 31}, BirthDateFit::possible},    {{1980, 6, 15}, BirthDateFit::possible},
        {{-1, 1, 1}, BirthDateFit::bad_year},       {{0, 1, 1}, BirthDateFit::bad_year},
        // The year is judged first: a year that is no year is never "after today".
        {{-1, 12, 31}, BirthDateFit::bad_year},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.fit, birth_date_fit(c.birth, today))
            << c.birth.year << '-' << c.birth.month << '-' << c.birth.day;
}

// Each day after each article: "1º" for the first, read "primo"; the
// article elided before 8 and 11, read with a vowel first; a space before
// every other day.
TEST(calendar_test, writes_a_day_after_its_article_as_italian_does)
{
    const struct { DayArticle article; const char *day1, *day8, *day11, *day31; } cases[] = {
        {DayArticle::none, "1\xBA gennaio 1924", "8 gennaio 1924", "11 gennaio 1924", "31 gennaio 1924"},
        {DayArticle::il, "il 1\xBA gennaio 1924", "l'8 gennaio 1924", "l'11 gennaio 1924", "il 31 gennaio 1924"},
        {DayArticle::al, "al 1\xBA gennaio 1924", "all'8 gennaio 1924", "all'11 gennaio 1924", "al 31 gennaio 1924"},
        {DayArticle::dal, "dal 1\xBA gennaio 1924", "dall'8 gennaio 1924", "dall'11 gennaio 1924",
         "dal 31 gennaio 1924"},
        {DayArticle::del, "del 1\xBA gennaio 1924", "dell'8 gennaio 1924", "dell'11 gennaio 1924",
         "del 31 gennaio 1924"},
        {DayArticle::nel, "nel 1\xBA gennaio 1924", "nell'8 gennaio 1924", "nell'11 gennaio 1924",
         "nel 31 gennaio 1924"},
    };
    for (const auto &c : cases) {
        const int article = static_cast<int>(c.article);
        EXPECT_EQ(c.day1, date_with_article(c.article, {1924, 1, 1})) << article;
        EXPECT_EQ(c.day8, date_with_article(c.article, {1924, 1, 8})) << article;
        EXPECT_EQ(c.day11, date_with_article(c.article, {1924, 1, 11})) << article;
        EXPECT_EQ(c.day31, date_with_article(c.article, {1924, 1, 31})) << article;
    }
    // Without a year, and with other days and months.
    EXPECT_EQ("il 29 febbraio", date_with_article(DayArticle::il, {0, 2, 29}));
    EXPECT_EQ("l'8 dicembre", date_with_article(DayArticle::il, {0, 12, 8}));
    EXPECT_EQ("dal 18 giugno 2001", date_with_article(DayArticle::dal, {2001, 6, 18}));
    EXPECT_EQ("al 21 febbraio 2026", date_with_article(DayArticle::al, {2026, 2, 21}));
    // The same as the plain date of a day number.
    EXPECT_EQ("1\xBA giugno 1927", date_in_words(19270601));
    EXPECT_EQ("31 dicembre 2018", date_in_words(20181231));
}

TEST(calendar_test, orders_days_as_the_calendar_does)
{
    EXPECT_EQ(19800615, date_number({1980, 6, 15}));
    EXPECT_LT(date_number({1980, 12, 31}), date_number({1981, 1, 1}));
    EXPECT_LT(date_number({1980, 1, 31}), date_number({1980, 2, 1}));
}

} // namespace
