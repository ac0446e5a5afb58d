// "CALCOLA" with places as people write them, typed key by key into the
// place field with the shipped files beside the program: a name that two
// municipalities share, the first words of several names, whole names,
// a province after a name, a state's official name or mark, near misses
// and a name that no place has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver.hpp"

namespace {

// Rossi Mario, born on 10 May 1990 (or in `year`), and the place as typed;
// the code worked out by hand from the published rules, or the warning.
struct PlaceCase {
    const char *place;
    const char *code;     // null when a warning is expected
    const char *warning;  // the whole warning, when code is null
    const char *year = "1990";
};

const char shared_hint[] = "Scrivere il nome con la sigla della provincia, per esempio ";
const char beginning_hint[] = "Scrivere il nome intero del luogo di nascita.";
const char no_municipality[] =
    "Luogo di nascita non trovato!\nScrivere il nome del comune di nascita, non quello della frazione o del quartiere.";

// The warning for the name `typed` that the places `places` share, the
// last of them given as the example.
std::string shared(const std::string &typed, const std::string &places, const std::string &example)
{
    return "Ci sono pi\xF9 comuni con il nome \"" + typed + "\": " + places + ".\n" + shared_hint + "\"" + example +
           "\".";
}

std::string beginning(const std::string &typed, const std::string &places)
{
    return "Ci sono pi\xF9 luoghi il cui nome comincia con \"" + typed + "\": " + places + ".\n" + beginning_hint;
}

const std::string castro = shared("Castro", "Castro (BG), Castro (LE)", "Castro (LE)");
const std::string roma_elsewhere =
    "Il comune \"Roma\" \xE8 in provincia di Roma (RM), non di Milano (MI).\n"
    "Scrivere il nome del comune senza la provincia, o con la sua: \"Roma (RM)\".";

const std::vector<PlaceCase> place_cases = {
    // Names that two municipalities share, in either case.
    {"Castro", nullptr, castro.c_str()},
    {"castro", nullptr, nullptr},
    {"Samone", nullptr, nullptr},
    {"SAMONE", nullptr, nullptr},
    {"Livo", nullptr, nullptr},
    {"livo", nullptr, nullptr},
    {"Peglio", nullptr, nullptr},
    {"PEGLIO", nullptr, nullptr},
    {"San Teodoro", nullptr, nullptr},
    {"san teodoro", nullptr, nullptr},
    {"Corvara", nullptr, nullptr},
    {"CORVARA", nullptr, nullptr},
    // Born before Castro (LE) was formed: the date chooses nothing.
    {"Castro", nullptr, nullptr, "1970"},
    // The first whole words of several names.
    {"Reggio", nullptr, nullptr},
    {"Bassano", nullptr, nullptr},
    {"Castiglione", nullptr, nullptr},
    {"Reggio (RE)", nullptr,
     "\"Reggio\" \xE8 l'inizio del nome di un luogo: Reggio nell'Emilia (RE).\nScrivere il nome intero del luogo di "
     "nascita."},
    // Whole names keep their codes, also where they start other names.
    {"Reggiolo", "RSSMRA90E10H225N", nullptr},
    {"Bassano del Grappa", "RSSMRA90E10A703K", nullptr},
    {"Castro dei Volsci", "RSSMRA90E10C338R", nullptr},
    {"Castro (LE)", "RSSMRA90E10M261J", nullptr},
    {"Roma", "RSSMRA90E10H501G", nullptr},
    // A province after a name, right and wrong; punctuation after it.
    {"Roma (RM)", "RSSMRA90E10H501G", nullptr},
    {"Milano (MI)", "RSSMRA90E10F205J", nullptr},
    {"Roma RM", "RSSMRA90E10H501G", nullptr},
    {"Roma (Roma)", "RSSMRA90E10H501G", nullptr},
    {"Castro LE", "RSSMRA90E10M261J", nullptr},
    {"Castro(LE)", "RSSMRA90E10M261J", nullptr},
    {"Castro - LE", "RSSMRA90E10M261J", nullptr},
    {"Castro (Lecce)", "RSSMRA90E10M261J", nullptr},
    {"Roma.", "RSSMRA90E10H501G", nullptr},
    {"Roma,", "RSSMRA90E10H501G", nullptr},
    {"Roma (MI)", nullptr, roma_elsewhere.c_str()},
    {"Castro (MI)", nullptr, nullptr},
    // States by their official names and marks.
    {"Regno Unito di Gran Bretagna e Irlanda del Nord", "RSSMRA90E10Z114V", nullptr},
    {"Francia (stato estero)", "RSSMRA90E10Z110N", nullptr},
    {"Stati Uniti d'America (USA)", "RSSMRA90E10Z404D", nullptr},
    // Near misses, with the hint; frazioni and a name that no place has.
    {"Castellamare di Stabia", nullptr, "Luogo di nascita non trovato!\nForse: Castellammare di Stabia (NA)?"},
    {"Sant'Agata dei Goti", nullptr, "Luogo di nascita non trovato!\nForse: Sant'Agata de' Goti (BN)?"},
    {"S Giovanni Rotondo", nullptr, "Luogo di nascita non trovato!\nForse: San Giovanni Rotondo (FG)?"},
    {"Reggio-Emilia", nullptr, "Luogo di nascita non trovato!\nForse: Reggio nell'Emilia (RE)?"},
    {"L' Aquila", nullptr, "Luogo di nascita non trovato!\nForse: L'Aquila (AQ)?"},
    {"Ostia", nullptr, no_municipality},
    {"Lido di Venezia", nullptr, no_municipality},
    {"Venezia Mestre", nullptr, no_municipality},
    {"Atlantide", nullptr, no_municipality},
    // A beginning that is not a whole word: the suggestions serve it.
    {"Cast", nullptr, no_municipality},
    {"Regg", nullptr, no_municipality},
};

// The warnings of the cases above that name several places, each written
// out with every place's province or distinguishing words.
std::string expected_warning(const PlaceCase &c)
{
    const std::string typed = c.place;
    if (typed == "castro")
        return shared("castro", "Castro (BG), Castro (LE)", "Castro (LE)");
    if (typed == "Castro" && std::string(c.year) == "1970")
        return shared("Castro", "Castro (BG); Castro (LE), comune dal 28 maggio 1975", "Castro (LE)");
    if (typed == "Samone" || typed == "SAMONE")
        return shared(typed, "Samone (TN), Samone (TO)", "Samone (TO)");
    if (typed == "Livo" || typed == "livo")
        return shared(typed, "Livo (CO), Livo (TN)", "Livo (TN)");
    if (typed == "Peglio" || typed == "PEGLIO")
        return shared(typed, "Peglio (CO), Peglio (PU)", "Peglio (PU)");
    if (typed == "San Teodoro" || typed == "san teodoro")
        return shared(typed, "San Teodoro (ME), San Teodoro (SS)", "San Teodoro (SS)");
    if (typed == "Corvara" || typed == "CORVARA")
        return shared(typed, "Corvara (BZ), Corvara (PE)", "Corvara (PE)");
    if (typed == "Reggio")
        return beginning(typed, "Reggio di Calabria (RC), Reggio nell'Emilia (RE)");
    if (typed == "Bassano")
        return beginning(typed, "Bassano Bresciano (BS), Bassano del Grappa (VI), Bassano in Teverina (VT), "
                                "Bassano Romano (VT)");
    if (typed == "Castiglione")
        return beginning(typed, "Castiglione a Casauria (PE), Castiglione Chiavarese (GE), Castiglione Cosentino "
                                "(CS), Castiglione d'Adda (MI), Castiglione d'Intelvi (CO), Castiglione d'Orcia (SI), "
                                "Castiglione dei Pepoli (BO), Castiglione del Genovesi (SA), Castiglione del Lago "
                                "(PG), Castiglione della Pescaia (GR) e altri 10");
    if (typed == "Castro (MI)")
        return "Nessun comune con il nome \"Castro\" \xE8 in provincia di Milano (MI).\n" + castro;
    return c.warning;
}

// Types `text` into the empty place field key by key, as the keyboard's
// characters reach it, and waits until the field holds it.
bool type_place(const Program &program, const std::string &text)
{
    program.set_text(IDC_PLACE, "");
    for (const char ch : text)
        PostMessageA(program.control(IDC_PLACE), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(ch)), 1);
    return wait_until([&] { return program.text(IDC_PLACE) == text; }, 5000);
}

