// Property tests over the shipped data: for every code, on the days around
// the ends of each of its spans and inside them, "CALCOLA" and the check of a
// code agree on whether the code was in use, and no code that "CALCOLA"
// gives, for a code or for a name of the list, was out of use on the day of
// birth.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "calendar.hpp"
#include "check_sentences.hpp"
#include "code_check.hpp"
#include "code_history.hpp"
#include "code_places.hpp"
#include "companion_files.hpp"
#include "dated_register.hpp"
#include "fiscal_code.hpp"
#include "municipality_register.hpp"

namespace {

// The day no birth comes after, for the check.
constexpr CalendarDate today{2026, 12, 31};

class shipped_history_test : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        municipalities_loaded = false;
        ASSERT_EQ(1, load_municipalities(VELMAROC_DATA_DIR "/comuni.txt"));
        ASSERT_EQ(FileRead::read, load_companion_file(Companion::dated_codes, VELMAROC_DATA_DIR "/comuni-periodi.txt").file);
        ASSERT_EQ(FileRead::read, load_companion_file(Companion::code_places, VELMAROC_DATA_DIR "/comuni-codici.txt").file);
    }
    static void TearDownTestSuite()
    {
        free_code_places();
        free_dated_codes();
        free_municipalities();
        municipalities_loaded = false;
    }
};

// The day `days` days after (or before, when negative) `yyyymmdd`.
int days_from(int yyyymmdd, int days)
{
    CalendarDate d = date_of_number(yyyymmdd);
    for (; days > 0; --days)
        if (++d.day > days_in_month(d.year, d.month)) {
            d.day = 1;
            if (++d.month > 12) {
                d.month = 1;
                ++d.year;
            }
        }
    for (; days < 0; ++days)
        if (--d.day < 1) {
            if (--d.month < 1) {
                d.month = 12;
                --d.year;
            }
            d.day = days_in_month(d.year, d.month);
        }
    return date_number(d);
}

// The days sampled for a code: for each span the day before its first, the
// first, a day inside, the last and the day after; only days from 1900 to
// today, which the check can read from a fiscal code.
std::vector<int> sample_days(CadastralCode code)
{
    std::set<int> days;
    for (const CodeSpan &span : code_spans(code)) {
        const int first = span.first_day == 0 ? 19000101 : span.first_day;
        const int last = span.last_day > date_number(today) ? date_number(today) : span.last_day;
        for (const int day : {days_from(first, -1), first, days_from(first, 400), last, days_from(last, 1)})
            if (day >= 19000101 && day <= date_number(today))
                days.insert(day);
    }
    return {days.begin(), days.end()};
}

// A fiscal code of a man born on `yyyymmdd` in the place `code`.
std::string fiscal_code_for(CadastralCode code, int yyyymmdd)
{
    const CalendarDate d = date_of_number(yyyymmdd);
    char text[32];
    std::snprintf(text, sizeof text, "RSSMRA%02d%c%02d%s", d.year % 100, month_letters[d.month - 1], d.day,
                  code_text(code).data());
    text[15] = check_character_of(text);
    text[16] = '\0';
    return text;
}

// Whether the check of a fiscal code of that place and day takes the code
// as in use on that day; false when it does not read the day's year at all.
bool check_says_in_use(CadastralCode code, int yyyymmdd)
{
    const CodeCheck checked = check(fiscal_code_for(code, yyyymmdd), today);
    for (int i = 0; i < checked.year_count; ++i)
        if (checked.years[i] == yyyymmdd / 10000)
            return checked.places[i].in_use;
    return false;
}

// The codes of the code register, each once.
std::vector<CadastralCode> register_codes()
{
    std::vector<CadastralCode> codes;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        for (int number = 0; number <= 999; ++number)
            if (!code_place_spans(CadastralCode{letter, number}).empty())
                codes.push_back(CadastralCode{letter, number});
    return codes;
}

