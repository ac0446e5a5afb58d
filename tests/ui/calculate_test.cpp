// "CALCOLA": the checks of the form in their order, with their warnings and
// the day-list moves, and the code in the result field and on the clipboard.
#include <gtest/gtest.h>

#include <string>

#include "driver.hpp"


#include <vector>

namespace {

class calculate_test : public ::testing::Test {
protected:
    Program program;
    void SetUp() override { ASSERT_TRUE(program.wait_for_window()); }

    // Presses "CALCOLA" and returns its warning, or "" when there is none.
    std::string calculate() const
    {
        const auto warning = program.press(IDC_CALCULATE);
        return warning ? warning->text : "";
    }

    // The warning for a place that the fixture list has not, and that no
    // name of it is close to: its line 13 ("TETA H1234") cannot be read, and
    // the warning points to it.
    std::string not_found() const
    {
        return "Luogo di nascita non trovato!\nScrivere il nome del comune di nascita, non quello della frazione o "
               "del quartiere.\nLa riga 13 del file " + program.folder +
               "\\comuni.txt non \xE8 stata letta: non \xE8 un nome seguito da un TAB e da un codice catastale.";
    }
};

const Person rossi = {"Rossi", "Mario", 1, 1, "1980", 'm', "Roma"};

struct WarningCase {
    Person person;
    const char *warning;  // or null for the place not found (not_found)
    int day_after;        // the day list's selection afterwards, as an index
};

const WarningCase warning_cases[] = {
    {{"", "", 0, 0, "", 0, ""}, "Nessun cognome inserito!", CB_ERR},
    {{"Rossi", "", 0, 0, "", 0, ""}, "Nessun nome inserito!", CB_ERR},
    {{"Rossi", "Mario", 0, 0, "", 0, ""}, "Nessun giorno di nascita inserito!", CB_ERR},
    {{"Rossi", "Mario", 1, 0, "", 0, ""}, "Nessun mese di nascita inserito!", 0},
    {{"   ", " ", 0, 0, "", 0, ""}, "Nessun cognome inserito!", CB_ERR},  // spaces alone are no name
    {{"Rossi", " \xA0 ", 0, 0, "", 0, ""}, "Nessun nome inserito!", CB_ERR},
    {{"Rossi", "Mario", 31, 4, "", 0, ""}, "Aprile non pu\xF2 avere 31 giorni!", 29},
    {{"Rossi", "Mario", 31, 6, "1980", 'm', "Roma"}, "Giugno non pu\xF2 avere 31 giorni!", 29},
    {{"Rossi", "Mario", 31, 9, "1980", 'm', "Roma"}, "Settembre non pu\xF2 avere 31 giorni!", 29},
    {{"Rossi", "Mario", 31, 11, "1980", 'm', "Roma"}, "Novembre non pu\xF2 avere 31 giorni!", 29},
    {{"Rossi", "Mario", 30, 2, "2000", 'm', "Roma"}, "Febbraio non pu\xF2 avere 30 giorni!", 28},
    {{"Rossi", "Mario", 1, 1, "", 0, ""}, "Nessun anno di nascita inserito!", 0},
    {{"Rossi", "Mario", 29, 2, "", 0, ""}, "Nessun anno di nascita inserito!", 28},
    {{"Rossi", "Mario", 1, 1, "1980", 0, ""}, "Sesso non specificato!", 0},
    {{"Rossi", "Mario", 1, 1, "1980", 'f', ""}, "Nessun luogo di nascita inserito!", 0},
    {{"Rossi", "Mario", 1, 1, "1980", 'm', "Atlantide"}, nullptr, 0},  // not_found()
    // The list's line "TETA H1234" cannot make a code: it is not offered.
    {{"Rossi", "Mario", 1, 1, "1980", 'm', "Teta"}, nullptr, 0},
};

TEST_F(calculate_test, reports_the_first_problem_of_the_form)
{
    for (const WarningCase &c : warning_cases) {
        const std::string expected = c.warning != nullptr ? c.warning : not_found();
        SCOPED_TRACE(expected);
        program.press(IDC_RESET);
        fill_form(program, c.person);
        const auto warning = program.press(IDC_CALCULATE);
        ASSERT_TRUE(warning.has_value());
        EXPECT_EQ("Attenzione", warning->caption);
        EXPECT_EQ(expected, warning->text);
        EXPECT_EQ(c.day_after, program.selection(IDC_DAY));
        EXPECT_EQ("", program.text(IDC_CODE));
    }
}

// Another program can add an entry to a list and select it: the press then
// reports the list as not chosen and reads nothing past the month's tables.
TEST_F(calculate_test, counts_an_injected_list_entry_as_no_selection)
{
    const struct { int list; const char *entry; int index; const char *warning; } cases[] = {
        {IDC_MONTH, "Tredicembre", 12, "Nessun mese di nascita inserito!"},
        {IDC_DAY, "32", 31, "Nessun giorno di nascita inserito!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        fill_form(program, rossi);
        SendMessageA(program.control(c.list), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(c.entry));
        program.select(c.list, c.index);
        ASSERT_EQ(c.index, program.selection(c.list));
        EXPECT_EQ(c.warning, calculate());
        EXPECT_EQ("", program.text(IDC_CODE));
    }
    EXPECT_TRUE(IsWindow(program.window));
    fill_form(program, rossi);
    EXPECT_EQ("", calculate());
    EXPECT_EQ("RSSMRA80A01H501U", program.text(IDC_CODE));
}

TEST_F(calculate_test, walks_31_february_back_to_the_leap_year_check)
{
    fill_form(program, {"Rossi", "Mario", 31, 2, "2015", 'm', "Roma"});
    EXPECT_EQ("Febbraio non pu\xF2 avere 31 giorni!", calculate());
    EXPECT_EQ("30", program.text(IDC_DAY));
    EXPECT_EQ("Febbraio non pu\xF2 avere 30 giorni!", calculate());
    EXPECT_EQ("29", program.text(IDC_DAY));
    EXPECT_EQ("L'anno specificato non \xE8 bisestile.\nQuindi febbraio non pu\xF2 avere 29 giorni!", calculate());
    EXPECT_EQ("28", program.text(IDC_DAY));
    EXPECT_EQ("", calculate());
    EXPECT_EQ("RSSMRA15B28H501A", program.text(IDC_CODE));
}

const char leap_year_warning[] = "L'anno specificato non \xE8 bisestile.\nQuindi febbraio non pu\xF2 avere 29 giorni!";
const char year_warning[] =
    "Anno di nascita non valido!\nScrivere le quattro cifre dell'anno di nascita, dal 1800 in poi.";
const char after_today_warning[] =
    "La data di nascita \xE8 successiva a oggi!\nControllare il giorno, il mese e l'anno di nascita.";

struct YearCase {
    int day, month;
    const char *year;
    const char *outcome;  // the code, or the warning
};

const YearCase year_cases[] = {
    {29, 2, "1900", leap_year_warning},
    {29, 2, "2015", leap_year_warning},
    {29, 2, "2000", "RSSMRA00B29H501Y"},
    {29, 2, "2016", "RSSMRA16B29H501D"},
    {28, 2, "1900", "RSSMRA00B28H501W"},  // only 29 February is tested against the year
    {29, 4, "1900", "RSSMRA00D29H501F"},
    {1, 1, "1800", "RSSMRA00A01H501C"},
    {31, 12, "1799", year_warning},
    // Only four digits make a year, with spaces around them at most.
    {29, 2, "0", year_warning},
    {29, 2, "12345", year_warning},
    {29, 2, "123456789012345678902016", year_warning},
    {1, 1, "80", year_warning},
    {1, 1, "0980", year_warning},
    {1, 1, "+1980", year_warning},
    {1, 1, "-0", year_warning},
    {1, 1, "19 80", year_warning},
    {1, 1, "abc", year_warning},
    {1, 1, "1980a", year_warning},
    {1, 1, "\xB9" "980", year_warning},  // a superscript one
    {1, 1, "  1980 ", "RSSMRA80A01H501U"},
    {1, 1, "\t1980", "RSSMRA80A01H501U"},
    // Four digits from 1800 on make a year; a day after today has its own
    // warning, before 29 February is tested against the year.
    {1, 1, "9999", after_today_warning},
    {29, 2, "2100", after_today_warning},
};

TEST_F(calculate_test, takes_four_digits_as_the_year_and_tests_29_february_against_it)
{
    for (const YearCase &c : year_cases) {
        SCOPED_TRACE(c.year);
        fill_form(program, {"Rossi", "Mario", c.day, c.month, c.year, 'm', "Roma"});
        program.set_text(IDC_CODE, "");
        const std::string warning = calculate();
        if (c.outcome == leap_year_warning || c.outcome == year_warning || c.outcome == after_today_warning) {
            EXPECT_EQ(c.outcome, warning);
            EXPECT_EQ(c.outcome == leap_year_warning ? 27 : c.day - 1, program.selection(IDC_DAY));
            EXPECT_EQ("", program.text(IDC_CODE));
        } else {
            EXPECT_EQ("", warning);
            EXPECT_EQ(c.outcome, program.text(IDC_CODE));
        }
    }
}

// Today by this computer's clock, as the program reads it.
SYSTEMTIME today()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now;
}

TEST_F(calculate_test, takes_a_birth_today_but_not_tomorrow)
{
    const SYSTEMTIME now = today();
    const std::string this_year = std::to_string(now.wYear);
    fill_form(program, {"Rossi", "Mario", now.wDay, now.wMonth, this_year.c_str(), 'm', "Roma"});
    EXPECT_EQ("", calculate());
    EXPECT_EQ(this_year.substr(2), program.text(IDC_CODE).substr(6, 2));

    const std::string next_year = std::to_string(now.wYear + 1);
    fill_form(program, {"Rossi", "Mario", 1, 1, next_year.c_str(), 'm', "Roma"});
    EXPECT_EQ(after_today_warning, calculate());
    // Tomorrow, in this year unless today is 31 December.
    FILETIME time;
    SystemTimeToFileTime(&now, &time);
    ULARGE_INTEGER ticks{{time.dwLowDateTime, time.dwHighDateTime}};
    ticks.QuadPart += 24ULL * 60 * 60 * 10000000;
    time = {ticks.LowPart, ticks.HighPart};
    SYSTEMTIME tomorrow;
    FileTimeToSystemTime(&time, &tomorrow);
    if (tomorrow.wYear == now.wYear) {
        fill_form(program, {"Rossi", "Mario", tomorrow.wDay, tomorrow.wMonth, this_year.c_str(), 'm', "Roma"});
        EXPECT_EQ(after_today_warning, calculate());
    }
}

// A paste goes around the field's digits-only style: what is pasted is all
// shown, the field holds no more than a few dozen characters, and the year
// it makes is four digits or the warning.
TEST_F(calculate_test, shows_a_pasted_year_whole_and_warns_unless_it_is_four_digits)
{
    const struct { std::string pasted, shown, outcome; } cases[] = {
        {"+1980", "+1980", year_warning},
        {"19 80", "19 80", year_warning},
        {"abc", "abc", year_warning},
        {" 1980 ", " 1980 ", "RSSMRA80A01H501U"},
        {"\xA0" "1980", "\xA0" "1980", "RSSMRA80A01H501U"},
        // A one-line field takes a pasted line without its line end.
        {"1980\r\n", "1980", "RSSMRA80A01H501U"},
        {"1980\r\n1990", "1980", "RSSMRA80A01H501U"},
        {std::string(4000, '9'), std::string(32, '9'), year_warning},
        {std::string(16000, '1'), std::string(32, '1'), year_warning},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted.substr(0, 10));
        fill_form(program, {"Rossi", "Mario", 1, 1, "", 'm', "Roma"});
        program.set_text(IDC_CODE, "");
        set_clipboard_text(c.pasted);
        SendMessageA(program.control(IDC_YEAR), WM_PASTE, 0, 0);
        EXPECT_EQ(c.shown, program.text(IDC_YEAR));
        const std::string warning = calculate();
        if (c.outcome == year_warning) {
            EXPECT_EQ(year_warning, warning);
        } else {
            EXPECT_EQ("", warning);
            EXPECT_EQ(c.outcome, program.text(IDC_CODE));
        }
    }
}

