// Tests of the check of a code that someone already has: real codes and
// omocodes, each problem in its order, the century, the place on the day of
// birth, the 128 forms, the sentences and the comparison with a computed code.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "check_sentences.hpp"
#include "code_check.hpp"
#include "code_places.hpp"
#include "fiscal_code.hpp"
#include "municipality_register.hpp"

namespace {

using namespace std::string_literals;

// A fixed day, so the expected years don't move with the clock. The cases lean on it: digits 25
// with H15 (15 June) are this very day and give 2025 and 1925, while H16 is tomorrow and gives
// 1925 alone. Changing this day means working out again the expected years of the tables below.
constexpr CalendarDate today{2025, 6, 15};

// A few codes with the days on which they named their places.
const std::string code_places =
    "A001\tAbano\tPD\t1866-11-19\t1924-11-13\r\n"
    "A001\tAbano Terme\tPD\t1924-11-14\t9999-12-31\r\n"
    "A744\tBellagio\tCO\t1861-03-17\t2014-02-03\r\n"
    "F205\tMilano\tMI\t1861-03-17\t9999-12-31\r\n"
    "H501\tRoma\tRM\t1884-09-11\t9999-12-31\r\n"
    "M335\tBellagio\tCO\t2014-02-04\t9999-12-31\r\n"
    "Z105\tCecoslovacchia\tEE\t1861-01-01\t1992-12-31\r\n"
    "Z136\tGeorgia\tEE\t1861-01-01\t9999-12-31\tZ254\r\n"
    "Z254\tGeorgia\tEE\t1861-01-01\t9999-12-31\r\n"
    "Z111\tRepubblica Democratica Tedesca\tEE\t1861-01-01\t1990-10-02\r\n"
    "Z135\tUnione Sovietica\tEE\t1861-01-01\t1991-12-31\r\n"
    "Z250\tYemen del Sud\tEE\t1861-01-01\t1990-05-21\r\n"
    "Z404\tStati Uniti d'America\tEE\t1861-01-01\t9999-12-31\r\n";

// The code register is state that outlives a test, so each TEST_F of this suite gets it freshly
// loaded and leaves it empty. The tests of code_check_marks load lines of their own and are
// therefore plain TESTs under another suite name.
class code_check_test : public ::testing::Test {
protected:
    // 13 is the number of lines in code_places: a line that the loader drops, or one added to the
    // table without changing this number, stops the test here, before its body can fail for a less
    // clear reason.
    void SetUp() override { ASSERT_EQ(13, load_code_place_data(code_places.data(), code_places.size())); }
    void TearDown() override { free_code_places(); }
};

// What a valid code says, as one line: sex, day/month, the year's digits, the
// years, the cadastral code, the substitution mask and the base code.
std::string said(const CodeCheck &c)
{
    // Only the first year_count entries are years that stand. They keep the order of the check,
    // the later first, so digits 25 can read "2025,1925"; with no year left the text is empty.
    std::string years;
    for (int i = 0; i < c.year_count; ++i)
        years += (i > 0 ? "," : "") + std::to_string(c.years[i]);
    // The sex is made a string of one character first, because a char added to a literal would
    // move a pointer instead of joining texts. The numbers are printed without padding: the year
    // digits 00 appear as 0, and the day of a woman is already the real one, 52 - 40 = 12 for
    // DNGMRS61D52E350T.
    return std::string(1, c.sex) + " " + std::to_string(c.day) + "/" + std::to_string(c.month) + " " +
           std::to_string(c.year_digits) + " " + years + " " + code_text(c.cadastral).data() + " " + std::to_string(c.substituted) +
           " " + c.base;
}

// One typed text and everything the check must read from it. Comparing a single line for all the
// fields shows the whole wrong reading when a case fails.
struct ValidCase {
    // Passed to the check as a C string, so it would end at a NUL; the case with a NUL inside is
    // therefore built as a std::string in the last test.
    const char *typed;
    const char *says;  // as said() writes it
};

// Codes worked out by hand from the decree's tables: the substitutions run
// from the right (masks 1, 3, 7, 127) or not (4, 64, 33, 85).
const ValidCase valid_cases[] = {
    {"RSSMRA80A01H501U", "M 1/1 80 1980 H501 0 RSSMRA80A01H501U"},
    {"MRTMTT25D09F205Z", "M 9/4 25 2025,1925 F205 0 MRTMTT25D09F205Z"},
    {"DNGMRS61D52E350T", "F 12/4 61 1961 E350 0 DNGMRS61D52E350T"},
    {"BNCGFR75H15F205A", "M 15/6 75 1975 F205 0 BNCGFR75H15F205A"},
    {"RSSMRA85T10A562S", "M 10/12 85 1985 A562 0 RSSMRA85T10A562S"},
    {"RSSMRA85T10A56NH", "M 10/12 85 1985 A562 1 RSSMRA85T10A562S"},
    {"RSSMRA85T10A5SNT", "M 10/12 85 1985 A562 3 RSSMRA85T10A562S"},
    {"RSSMRA85T10ARSNO", "M 10/12 85 1985 A562 7 RSSMRA85T10A562S"},
    {"RSSMRAURTMLARSNL", "M 10/12 85 1985 A562 127 RSSMRA85T10A562S"},
    {"RSSMRA85T10AR62N", "M 10/12 85 1985 A562 4 RSSMRA85T10A562S"},
    {"RSSMRAU5T10A562P", "M 10/12 85 1985 A562 64 RSSMRA85T10A562S"},
    {"RSSMRA8RT10A56NT", "M 10/12 85 1985 A562 33 RSSMRA85T10A562S"},
    {"RSSMRAU5TM0AR6NK", "M 10/12 85 1985 A562 85 RSSMRA85T10A562S"},
    {"MRTMTT25D09F20RU", "M 9/4 25 2025,1925 F205 1 MRTMTT25D09F205Z"},
    {"MRTMTTNRD09F205A", "M 9/4 25 2025,1925 F205 96 MRTMTT25D09F205Z"},
    // Lower case counts as upper case; spaces, no-break spaces (of a code
    // copied from a web page) and tabs anywhere are left out.
    {"rssmra80a01h501u", "M 1/1 80 1980 H501 0 RSSMRA80A01H501U"},
    {"  RSS MRA 80A01 H501 U  ", "M 1/1 80 1980 H501 0 RSSMRA80A01H501U"},
    {"RSS\tMRA\t80 A 01\tH501U", "M 1/1 80 1980 H501 0 RSSMRA80A01H501U"},
    {"rssmra85t10a56nh", "M 10/12 85 1985 A562 1 RSSMRA85T10A562S"},
    {"\xA0RSSMRA80A01H501U\xA0", "M 1/1 80 1980 H501 0 RSSMRA80A01H501U"},
    {"RSS\xA0MRA\xA0\xA0" "80A01 H501U", "M 1/1 80 1980 H501 0 RSSMRA80A01H501U"},
    // 29 February is a day of February; of the years, only the leap ones.
    {"RSSMRA80B29H501Q", "M 29/2 80 1980 H501 0 RSSMRA80B29H501Q"},
    {"RSSMRA00B29H501Y", "M 29/2 0 2000 H501 0 RSSMRA00B29H501Y"},
    {"RSSMRA80A71H501B", "F 31/1 80 1980 H501 0 RSSMRA80A71H501B"},
    {"XXXXXX80A01H501C", "M 1/1 80 1980 H501 0 XXXXXX80A01H501C"},
};

// A cadastral code missing from the loaded register is no CodeProblem: E350 and A562 aren't among
// the 13 lines, and their codes must still come back with CodeProblem::none.
TEST_F(code_check_test, reads_real_codes_and_omocodes)
{
    // In the expected masks the bits go from the rightmost digit to the left: positions 15, 14,
    // 13, 11, 10, 8 and 7 are worth 1, 2, 4, 8, 16, 32 and 64. RSSMRAU5TM0AR6NK has letters in
    // positions 7, 10, 13 and 15, so its mask is 64 + 16 + 4 + 1 = 85. The base puts the digits
    // back and carries their own check character, S in place of K.
    for (const ValidCase &c : valid_cases) {
        const CodeCheck checked = check(c.typed, today);
        EXPECT_EQ(CodeProblem::none, checked.problem) << c.typed;
        EXPECT_EQ(c.says, said(checked)) << c.typed;
    }
}

// A typed text with the first problem it must be given and the full sentence shown for it. The
// sentence is a std::string because most cases join it from the shared parts below.
struct ProblemCase {
    const char *typed;
    CodeProblem problem;
    std::string sentence;  // the problem's sentence
};

// The parts that several problems' sentences share.
const std::string document_step =
    " Controllare il codice sul documento da cui proviene (la tessera sanitaria o il certificato di attribuzione).";
// These strings are built when the program starts, in the order in which they are defined here.
// document_step must therefore stay above the parts that append it, and all the parts above
// problem_cases, or a table entry would be joined from strings not yet constructed.
const std::string letter_wanted = ", ma dovrebbe essere una lettera." + document_step;
// Unlike letter_wanted, this part starts without its comma, so the cases that use it end their own
// text with a comma and a space.
const std::string digit_wanted =
    "ma dovrebbe essere una cifra o una delle lettere L, M, N, P, Q, R, S, T, U, V, che in un omocodice sostituiscono "
    "le cifre." + document_step;
// A whole sentence, with the wrong letter F written in it: it fits only cases that have F in
// position 9. The twelve letters listed are the months' in order, A for January to T for December.
const std::string month_wanted =
    "La lettera del mese, in posizione 9, \xE8 \"F\", ma dovrebbe essere una delle lettere A, B, C, D, E, H, L, M, P, R, "
    "S, T." + document_step;
// A woman's day is written with 40 added, which turns 1-31 into 41-71. The values 00, 32, 40 and
// 72 in the cases are those just outside the two ranges.
const std::string day_wanted = ", ma dovrebbe essere tra 01 e 31 per gli uomini o tra 41 e 71 per le donne." + document_step;
// Follows the number of the real day, after the 40 of a woman is taken off: both D31 and D71 say
// that April has no 31. The positions named are the month's and the day's only, since no year
// could make such a date real.
const std::string month_days_wrong = " giorni: la data di nascita, nelle posizioni 9-11, contiene un errore." + document_step;
// Here the positions start from 7 instead of 9, because 29 February is wrong only together with
// the year's digits, which may be the mistaken part.
const std::string leap_day_wrong = ": la data di nascita, nelle posizioni 7-11, contiene un errore." + document_step;
// The check character's sentence, with the character that the first 15
// give and the one found.
std::string check_wanted(char expected, char found)
{
    // The suffix on the first literal makes it a std::string, so that the char after it is
    // appended. The expected character belongs to the 15 characters as typed, not to the base
    // code: RSSMRA85T10A56NS is told H, the letter of the omocode, although S is right for its
    // base RSSMRA85T10A562S.
    return "Il codice non supera il controllo: con questi primi 15 caratteri il sedicesimo dovrebbe essere "s +
           expected + ", non \"" + found + "\". Un carattere sbagliato in qualunque posizione d\xE0 lo stesso "
           "risultato: rileggere tutto il codice sul documento da cui proviene (la tessera sanitaria o il certificato "
           "di attribuzione), invece di correggere l'ultimo carattere.";
}
// The position number goes between this part and the next. It counts characters from 1 with the
// blanks left out, like the other positions in these sentences.
const std::string invisible_at = "In posizione ";
const std::string invisible_is =
    " c'\xE8 un carattere invisibile, copiato probabilmente da una pagina web insieme al codice: scrivere il codice "
    "a mano invece di incollarlo.";

// Each problem, and the first of several in the order length, character,
// month, day, check character.
const ProblemCase problem_cases[] = {
    {"", CodeProblem::length,
     "Nessun codice inserito. Scrivere o incollare un codice fiscale, quindi fare clic su Verifica."},
    {"   \t ", CodeProblem::length,
     "Nessun codice inserito. Scrivere o incollare un codice fiscale, quindi fare clic su Verifica."},
    {"RSSMRA80A01H501", CodeProblem::length,
     "Il codice ha 15 caratteri invece di 16 (gli spazi non contano). Controllare di averlo scritto per intero."},
    {"RSSMRA80A01H501UU", CodeProblem::length,
     "Il codice ha 17 caratteri invece di 16 (gli spazi non contano). Controllare che non contenga caratteri in "
     "pi\xF9."},
    {"X", CodeProblem::length,
     "Il codice ha 1 carattere invece di 16 (gli spazi non contano). Controllare di averlo scritto per intero."},
    {"RSSMRA-80A01-H501U", CodeProblem::length,
     "Il codice ha 18 caratteri invece di 16 (gli spazi non contano). Controllare che non contenga caratteri in "
     "pi\xF9."},
    {"RSSMR480A01H501U", CodeProblem::character, "Il carattere in posizione 6 \xE8 \"4\"" + letter_wanted},
    {"RSSMRA8XA01H501U", CodeProblem::character, "Il carattere in posizione 8 \xE8 \"X\", "s + digit_wanted},
    {"RSSMRA80101H501U", CodeProblem::character, "Il carattere in posizione 9 \xE8 \"1\"" + letter_wanted},
    {"RSSMRA80A01550AU", CodeProblem::character, "Il carattere in posizione 12 \xE8 \"5\"" + letter_wanted},
    {"RSSMRA80A01H5\xE0" "1U", CodeProblem::character, "Il carattere in posizione 14 \xE8 \"\xE0\", "s + digit_wanted},
    {"RSSMRA80A01H50\x01U", CodeProblem::character, invisible_at + "15" + invisible_is},
    {"R\x7FSMRA80A01H501U", CodeProblem::character, invisible_at + "2" + invisible_is},
    {"RSSMRA80A01H501\x1F", CodeProblem::check_character, invisible_at + "16" + invisible_is},
    {"RSSMRA8XF01H501U", CodeProblem::character, "Il carattere in posizione 8 \xE8 \"X\", "s + digit_wanted},
    {"RSSMRA80F01H501U", CodeProblem::month, month_wanted},
    {"RSSMRA80F32H501U", CodeProblem::month, month_wanted},
    {"RSSMRA80A32H501C", CodeProblem::day,
     "Il giorno di nascita, nelle posizioni 10 e 11, vale 32"s + day_wanted},
    {"RSSMRA80A00H501V", CodeProblem::day,
     "Il giorno di nascita, nelle posizioni 10 e 11, vale 00"s + day_wanted},
    {"RSSMRA80A40H501Z", CodeProblem::day,
     "Il giorno di nascita, nelle posizioni 10 e 11, vale 40"s + day_wanted},
    {"RSSMRA80A72H501G", CodeProblem::day,
     "Il giorno di nascita, nelle posizioni 10 e 11, vale 72"s + day_wanted},
    {"RSSMRA80AQLH501U", CodeProblem::day,
     "Il giorno di nascita, nelle posizioni 10 e 11, vale 40"s + day_wanted},
    {"RSSMRA80D31H501D", CodeProblem::day, "Il mese di aprile non ha 31" + month_days_wrong},
    {"RSSMRA80D71H501H", CodeProblem::day, "Il mese di aprile non ha 31" + month_days_wrong},
    {"RSSMRA80B30H501U", CodeProblem::day, "Il mese di febbraio non ha 30" + month_days_wrong},
    // 29 February of a year that is a leap year in neither century, for men
    // and women, with the year's digits as omocode letters too; whatever the
    // check character.
    {"RSSMRA01B29H501Z", CodeProblem::day, "Il 29 febbraio non esiste n\xE9 nel 1901 n\xE9 nel 2001" + leap_day_wrong},
    {"RSSMRA97B69H501D", CodeProblem::day, "Il 29 febbraio non esiste n\xE9 nel 1997 n\xE9 nel 2097" + leap_day_wrong},
    {"RSSMRALMB29H501N", CodeProblem::day, "Il 29 febbraio non esiste n\xE9 nel 1901 n\xE9 nel 2001" + leap_day_wrong},
    {"RSSMRA01B29H501A", CodeProblem::day, "Il 29 febbraio non esiste n\xE9 nel 1901 n\xE9 nel 2001" + leap_day_wrong},
    {"RSSMRA80A01H501X", CodeProblem::check_character, check_wanted('U', 'X')},
    {"rssmra80a01h501x", CodeProblem::check_character, check_wanted('U', 'X')},
    {"RSSMRA85T10A56NS", CodeProblem::check_character, check_wanted('H', 'S')},
    {"RSSMRA80A01H5011", CodeProblem::check_character, check_wanted('U', '1')},
};

// Some cases have two faults, to fix which one wins. RSSMRA8XF01H501U has a bad digit in position
// 8 and a bad month, and the character is reported; RSSMRA80F32H501U has a bad month and a bad
// day, and the month is. Position 16 isn't part of the character step, so an invisible character
// there counts as a check_character problem, though its sentence is that of an invisible one.
TEST_F(code_check_test, reports_the_first_problem_in_order)
{
    // RSSMRA80AQLH501U shows that omocode letters are turned into digits before the day is judged:
    // Q is 4 and L is 0, so the day is 40 and the sentence shows the number, not the letters.
    for (const ProblemCase &c : problem_cases) {
        const CodeCheck checked = check(c.typed, today);
        EXPECT_EQ(c.problem, checked.problem) << c.typed;
        const auto sentences = check_sentences(checked);
        // A code with a problem gets one sentence and no reading of the person. The assertion is
        // fatal because the next line takes the first element.
        ASSERT_EQ(1u, sentences.size()) << c.typed;
        EXPECT_EQ(c.sentence, sentences[0]) << c.typed;
    }
}

// Every problem's sentence ends with what to do about it: what to check and
// where, or how to write the code again.
TEST_F(code_check_test, ends_every_problem_with_its_next_step)
{
    // Each entry ends with a space, so that only the whole verb matches. A verb has a capital when
    // it opens a sentence and a small letter when it follows a colon.
    const char *const steps[] = {"Controllare ", "controllare ", "Scrivere ", "scrivere ", "rileggere "};
    for (const ProblemCase &c : problem_cases) {
        // The string is a copy, which matters: the vector that check_sentences returns is gone at
        // the end of this statement, and a reference to its last element would dangle.
        const std::string sentence = check_sentences(check(c.typed, today)).back();
        // The last clause: after the last full stop or colon that ends one.
        const size_t stop = sentence.rfind(". ", sentence.size() - 2);
        // Some sentences put the instruction after a colon instead of a full stop, as the
        // invisible character's does with ": scrivere il codice a mano".
        const size_t colon = sentence.rfind(": ");
        // The clause starts two bytes after whichever mark comes later, past the mark and its
        // space. A mark that isn't found must count as 0 before the sum, since npos + 2 would wrap
        // round to 1 and cut the first letter off a sentence that has neither mark.
        const size_t start = std::max(stop == std::string::npos ? 0 : stop + 2, colon == std::string::npos ? 0 : colon + 2);
        const std::string last = sentence.substr(start);
        bool instructs = false;
        // A reverse search limited to position 0 can match only at the start of the clause, so a
        // verb further on doesn't count as an instruction. One matching step is enough.
        for (const char *step : steps)
            instructs = instructs || last.rfind(step, 0) == 0;
        EXPECT_TRUE(instructs) << c.typed << ": " << sentence;
        // The full stop is checked apart, because the clause was recognised by its first word
        // alone and could otherwise end in any way.
        EXPECT_EQ('.', sentence.back()) << c.typed;
    }
}

// An 11-digit code has the form of a provisional code or a VAT number:
// checked for its own check digit.
TEST_F(code_check_test, says_what_an_eleven_digit_code_is)
{
    // The second case has a blank before its last digit and still counts as 11 digits. For
    // 12345678901 the digits in odd places add up to 1 + 3 + 5 + 7 + 9 = 25; those in even places,
    // doubled and less 9 when above 9, give 4 + 8 + 3 + 7 + 0 = 22. The sum 47 needs 3 to reach a
    // multiple of ten, so 3 is the digit expected and 12345678903 is right.
    const struct { const char *typed; const char *second; } cases[] = {
        {"00743110157", "L'ultima cifra, quella di controllo, \xE8 giusta."},
        {"0211648070 4", "L'ultima cifra, quella di controllo, \xE8 giusta."},
        {"12345678903", "L'ultima cifra, quella di controllo, \xE8 giusta."},
        {"12345678901", "Il codice non supera il controllo: con queste prime 10 cifre l'undicesima dovrebbe essere "
                        "3, non 1. Una cifra sbagliata in qualunque posizione d\xE0 lo stesso risultato: rileggere "
                        "tutto il codice sul documento da cui proviene, invece di correggere l'ultima cifra."},
    };
    // Such a code is still a length problem, since a person's code has 16 characters. The
    // provisional flag is what changes the answer from the usual single sentence to two: what the
    // code is, then the result for its last digit.
    for (const auto &c : cases) {
        const CodeCheck checked = check(c.typed, today);
        EXPECT_EQ(CodeProblem::length, checked.problem);
        EXPECT_TRUE(checked.provisional) << c.typed;
        const auto sentences = check_sentences(checked);
        // Fatal, because both sentences are read by index just below; a code treated as an
        // ordinary wrong length would give only one.
        ASSERT_EQ(2u, sentences.size());
        EXPECT_EQ("Il codice ha 11 cifre: \xE8 il codice fiscale di una societ\xE0 o di un ente (che spesso coincide "
                  "con la partita IVA), oppure un codice fiscale provvisorio. Il codice fiscale di una persona ha 16 "
                  "caratteri.",
                  sentences[0]);
        EXPECT_EQ(c.second, sentences[1]) << c.typed;
    }
    // Eleven characters aren't enough: with a letter among them the text is only a code of the
    // wrong length.
    EXPECT_FALSE(check("1234567890A", today).provisional);
}

// A code read on a given day, with the years that must remain. place_decided is true only where
// the register removed a century that the calendar allowed: 2015 alone for M335, in use from 2014,
// but not 2000 alone for 29 February, where 1900 falls because it had no such day.
struct CenturyCase {
    const char *code;
    // Each case has its own day, so that one code can be read on two days: RSSMRA25H16H501R gives
    // 1925 on 15 June 2025 and both years on 16 June.
    CalendarDate today;
    const char *years;    // the years, the later first
    bool place_decided;
};

// Both centuries where neither is in the future; then the place's code
// decides where it was in use in one of them only.
const CenturyCase century_cases[] = {
    {"RSSMRA80A01H501U", today, "1980", false},
    {"RSSMRA30A01H501I", today, "1930", false},            // 2030 is in the future
    {"RSSMRA25H15H501P", today, "2025,1925", false},       // today itself
    {"RSSMRA25H16H501R", today, "1925", false},            // tomorrow
    {"RSSMRA25H16H501R", CalendarDate{2025, 6, 16}, "2025,1925", false},
    {"RSSMRA15A01M335V", today, "2015", true},             // M335 is in use from 2014
    {"RSSMRA10A01M335Q", today, "2010,1910", false},       // in use on neither day
    {"RSSMRA05A01Z105Z", today, "1905", true},             // Z105 ended in 1992
    {"RSSMRA10A01A001I", today, "2010,1910", false},       // in use on both days, under two names
    {"RSSMRA80A01H999G", today, "1980", false},            // not in the list
    {"RSSMRA00B29H501Y", today, "2000", false},            // 1900 was no leap year
    {"RSSMRA60A01H501Q", CalendarDate{1950, 1, 1}, "", false},  // a day after today in both centuries
};

// The place is used only to choose between two possible years. When its code was in use on neither
// day, as M335 in 1910 and 2010, or on both, as A001, the two years stay and place_decided is
// false.
TEST_F(code_check_test, gives_the_years_that_the_digits_can_mean)
{
    // The last case reads digits 60 on 1 January 1950: 1960 and 2060 are both still to come, so no
    // year is left.
    for (const CenturyCase &c : century_cases) {
        const CodeCheck checked = check(c.code, c.today);
        // Even a code without a possible year has CodeProblem::none: its form is right, and the
        // doubt is left to the count of years and to the sentences.
        ASSERT_EQ(CodeProblem::none, checked.problem) << c.code;
        std::string years;
        for (int i = 0; i < checked.year_count; ++i)
            years += (i > 0 ? "," : "") + std::to_string(checked.years[i]);
        EXPECT_EQ(c.years, years) << c.code;
        EXPECT_EQ(c.place_decided, checked.place_decided) << c.code;
    }
}

// The expected texts of a valid code, which gets five sentences. The second, on the sex, is
// missing here because it depends on nothing else in the code; the test checks it once for each
// sex after the loop.
struct SentenceCase {
    const char *code;
    const char *verdict, *date, *place, *omocodia;  // the first and the third to fifth sentences
};

// The verdict when nothing is in doubt. The doubtful verdicts start with the same words but go on
// after a comma, so comparing with this full text, stop included, tells them apart.
const char *const correct = "Codice formalmente corretto.";

// A doubt about the place must show twice: the verdict says which positions to check, and the
// place's sentence gives the reason. How the reason ends depends on the years left. M335 with a
// birth in 1980 adds that its use began after the birth, while with 2010 or 1910 still open there
// is no single date to compare, and the clause is left out. A code found in use on the day, or in
// use in one century only, keeps the plain verdict.
const SentenceCase sentence_cases[] = {
    {"RSSMRA80A01H501U", correct, "Data di nascita: 1\xBA gennaio 1980.",
     "Luogo di nascita: Roma (RM), codice catastale H501.", "Non \xE8 un omocodice."},
    {"RSSMRA80A01Z404R", correct, "Data di nascita: 1\xBA gennaio 1980.",
     "Luogo di nascita: Stati Uniti d'America (stato estero), codice catastale Z404.", "Non \xE8 un omocodice."},
    {"RSSMRA80A01H999G",
     "Codice formalmente corretto, ma il codice catastale H999, nelle posizioni 12-15, non corrisponde a nessun "
     "comune o stato estero dell'elenco: controllarlo sul documento.",
     "Data di nascita: 1\xBA gennaio 1980.", "Luogo di nascita: codice catastale H999, che non \xE8 nell'elenco.",
     "Non \xE8 un omocodice."},
    {"MRTMTT25D09F205Z", correct, "Data di nascita: 9 aprile 2025 o 9 aprile 1925.",
     "Luogo di nascita: Milano (MI), codice catastale F205.", "Non \xE8 un omocodice."},
    {"RSSMRA15A01M335V", correct,
     "Data di nascita: 1\xBA gennaio 2015 (nel 1915 il codice catastale del luogo non era in uso).",
     "Luogo di nascita: Bellagio (CO), codice catastale M335; il codice catastale \xE8 entrato in uso il 4 febbraio "
     "2014.", "Non \xE8 un omocodice."},
    {"RSSMRA05A01Z105Z", correct,
     "Data di nascita: 1\xBA gennaio 1905 (nel 2005 il codice catastale del luogo non era in uso).",
     "Luogo di nascita: Cecoslovacchia (stato estero), codice catastale Z105; la Cecoslovacchia \xE8 esistita fino "
     "al 31 dicembre 1992.",
     "Non \xE8 un omocodice."},
    // A state that had ended before the birth: its end, with the article
    // and the agreement that its name takes.
    {"RSSMRA90S10Z111P",
     "Codice formalmente corretto, ma il codice catastale Z111, nelle posizioni 12-15, non era in uso il giorno "
     "della nascita: controllarlo sul documento.",
     "Data di nascita: 10 novembre 1990.",
     "Luogo di nascita: Repubblica Democratica Tedesca (stato estero), codice catastale Z111; la Repubblica "
     "Democratica Tedesca \xE8 esistita fino al 2 ottobre 1990, prima della data di nascita.",
     "Non \xE8 un omocodice."},
    {"RSSMRA95H01Z135M",
     "Codice formalmente corretto, ma il codice catastale Z135, nelle posizioni 12-15, non era in uso il giorno "
     "della nascita: controllarlo sul documento.",
     "Data di nascita: 1\xBA giugno 1995.",
     "Luogo di nascita: Unione Sovietica (stato estero), codice catastale Z135; l'Unione Sovietica \xE8 esistita "
     "fino al 31 dicembre 1991, prima della data di nascita.",
     "Non \xE8 un omocodice."},
    {"RSSMRA91A01Z250N",
     "Codice formalmente corretto, ma il codice catastale Z250, nelle posizioni 12-15, non era in uso il giorno "
     "della nascita: controllarlo sul documento.",
     "Data di nascita: 1\xBA gennaio 1991.",
     "Luogo di nascita: Yemen del Sud (stato estero), codice catastale Z250; lo Yemen del Sud \xE8 esistito fino "
     "al 21 maggio 1990, prima della data di nascita.",
     "Non \xE8 un omocodice."},
    // An earlier code of a state, in use on every day: both centuries stand.
    {"RSSMRA10A01Z136Y", correct, "Data di nascita: 1\xBA gennaio 2010 o 1\xBA gennaio 1910.",
     "Luogo di nascita: Georgia (stato estero), codice catastale Z136; \xE8 un codice precedente dello stato, che "
     "oggi ha il codice catastale Z254.",
     "Non \xE8 un omocodice."},
    {"RSSMRA8LA01Z1PSL", correct, "Data di nascita: 1\xBA gennaio 1980.",
     "Luogo di nascita: Georgia (stato estero), codice catastale Z136; \xE8 un codice precedente dello stato, che "
     "oggi ha il codice catastale Z254.",
     "\xC8 un omocodice, con lettere al posto delle cifre nelle posizioni 8, 14 e 15; il codice base \xE8 "
     "RSSMRA80A01Z136R."},
    {"RSSMRA80A01Z254S", correct, "Data di nascita: 1\xBA gennaio 1980.",
     "Luogo di nascita: Georgia (stato estero), codice catastale Z254.", "Non \xE8 un omocodice."},
    {"RSSMRA10A01A001I", correct, "Data di nascita: 1\xBA gennaio 2010 o 1\xBA gennaio 1910.",
     "Luogo di nascita: Abano Terme (PD) per i nati nel 2010, Abano (PD) per i nati nel 1910; codice catastale "
     "A001.",
     "Non \xE8 un omocodice."},
    {"RSSMRA10A01M335Q",
     "Codice formalmente corretto, ma il codice catastale M335, nelle posizioni 12-15, non era in uso n\xE9 nel 1910 "
     "n\xE9 nel 2010, i due anni di nascita possibili: controllarlo sul documento.",
     "Data di nascita: 1\xBA gennaio 2010 o 1\xBA gennaio 1910.",
     "Luogo di nascita: Bellagio (CO), codice catastale M335; il codice catastale \xE8 entrato in uso il 4 febbraio "
     "2014.", "Non \xE8 un omocodice."},
    {"RSSMRA80A01M335J",
     "Codice formalmente corretto, ma il codice catastale M335, nelle posizioni 12-15, non era in uso il giorno "
     "della nascita: controllarlo sul documento.",
     "Data di nascita: 1\xBA gennaio 1980.",
     "Luogo di nascita: Bellagio (CO), codice catastale M335; il codice catastale \xE8 entrato in uso il 4 febbraio "
     "2014, dopo la data di nascita.",
     "Non \xE8 un omocodice."},
    {"RSSMRA93E08M335P",
     "Codice formalmente corretto, ma il codice catastale M335, nelle posizioni 12-15, non era in uso il giorno "
     "della nascita: controllarlo sul documento.",
     "Data di nascita: 8 maggio 1993.",
     "Luogo di nascita: Bellagio (CO), codice catastale M335; il codice catastale \xE8 entrato in uso il 4 febbraio "
     "2014, dopo la data di nascita.",
     "Non \xE8 un omocodice."},
    {"RSSMRA95A11Z105U",
     "Codice formalmente corretto, ma il codice catastale Z105, nelle posizioni 12-15, non era in uso il giorno "
     "della nascita: controllarlo sul documento.",
     "Data di nascita: 11 gennaio 1995.",
     "Luogo di nascita: Cecoslovacchia (stato estero), codice catastale Z105; la Cecoslovacchia \xE8 esistita fino "
     "al 31 dicembre 1992, prima della data di nascita.",
     "Non \xE8 un omocodice."},
    {"RSSMRA85T10A56NH",
     "Codice formalmente corretto, ma il codice catastale A562, nelle posizioni 12-15, non corrisponde a nessun "
     "comune o stato estero dell'elenco: controllarlo sul documento.",
     "Data di nascita: 10 dicembre 1985.", "Luogo di nascita: codice catastale A562, che non \xE8 nell'elenco.",
     "\xC8 un omocodice, con una lettera al posto della cifra in posizione 15; il codice base \xE8 RSSMRA85T10A562S."},
    {"RSSMRAU5TM0AR6NK",
     "Codice formalmente corretto, ma il codice catastale A562, nelle posizioni 12-15, non corrisponde a nessun "
     "comune o stato estero dell'elenco: controllarlo sul documento.",
     "Data di nascita: 10 dicembre 1985.", "Luogo di nascita: codice catastale A562, che non \xE8 nell'elenco.",
     "\xC8 un omocodice, con lettere al posto delle cifre nelle posizioni 7, 10, 13 e 15; il codice base \xE8 "
     "RSSMRA85T10A562S."},
};

// Runs on the fixture's 13 lines, so the texts depend on them: A562 is called missing from the
// list only because code_places doesn't hold it. A case for a new place needs its line there, and
// the count in SetUp changed with it.
TEST_F(code_check_test, tells_a_valid_code_in_sentences)
{
    for (const SentenceCase &c : sentence_cases) {
        const auto sentences = check_sentences(check(c.code, today));
        // Fatal, since the lines below read up to the fifth sentence; a code taken as having a
        // problem would give a single one.
        ASSERT_EQ(5u, sentences.size()) << c.code;
        EXPECT_EQ(c.verdict, sentences[0]) << c.code;
        EXPECT_EQ(c.date, sentences[2]) << c.code;
        EXPECT_EQ(c.place, sentences[3]) << c.code;
        EXPECT_EQ(c.omocodia, sentences[4]) << c.code;
    }
    // A day after today in both centuries is a doubt as well.
    const auto unborn = check_sentences(check("RSSMRA60A01H501Q", CalendarDate{1950, 1, 1}));
    // With no possible year the verdict doubts the two dates and says nothing of the place,
    // although H501 is in the register: there is no day on which to ask whether it was in use.
    EXPECT_EQ("Codice formalmente corretto, ma nessuna delle due date di nascita che pu\xF2 indicare \xE8 possibile: "
              "controllarlo sul documento.",
              unborn[0]);
    // The date keeps what the code does say, the day, the month and the two digits, and names both
    // years that were ruled out.
    EXPECT_EQ("Data di nascita: 1\xBA gennaio, di un anno che finisce con 60; n\xE9 il 1960 n\xE9 il 2060 \xE8 una data "
              "possibile.",
              unborn[2]);
    // One code for each sex is enough. The second is a woman's because its day is 52, above 40.
    EXPECT_EQ("Sesso: maschile.", check_sentences(check("RSSMRA80A01H501U", today))[1]);
    EXPECT_EQ("Sesso: femminile.", check_sentences(check("DNGMRS61D52E350T", today))[1]);
}

// The check of codes of an annexed place and of ceded ones, with the marks
// and, as without them, with the same lines unmarked: the marks alone make
// the earlier century possible and name the state.
TEST(code_check_marks, reads_annexed_and_ceded_places_by_their_marks_and_as_before_without)
{
    // The sixth field holds the marks, separated by a semicolon: one says that the territory was
    // annexed, the other that it was ceded, with the code and the name of the state that took it.
    // Trieste has the first mark only, so the two can be seen apart.
    const std::string marked =
        "D620\tFiume\tFU\t1924-03-09\t1947-09-15\tannessione; cessione Z118 Jugoslavia\r\n"
        "G778\tPola\tPL\t1921-01-05\t1947-09-15\tannessione; cessione Z118 Jugoslavia\r\n"
        "L424\tTrieste\tTS\t1921-01-05\t9999-12-31\tannessione\r\n";
    // Derived from the marked lines instead of written out again, so the two sets can differ in
    // nothing but the marks.
    std::string unmarked;
    // Each line, the last included, must end with CR LF: the search then finds the end, and the
    // step of two bytes goes past it to the next line or to the end of the text.
    for (size_t at = 0; at < marked.size();) {
        const size_t end = marked.find("\r\n", at);
        const std::string line = marked.substr(at, end - at);
        // Cuts at the last TAB, which here is the one before the marks: "L424...9999-12-31"
        // remains, with its five fields. A line without marks must not be put in the list above,
        // as this would take away its end date instead.
        unmarked += line.substr(0, line.rfind('\t')) + "\r\n";
        at = end + 2;
    }
    // Each code comes twice, with the marks and without. D620 was in use from 1924 to 1947, so for
    // digits 22 neither 1922 nor 2022 fits and both stay, with a doubt. Marked as annexed, it
    // holds also for those born there earlier, and 1922 alone remains. For L424, still in use, the
    // mark adds 1910 beside 2010. For G778 and a birth in 1960 the years don't change, only the
    // words: a place passed to a state, not a code that went out of use.
    const struct { bool marks; const char *code, *verdict, *date, *place; } cases[] = {
        {true, "RSSMRA22E10D620T", correct,
         "Data di nascita: 10 maggio 1922 (nel 2022 il codice catastale del luogo non era in uso; il territorio "
         "divenne italiano il 9 marzo 1924, e il codice vale anche per chi vi era nato prima).",
         "Luogo di nascita: Fiume (FU), codice catastale D620; il comune \xE8 passato alla Jugoslavia il 15 "
         "settembre 1947."},
        {false, "RSSMRA22E10D620T",
         "Codice formalmente corretto, ma il codice catastale D620, nelle posizioni 12-15, non era in uso n\xE9 nel "
         "1922 n\xE9 nel 2022, i due anni di nascita possibili: controllarlo sul documento.",
         "Data di nascita: 10 maggio 2022 o 10 maggio 1922.",
         "Luogo di nascita: Fiume (FU), codice catastale D620; il codice catastale \xE8 stato in uso fino al 15 "
         "settembre 1947."},
        {true, "RSSMRA60E10G778D",
         "Codice formalmente corretto, ma il codice catastale G778, nelle posizioni 12-15, \xE8 di un comune passato "
         "alla Jugoslavia il 15 settembre 1947, prima della data di nascita: controllarlo sul documento.",
         "Data di nascita: 10 maggio 1960.",
         "Luogo di nascita: Pola (PL), codice catastale G778; il comune \xE8 passato alla Jugoslavia il 15 settembre "
         "1947, prima della data di nascita."},
        {false, "RSSMRA60E10G778D",
         "Codice formalmente corretto, ma il codice catastale G778, nelle posizioni 12-15, non era in uso il giorno "
         "della nascita: controllarlo sul documento.",
         "Data di nascita: 10 maggio 1960.",
         "Luogo di nascita: Pola (PL), codice catastale G778; il codice catastale \xE8 stato in uso fino al 15 "
         "settembre 1947, prima della data di nascita."},
        {true, "RSSMRA10E10L424W", correct,
         "Data di nascita: 10 maggio 2010 o 10 maggio 1910 (il territorio divenne italiano il 5 gennaio 1921, e il "
         "codice catastale del luogo vale anche per chi vi era nato prima).",
         "Luogo di nascita: Trieste (TS), codice catastale L424."},
        {false, "RSSMRA10E10L424W", correct,
         "Data di nascita: 10 maggio 2010 (nel 1910 il codice catastale del luogo non era in uso).",
         "Luogo di nascita: Trieste (TS), codice catastale L424; il codice catastale \xE8 entrato in uso il 5 "
         "gennaio 1921."},
    };
    for (const auto &c : cases) {
        const std::string &lines = c.marks ? marked : unmarked;
        // Loaded anew for each case, because the marks belong to the register's lines and not to
        // the check. Three lines must be kept either way: the sixth field is optional.
        ASSERT_EQ(3, load_code_place_data(lines.data(), lines.size()));
        const auto sentences = check_sentences(check(c.code, today));
        ASSERT_EQ(5u, sentences.size()) << c.code;
        // Added to the messages because the code alone doesn't tell which of its two cases failed.
        const char *which = c.marks ? " marked" : " unmarked";
        EXPECT_EQ(c.verdict, sentences[0]) << c.code << which;
        EXPECT_EQ(c.date, sentences[2]) << c.code << which;
        EXPECT_EQ(c.place, sentences[3]) << c.code << which;
        // Empties the register before the next case, and after the last one leaves nothing for the
        // tests that follow, since this suite has no TearDown.
        free_code_places();
    }
}

TEST(code_check_marks, puts_a_state_after_the_preposition_with_its_article)
{
    // One name for each form of the article: feminine before a consonant, elided before a vowel,
    // masculine, and the "allo" that Yemen takes. Names of several words go by the first, as
    // "Unione Sovietica" does.
    const struct { const char *name, *expected; } cases[] = {
        {"Jugoslavia", "alla Jugoslavia"}, {"Francia", "alla Francia"}, {"Austria", "all'Austria"},
        {"Belgio", "al Belgio"}, {"Yemen del Sud", "allo Yemen del Sud"}, {"Unione Sovietica", "all'Unione Sovietica"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.expected, state_after_a(c.name));
}

// Without the code register the place cannot be named: the sentence says
// which file is missing and where it belongs, and nothing else changes.
TEST_F(code_check_test, without_the_places_says_which_file_is_missing)
{
    // Undoes what SetUp loaded, to get the state of a program without the file. The lines are
    // loaded again near the end, and TearDown then frees them as usual.
    free_code_places();
    // The code is chosen for its place: with the register M335 leaves 2015 alone, so the loss of
    // the register shows in the years too.
    const CodeCheck checked = check("RSSMRA15A01M335V", today);
    EXPECT_EQ(CodeProblem::none, checked.problem);
    EXPECT_TRUE(checked.no_places);
    // Code that uses the places must expect a null pointer here, even though the cadastral code
    // was read correctly.
    EXPECT_EQ(nullptr, checked.places[0].place);
    // Nothing can rule out 1915 now, so 2015 and 1915 both stand.
    EXPECT_EQ(2, checked.year_count);
    const auto sentences = check_sentences(checked);
    // A missing file is kept apart from a code that isn't in the list: the verdict says that the
    // check could not be made, not that the code looks wrong.
    EXPECT_EQ("Codice formalmente corretto, ma Velmaroc non pu\xF2 controllare il codice catastale M335, nelle "
              "posizioni 12-15: il file comuni-codici.txt manca o \xE8 vuoto.",
              sentences[0]);
    EXPECT_EQ("Luogo di nascita: codice catastale M335. Il nome del luogo non \xE8 disponibile: il file "
              "comuni-codici.txt manca o \xE8 vuoto, e deve trovarsi nella cartella di Velmaroc.exe. Reinstallare "
              "Velmaroc per ripristinarlo.",
              sentences[3]);
    // With the register loaded, a code that it lacks is only not in the list.
    load_code_place_data(code_places.data(), code_places.size());
    EXPECT_FALSE(check("RSSMRA80A01H999G", today).no_places);
}

// A paste read as Unicode: every space and every character without width
// is left out, as the spaces of Windows-1252 are; a character that
// Windows-1252 has not got is one character, named for what it is.
TEST_F(code_check_test, reads_a_paste_in_unicode)
{
    // The expected lines are the same as for the plain code, so a character left out must not
    // shift what follows it: with the zero-width space after the sixth letter, 80 is still read as
    // the year.
    const struct { std::u16string typed; const char *says; } valid[] = {
        {u"RSSMRA\u200B80A01H501U", "M 1/1 80 1980 H501 0 RSSMRA80A01H501U"},          // a zero-width space
        {u"RSS\u2009MRA\u200980A01\u2009H501U", "M 1/1 80 1980 H501 0 RSSMRA80A01H501U"},  // thin spaces
        {u"RSS\u202FMRA 80A01\u202FH501U", "M 1/1 80 1980 H501 0 RSSMRA80A01H501U"},     // narrow no-break spaces
        {u"\uFEFFRSSMRA80A01H501U\u200D", "M 1/1 80 1980 H501 0 RSSMRA80A01H501U"},      // a byte-order mark, a joiner
        {u"\u3000RSSMRA80A01H501U\u2060\u200E", "M 1/1 80 1980 H501 0 RSSMRA80A01H501U"},
        {u"rss\u00ADmra80a01h501u", "M 1/1 80 1980 H501 0 RSSMRA80A01H501U"},            // a soft hyphen
    };
    // The cases go in as UTF-16 strings, unlike the byte strings of the other tests, yet what
    // comes out is compared as bytes.
    for (const auto &c : valid) {
        const CodeCheck checked = check(c.typed, today);
        EXPECT_EQ(CodeProblem::none, checked.problem) << c.says;
        EXPECT_EQ(c.says, said(checked));
    }
    // The same blanks in Windows-1252 bytes: the soft hyphen and the no-break space.
    EXPECT_EQ(CodeProblem::none, check("RSS\xADMRA\xA0" "80A01H501U", today).problem);

    // Shared by the cases below and joined after the description of the character. The advice is
    // the same whatever the character is, because typing the code by hand gets rid of it.
    const char *const by_hand = ": scrivere il codice a mano invece di incollarlo.";
    // A letter that looks like a Latin one is named with the letter it resembles, one that
    // resembles none only with its alphabet, and other characters with their number. U+1D7CF takes
    // two UTF-16 units, D835 and DFCF, but counts as one character: the code still has 16, and the
    // position is 15. The first unit alone is no character, and is reported under its own number,
    // U+D835. Where such a character stands in position 16, the problem is check_character, as
    // with any wrong last one.
    const struct { std::u16string typed; CodeProblem problem; std::string sentence; } named[] = {
        {u"RSSMRA80A01\u041D501U", CodeProblem::character,
         "In posizione 12 c'\xE8 una lettera cirillica simile a \"H\""s + by_hand},
        {u"\u0420SSMRA80A01H501U", CodeProblem::character,
         "In posizione 1 c'\xE8 una lettera cirillica simile a \"P\""s + by_hand},
        {u"RSSMR\u0430" "80A01H501U", CodeProblem::character,
         "In posizione 6 c'\xE8 una lettera cirillica simile a \"A\""s + by_hand},
        {u"RSSMRA80\u039101H501U", CodeProblem::character,
         "In posizione 9 c'\xE8 una lettera greca simile a \"A\""s + by_hand},
        {u"RSSMRA80A01H501\u03A5", CodeProblem::check_character,
         "In posizione 16 c'\xE8 una lettera greca simile a \"Y\""s + by_hand},
        {u"RSSMRA80A01H5\u04160U", CodeProblem::character,
         "In posizione 14 c'\xE8 una lettera cirillica, che in un codice fiscale non pu\xF2 stare"s + by_hand},
        {u"RSSMRA80A01H50\u2212U", CodeProblem::character,
         "In posizione 15 c'\xE8 un carattere che in un codice fiscale non pu\xF2 stare (U+2212)"s + by_hand},
        {u"RSSMRA80A01H50\U0001D7CFU", CodeProblem::character,
         "In posizione 15 c'\xE8 un carattere che in un codice fiscale non pu\xF2 stare (U+1D7CF)"s + by_hand},
        {u"RSSMRA80A01H50\xD835U", CodeProblem::character,
         "In posizione 15 c'\xE8 un carattere che in un codice fiscale non pu\xF2 stare (U+D835)"s + by_hand},
        // A control character that Windows-1252 keeps as its own byte is invisible in either form.
        {u"RSSMRA80A01H50\u0081U", CodeProblem::character,
         "In posizione 15 c'\xE8 un carattere invisibile, copiato probabilmente da una pagina web insieme al codice"s +
             by_hand},
        // Counted as one character each, for the length too.
        {u"RSSMRA80A01\u041D501U\u041D", CodeProblem::length,
         "Il codice ha 17 caratteri invece di 16 (gli spazi non contano). Controllare che non contenga caratteri in "
         "pi\xF9."},
    };
    for (const auto &c : named) {
        const CodeCheck checked = check(c.typed, today);
        EXPECT_EQ(c.problem, checked.problem) << c.sentence;
        const auto sentences = check_sentences(checked);
        // As with typed bytes, a problem gives one sentence only, so the code with two Cyrillic
        // letters and 17 characters is told its length and not the letters.
        ASSERT_EQ(1u, sentences.size()) << c.sentence;
        EXPECT_EQ(c.sentence, sentences[0]);
    }
}

// Every one of a code's 128 forms is a different valid code with the same
// base, and the form of each code's own mask is the code itself.
TEST_F(code_check_test, makes_all_128_forms_of_a_code)
{
    // Starts from plain codes and from one with all seven digits replaced, mask 127: the forms
    // must not depend on which form of the code one has in hand.
    for (const char *code : {"RSSMRA85T10A562S", "RSSMRAURTMLARSNL", "MRTMTT25D09F205Z", "DNGMRS61D52E350T"}) {
        // The index in the result is the mask of the form, so forms[0] is the base and forms[127]
        // has letters in all seven places. Seven digits that are either kept or replaced make 2 to
        // the 7th, 128 forms.
        const auto forms = omocode_forms(code);
        const CodeCheck original = check(code, today);
        // A set keeps equal texts once, so its size at the end shows whether two masks gave the
        // same form.
        std::set<std::string> distinct;
        for (int mask = 0; mask < 128; ++mask) {
            // Built from the character pointer, so it ends at the first NUL; the length asserted
            // next proves that the form is complete and terminated.
            const std::string form(forms[static_cast<size_t>(mask)].data());
            ASSERT_EQ(16u, form.size());
            distinct.insert(form);
            const CodeCheck checked = check(form, today);
            EXPECT_EQ(CodeProblem::none, checked.problem) << form;
            // Goes round the whole way: the form made from a mask must be read back with that same
            // mask, so omocode_forms and check have to number the digits alike.
            EXPECT_EQ(mask, checked.substituted) << form;
            EXPECT_STREQ(original.base, checked.base) << form;
        }
        EXPECT_EQ(128u, distinct.size());
        // For the code that is itself an omocode the mask is 127, so the last form must give it
        // back, check character included.
        EXPECT_EQ(std::string(code), forms[static_cast<size_t>(original.substituted)].data());
        EXPECT_STREQ(original.base, forms[0].data());
    }
    EXPECT_STREQ("RSSMRA85T10A56NH", omocode_form("RSSMRA85T10A562S", 1).data());
    // Fifteen characters are enough: the check character is worked out from the substituted text,
    // so the one of the source isn't needed. Mask 85 turns 8, 1, 5 and 2 into U, M, R and N and
    // ends with K.
    EXPECT_STREQ("RSSMRAU5TM0AR6NK", omocode_form("RSSMRA85T10A562", 85).data());
}

// Composed codes check valid and tell back what they were composed from.
TEST_F(code_check_test, reads_back_composed_codes)
{
    // Set by hand because the records of this test are made here instead of loaded from the
    // register's file. The test doesn't set it back.
    municipalities_loaded = true;
    // The inputs vary what the two sides must agree on: surnames of two letters, an apostrophe, a
    // space, an accent, the sex in small and capital letters, 29 February, and place numbers that
    // need zeros in front.
    const struct { const char *surname, *name; int day, month, year; char sex; char letter; int number; } cases[] = {
        {"Rossi", "Mario", 1, 1, 1980, 'm', 'H', 501},      {"d'Angelo", "Maria Rosa", 12, 4, 1961, 'f', 'E', 350},
        {"Bo", "Paola", 5, 12, 2005, 'f', 'Z', 404},        {"Re", "Ugo", 31, 10, 1900, 'F', 'A', 1},
        {"Lo Re", "No\xE8", 29, 2, 2000, 'f', 'C', 999},    {"Rossi", "Mario", 9, 1, 2010, 'm', 'H', 501},
    };
    for (const auto &c : cases) {
        // Only the letter and the number are filled in, the two parts of the cadastral code; the
        // pointers stay null.
        const MunicipalityRecord record{nullptr, c.letter, c.number, nullptr};
        const std::string code = compose_fiscal_code(c.surname, c.name, c.day, c.month, c.year, c.sex, &record).text;
        const CodeCheck checked = check(code, today);
        ASSERT_EQ(CodeProblem::none, checked.problem) << code;
        // The sex goes in as either case of the letter and comes out of the check as a capital.
        EXPECT_EQ(c.sex == 'f' || c.sex == 'F' ? 'F' : 'M', checked.sex) << code;
        EXPECT_EQ(c.day, checked.day) << code;
        EXPECT_EQ(c.month, checked.month) << code;
        // A code holds two digits of the year, so 2005 comes back as 5 and 1900 as 0.
        EXPECT_EQ(c.year % 100, checked.year_digits) << code;
        // The century may stay open, and then the composed year can be the second: for 31 October
        // 1900 in A001, a code in use in 1900 and in 2000, the check gives 2000 first. With a
        // single year left it must be the right one.
        EXPECT_TRUE(checked.years[0] == c.year || (checked.year_count == 2 && checked.years[1] == c.year)) << code;
        char cadastral[8];
        // The number is padded to three digits, as in the code: A and 1 make A001.
        std::snprintf(cadastral, sizeof cadastral, "%c%03d", c.letter, c.number);
        EXPECT_STREQ(cadastral, code_text(checked.cadastral).data()) << code;
        EXPECT_EQ(0, checked.substituted);
        EXPECT_EQ(code, checked.base);
    }
}

// A typed code and the sentence that compares it with the form's; an empty sentence means that
// nothing is said.
struct ComparisonCase {
    const char *checked;
    const char *sentence;
};

// Against the form's computed code RSSMRA80A01H501U.
const ComparisonCase comparison_cases[] = {
    {"RSSMRA80A01H501U", "\xC8 il codice calcolato nel modulo."},
    {"rssmra 80a01 h501u", "\xC8 il codice calcolato nel modulo."},
    {"RSSMRA80A01H50MM", "\xC8 un omocodice del codice calcolato nel modulo, RSSMRA80A01H501U."},
    {"RSSMRAULALMHRLMD", "\xC8 un omocodice del codice calcolato nel modulo, RSSMRA80A01H501U."},
    // A code with a problem says nothing sure about a person: nothing to compare.
    {"RSSMRA80A01H501X", ""},
    {"RSSMRA80A01H50MX", ""},
    {"", ""},
    {"RSSMRA80A01H501UU", ""},
    {"RSSMRA80A32H501U", ""},
    {"BNCMRA80A01H501A", "\xC8 diverso dal codice calcolato nel modulo, RSSMRA80A01H501U, nei caratteri del cognome."},
    {"RSSMRC80A01H501W", "\xC8 diverso dal codice calcolato nel modulo, RSSMRA80A01H501U, nei caratteri del nome."},
    {"RSSMRA80A41H501Y", "\xC8 diverso dal codice calcolato nel modulo, RSSMRA80A01H501U, nei caratteri della data di nascita "
                         "(con il sesso)."},
    {"RSSMRA80A01F205X", "\xC8 diverso dal codice calcolato nel modulo, RSSMRA80A01H501U, nei caratteri del luogo di nascita."},
    {"VRDGPP75B02F205E",
     "\xC8 diverso dal codice calcolato nel modulo, RSSMRA80A01H501U, nei caratteri del cognome, del nome, della "
     "data di nascita (con il sesso) e del luogo di nascita."},
    {"BNCMRC80A01H501C",
     "\xC8 diverso dal codice calcolato nel modulo, RSSMRA80A01H501U, nei caratteri del cognome e del nome."},
    {"RSSMRA80A01H501", ""},
};

// The comparison works on a code already checked, so it sees past the omocode letters:
// RSSMRA80A01H50MM has M for the 1 in position 15, its base is the computed code, and it is called
// an omocode of it instead of a different code. For a real difference the parts are named in the
// order of the code, surname, name, date with sex, place. A woman's day, 41 against 01, counts as
// a difference of the date.
TEST_F(code_check_test, compares_with_the_computed_code)
{
    for (const ComparisonCase &c : comparison_cases) {
        const CodeCheck checked = check(c.checked, today);
        // compare_codes finds the differences and comparison_sentence puts them into words; both
        // take the computed code, since the sentence quotes it.
        EXPECT_EQ(c.sentence, comparison_sentence(compare_codes(checked, "RSSMRA80A01H501U"), "RSSMRA80A01H501U"))
            << c.checked;
    }
}

// Any bytes of any length are taken; only the first 16 characters are kept.
TEST_F(code_check_test, takes_any_bytes_of_any_length)
{
    // Far longer than any code, to show that the length is counted in full while the text kept is
    // cut to 16 characters and still ends with a NUL.
    const std::string long_text(100000, 'A');
    const CodeCheck checked = check(long_text, today);
    EXPECT_EQ(CodeProblem::length, checked.problem);
    EXPECT_EQ(100000, checked.length);
    EXPECT_STREQ("AAAAAAAAAAAAAAAA", checked.code);
    // The suffix makes a string that keeps the NUL written in the literal, so it has 16 characters
    // and fails at the last one. Taken as a C string it would stop at 15 and be a length problem
    // instead.
    const std::string with_nul("RSSMRA80A01H501\0"s);
    EXPECT_EQ(CodeProblem::check_character, check(with_nul, today).problem);
    std::string every_byte;
    // The counter is an int because an unsigned char could not reach 256, and the loop would not
    // end.
    for (int byte = 0; byte < 256; ++byte)
        every_byte += static_cast<char>(byte);
    // Slides a window of 16 bytes over the 256 values, 241 windows in all, so that each byte value
    // is read in at least one of them. No run of successive values makes a valid code, so a
    // problem is expected every time; which one depends on the bytes, as blanks are left out and
    // shorten the text.
    for (size_t at = 0; at + 16 <= every_byte.size(); ++at)
        EXPECT_NE(CodeProblem::none, check(every_byte.substr(at, 16), today).problem);
}

} // namespace