TEST(places_test, answers_places_as_people_write_them)
{
    std::vector<DataFile> files;
    for (const char *name :
         {"comuni.txt", "comuni-periodi.txt", "comuni-nomi.txt", "comuni-codici.txt", "comuni-province.txt"}) {
        files.push_back({name, shipped_file(name)});
        ASSERT_FALSE(files.back().bytes.empty()) << name;
    }
    Program program(files);
    ASSERT_TRUE(program.wait_for_window());
    for (const PlaceCase &c : place_cases) {
        SCOPED_TRACE(std::string("\"") + c.place + "\" " + c.year);
        program.press(IDC_RESET);
        fill_form(program, {"Rossi", "Mario", 10, 5, c.year, 'm', ""});
        ASSERT_TRUE(type_place(program, c.place)) << program.text(IDC_PLACE);
        const auto seen = program.press(IDC_CALCULATE);
        if (c.code != nullptr) {
            EXPECT_FALSE(seen.has_value()) << seen->text;
            EXPECT_EQ(c.code, program.text(IDC_CODE));
        } else {
            ASSERT_TRUE(seen.has_value());
            EXPECT_EQ("Attenzione", seen->caption);
            EXPECT_EQ(expected_warning(c), seen->text);
            EXPECT_EQ("", program.text(IDC_CODE));
        }
    }
}