TEST_F(calculate_test, shows_the_code_and_puts_it_on_the_clipboard)
{
    set_clipboard_text("earlier");
    fill_form(program, rossi);
    EXPECT_EQ("", calculate());
    EXPECT_EQ("RSSMRA80A01H501U", program.text(IDC_CODE));
    EXPECT_EQ("RSSMRA80A01H501U", clipboard_text());
}

TEST_F(calculate_test, finds_places_as_users_type_them)
{
    const struct { const char *place; const char *code; } cases[] = {
        {"roma", "RSSMRA80A01H501U"},
        {"citt\xE0 nuova", "RSSMRA80A01X012E"},
        {"CITT\xC0 NUOVA", "RSSMRA80A01X012E"},
        {"Sant'Elia", "RSSMRA80A01I320S"},
        {"Roma ", "RSSMRA80A01H501U"},  // spaces around and doubled do not count
        {"  Citt\xE0  Nuova", "RSSMRA80A01X012E"},
    };
    for (const auto &c : cases) {
        fill_form(program, {"Rossi", "Mario", 1, 1, "1980", 'm', c.place});
        EXPECT_EQ("", calculate()) << c.place;
        EXPECT_EQ(c.code, program.text(IDC_CODE)) << c.place;
    }
}

TEST_F(calculate_test, failed_check_keeps_the_previous_code_and_the_clipboard)
{
    fill_form(program, rossi);
    EXPECT_EQ("", calculate());
    program.set_text(IDC_PLACE, "Atlantide");
    EXPECT_EQ(not_found(), calculate());
    EXPECT_EQ("RSSMRA80A01H501U", program.text(IDC_CODE));
    EXPECT_EQ("RSSMRA80A01H501U", clipboard_text());
}

