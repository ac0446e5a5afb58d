// Tests of the shipped comuni-codici.txt through the check of real codes:
// each code of the list and of the dated codes has its place, and codes of
// real places read back to them on the day of birth.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "check_sentences.hpp"
#include "code_check.hpp"
#include "code_places.hpp"
#include "companion_files.hpp"
#include "dated_register.hpp"

namespace {

class shipped_codes_test : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lines = load_companion_file(Companion::code_places, VELMAROC_DATA_DIR "/comuni-codici.txt").lines; }
    static void TearDownTestSuite() { free_code_places(); }
    static inline int lines = 0;  // the lines of comuni-codici.txt read
};

// Every line of the file is read.
TEST_F(shipped_codes_test, reads_every_line)
{
    std::ifstream file(VELMAROC_DATA_DIR "/comuni-codici.txt", std::ios::binary);
    ASSERT_TRUE(file);
    int count = 0;
    for (std::string line; std::getline(file, line);)
        ++count;
    EXPECT_GT(count, 10000);
    EXPECT_EQ(count, lines);
}

// Each code that the list gives a typed name has at least one span.
TEST_F(shipped_codes_test, has_a_place_for_every_code_of_the_list)
{
    std::ifstream file(VELMAROC_DATA_DIR "/comuni.txt", std::ios::binary);
    ASSERT_TRUE(file);
    int missing = 0;
    for (std::string line; std::getline(file, line);) {
        const size_t tab = line.find('\t');
        ASSERT_NE(std::string::npos, tab) << line;
        const std::string code = line.substr(tab + 1, 4);
        if (code_place_spans(CadastralCode{code[0], std::stoi(code.substr(1))}).empty()) {
            ADD_FAILURE() << "no place for " << code << " (" << line.substr(0, tab) << ")";
            if (++missing > 20)
                break;
        }
    }
}

// Each span of the dated codes names a code that was that place's on its days.
TEST_F(shipped_codes_test, has_the_places_of_the_dated_codes_on_their_days)
{
    ASSERT_GT(load_companion_file(Companion::dated_codes, VELMAROC_DATA_DIR "/comuni-periodi.txt").lines, 0);
    for (const DatedName &name : dated_names())
        for (const DatedSpan &span : name.spans) {
            const CodePlace *first = find_code_place(span.code, span.first_day);
            ASSERT_NE(nullptr, first) << name.name << " " << code_text(span.code).data();
            EXPECT_STREQ(span.province, first->province) << name.name;
        }
    free_dated_codes();
}

constexpr CalendarDate today{2026, 12, 1};

struct RealCase {
    const char *code;
    const char *date, *place;  // the third and fourth sentences
    const char *verdict = "Codice formalmente corretto.";  // the first
};