// Without the provinces' file a province is read by its two letters, and
// named by them; without the places' file either, a province cannot be
// told, and the name with it is not found as before.
TEST(places_test, without_the_companion_files_reads_what_the_list_tells)
{
    Program with_codes({{"comuni.txt", shipped_file("comuni.txt")}, {"comuni-codici.txt", shipped_file("comuni-codici.txt")}});
    ASSERT_TRUE(with_codes.wait_for_window());
    const struct { const Program &program; const char *place, *code, *warning; } cases[] = {
        {with_codes, "Roma (RM)", "RSSMRA90E10H501G", nullptr},
        {with_codes, "Castro (LE)", "RSSMRA90E10M261J", nullptr},
        {with_codes, "Castro (Lecce)", nullptr,
         "Ci sono pi\xF9 comuni con il nome \"Castro\": Castro (BG), Castro (LE).\n"
         "Scrivere il nome con la sigla della provincia, per esempio \"Castro (LE)\"."},
        {with_codes, "Roma (MI)", nullptr,
         "Il comune \"Roma\" \xE8 in provincia di RM, non di MI.\n"
         "Scrivere il nome del comune senza la provincia, o con la sua: \"Roma (RM)\"."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.place);
        c.program.press(IDC_RESET);
        fill_form(c.program, {"Rossi", "Mario", 10, 5, "1990", 'm', ""});
        ASSERT_TRUE(type_place(c.program, c.place));
        const auto seen = c.program.press(IDC_CALCULATE);
        if (c.code != nullptr) {
            EXPECT_FALSE(seen.has_value()) << seen->text;
            EXPECT_EQ(c.code, c.program.text(IDC_CODE));
        } else {
            ASSERT_TRUE(seen.has_value());
            EXPECT_EQ(c.warning, seen->text);
        }
    }
}

} // namespace

namespace {

// The same answers with the keys of the X display, as a user types them with
// the suggestions dropping down under the field.
TEST(places_test, answers_places_typed_on_the_keyboard)
{
    if (!real_input_available())
        GTEST_SKIP() << "no X display with real input";
    std::vector<DataFile> files;
    for (const char *name :
         {"comuni.txt", "comuni-periodi.txt", "comuni-nomi.txt", "comuni-codici.txt", "comuni-province.txt"})
        files.push_back({name, shipped_file(name)});
    Program program(files);
    ASSERT_TRUE(program.wait_for_window());
    const struct { const char *place, *code; std::string warning; } cases[] = {
        {"Castro", nullptr, castro},
        {"Roma (RM)", "RSSMRA90E10H501G", ""},
        {"Castro LE", "RSSMRA90E10M261J", ""},
        {"Roma (MI)", nullptr, roma_elsewhere},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.place);
        program.press(IDC_RESET);
        fill_form(program, {"Rossi", "Mario", 10, 5, "1990", 'm', ""});
        ASSERT_TRUE(input_until(program, "mousemove " + centre_of(program, IDC_PLACE) + " click 1",
                                [&] { return program.focused_id() == IDC_PLACE; }));
        ASSERT_TRUE(input_until(program, std::string("type --delay 40 '") + c.place + "'",
                                [&] { return program.text(IDC_PLACE) == c.place; }))
            << program.text(IDC_PLACE);
        const auto seen = program.press(IDC_CALCULATE);
        if (c.code != nullptr) {
            EXPECT_FALSE(seen.has_value()) << seen->text;
            EXPECT_EQ(c.code, program.text(IDC_CODE));
        } else {
            ASSERT_TRUE(seen.has_value());
            EXPECT_EQ(c.warning, seen->text);
        }
    }
}

} // namespace