TEST_F(calculate_test, reads_64_kib_fields_whole)
{
    std::string surname, first_name;
    while (surname.size() < 65536)
        surname += "Rossi ";
    while (first_name.size() < 65536)
        first_name += "Maria ";
    fill_form(program, {surname.c_str(), first_name.c_str(), 1, 1, "1980", 'f', "Roma"});
    ASSERT_EQ(surname.size(), program.text(IDC_SURNAME).size());
    EXPECT_EQ("", calculate());
    // Maria Maria ...: four consonants or more, so the first, third and fourth.
    EXPECT_EQ("RSSMMR80A41H501", program.text(IDC_CODE).substr(0, 15));
    EXPECT_EQ(16u, program.text(IDC_CODE).size());

    program.set_text(IDC_PLACE, std::string(65536, 'R'));
    EXPECT_EQ(not_found(), calculate());
}

// A clipboard that another program keeps (here a window of this test
// program) is tried for about half a second; then the code stays in the
// result field, selected, and a warning says that it was not copied, so
// that nobody pastes what the clipboard held before.
TEST_F(calculate_test, warns_when_another_program_holds_the_clipboard)
{
    set_clipboard_text("held");
    fill_form(program, rossi);
    HWND holder = CreateWindowExA(0, "STATIC", "holder", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(OpenClipboard(holder));
    const ULONGLONG pressed = GetTickCount64();
    const std::string warning = calculate();
    const ULONGLONG waited = GetTickCount64() - pressed;
    CloseClipboard();
    DestroyWindow(holder);
    EXPECT_EQ("Il codice fiscale non \xE8 stato copiato negli Appunti: un altro programma li tiene occupati.\nPer "
              "copiarlo a mano, selezionare il codice nel campo del risultato e premere CTRL+C.",
              warning);
    EXPECT_GE(waited, 300u) << "given up without trying again";
    EXPECT_EQ("RSSMRA80A01H501U", program.text(IDC_CODE));
    EXPECT_EQ("held", clipboard_text());
    // The code is selected in the result field, for CTRL+C. (Which window
    // Wine activates after a warning closed from another process, without
    // a window manager, varies: the focus is not looked at here.)
    DWORD first = 0, last = 0;
    SendMessageA(program.control(IDC_CODE), EM_GETSEL, reinterpret_cast<WPARAM>(&first),
                 reinterpret_cast<LPARAM>(&last));
    EXPECT_EQ(0u, first);
    EXPECT_EQ(16u, last);
}

// A clipboard held only for a moment takes the code at a later try, with
// no warning.
TEST_F(calculate_test, copies_the_code_once_another_program_lets_the_clipboard_go)
{
    set_clipboard_text("held");
    fill_form(program, rossi);
    HWND holder = CreateWindowExA(0, "STATIC", "holder", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(OpenClipboard(holder));
    PostMessageA(program.window, WM_COMMAND, MAKEWPARAM(IDC_CALCULATE, BN_CLICKED),
                 reinterpret_cast<LPARAM>(program.control(IDC_CALCULATE)));
    // The program tries again while it pauses, and answers no message
    // meanwhile: the clipboard is let go without asking it anything.
    Sleep(150);
    CloseClipboard();
    DestroyWindow(holder);
    EXPECT_TRUE(wait_until([&] { return program.text(IDC_CODE) == "RSSMRA80A01H501U"; }, 5000));
    EXPECT_TRUE(wait_until([] { return clipboard_text() == "RSSMRA80A01H501U"; }, 5000)) << *clipboard_text();
    Sleep(300);
    EXPECT_EQ(nullptr, program.message_box());
}

// A surname or first name without a letter would compose XXX, a code of
// nobody: it has a warning of its own.
TEST_F(calculate_test, warns_of_a_name_without_a_letter)
{
    const char *const no_surname = "Il cognome non contiene nessuna lettera.\nScrivere il cognome con le sue lettere, "
                                   "come nel documento d'identit\xE0.";
    const char *const no_name = "Il nome non contiene nessuna lettera.\nScrivere il nome con le sue lettere, come nel "
                                "documento d'identit\xE0.";
    const struct { const char *surname, *first_name, *warning; } cases[] = {
        {"'''", "Mario", no_surname},
        {"1234", "Mario", no_surname},
        {"---", "Mario", no_surname},
        {" - ' . ", "Mario", no_surname},
        {"Rossi", "'''", no_name},
        {"Rossi", "1234", no_name},
        {"Rossi", "---", no_name},
        {"'''", "---", no_surname},  // the surname first, as always
        {"D'", "Mario", nullptr},    // one letter is a name
        {"Rossi", "x", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.surname) + " / " + c.first_name);
        program.press(IDC_RESET);
        fill_form(program, {c.surname, c.first_name, 1, 1, "1980", 'm', "Roma"});
        const std::string warning = calculate();
        if (c.warning == nullptr) {
            EXPECT_EQ("", warning);
            EXPECT_EQ(16u, program.text(IDC_CODE).size());
        } else {
            EXPECT_EQ(c.warning, warning);
            EXPECT_EQ("", program.text(IDC_CODE));
        }
    }
}

struct KnownCode { Person person; const char *code; };

// Codes worked out by hand from the published rules; the places are those
// of the fixture list.
const KnownCode known_codes[] = {
    {{"Rossi", "Mario", 1, 1, "1980", 'm', "Roma"}, "RSSMRA80A01H501U"},
    {{"Verdi", "Marco", 20, 7, "1985", 'm', "Torino"}, "VRDMRC85L20L219V"},
    {{"Bianchi", "Gianfranco", 15, 6, "1975", 'm', "Milano"}, "BNCGFR75H15F205A"},
    {{"d'Angelo", "Maria Rosa", 12, 4, "1961", 'f', "Alfa"}, "DNGMRS61D52E350T"},
    {{"Bo", "Paola", 5, 12, "2005", 'f', "Beta"}, "BOXPLA05T45Z404I"},
    {{"Re", "Ugo", 31, 10, "1900", 'f', "Gamma"}, "REXGUO00R71A001M"},
    {{"Eo", "Ai", 9, 2, "2000", 'm', "Delta"}, "EOXAIX00B09B042T"},
    {{"Lo Re", "No\xE8", 29, 2, "2000", 'f', "Epsilon"}, "LRONOE00B69C999L"},
    {{"R\xE9", "Ugo", 1, 3, "1999", 'm', "Zeta"}, "REXGUO99C01D007Z"},
    {{"O'Ea", "Ida", 3, 8, "1950", 'f', "Eta"}, "OEADIA50M43G273B"},
    {{"Rossi", "Maria", 9, 1, "2010", 'f', "Roma"}, "RSSMRA10A49H501A"},
    {{"Rossi", "Mario", 1, 1, "2009", 'm', "Roma"}, "RSSMRA09A01H501L"},
};

TEST_F(calculate_test, composes_known_codes)
{
    for (const KnownCode &c : known_codes) {
        fill_form(program, c.person);
        EXPECT_EQ("", calculate()) << c.code;
        EXPECT_EQ(c.code, program.text(IDC_CODE));
        EXPECT_EQ(c.code, clipboard_text());
    }
}

// Computes the known codes 1,000 times over and checks each code and that
// nothing grows. With `typing`, the place is typed key by key, so that its
// suggestions drop down each time.
void expect_1000_steady_calculations(const Program &program, bool typing)
{
    const size_t known = sizeof known_codes / sizeof known_codes[0];
    ResourceCounts early{};
    int wrong = 0, not_suggested = 0;
    for (int run = 0; run < 1000; ++run) {
        const KnownCode &c = known_codes[static_cast<size_t>(run) % known];
        fill_form(program, c.person);
        if (typing) {
            program.set_text(IDC_PLACE, "");
            for (const char *typed = c.person.place; *typed != '\0'; ++typed)
                PostMessageA(program.control(IDC_PLACE), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(*typed)), 1);
            if (!wait_until([&] { return program.text(IDC_PLACE) == c.person.place && program.suggestions_shown(); }, 3000))
                ++not_suggested;
        }
        const auto shown = program.press(IDC_CALCULATE);
        const std::string warning = shown ? shown->text : "";
        if (!warning.empty() || program.text(IDC_CODE) != c.code)
            ++wrong;
        if (run % 100 == 99) {
            EXPECT_EQ(c.code, clipboard_text()) << "run " << run;
        }
        if (run == 99)
            early = resource_counts(program.process);
    }
    EXPECT_EQ(0, wrong);
    EXPECT_EQ(0, not_suggested);
    expect_no_growth(early, resource_counts(program.process));
}

TEST_F(calculate_test, stays_right_and_steady_over_1000_calculations)
{
    expect_1000_steady_calculations(program, false);
}

// The same with the suggestions on, each place typed into the field.
TEST(calculate_with_suggestions_test, stays_right_and_steady_over_1000_calculations)
{
    std::string names;
    for (const char *place : {"Roma", "Torino", "Milano", "Alfa", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta"})
        names += std::string(place) + "\r\n";
    Program program({{"comuni.txt", fixture_comuni}, {"comuni-nomi.txt", names}});
    ASSERT_TRUE(program.wait_for_window());
    expect_1000_steady_calculations(program, true);
}

} // namespace
