// Tests of place resolution: a shared name, the first words of names, a
// province or a state's mark after a name, punctuation after it, and the
// hint for a place that is not found; with a small list and its companion
// files, and without the companion files.
#include <gtest/gtest.h>

#include <string>

#include "code_places.hpp"
#include "dated_register.hpp"
#include "municipality_register.hpp"
#include "place_resolution.hpp"

namespace {

// The list: two places that share a name, names that start alike, a
// place whose province changed its letters, states, and a dozen names
// that start with one word.
std::string fixture_list()
{
    std::string list =
        "ROMA\tH501\r\n"
        "CASTRO ('BG)'\tC337\r\n"
        "CASTRO ('LE)'\tM261\r\n"
        "CASTRO DEI VOLSCI\tC338\r\n"
        "REGGIO CALABRIA\tH224\r\n"
        "REGGIO DI CALABRIA\tH224\r\n"
        "REGGIO EMILIA\tH223\r\n"
        "REGGIO NELL''EMILIA\tH223\r\n"
        "REGGIOLO\tH225\r\n"
        "BASSANO DEL GRAPPA\tA703\r\n"
        "BASSANO ROMANO\tA704\r\n"
        "BASSANO IN TEVERINA\tA706\r\n"
        "CASTELLAMMARE DI STABIA\tC129\r\n"
        "SANT''AGATA DE'' GOTI\tI233\r\n"
        "SAN GIOVANNI ROTONDO\tH926\r\n"
        "L''AQUILA\tA345\r\n"
        "OSTRA\tG157\r\n"
        "FRANCIA\tZ110\r\n"
        "STATI UNITI D''AMERICA\tZ404\r\n"
        "USA\tZ404\r\n"
        "SANT''ELENA\tI319\r\n"
        "SANT''ELENA ('STATO ESTERO)'\tZ340\r\n"
        "VEZZANO ('BZ)'\tL818\r\n"
        "VEZZANO ('TN)'\tL821\r\n"
        "BRIONE\tB184\r\n"
        "BRIONE ('TN)'\tB185\r\n"
        "PESARO\tG479\r\n"
        "CASTELDELCI\tC080\r\n"
        "SOLE ('BS)'\tI801\r\n"
        "SOLE ('TN)'\tI802\r\n";
    for (char letter = 'A'; letter <= 'L'; ++letter)
        list += std::string("CASTIGLIONE ") + letter + "\tC" + std::to_string(200 + letter - 'A') + "\r\n";
    return list;
}

const std::string fixture_periods =
    "BASSANO\tA703 1878-07-09 1928-11-06 VI\r\n"
    "CASTRO\tC337 1861-03-17 9999-12-31 BG\tM261 1975-05-28 9999-12-31 LE\r\n"
    "VEZZANO\tL821 1920-10-16 2015-12-31 TN\tL818 1923-04-27 1928-05-12 BZ\r\n"
    "SOLE\tI801 1861-03-17 1930-01-11 BS\tI802 1950-01-08 9999-12-31 TN\r\n";

std::string fixture_codes()
{
    std::string codes =
        "A345\tL'Aquila\tAQ\t1861-03-17\t9999-12-31\r\n"
        "A703\tBassano\tVI\t1878-07-09\t1928-11-06\r\n"
        "A703\tBassano del Grappa\tVI\t1928-11-07\t9999-12-31\r\n"
        "A704\tBassano Romano\tVT\t1961-01-01\t9999-12-31\r\n"
        "A706\tBassano in Teverina\tVT\t1861-03-17\t9999-12-31\r\n"
        "B184\tBrione\tBS\t1861-03-17\t9999-12-31\r\n"
        "C080\tCasteldelci\tPS\t1861-03-17\t1998-12-31\r\n"
        "C080\tCasteldelci\tPU\t1999-01-01\t2009-08-14\r\n"
        "C080\tCasteldelci\tRN\t2009-08-15\t9999-12-31\r\n"
        "C129\tCastellammare di Stabia\tNA\t1861-03-17\t9999-12-31\r\n"
        "C337\tCastro\tBG\t1861-03-17\t9999-12-31\r\n"
        "C338\tCastro dei Volsci\tFR\t1861-03-17\t9999-12-31\r\n"
        "G157\tOstra\tAN\t1861-03-17\t9999-12-31\r\n"
        "G479\tPesaro\tPS\t1861-03-17\t1998-12-31\r\n"
        "G479\tPesaro\tPU\t1999-01-01\t9999-12-31\r\n"
        "H223\tReggio nell'Emilia\tRE\t1861-03-17\t9999-12-31\r\n"
        "H224\tReggio di Calabria\tRC\t1861-03-17\t9999-12-31\r\n"
        "H225\tReggiolo\tRE\t1861-03-17\t9999-12-31\r\n"
        "H501\tRoma\tRM\t1861-03-17\t9999-12-31\r\n"
        "H926\tSan Giovanni Rotondo\tFG\t1861-03-17\t9999-12-31\r\n"
        "I233\tSant'Agata de' Goti\tBN\t1861-03-17\t9999-12-31\r\n"
        "I319\tSant'Elena\tLT\t1861-03-17\t9999-12-31\r\n"
        "I801\tSole\tBS\t1861-03-17\t1930-01-11\r\n"
        "I802\tSole\tTN\t1950-01-08\t9999-12-31\r\n"
        "L818\tVezzano/Vezzan\tBZ\t1923-04-27\t1928-05-12\r\n"
        "L821\tVezzano\tTN\t1920-10-16\t2015-12-31\r\n"
        "M261\tCastro\tLE\t1975-05-28\t9999-12-31\r\n"
        "Z110\tFrancia\tEE\t1861-01-01\t9999-12-31\r\n"
        "Z340\tSant'Elena\tEE\t1861-01-01\t9999-12-31\r\n"
        "Z404\tStati Uniti d'America\tEE\t1861-01-01\t9999-12-31\r\n";
    for (char letter = 'A'; letter <= 'L'; ++letter)
        codes += "C" + std::to_string(200 + letter - 'A') + "\tCastiglione " + letter + "\tAR\t1861-03-17\t9999-12-31\r\n";
    return codes;
}

const std::string fixture_provinces =
    "AN\tAncona\r\n"
    "BG\tBergamo\r\n"
    "LE\tLecce\r\n"
    "MI\tMilano\r\n"
    "NA\tNapoli\r\n"
    "PS\tPesaro e Urbino\r\n"
    "PU\tPesaro e Urbino\r\n"
    "RM\tRoma\r\n"
    "RN\tRimini\r\n";

constexpr CalendarDate today{2026, 12, 26};
constexpr CalendarDate may_1990{1990, 5, 10};

// A place typed on a day of birth, and what it stands for: the text to look
// up, or the warning.
struct ResolutionCase {
    const char *typed;
    CalendarDate birth;
    PlaceReading reading;
    const char *answer;  // the place for PlaceReading::place, the warning otherwise
};

const char castro_shared[] =
    "Ci sono pi\xF9 comuni con il nome \"Castro\": Castro (BG), Castro (LE).\n"
    "Scrivere il nome con la sigla della provincia, per esempio \"Castro (LE)\".";
const char reggio_beginning[] =
    "Ci sono pi\xF9 luoghi il cui nome comincia con \"Reggio\": Reggio di Calabria (RC), Reggio nell'Emilia (RE).\n"
    "Scrivere il nome intero del luogo di nascita.";
const char roma_elsewhere[] =
    "Il comune \"Roma\" \xE8 in provincia di Roma (RM), non di Milano (MI).\n"
    "Scrivere il nome del comune senza la provincia, o con la sua: \"Roma (RM)\".";
const char nothing_close[] =
    "Luogo di nascita non trovato!\n"
    "Scrivere il nome del comune di nascita, non quello della frazione o del quartiere.";

const ResolutionCase resolution_cases[] = {
    // A name that two municipalities share, in either case, and before one
    // of them was formed.
    {"Castro", may_1990, PlaceReading::shared, castro_shared},
    {"castro", may_1990, PlaceReading::shared,
     "Ci sono pi\xF9 comuni con il nome \"castro\": Castro (BG), Castro (LE).\n"
     "Scrivere il nome con la sigla della provincia, per esempio \"Castro (LE)\"."},
    {"  Castro ", may_1990, PlaceReading::shared, castro_shared},
    {"Castro", {1970, 1, 1}, PlaceReading::shared,
     "Ci sono pi\xF9 comuni con il nome \"Castro\": Castro (BG); Castro (LE), comune dal 28 maggio 1975.\n"
     "Scrivere il nome con la sigla della provincia, per esempio \"Castro (LE)\"."},
    // Two ceased places: the one that had ended by the day says so.
    {"Vezzano", {1970, 1, 1}, PlaceReading::shared,
     "Ci sono pi\xF9 comuni con il nome \"Vezzano\": Vezzano (BZ), comune fino al 12 maggio 1928; Vezzano (TN).\n"
     "Scrivere il nome con la sigla della provincia, per esempio \"Vezzano (TN)\"."},
    // The days after their prepositions, elided before 8 and 11.
    {"Sole", {1940, 1, 1}, PlaceReading::shared,
     "Ci sono pi\xF9 comuni con il nome \"Sole\": Sole (BS), comune fino all'11 gennaio 1930; Sole (TN), comune "
     "dall'8 gennaio 1950.\nScrivere il nome con la sigla della provincia, per esempio \"Sole (TN)\"."},
    // The province chooses, in every form people write it.
    {"Castro (LE)", may_1990, PlaceReading::place, "Castro (LE)"},
    {"Castro LE", may_1990, PlaceReading::place, "Castro (LE)"},
    {"Castro(LE)", may_1990, PlaceReading::place, "Castro (LE)"},
    {"Castro - LE", may_1990, PlaceReading::place, "Castro (LE)"},
    {"Castro (Lecce)", may_1990, PlaceReading::place, "Castro (LE)"},
    {"castro (le)", may_1990, PlaceReading::place, "castro (le)"},
    {"Castro (BG).", may_1990, PlaceReading::place, "Castro (BG)"},
    {"Castro (MI)", may_1990, PlaceReading::province,
     "Nessun comune con il nome \"Castro\" \xE8 in provincia di Milano (MI).\n"
     "Ci sono pi\xF9 comuni con il nome \"Castro\": Castro (BG), Castro (LE).\n"
     "Scrivere il nome con la sigla della provincia, per esempio \"Castro (LE)\"."},
    // A whole name keeps its code, also where it starts other names.
    {"Roma", may_1990, PlaceReading::place, "Roma"},
    {"Reggiolo", may_1990, PlaceReading::place, "Reggiolo"},
    {"Castro dei Volsci", may_1990, PlaceReading::place, "Castro dei Volsci"},
    {"Brione", may_1990, PlaceReading::place, "Brione"},
    {"H501", may_1990, PlaceReading::place, "H501"},
    // A province after a name that no other place has.
    {"Roma (RM)", may_1990, PlaceReading::place, "Roma"},
    {"Roma RM", may_1990, PlaceReading::place, "Roma"},
    {"Roma rm", may_1990, PlaceReading::place, "Roma"},
    {"Roma - RM", may_1990, PlaceReading::place, "Roma"},
    {"Roma, RM", may_1990, PlaceReading::place, "Roma"},
    {"Roma(RM)", may_1990, PlaceReading::place, "Roma"},
    {"Roma (Roma)", may_1990, PlaceReading::place, "Roma"},
    {"Roma (RM).", may_1990, PlaceReading::place, "Roma"},
    {"Roma (MI)", may_1990, PlaceReading::province, roma_elsewhere},
    {"Roma MI", may_1990, PlaceReading::province, roma_elsewhere},
    {"Roma (Milano)", may_1990, PlaceReading::province, roma_elsewhere},
    // A province whose letters changed: those of the day of birth and those
    // of today are both the place's.
    {"Pesaro (PS)", may_1990, PlaceReading::place, "Pesaro"},
    {"Pesaro (PU)", may_1990, PlaceReading::place, "Pesaro"},
    {"Pesaro (AN)", may_1990, PlaceReading::province,
     "Il comune \"Pesaro\" \xE8 in provincia di Pesaro e Urbino (PS) alla data di nascita e di Pesaro e Urbino (PU) "
     "oggi, non di Ancona (AN).\n"
     "Scrivere il nome del comune senza la provincia, o con la sua: \"Pesaro (PU)\"."},
    // A province's name that two letters have had stands for both, and the
    // letters of one name are one province.
    {"Pesaro (Pesaro e Urbino)", may_1990, PlaceReading::place, "Pesaro"},
    {"Casteldelci (Pesaro e Urbino)", may_1990, PlaceReading::place, "Casteldelci"},
    {"Casteldelci (PU)", may_1990, PlaceReading::place, "Casteldelci"},
    {"Casteldelci (Rimini)", may_1990, PlaceReading::place, "Casteldelci"},
    {"Casteldelci (AN)", may_1990, PlaceReading::province,
     "Il comune \"Casteldelci\" \xE8 in provincia di Pesaro e Urbino (PS) alla data di nascita e di Rimini (RN) "
     "oggi, non di Ancona (AN).\n"
     "Scrivere il nome del comune senza la provincia, o con la sua: \"Casteldelci (RN)\"."},
    // Punctuation after a name.
    {"Roma.", may_1990, PlaceReading::place, "Roma"},
    {"Roma,", may_1990, PlaceReading::place, "Roma"},
    {"Roma;", may_1990, PlaceReading::place, "Roma"},
    {"Roma .", may_1990, PlaceReading::place, "Roma"},
    // States: "(stato estero)", the abbreviation in brackets; a province is
    // not a state's.
    {"Francia (stato estero)", may_1990, PlaceReading::place, "Francia"},
    {"Francia (EE)", may_1990, PlaceReading::place, "Francia"},
    {"Stati Uniti d'America (USA)", may_1990, PlaceReading::place, "Stati Uniti d'America"},
    {"Sant'Elena (stato estero)", may_1990, PlaceReading::place, "Sant'Elena (stato estero)"},
    {"Francia (MI)", may_1990, PlaceReading::province,
     "\"Francia\" \xE8 uno stato estero, non un comune della provincia di Milano (MI).\n"
     "Scrivere il nome dello stato senza la provincia."},
    {"Roma (stato estero)", may_1990, PlaceReading::unknown, "Luogo di nascita non trovato!\nForse: Roma (RM)?"},
    // The first whole words of several names: those in use on the day.
    {"Reggio", may_1990, PlaceReading::beginning, reggio_beginning},
    {"REGGIO", may_1990, PlaceReading::beginning,
     "Ci sono pi\xF9 luoghi il cui nome comincia con \"REGGIO\": Reggio di Calabria (RC), Reggio nell'Emilia (RE).\n"
     "Scrivere il nome intero del luogo di nascita."},
    {"Bassano", may_1990, PlaceReading::beginning,
     "Ci sono pi\xF9 luoghi il cui nome comincia con \"Bassano\": Bassano del Grappa (VI), Bassano in Teverina (VT), "
     "Bassano Romano (VT).\nScrivere il nome intero del luogo di nascita."},
    {"Bassano", {1950, 1, 1}, PlaceReading::beginning,
     "Ci sono pi\xF9 luoghi il cui nome comincia con \"Bassano\": Bassano del Grappa (VI), Bassano in Teverina (VT)."
     "\nScrivere il nome intero del luogo di nascita."},
    {"Castiglione", may_1990, PlaceReading::beginning,
     "Ci sono pi\xF9 luoghi il cui nome comincia con \"Castiglione\": Castiglione A (AR), Castiglione B (AR), "
     "Castiglione C (AR), Castiglione D (AR), Castiglione E (AR), Castiglione F (AR), Castiglione G (AR), "
     "Castiglione H (AR), Castiglione I (AR), Castiglione J (AR) e altri 2.\n"
     "Scrivere il nome intero del luogo di nascita."},
    {"Sant", may_1990, PlaceReading::beginning,
     "Ci sono pi\xF9 luoghi il cui nome comincia con \"Sant\": Sant'Agata de' Goti (BN), Sant'Elena (LT), "
     "Sant'Elena (stato estero).\n"
     "Scrivere il nome intero del luogo di nascita."},
    // The first words of names with a province: the names of that province,
    // where there are some, else all.
    {"Reggio (RE)", may_1990, PlaceReading::beginning,
     "\"Reggio\" \xE8 l'inizio del nome di un luogo: Reggio nell'Emilia (RE).\n"
     "Scrivere il nome intero del luogo di nascita."},
    {"Reggio RC", may_1990, PlaceReading::beginning,
     "\"Reggio\" \xE8 l'inizio del nome di un luogo: Reggio di Calabria (RC).\n"
     "Scrivere il nome intero del luogo di nascita."},
    {"Reggio (MI)", may_1990, PlaceReading::beginning, reggio_beginning},
    // A name that the dated names give a code on the day is a place.
    {"Bassano", {1920, 1, 1}, PlaceReading::place, "Bassano"},
    // A beginning that is not a whole word, and no name at all.
    {"Regg", may_1990, PlaceReading::unknown, nothing_close},
    {"Cast", may_1990, PlaceReading::unknown, nothing_close},
    {"Atlantide", may_1990, PlaceReading::unknown, nothing_close},
    {"Ostia", may_1990, PlaceReading::unknown, nothing_close},
    // Near misses.
    {"Castellamare di Stabia", may_1990, PlaceReading::unknown,
     "Luogo di nascita non trovato!\nForse: Castellammare di Stabia (NA)?"},
    {"Sant'Agata dei Goti", may_1990, PlaceReading::unknown,
     "Luogo di nascita non trovato!\nForse: Sant'Agata de' Goti (BN)?"},
    {"S Giovanni Rotondo", may_1990, PlaceReading::unknown,
     "Luogo di nascita non trovato!\nForse: San Giovanni Rotondo (FG)?"},
    {"S. Giovanni Rotondo", may_1990, PlaceReading::unknown,
     "Luogo di nascita non trovato!\nForse: San Giovanni Rotondo (FG)?"},
    {"Santo Giovanni Rotondo", may_1990, PlaceReading::unknown,
     "Luogo di nascita non trovato!\nForse: San Giovanni Rotondo (FG)?"},
    {"Reggio-Emilia", may_1990, PlaceReading::unknown, "Luogo di nascita non trovato!\nForse: Reggio nell'Emilia (RE)?"},
    {"L' Aquila", may_1990, PlaceReading::unknown, "Luogo di nascita non trovato!\nForse: L'Aquila (AQ)?"},
    {"Castellamare di Stabia (NA)", may_1990, PlaceReading::unknown,
     "Luogo di nascita non trovato!\nForse: Castellammare di Stabia (NA)?"},
    {"Castellamare di Stabia NA", may_1990, PlaceReading::unknown,
     "Luogo di nascita non trovato!\nForse: Castellammare di Stabia (NA)?"},
    {"Castellamare di Stabia - Napoli", may_1990, PlaceReading::unknown,
     "Luogo di nascita non trovato!\nForse: Castellammare di Stabia (NA)?"},
    {"Castiglione M", may_1990, PlaceReading::unknown,
     "Luogo di nascita non trovato!\nForse: Castiglione A (AR), Castiglione B (AR) o Castiglione C (AR)?"},
};

class place_resolution_test : public ::testing::Test {
protected:
    void TearDown() override
    {
        free_municipalities();
        free_dated_codes();
        free_code_places();
        free_province_names();
    }