TEST_F(shipped_history_test, calculation_and_check_agree_on_every_code_around_its_ends)
{
    const std::vector<CadastralCode> codes = register_codes();
    ASSERT_GT(codes.size(), 10000u);
    int days_tried = 0, disagreements = 0, out_of_use = 0, not_yet = 0;
    for (const CadastralCode code : codes) {
        for (const int day : sample_days(code)) {
            ++days_tried;
            const CalendarDate d = date_of_number(day);
            const PlaceAnswer answer = find_place_on(code_text(code).data(), d.year, d.month, d.day);
            // An earlier code of a foreign state is given as the state's
            // code of today, which the check names beside it.
            const CodePlace &first = code_place_spans(code).front();
            const CadastralCode given = is_earlier_state_code(first) ? first.present : code;
            const bool form_gives_it = answer.found == PlaceFound::code && answer.code == given;
            if (form_gives_it != check_says_in_use(code, day) && ++disagreements <= 10)
                ADD_FAILURE() << code_text(code).data() << " on " << day << ": the form "
                              << (form_gives_it ? "gives it" : "does not give it") << ", the check disagrees";
            if (answer.found == PlaceFound::code && code_in_use_on(answer.code, day).use != CodeUse::in_use &&
                ++out_of_use <= 10)
                ADD_FAILURE() << code_text(code).data() << " on " << day << " gives " << code_text(answer.code).data()
                              << ", which was not in use that day";
            if (answer.found == PlaceFound::not_yet)
                ++not_yet;
        }
    }
    EXPECT_EQ(0, disagreements);
    EXPECT_EQ(0, out_of_use);
    EXPECT_GT(days_tried, 20000);
    // The days before each new code's first day; a code annexed on its
    // first day was in use before it.
    EXPECT_GT(not_yet, 500);
}

// Every code marked as annexed is given, and taken as in use by the check,
// on the day before its first day and on the first day of 1900; every code
// marked as ceded is answered, on the day after its last, as ceded to its
// state, with no code, and the check does not take it as in use.
TEST_F(shipped_history_test, annexed_codes_hold_before_their_first_day_and_ceded_ones_end_abroad)
{
    int annexed = 0, ceded = 0;
    for (const CadastralCode code : register_codes()) {
        const std::vector<CodeSpan> spans = code_spans(code);
        if (spans.front().annexed) {
            ++annexed;
            for (const int day : {days_from(spans.front().first_day, -1), 19000101}) {
                const CalendarDate d = date_of_number(day);
                const PlaceAnswer answer = find_place_on(code_text(code).data(), d.year, d.month, d.day);
                EXPECT_TRUE(answer.found == PlaceFound::code && answer.code == code)
                    << code_text(code).data() << " on " << day;
                EXPECT_TRUE(check_says_in_use(code, day)) << code_text(code).data() << " on " << day;
            }
        }
        if (spans.back().ceded_to.letter != '\0') {
            ++ceded;
            const int day = days_from(spans.back().last_day, 1);
            const CalendarDate d = date_of_number(day);
            const PlaceAnswer answer = find_place_on(code_text(code).data(), d.year, d.month, d.day);
            EXPECT_EQ(PlaceFound::ceased, answer.found) << code_text(code).data();
            EXPECT_TRUE(answer.ceded_code == code && answer.ceded_to == spans.back().ceded_to &&
                        answer.ceded_state == spans.back().ceded_state) << code_text(code).data();
            EXPECT_EQ(spans.back().last_day, answer.ceased_day) << code_text(code).data();
            EXPECT_FALSE(check_says_in_use(code, day)) << code_text(code).data();
        }
    }
    EXPECT_GT(annexed, 800);
    EXPECT_GT(ceded, 100);
}

