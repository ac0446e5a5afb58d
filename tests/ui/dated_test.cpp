// "CALCOLA" with the companion file comuni-periodi.txt beside comuni.txt: the
// code of the place on the day of birth, the changes of 2026 on both sides,
// and the forms people type for states; the list alone without the file;
// and a damaged file read as far as it is sound.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "driver.hpp"

namespace {

struct Birth {
    const char *place;
    int day, month;
    const char *year;
    char sex;
    const char *code;  // worked out by hand from the published rules
};

// Computes each birth on one running program, without a warning.
void expect_codes(const Program &program, const std::vector<Birth> &births)
{
    for (const Birth &birth : births) {
        SCOPED_TRACE(std::string(birth.place) + " " + std::to_string(birth.day) + "/" +
                     std::to_string(birth.month) + "/" + birth.year);
        program.press(IDC_RESET);
        fill_form(program, {"Rossi", "Mario", birth.day, birth.month, birth.year, birth.sex, birth.place});
        const auto warning = program.press(IDC_CALCULATE);
        EXPECT_FALSE(warning.has_value()) << warning->text;
        EXPECT_EQ(birth.code, program.text(IDC_CODE));
    }
}

// Expects, after a press of "CALCOLA" that showed `seen`, `code` in the
// result field without a warning, or else (`code` null) the warning `warning`.
void expect_code_or_warning(const Program &program, const std::optional<MessageBoxSeen> &seen, const char *code,
                            const char *warning)
{
    if (code != nullptr) {
        EXPECT_FALSE(seen.has_value()) << seen->text;
        EXPECT_EQ(code, program.text(IDC_CODE));
    } else {
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(warning, seen->text);
    }
}

// Computes each birth on one running program: its code without a warning,
// or (`code` null) the warning `warning` and no code in the result field.
struct DatedBirth {
    const char *place;
    int day, month;
    const char *year, *code;
    std::string warning;
};

void expect_codes_or_warnings(const Program &program, const std::vector<DatedBirth> &births)
{
    for (const DatedBirth &birth : births) {
        SCOPED_TRACE(std::string("\"") + birth.place + "\" " + std::to_string(birth.day) + "/" +
                     std::to_string(birth.month) + "/" + birth.year);
        program.press(IDC_RESET);
        fill_form(program, {"Rossi", "Mario", birth.day, birth.month, birth.year, 'm', birth.place});
        expect_code_or_warning(program, program.press(IDC_CALCULATE), birth.code, birth.warning.c_str());
        if (birth.code == nullptr) {
            EXPECT_EQ("", program.text(IDC_CODE));
        }
    }
}

TEST(dated_test, gives_the_code_of_the_day_of_birth_with_the_shipped_files)
{
    const std::string comuni = shipped_file("comuni.txt"), periods = shipped_file("comuni-periodi.txt");
    ASSERT_FALSE(comuni.empty());
    ASSERT_FALSE(periods.empty());
    Program program({{"comuni.txt", comuni}, {"comuni-periodi.txt", periods}});
    ASSERT_TRUE(program.wait_for_window());
    expect_codes(program, {
        {"Bellagio", 3, 2, "2014", 'm', "RSSMRA14B03A744V"},   // the last day of the old code
        {"Bellagio", 4, 2, "2014", 'm', "RSSMRA14B04M335C"},   // the merger's first day
        {"Bellagio", 1, 1, "1970", 'm', "RSSMRA70A01A744C"},
        {"Lessona", 31, 12, "2015", 'f', "RSSMRA15T71E552H"},
        {"Lessona", 1, 1, "2026", 'f', "RSSMRA26A41M371W"},    // a newborn: the new code
        {"Brione", 1, 1, "1950", 'm', "RSSMRA50A01B184M"},     // two places: the list's bare name
        {"Brione (TN)", 1, 1, "1950", 'm', "RSSMRA50A01B185Q"},
        {"Roma", 1, 1, "1980", 'm', "RSSMRA80A01H501U"},
    });
    // A name that the list holds only with the provinces of two places is
    // never chosen by the day: both are named, with the day on which one of
    // them had ended, and the province chooses.
    const struct { const char *year, *warning; } shared[] = {
        {"1925", "Ci sono pi\xF9 comuni con il nome \"Vezzano\": Vezzano (BZ), Vezzano (TN).\n"
                 "Scrivere il nome con la sigla della provincia, per esempio \"Vezzano (TN)\"."},
        {"1970", "Ci sono pi\xF9 comuni con il nome \"Vezzano\": Vezzano (BZ), comune fino al 12 maggio 1928; "
                 "Vezzano (TN).\nScrivere il nome con la sigla della provincia, per esempio \"Vezzano (TN)\"."},
    };
    for (const auto &c : shared) {
        SCOPED_TRACE(c.year);
        program.press(IDC_RESET);
        fill_form(program, {"Rossi", "Mario", 1, 1, c.year, 'm', "Vezzano"});
        const auto warning = program.press(IDC_CALCULATE);
        ASSERT_TRUE(warning.has_value());
        EXPECT_EQ(c.warning, warning->text);
    }
    expect_codes(program, {{"Vezzano (TN)", 1, 1, "1970", 'f', "RSSMRA70A41L821I"}});
}

// A birth after its place ceased: the code of the municipality it became
// part of, or a warning that asks for today's municipality; without the
// codes' days (comuni-codici.txt), a birth before a municipality was formed
// keeps its code, as the list alone gives it.
TEST(dated_test, gives_a_birth_after_its_place_ceased_the_successor_or_a_warning)
{
    Program program({{"comuni.txt", shipped_file("comuni.txt")}, {"comuni-periodi.txt", shipped_file("comuni-periodi.txt")}});
    ASSERT_TRUE(program.wait_for_window());
    expect_codes(program, {
        {"Rossano", 1, 6, "2019", 'm', "RSSMRA19H01M403I"},             // Corigliano-Rossano
        {"Cagno", 1, 3, "2020", 'f', "RSSMRA20C41M412V"},               // Solbiate con Cagno
        {"Acquarica del Capo", 15, 5, "2019", 'm', "RSSMRA19E15M428C"}, // Presicce-Acquarica's first day
        {"Trevano", 1, 1, "2024", 'm', "RSSMRA24A01M435B"},             // two mergers later
        {"Paterno", 1, 1, "1970", 'm', "RSSMRA70A01M269Q"},             // formed in 1973
        {"Acquacanina", 1, 1, "2018", 'm', "RSSMRA18A01D564U"},         // incorporated into Fiastra
    });
    const struct { const char *place; int day, month; const char *year, *warning; } warned[] = {
        {"Civenna", 1, 1, "2018",
         "Il comune \"Civenna\" \xE8 stato soppresso: il suo codice catastale \xE8 stato in uso fino al 3 febbraio "
         "2014, prima della data di nascita. L'elenco dei comuni non indica di quale comune faccia parte oggi il suo "
         "territorio.\nScrivere il comune di cui oggi fa parte il luogo di nascita."},
        {"Unione Sovietica", 1, 6, "1995",
         "Lo stato estero \"Unione Sovietica\" \xE8 esistito fino al 31 dicembre 1991, prima della data di nascita."
         "\nScrivere lo stato estero in cui si trova oggi il luogo di nascita."},
        {"iugoslavia", 4, 2, "2003",
         "Lo stato estero \"iugoslavia\" \xE8 esistito fino al 3 febbraio 2003, prima della data di nascita.\n"
         "Scrivere lo stato estero in cui si trova oggi il luogo di nascita."},
    };
    for (const auto &c : warned) {
        SCOPED_TRACE(c.place);
        program.press(IDC_RESET);
        fill_form(program, {"Rossi", "Mario", 1, 1, "1980", 'm', "Roma"});
        ASSERT_FALSE(program.press(IDC_CALCULATE).has_value());
        fill_form(program, {"Rossi", "Mario", c.day, c.month, c.year, 'm', c.place});
        const auto warning = program.press(IDC_CALCULATE);
        ASSERT_TRUE(warning.has_value());
        EXPECT_EQ("Attenzione", warning->caption);
        EXPECT_EQ(c.warning, warning->text);
        EXPECT_EQ("RSSMRA80A01H501U", program.text(IDC_CODE));  // the code before stays
    }
}

// A cadastral code typed as the place, with all the shipped files beside the
// program: the code of a place in use on the day of birth, in either case
// and with spaces around it; a ceased place's code after the birth and
// before it; a merged place's new code before the merger; a foreign
// state's; a code that no list knows and a number alone.
TEST(dated_test, takes_a_cadastral_code_typed_as_the_place)
{
    Program program({{"comuni.txt", shipped_file("comuni.txt")}, {"comuni-periodi.txt", shipped_file("comuni-periodi.txt")},
                     {"comuni-codici.txt", shipped_file("comuni-codici.txt")}});
    ASSERT_TRUE(program.wait_for_window());
    const std::vector<DatedBirth> births = {
        {"H501", 1, 1, "1980", "RSSMRA80A01H501U", ""},
        {"h501", 1, 1, "1980", "RSSMRA80A01H501U", ""},
        {" Z404 ", 1, 1, "1980", "RSSMRA80A01Z404R", ""},            // the United States
        {"H579", 1, 6, "2017", "RSSMRA17H01H579A", ""},              // Rossano, still in use
        {"h579", 1, 6, "2019", "RSSMRA19H01M403I", ""},              // ceased: Corigliano-Rossano
        {"M335", 1, 1, "1970", "RSSMRA70A01A744C", ""},              // Bellagio's code then
        {"A031", 1, 1, "2018", "RSSMRA18A01D564U", ""},              // Acquacanina, into Fiastra
        {"C754", 1, 1, "2018", nullptr,
         "Il comune di Civenna (CO) \xE8 stato soppresso: il suo codice catastale, C754, \xE8 stato in uso fino al 3 "
         "febbraio 2014, prima della data di nascita. L'elenco dei comuni non indica di quale comune faccia parte "
         "oggi il suo territorio.\nScrivere il comune di cui oggi fa parte il luogo di nascita."},
        // A municipality that went into another, which ceased in turn.
        {"B518", 10, 5, "2015", nullptr,
         "Il comune di Campo (TN), codice catastale B518, \xE8 confluito in Lomaso (TN), che a sua volta \xE8 stato "
         "soppresso: il codice catastale di Lomaso \xE8 stato in uso fino al 31 dicembre 2009, prima della data di "
         "nascita. L'elenco dei comuni non indica di quale comune faccia parte oggi il suo territorio.\nScrivere il "
         "comune di cui oggi fa parte il luogo di nascita."},
        {"z135", 1, 6, "1995", nullptr,
         "L'Unione Sovietica (codice catastale Z135) \xE8 esistita fino al 31 dicembre 1991, prima della data di "
         "nascita.\nScrivere lo stato estero in cui si trova oggi il luogo di nascita."},
        {"X999", 1, 1, "1980", nullptr, "Luogo di nascita non trovato!"},
        {"1234", 1, 1, "1980", nullptr,
         "Luogo di nascita non trovato!\nScrivere il nome del comune di nascita, non quello della frazione o del "
         "quartiere."},
    };
    expect_codes_or_warnings(program, births);
}

// The warnings for a birth before a municipality was formed: a merger's, which
// names its parts, and a split's, which asks for the municipality of then.
std::string merger_warning(const char *name, const char *since, const char *parts)
{
    return std::string("Il comune di ") + name + " \xE8 stato istituito " + since + " dall'unione di " + parts +
           ", dopo la data di nascita.\nScrivere quello in cui \xE8 avvenuta la nascita.";
}

std::string split_warning(const char *name, const char *since)
{
    return std::string("Il comune di ") + name + " \xE8 stato istituito " + since + ", dopo la data di nascita.\n"
           "Scrivere il comune di cui faceva parte allora il luogo di nascita, come nell'atto di nascita.";
}

// The warnings for a birth after a place ceased, with no successor known:
// a municipality's, named with its province, and a state's, which begins
// with the state named with its article and code, and its verb.
std::string ceased_warning(const char *place, const char *until)
{
    return std::string("Il comune di ") + place + " \xE8 stato soppresso: il suo codice catastale \xE8 stato in uso "
           "fino al " + until + ", prima della data di nascita. L'elenco dei comuni non indica di quale comune "
           "faccia parte oggi il suo territorio.\nScrivere il comune di cui oggi fa parte il luogo di nascita.";
}

std::string state_warning(const char *state_existed, const char *until)
{
    return std::string(state_existed) + " fino al " + until +
           ", prima della data di nascita.\nScrivere lo stato estero in cui si trova oggi il luogo di nascita.";
}

// Births around the days on which codes came into use and ceased, with every
// shipped file beside the program, as installed: never a code that was not
// in use on the day of birth, but a warning that says what to write.
TEST(dated_test, never_gives_a_code_that_was_not_in_use_on_the_day_of_birth)
{
    Program program({{"comuni.txt", shipped_file("comuni.txt")}, {"comuni-periodi.txt", shipped_file("comuni-periodi.txt")},
                     {"comuni-codici.txt", shipped_file("comuni-codici.txt")}});
    ASSERT_TRUE(program.wait_for_window());
    const std::string valsamoggia = merger_warning("Valsamoggia", "il 1\xBA gennaio 2014",
                                                   "Bazzano, Castello di Serravalle, Crespellano, Monteveglio e Savigno");
    const std::string lamezia =
        merger_warning("Lamezia Terme", "il 28 novembre 1968", "Nicastro, Sambiase e Sant'Eufemia Lamezia");
    const std::string fiumicino = split_warning("Fiumicino", "il 4 aprile 1992");
    const std::string frignano_between =
        "Alla data di nascita il comune di Frignano Maggiore (NA) non esisteva: il suo codice catastale \xE8 stato in "
        "uso fino al 12 aprile 1929 ed \xE8 tornato in uso l'8 novembre 1946, quando il comune \xE8 stato "
        "ricostituito.\nScrivere il comune di cui faceva parte allora il luogo di nascita, come nell'atto di "
        "nascita.";
    const char jugoslavia[] = "La Repubblica Socialista Federale di Jugoslavia (codice catastale Z118) \xE8 esistita";
    const char german_democratic_republic[] = "La Repubblica Democratica Tedesca (codice catastale Z111) \xE8 esistita";
    const std::vector<DatedBirth> births = {
        // Formed by a split after the birth, on the day before, on the first day.
        {"Fiumicino", 10, 5, "1980", nullptr, fiumicino},
        {"Fiumicino", 3, 4, "1992", nullptr, fiumicino},
        {"M297", 10, 5, "1980", nullptr, fiumicino},
        {"Fiumicino", 4, 4, "1992", "RSSMRA92D04M297K", ""},
        // Formed by a merger: its parts are named.
        {"Valsamoggia", 10, 5, "1980", nullptr, valsamoggia},
        {"Valsamoggia", 31, 12, "2013", nullptr, valsamoggia},
        {"Valsamoggia", 1, 1, "2014", "RSSMRA14A01M320H", ""},
        {"Lamezia Terme", 10, 5, "1960", nullptr, lamezia},
        {"Lamezia Terme", 27, 11, "1968", nullptr, lamezia},
        {"Lamezia Terme", 28, 11, "1968", "RSSMRA68S28M208U", ""},
        {"Corigliano-Rossano", 10, 5, "1980", nullptr,
         merger_warning("Corigliano-Rossano", "il 31 marzo 2018", "Corigliano Calabro e Rossano")},
        {"Corigliano-Rossano", 31, 3, "2018", "RSSMRA18C31M403Y", ""},
        {"Castegnero Nanto", 20, 2, "2026", nullptr,
         merger_warning("Castegnero Nanto", "il 21 febbraio 2026", "Castegnero e Nanto")},
        {"Castegnero Nanto", 21, 2, "2026", "RSSMRA26B21M439M", ""},
        // A merger's parts after it: the new municipality's code.
        {"Bazzano", 10, 5, "2015", "RSSMRA15E10M320S", ""},
        {"Nicastro", 10, 5, "1970", "RSSMRA70E10M208S", ""},
        // Rows without a gap are one span; a restored municipality has its
        // code on each of its spans, and is ceased only after the last.
        {"Pannone", 10, 5, "1950", "RSSMRA50E10G313Z", ""},
        {"Pannone", 1, 9, "1971", nullptr, ceased_warning("Pannone (TN)", "31 agosto 1971")},
        {"Frignano Maggiore", 10, 5, "1950", "RSSMRA50E10D800B", ""},
        {"Frignano Maggiore", 10, 5, "1935", nullptr, frignano_between},
        {"Frignano Maggiore", 1, 3, "1952", nullptr, ceased_warning("Frignano Maggiore (CE)", "29 febbraio 1952")},
        // Absorbed into an existing municipality: no successor known.
        {"Mestre", 10, 5, "1920", "RSSMRA20E10F159B", ""},
        {"Mestre", 10, 5, "1930", nullptr, ceased_warning("Mestre (VE)", "23 agosto 1926")},
        // States on both sides of their end days.
        {"Iugoslavia", 3, 2, "2003", "RSSMRA03B03Z118K", ""},
        {"Iugoslavia", 10, 5, "2003", nullptr, state_warning(jugoslavia, "3 febbraio 2003")},
        {"Germania Est", 2, 10, "1990", "RSSMRA90R02Z111O", ""},
        {"Germania Est", 3, 10, "1990", nullptr, state_warning(german_democratic_republic, "2 ottobre 1990")},
        {"Germania Est", 10, 11, "1990", nullptr, state_warning(german_democratic_republic, "2 ottobre 1990")},
    };
    expect_codes_or_warnings(program, births);
}

// The warning for a birth after the territory of its municipality passed to
// another state: the person was born abroad.
std::string ceded_warning(const char *place, const char *state, const char *day)
{
    return std::string("Il comune \"") + place + "\" \xE8 passato " + state + " il " + day +
           ": chi vi \xE8 nato dopo quel giorno \xE8 nato all'estero.\nScrivere lo stato estero di nascita.";
}

// Births in municipalities ceded abroad, typed by name and by code, after the
// cession (born abroad: a warning that asks for the state) and before it (the
// Italian code, as before, also before the day the territory became
// Italian); and births in annexed places before their annexation, which
// keep the code.
TEST(dated_test, asks_for_the_foreign_state_after_a_cession_and_keeps_the_code_before_it)
{
    Program program({{"comuni.txt", shipped_file("comuni.txt")}, {"comuni-periodi.txt", shipped_file("comuni-periodi.txt")},
                     {"comuni-codici.txt", shipped_file("comuni-codici.txt")}});
    ASSERT_TRUE(program.wait_for_window());
    const std::string pola = ceded_warning("Pola", "alla Jugoslavia", "15 settembre 1947");
    const std::string fiume = ceded_warning("Fiume", "alla Jugoslavia", "15 settembre 1947");
    const std::string capodistria = ceded_warning("Capodistria", "alla Jugoslavia", "3 aprile 1977");
    const std::vector<DatedBirth> births = {
        {"Pola", 10, 5, "1984", nullptr, pola},
        {"Pola", 16, 9, "1947", nullptr, pola},
        {"G778", 10, 5, "1960", nullptr, pola},
        {" g778 ", 10, 5, "1960", nullptr, pola},
        {"Pola", 15, 9, "1947", "RSSMRA47P15G778K", ""},
        {"Pola", 10, 5, "1910", "RSSMRA10E10G778O", ""},
        {"Fiume", 10, 5, "1960", nullptr, fiume},
        {"D620", 10, 5, "1960", nullptr, fiume},
        {"Fiume", 10, 5, "1930", "RSSMRA30E10D620T", ""},
        {"Fiume", 10, 5, "1922", "RSSMRA22E10D620T", ""},
        {"Capodistria", 10, 5, "1980", nullptr, capodistria},
        {"Capodistria", 4, 4, "1977", nullptr, capodistria},
        {"B665", 10, 5, "1980", nullptr, capodistria},
        {"Capodistria", 3, 4, "1977", "RSSMRA77D03B665B", ""},
        {"Capodistria", 10, 5, "1960", "RSSMRA60E10B665P", ""},
        {"Tenda", 10, 5, "1950", nullptr, ceded_warning("Tenda", "alla Francia", "15 settembre 1947")},
        // Annexed: the code holds before the day the territory became Italian.
        {"Trieste", 10, 5, "1910", "RSSMRA10E10L424W", ""},
        {"L424", 10, 5, "1910", "RSSMRA10E10L424W", ""},
        {"Trento", 1, 1, "1905", "RSSMRA05A01L378F", ""},
        {"Trento", 15, 10, "1920", "RSSMRA20R15L378Z", ""},
        {"Bolzano", 15, 6, "1915", "RSSMRA15H15A952V", ""},
    };
    expect_codes_or_warnings(program, births);
}

// The shipped list, dated codes and suggested names, for typing places.
std::vector<DataFile> files_for_typing()
{
    return {{"comuni.txt", shipped_file("comuni.txt")}, {"comuni-periodi.txt", shipped_file("comuni-periodi.txt")},
            {"comuni-nomi.txt", shipped_file("comuni-nomi.txt")}};
}

// Fills the form for Rossi Mario born on `day`/`month`/`year` with an empty
// place, types `place` into the place field key by key with real input (the
// suggestions dropping down as they are typed, as for a user), and presses
// "CALCOLA"; returns its warning, if any.
std::optional<MessageBoxSeen> type_place_and_calculate(const Program &program, int day, int month, const char *year,
                                                       const char *place)
{
    program.press(IDC_RESET);
    fill_form(program, {"Rossi", "Mario", day, month, year, 'm', ""});
    EXPECT_TRUE(input_until(program, "mousemove " + centre_of(program, IDC_PLACE) + " click 1",
                            [&] { return program.focused_id() == IDC_PLACE; }));
    EXPECT_TRUE(input_until(program, std::string("type --delay 40 '") + place + "'",
                            [&] { return program.text(IDC_PLACE) == place; }))
        << program.text(IDC_PLACE);
    return program.press(IDC_CALCULATE);
}

// The places typed key by key with real input, as a user types them.
TEST(dated_test, gives_a_ceased_place_typed_key_by_key_its_successor_or_the_warning)
{
    if (!real_input_available())
        GTEST_SKIP() << "real X input needs Wine's X display";
    Program program(files_for_typing());
    ASSERT_TRUE(program.wait_for_window());
    ASSERT_TRUE(program.ready_for_keys(IDC_SURNAME)) << program.focused_id();
    const struct { const char *place, *year, *code, *warning; } births[] = {
        {"Rossano", "2019", "RSSMRA19H01M403I", nullptr},
        {"Cagno", "2020", "RSSMRA20H01M412D", nullptr},
        {"Acquacanina", "2018", "RSSMRA18H01D564K", nullptr},
        {"Civenna", "2018", nullptr,
         "Il comune \"Civenna\" \xE8 stato soppresso: il suo codice catastale \xE8 stato in uso fino al 3 febbraio "
         "2014, prima della data di nascita. L'elenco dei comuni non indica di quale comune faccia parte oggi il suo "
         "territorio.\nScrivere il comune di cui oggi fa parte il luogo di nascita."},
    };
    for (const auto &birth : births) {
        SCOPED_TRACE(birth.place);
        expect_code_or_warning(program, type_place_and_calculate(program, 1, 6, birth.year, birth.place), birth.code,
                               birth.warning);
    }
}

// The changes of 2026, typed key by key on the day before and on the day of
// each: Lirio into Montalto Pavese, which already existed; Castegnero and
// Nanto into Castegnero Nanto, new, which a birth before it existed gets
// here only because the codes' days (comuni-codici.txt) are not beside the
// program; and names in use for unchanged codes.
TEST(dated_test, gives_the_changes_of_2026_typed_key_by_key_on_both_sides)
{
    if (!real_input_available())
        GTEST_SKIP() << "real X input needs Wine's X display";
    Program program(files_for_typing());
    ASSERT_TRUE(program.wait_for_window());
    ASSERT_TRUE(program.ready_for_keys(IDC_SURNAME)) << program.focused_id();
    const struct { const char *place; int day, month; const char *year, *code; } births[] = {
        {"Lirio", 30, 1, "2026", "RSSMRA26A30E608I"},
        {"Lirio", 31, 1, "2026", "RSSMRA26A31F417B"},
        {"Castegnero", 20, 2, "2026", "RSSMRA26B20C056R"},
        {"Castegnero", 21, 2, "2026", "RSSMRA26B21M439M"},
        {"Nanto", 20, 2, "2026", "RSSMRA26B20F838O"},
        {"Nanto", 21, 2, "2026", "RSSMRA26B21M439M"},
        {"castegnero nanto", 21, 2, "2026", "RSSMRA26B21M439M"},
        {"Castegnero-Nanto", 20, 2, "2026", "RSSMRA26B20M439N"},
        {"Jonadi", 1, 1, "1995", "RSSMRA95A01E321U"},
        {"Tripi-Abakainon", 1, 1, "1980", "RSSMRA80A01L431X"},
        {"Murisengo Monferrato", 1, 1, "1980", "RSSMRA80A01F814I"},
        {"Macao", 1, 1, "1980", "RSSMRA80A01Z231H"},
    };
    for (const auto &birth : births) {
        SCOPED_TRACE(std::string(birth.place) + " " + std::to_string(birth.day) + "/" + std::to_string(birth.month) +
                     "/" + birth.year);
        const auto warning = type_place_and_calculate(program, birth.day, birth.month, birth.year, birth.place);
        EXPECT_FALSE(warning.has_value()) << warning->text;
        EXPECT_EQ(birth.code, program.text(IDC_CODE));
    }
}

// Forms of states and territories that people type, each computed by the
// real program: the territories with codes of their own and the short and
// official forms of states that the list has.
TEST(dated_test, computes_the_forms_people_type_for_states_and_territories)
{
    Program program({{"comuni.txt", shipped_file("comuni.txt")}});
    ASSERT_TRUE(program.wait_for_window());
    expect_codes(program, {
        {"Falkland", 1, 1, "1980", 'm', "RSSMRA80A01Z609J"},
        {"Isole Faroe", 1, 1, "1980", 'm', "RSSMRA80A01Z108S"},
        {"Marshall", 1, 1, "1980", 'm', "RSSMRA80A01Z711R"},
        {"Turks e Caicos", 1, 1, "1980", 'm', "RSSMRA80A01Z519I"},
        {"Micronesia", 1, 1, "1980", 'm', "RSSMRA80A01Z735G"},
        {"Repubblica di Moldova", 1, 1, "1980", 'm', "RSSMRA80A01Z140E"},
        {"Repubblica di San Marino", 1, 1, "1980", 'm', "RSSMRA80A01Z130D"},
        {"Macau", 1, 1, "1980", 'm', "RSSMRA80A01Z231H"},
        {"Guadalupa", 1, 1, "1980", 'm', "RSSMRA80A01Z508F"},
        {"Guyana francese", 1, 1, "1980", 'm', "RSSMRA80A01Z607F"},
        {"La R\xE9union", 1, 1, "1980", 'm', "RSSMRA80A01Z324R"},
        {"Jersey", 1, 1, "1980", 'm', "RSSMRA80A01Z124K"},
        {"Samoa americane", 1, 1, "1980", 'm', "RSSMRA80A01Z725F"},
        {"Guam", 1, 1, "1980", 'm', "RSSMRA80A01Z706F"},
        {"Isole Marianne settentrionali", 1, 1, "1980", 'm', "RSSMRA80A01Z710S"},
        {"Isole Cocos", 1, 1, "1980", 'm', "RSSMRA80A01Z212K"},
        {"Norfolk", 1, 1, "1980", 'm', "RSSMRA80A01Z715E"},
        {"Niue", 1, 1, "1980", 'm', "RSSMRA80A01Z714A"},
    });
}

// The dated codes are read when "CALCOLA" first needs them: the first press
// of a program just started gives the dated code, by a click as by Enter
// (posted to the focused field, which presses "CALCOLA" as the default).
TEST(dated_test, applies_the_dated_codes_on_the_first_press)
{
    const std::vector<DataFile> files = {{"comuni.txt", shipped_file("comuni.txt")},
                                         {"comuni-periodi.txt", shipped_file("comuni-periodi.txt")}};
    const Person person = {"Rossi", "Mario", 3, 2, "2014", 'm', "Bellagio"};
    {
        Program program(files);
        ASSERT_TRUE(program.wait_for_window());
        fill_form(program, person);
        const auto warning = program.press(IDC_CALCULATE);
        EXPECT_FALSE(warning.has_value()) << warning->text;
        EXPECT_EQ("RSSMRA14B03A744V", program.text(IDC_CODE));
    }
    Program program(files);
    ASSERT_TRUE(program.wait_for_window());
    fill_form(program, person);
    HWND focus = nullptr;
    ASSERT_TRUE(wait_until([&] { return (focus = program.focused()) != nullptr; }, 3000));
    PostMessageA(focus, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageA(focus, WM_KEYUP, VK_RETURN, 1 | 3u << 30);
    EXPECT_TRUE(wait_until([&] { return program.text(IDC_CODE) == "RSSMRA14B03A744V"; }, 3000))
        << program.text(IDC_CODE);
    EXPECT_EQ(nullptr, program.message_box());
}

TEST(dated_test, without_the_file_the_list_alone_decides)
{
    Program program({{"comuni.txt", shipped_file("comuni.txt")}});
    ASSERT_TRUE(program.wait_for_window());
    expect_codes(program, {
        {"Bellagio", 1, 1, "1970", 'm', "RSSMRA70A01M335H"},
        {"Bellagio", 4, 2, "2014", 'm', "RSSMRA14B04M335C"},
        {"Rossano", 1, 6, "2019", 'm', "RSSMRA19H01H579C"},  // the ceased code, as the list alone has it
    });
}

// A damaged line is dropped whole, the lines after it are read, and the
// program starts with no message.
TEST(dated_test, reads_a_damaged_file_as_far_as_it_is_sound)
{
    const std::string damaged =
        "BELLAGIO\tA744 1861-03-17 2014-02-03 CO\tM335 2014-02-04 9999-12-31 CO\r\n"
        "ROMA\tH501 1861-03-17 9999-12-31 RM\tX999 1900-01-01 1999-99-99 RM\r\n"
        "TORINO\tL219 1861-03-17 1999-12-31 TO\tF205 2000-01-01 9999-12-31 TO\r\n"
        "\x1A garbage after the end";
    Program program({{"comuni.txt", fixture_comuni}, {"comuni-periodi.txt", damaged}});
    ASSERT_TRUE(program.wait_for_window());
    EXPECT_EQ(nullptr, program.message_box());
    expect_codes(program, {
        {"Bellagio", 1, 1, "1970", 'm', "RSSMRA70A01A744C"},   // not in the list at all
        {"Roma", 1, 1, "1980", 'm', "RSSMRA80A01H501U"},       // its line is damaged: the list decides
        {"Torino", 1, 1, "2000", 'm', "RSSMRA00A01F205F"},
    });
}

// The warning for a ceased place writes the last day as Italian writes it
// after "fino al": the first of a month as "1º", the 8th and the 11th with
// the article elided. The days are a fixture's.
TEST(dated_test, writes_the_last_day_of_a_ceased_place_after_its_preposition)
{
    Program program(std::vector<DataFile>{
        {"comuni.txt", "ROMA\tH501\r\nACQUACANINA\tA031\r\nJUGOSLAVIA\tZ118\r\nURSS\tZ135\r\n"},
        {"comuni-periodi.txt", "A031\t1924-01-11\nZ118\t1927-06-01\nZ135\t1938-01-08\n"}});
    ASSERT_TRUE(program.wait_for_window());
    const struct { const char *place, *until; } cases[] = {
        {"Acquacanina", "fino all'11 gennaio 1924, prima della data di nascita."},
        {"Jugoslavia", "fino al 1\xBA giugno 1927, prima della data di nascita."},
        {"URSS", "fino all'8 gennaio 1938, prima della data di nascita."},
    };
    for (const auto &c : cases) {
        program.press(IDC_RESET);
        fill_form(program, {"Rossi", "Mario", 1, 1, "1980", 'm', c.place});
        const auto warning = program.press(IDC_CALCULATE);
        ASSERT_TRUE(warning.has_value()) << c.place;
        EXPECT_NE(std::string::npos, warning->text.find(c.until)) << warning->text;
    }
}

} // namespace