    static void load_list()
    {
        const std::string list = fixture_list();
        ASSERT_GT(load_municipality_data(list.data(), list.size()), 0);
    }

    static void load_companions()
    {
        const std::string codes = fixture_codes();
        ASSERT_GT(load_dated_code_data(fixture_periods.data(), fixture_periods.size()), 0);
        ASSERT_GT(load_code_place_data(codes.data(), codes.size()), 0);
        ASSERT_EQ(9, load_province_name_data(fixture_provinces.data(), fixture_provinces.size()));
    }
};

TEST_F(place_resolution_test, tells_what_a_typed_place_stands_for)
{
    load_list();
    load_companions();
    for (const ResolutionCase &c : resolution_cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.birth.year));
        const PlaceResolution resolved = resolve_place(c.typed, c.birth, today);
        EXPECT_EQ(static_cast<int>(c.reading), static_cast<int>(resolved.reading)) << resolved.warning;
        if (c.reading == PlaceReading::place) {
            EXPECT_EQ(c.answer, resolved.place);
            EXPECT_EQ("", resolved.warning);
        } else {
            EXPECT_EQ(c.answer, resolved.warning);
            EXPECT_EQ("", resolved.place);
        }
    }
}

// Without the companion files the list alone answers: a shared name still
// names its places, from the list's own names; a province cannot be told,
// so a name with one is not found, as before.
TEST_F(place_resolution_test, without_the_companion_files_answers_from_the_list)
{
    load_list();
    const struct { const char *typed; PlaceReading reading; const char *answer; } cases[] = {
        {"Castro", PlaceReading::shared,
         "Ci sono pi\xF9 comuni con il nome \"Castro\": Castro (BG), Castro (LE).\n"
         "Scrivere il nome con la sigla della provincia, per esempio \"Castro (LE)\"."},
        {"Castro LE", PlaceReading::place, "Castro (LE)"},
        {"Castro (Lecce)", PlaceReading::shared,
         "Ci sono pi\xF9 comuni con il nome \"Castro\": Castro (BG), Castro (LE).\n"
         "Scrivere il nome con la sigla della provincia, per esempio \"Castro (LE)\"."},
        {"Roma.", PlaceReading::place, "Roma"},
        {"Roma (RM)", PlaceReading::unknown, "Luogo di nascita non trovato!\nForse: ROMA?"},
        {"Reggio", PlaceReading::beginning,
         "Ci sono pi\xF9 luoghi il cui nome comincia con \"Reggio\": REGGIO CALABRIA, REGGIO EMILIA.\n"
         "Scrivere il nome intero del luogo di nascita."},
        {"Atlantide", PlaceReading::unknown, nothing_close},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const PlaceResolution resolved = resolve_place(c.typed, may_1990, today);
        EXPECT_EQ(static_cast<int>(c.reading), static_cast<int>(resolved.reading)) << resolved.warning;
        EXPECT_EQ(c.answer, c.reading == PlaceReading::place ? resolved.place : resolved.warning);
    }
}