// Every name of the list, on the days around its code's ends: what
// "CALCOLA" gives was in use that day.
TEST_F(shipped_history_test, no_name_of_the_list_gives_a_code_out_of_use)
{
    std::ifstream file(VELMAROC_DATA_DIR "/comuni-typed.txt", std::ios::binary);
    ASSERT_TRUE(file);
    int names = 0, out_of_use = 0;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t tab = line.find('\t');
        const std::optional<CadastralCode> read = tab == std::string::npos ? std::nullopt
                                                                           : read_cadastral_code(line.substr(tab + 1));
        if (!read)
            continue;
        const CadastralCode code = *read;
        ++names;
        const std::string typed = line.substr(0, tab);
        for (const int day : sample_days(code)) {
            const CalendarDate d = date_of_number(day);
            const PlaceAnswer answer = find_place_on(typed.c_str(), d.year, d.month, d.day);
            if (answer.found == PlaceFound::code && code_in_use_on(answer.code, day).use != CodeUse::in_use &&
                ++out_of_use <= 10)
                ADD_FAILURE() << typed << " on " << day << " gives " << code_text(answer.code).data()
                              << ", which was not in use that day";
        }
    }
    EXPECT_GT(names, 15000);
    EXPECT_EQ(0, out_of_use);
}

// The sentences of the check that hold `text`, one per line, for a message.
std::string sentences_with(const std::vector<std::string> &sentences)
{
    std::string all;
    for (const std::string &sentence : sentences)
        all += "\n  " + sentence;
    return all;
}

// Every code that "CALCOLA" gives, for a code typed as the place on the days
// around its ends, checked as the check window checks it: a code without a
// doubt of its own, dated on the day of birth, with no remark that its
// place's code was not in use then.
TEST_F(shipped_history_test, the_check_confirms_every_code_that_the_form_gives)
{
    int codes_checked = 0, doubts = 0;
    for (const CadastralCode code : register_codes()) {
        for (const int day : sample_days(code)) {
            const CalendarDate d = date_of_number(day);
            const PlaceAnswer answer = find_place_on(code_text(code).data(), d.year, d.month, d.day);
            if (answer.found != PlaceFound::code)
                continue;
            ++codes_checked;
            const std::string fiscal_code = fiscal_code_for(answer.code, day);
            const std::vector<std::string> sentences = check_sentences(check(fiscal_code, today));
            const bool doubt = sentences.size() != 5 || sentences[0] != "Codice formalmente corretto." ||
                               sentences[2].find(date_in_words(day)) == std::string::npos ||
                               sentences[3].find("data di nascita") != std::string::npos;
            if (doubt && ++doubts <= 10)
                ADD_FAILURE() << code_text(code).data() << " on " << day << " gives " << fiscal_code << ", checked:"
                              << sentences_with(sentences);
        }
    }
    EXPECT_EQ(0, doubts);
    EXPECT_GT(codes_checked, 15000);
}

// Every day on which "CALCOLA" refuses a code typed as the place, for a code
// not yet or no longer in use: the check of a fiscal code with that place
// and day names the same day as the form's warning.
TEST_F(shipped_history_test, the_check_names_the_days_that_the_form_names)
{
    int refused = 0, differing = 0;
    for (const CadastralCode code : register_codes()) {
        if (is_earlier_state_code(code_place_spans(code).front()))
            continue;
        for (const int day : sample_days(code)) {
            const CalendarDate d = date_of_number(day);
            const PlaceAnswer answer = find_place_on(code_text(code).data(), d.year, d.month, d.day);
            int named = 0;
            if (answer.found == PlaceFound::not_yet && answer.later_code == code)
                named = answer.first_day;
            else if (answer.found == PlaceFound::ceased && code_in_use_on(code, day).use == CodeUse::ceased)
                named = code_in_use_on(code, day).last_day;
            if (named == 0)
                continue;
            const std::string fiscal_code = fiscal_code_for(code, day);
            const CodeCheck checked = check(fiscal_code, today);
            if (checked.year_count != 1 || checked.years[0] != d.year)
                continue;
            ++refused;
            const std::vector<std::string> sentences = check_sentences(checked);
            const std::string all = sentences_with(sentences);
            if (all.find(date_in_words(named)) == std::string::npos && ++differing <= 10)
                ADD_FAILURE() << code_text(code).data() << " on " << day << ": the form names " << named
                              << ", the check of " << fiscal_code << " says:" << all;
        }
    }
    EXPECT_EQ(0, differing);
    EXPECT_GT(refused, 1000);
}

} // namespace