// Codes worked out by hand for real places on both sides of their changes.
const RealCase real_cases[] = {
    {"RSSMRA80A01H501U", "Data di nascita: 1\xBA gennaio 1980.", "Luogo di nascita: Roma (RM), codice catastale H501."},
    {"BNCGLI85H52C745T", "Data di nascita: 12 giugno 1985.",
     "Luogo di nascita: Citt\xE0 di Castello (PG), codice catastale C745."},
    {"RSSMRA14B03A744V", "Data di nascita: 3 febbraio 2014 o 3 febbraio 1914.",
     "Luogo di nascita: Bellagio (CO), codice catastale A744."},
    {"RSSMRA14B04M335C", "Data di nascita: 4 febbraio 2014 (nel 1914 il codice catastale del luogo non era in uso).",
     "Luogo di nascita: Bellagio (CO), codice catastale M335; il codice catastale \xE8 entrato in uso il 4 febbraio "
     "2014."},
    {"RSSMRA70A01A744C", "Data di nascita: 1\xBA gennaio 1970.", "Luogo di nascita: Bellagio (CO), codice catastale A744."},
    {"RSSMRA26A41M371W", "Data di nascita: 1\xBA gennaio 2026 (nel 1926 il codice catastale del luogo non era in uso).",
     "Luogo di nascita: Lessona (BI), codice catastale M371; il codice catastale \xE8 entrato in uso il 1\xBA gennaio "
     "2016."},
    {"RSSMRA80A01D048B", "Data di nascita: 1\xBA gennaio 1980.",
     "Luogo di nascita: Cortaccia sulla strada del vino/Kurtatsch an der Weinstra\xDF" "e (BZ), codice catastale D048."},
    {"RSSMRA60A01D048X", "Data di nascita: 1\xBA gennaio 1960.",
     "Luogo di nascita: Cortaccia/Kurtatsch (BZ), codice catastale D048."},
    {"RSSMRA80A01Z110B", "Data di nascita: 1\xBA gennaio 1980.",
     "Luogo di nascita: Francia (stato estero), codice catastale Z110."},
    // Castegnero Nanto, formed on 21 February 2026 from Castegnero and Nanto:
    // its code tells 2026 from 1926 from that day on.
    {"RSSMRA26B20M439N", "Data di nascita: 20 febbraio 2026 o 20 febbraio 1926.",
     "Luogo di nascita: Castegnero Nanto (VI), codice catastale M439; il codice catastale \xE8 entrato in uso il 21 "
     "febbraio 2026.",
     "Codice formalmente corretto, ma il codice catastale M439, nelle posizioni 12-15, non era in uso n\xE9 nel 1926 "
     "n\xE9 nel 2026, i due anni di nascita possibili: controllarlo sul documento."},
    {"RSSMRA26B21M439M", "Data di nascita: 21 febbraio 2026 (nel 1926 il codice catastale del luogo non era in uso).",
     "Luogo di nascita: Castegnero Nanto (VI), codice catastale M439; il codice catastale \xE8 entrato in uso il 21 "
     "febbraio 2026."},
    {"RSSMRA26B20C056R", "Data di nascita: 20 febbraio 2026 o 20 febbraio 1926.",
     "Luogo di nascita: Castegnero (VI), codice catastale C056."},
    {"RSSMRA26B21C056Q", "Data di nascita: 21 febbraio 1926 (nel 2026 il codice catastale del luogo non era in uso).",
     "Luogo di nascita: Castegnero (VI), codice catastale C056; il codice catastale \xE8 stato in uso fino al "
     "20 febbraio 2026."},
    {"RSSMRA26B60F838S", "Data di nascita: 20 febbraio 2026 o 20 febbraio 1926.",
     "Luogo di nascita: Nanto (VI), codice catastale F838."},
    {"RSSMRA26C41F838U", "Data di nascita: 1\xBA marzo 1926 (nel 2026 il codice catastale del luogo non era in uso).",
     "Luogo di nascita: Nanto (VI), codice catastale F838; il codice catastale \xE8 stato in uso fino al 20 "
     "febbraio 2026."},
    // Lirio, part of Montalto Pavese from 31 January 2026.
    {"RSSMRA26A30E608I", "Data di nascita: 30 gennaio 2026 o 30 gennaio 1926.",
     "Luogo di nascita: Lirio (PV), codice catastale E608."},
    {"RSSMRA26A31E608H", "Data di nascita: 31 gennaio 1926 (nel 2026 il codice catastale del luogo non era in uso).",
     "Luogo di nascita: Lirio (PV), codice catastale E608; il codice catastale \xE8 stato in uso fino al 30 "
     "gennaio 2026."},
    {"RSSMRA26A31F417B", "Data di nascita: 31 gennaio 2026 o 31 gennaio 1926.",
     "Luogo di nascita: Montalto Pavese (PV), codice catastale F417."},
    // A territory with a code of its own; a municipality known also by another name.
    {"RSSMRA80A01Z231H", "Data di nascita: 1\xBA gennaio 1980.",
     "Luogo di nascita: Macao (stato estero), codice catastale Z231."},
        {"RSSMRA95A01E321U", "Data di nascita: 1\xBA gennaio 1995.", "Luogo di nascita: Ionadi (VV), codice catastale E321."},
    // The earlier codes of two states, which codes held today still carry.
    {"RSSMRA85T10Z136L", "Data di nascita: 10 dicembre 1985.",
     "Luogo di nascita: Georgia (stato estero), codice catastale Z136; \xE8 un codice precedente dello stato, che "
     "oggi ha il codice catastale Z254."},
    {"RSSMRA70A01Z143I", "Data di nascita: 1\xBA gennaio 1970.",
     "Luogo di nascita: Uzbekistan (stato estero), codice catastale Z143; \xE8 un codice precedente dello stato, "
     "che oggi ha il codice catastale Z259."},
};

TEST_F(shipped_codes_test, reads_real_codes_back_to_their_places)
{
    for (const RealCase &c : real_cases) {
        const auto sentences = check_sentences(check(c.code, today));
        ASSERT_EQ(5u, sentences.size()) << c.code << ": " << sentences[0];
        EXPECT_EQ(c.verdict, sentences[0]) << c.code;
        EXPECT_EQ(c.date, sentences[2]) << c.code;
        EXPECT_EQ(c.place, sentences[3]) << c.code;
    }
}

} // namespace