// A code typed as the place that no list knows gets the first line alone:
// it is no name that could be close to another.
TEST_F(place_resolution_test, gives_a_typed_code_no_hint)
{
    load_list();
    EXPECT_EQ("Luogo di nascita non trovato!", place_not_found_warning("Z999", may_1990));
    EXPECT_EQ("Luogo di nascita non trovato!", place_not_found_warning("   ", may_1990));
}

// The near names are found again after the list is loaded anew.
TEST_F(place_resolution_test, finds_near_names_of_a_list_loaded_again)
{
    load_list();
    load_companions();
    EXPECT_EQ("Luogo di nascita non trovato!\nForse: Castellammare di Stabia (NA)?",
              place_not_found_warning("Castellamare di Stabia", may_1990));
    free_municipalities();
    const std::string other = "CASTELLAMMARE DEL GOLFO\tC130\r\n";
    ASSERT_EQ(1, load_municipality_data(other.data(), other.size()));
    EXPECT_EQ(nothing_close, place_not_found_warning("Castellamare di Stabia", may_1990));
    EXPECT_EQ("Luogo di nascita non trovato!\nForse: CASTELLAMMARE DEL GOLFO?",
              place_not_found_warning("Castellamare del Golfo", may_1990));
}

TEST_F(place_resolution_test, reads_the_provinces_file_as_far_as_it_is_sound)
{
    const std::string file = "LE\tLecce\r\nle\tLecce\r\nMI Milano\r\nRM\t\r\nBG\tBer\x01gamo\r\nNA\tNapoli\r\nTO\tTorino";
    EXPECT_EQ(2, load_province_name_data(file.data(), file.size()));
    EXPECT_EQ("Lecce", province_name("LE"));
    EXPECT_EQ("Napoli", province_name("NA"));
    EXPECT_EQ("", province_name("MI").value_or(""));
    EXPECT_EQ("", province_name("TO").value_or(""));  // a last line cut short
}

} // namespace
