// Tests of the shipped municipality list, data/comuni.txt, and of its
// companion comuni-periodi.txt, through the program's own registers: real
// places typed as users type them, born on days on both sides of a change of
// code, and every typed name that the generator wrote beside each file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "code_places.hpp"
#include "companion_files.hpp"
#include "dated_register.hpp"
#include "municipality_register.hpp"
#include "place_names.hpp"

namespace {

class shipped_list_test : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        municipalities_loaded = false;
        ASSERT_EQ(1, load_municipalities(VELMAROC_DATA_DIR "/comuni.txt"));
        dated_lines = load_companion_file(Companion::dated_codes, VELMAROC_DATA_DIR "/comuni-periodi.txt").lines;
        // "CALCOLA" reads the codes' days too.
        ASSERT_EQ(FileRead::read, load_companion_file(Companion::code_places, VELMAROC_DATA_DIR "/comuni-codici.txt").file);
    }
    static void TearDownTestSuite()
    {
        free_code_places();
        free_dated_codes();
        free_municipalities();
        municipalities_loaded = false;
    }

    static inline int dated_lines = 0;  // the lines of comuni-periodi.txt read

    static std::string record_code(const MunicipalityRecord *record)
    {
        if (record == nullptr)
            return "none";
        return code_text(CadastralCode{record->code_letter, record->code_number}).data();
    }

    // The lines of the generator's file `name` in data/, each split at its
    // first TAB; a line without one is reported, and `read_ok` is then false.
    static std::vector<std::pair<std::string, std::string>> tab_split_lines(const char *name, bool &read_ok)
    {
        std::ifstream file(std::string(VELMAROC_DATA_DIR "/") + name, std::ios::binary);
        read_ok = static_cast<bool>(file);
        EXPECT_TRUE(read_ok) << name << " is missing";
        std::vector<std::pair<std::string, std::string>> lines;
        for (std::string line; read_ok && std::getline(file, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const size_t tab = line.find('\t');
            if (tab == std::string::npos) {
                ADD_FAILURE() << name << ": no TAB in line " << lines.size() + 1;
                read_ok = false;
                break;
            }
            lines.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        }
        return lines;
    }

    // The cadastral code found for `typed`, or "none".
    static std::string code_of(const std::string &typed) { return record_code(find_municipality(typed.c_str())); }

    // What "CALCOLA" finds for `typed` born on "YYYY-MM-DD": the code, as
    // the dated register or else the list gives it and a ceased code's
    // successors lead, "cessato YYYY-MM-DD" for a place whose code had
    // ceased with no successor known, "istituito YYYY-MM-DD" with the codes
    // merged into it for a code not yet in use, or "none".
    static std::string code_on(const std::string &typed, const std::string &day)
    {
        const int year = std::stoi(day.substr(0, 4)), month = std::stoi(day.substr(5, 2)),
                  date = std::stoi(day.substr(8, 2));
        const PlaceAnswer answer = find_place_on(typed.c_str(), year, month, date);
        if (answer.found == PlaceFound::ceased) {
            char text[32];
            std::snprintf(text, sizeof text, "cessato %04d-%02d-%02d", answer.ceased_day / 10000,
                          answer.ceased_day / 100 % 100, answer.ceased_day % 100);
            return text;
        }
        if (answer.found == PlaceFound::not_yet) {
            char text[32];
            std::snprintf(text, sizeof text, "istituito %04d-%02d-%02d", answer.first_day / 10000,
                          answer.first_day / 100 % 100, answer.first_day % 100);
            std::string yet = text;
            for (const CadastralCode part : answer.merged)
                yet += std::string(" ") + code_text(part).data();
            return yet;
        }
        return answer.found == PlaceFound::code ? code_text(answer.code).data() : "none";
    }
};

TEST_F(shipped_list_test, finds_real_places_as_users_type_them)
{
    const struct { const char *typed, *code; } places[] = {
        {"Roma", "H501"},
        {"Milano", "F205"},
        {"torino", "L219"},
        {"NAPOLI", "F839"},
        {"Cant\xF9", "B639"},
        {"CANT\xD9", "B639"},
        {"Citt\xE0 di Castello", "C745"},
        {"Reggio nell'Emilia", "H223"},
        {"Sant'Elia a Pianisi", "I320"},
        {"San Valentino in Abruzzo Citeriore", "I376"},  // 34 characters
        {"Bolzano", "A952"},
        {"Bozen", "A952"},
        {"Bolzano/Bozen", "A952"},
        // 59 characters, 61 canonical bytes, byte sum far above 2125.
        {"Cortaccia sulla strada del vino/Kurtatsch an der Weinstra\xDF" "e", "D048"},
        {"Francia", "Z110"},
        {"Germania", "Z112"},
        {"Unione Sovietica", "Z135"},
        {"Castro (LE)", "M261"},
        {"Castro (BG)", "C337"},
        {"Castro", "none"},    // two municipalities have the name: only the qualified names stand
        {"Palau", "G258"},     // the municipality keeps the bare name
        {"Palau (stato estero)", "Z734"},
        {"Bellagio", "M335"},  // the current code wins
        {"Atlantide", "none"},
    };
    for (const auto &place : places)
        EXPECT_EQ(place.code, code_of(place.typed)) << place.typed;
}

// The earlier codes of states that the check reads back are no name's code:
// the list gives each of those states its present code.
TEST_F(shipped_list_test, gives_no_name_an_earlier_code_of_a_state)
{
    bool read_ok = false;
    const auto lines = tab_split_lines("comuni.txt", read_ok);
    ASSERT_TRUE(read_ok);
    ASSERT_FALSE(lines.empty());
    for (const auto &[name, code] : lines)
        EXPECT_TRUE(code != "Z136" && code != "Z143") << name << " " << code;
    EXPECT_EQ("Z254", code_of("Georgia"));
    EXPECT_EQ("Z259", code_of("Uzbekistan"));
}

// Each rule and table of the generator, shown with real names.
TEST_F(shipped_list_test, finds_the_spellings_people_type)
{
    const struct { const char *rule, *typed, *code; } places[] = {
        {"without_accents", "Forli", "D704"},
        {"without_accents", "Cantu", "B639"},
        {"without_accents", "Aglie", "A074"},
        {"accent_as_apostrophe", "Forli'", "D704"},
        {"accent_as_apostrophe", "CANTU'", "B639"},
        {"hyphen_as_space", "Corigliano Rossano", "M403"},
        {"hyphen_as_space", "Bellaria Igea Marina", "A747"},
        {"slash_as_space_or_hyphen", "Bolzano Bozen", "A952"},
        {"slash_as_space_or_hyphen", "Bolzano-Bozen", "A952"},
        {"apostrophe_as_space", "Sant Antioco", "I294"},
        {"typographic_apostrophes", "Sant\x92" "Antioco", "I294"},
        {"typographic_apostrophes", "Sant\x91" "Antioco", "I294"},
        {"typographic_apostrophes", "Sant\xB4" "Antioco", "I294"},
        {"typographic_apostrophes", "Sant\x92" "Agata de\x92 Goti", "I197"},
        {"abbreviated_saint", "S. Agata Bolognese", "I191"},
        {"abbreviated_saint", "S.Giovanni in Persiceto", "G467"},
        {"abbreviated_saint", "Sesto S. Giovanni", "I690"},
        {"sharp_s_as_ss", "Kurtatsch an der Weinstrasse", "D048"},
        {"second name", "Aoste", "A326"},
        {"second name", "Trst", "L424"},
        {"second name", "Gorica", "E098"},
        {"second name", "Milje", "F795"},
        {"second name", "Ciampedel", "B514"},
        {"second name", "Cianacei", "B579"},
        {"old name", "Capaccio", "B644"},
        {"old name", "Greve", "E169"},
        {"old name", "Lonato", "E667"},
        {"old name", "Negrar", "F861"},
        {"old name", "Telese", "L086"},
        {"old name", "Campospinoso", "B567"},
        {"old name", "Montemagno", "F556"},
        {"old name", "Popoli", "G878"},
        {"state table", "Porto Rico", "Z518"},
        {"state table", "Martinica", "Z513"},
        {"state table", "Mayotte", "Z360"},
        {"state table", "Isole Vergini Americane", "Z520"},
        {"common state name", "Stati Uniti", "Z404"},
        {"common state name", "USA", "Z404"},
        {"common state name", "Inghilterra", "Z114"},
        {"common state name", "Gran Bretagna", "Z114"},
        {"common state name", "Russia", "Z154"},
        {"common state name", "Olanda", "Z126"},
        {"common state name", "Moldavia", "Z140"},
        {"common state name", "Macedonia", "Z148"},
        {"common state name", "Bosnia", "Z153"},
        {"common state name", "Birmania", "Z206"},
        {"common state name", "Vaticano", "Z106"},
        {"common state name", "Citt\xE0 del Vaticano", "Z106"},
        {"common state name", "Santo Domingo", "Z505"},
        {"common state name", "Principato di Monaco", "Z123"},
        {"ceased beside a current one", "Calliano (AT)", "B418"},
        {"ceased beside a current one", "Brione (TN)", "B185"},
        {"ceased beside a current one", "Valverde (PV)", "L659"},
        {"ceased beside a current one", "La Valle (BL)", "E490"},
        {"ceased beside a current one", "Pal\xF9 (TN)", "G296"},
        {"colloquial name", "Reggio Emilia", "H223"},
        {"colloquial name", "Reggio Calabria", "H224"},
        {"colloquial name", "Montecatini Terme", "A561"},
        {"colloquial name", "Giardini Naxos", "E014"},
        {"spaces", " Roma", "H501"},
        // A municipality created after the archive and the registry, with
        // the spellings of its name, and the names that places use beside
        // their official ones, with theirs.
        {"created", "Castegnero Nanto", "M439"},
        {"created", "castegnero nanto", "M439"},
        {"created", "CASTEGNERO NANTO", "M439"},
        {"spaces", "  Castegnero   Nanto ", "M439"},
        {"merged_names_with_hyphen", "Castegnero-Nanto", "M439"},
        {"merged_names_with_hyphen", "castegnero-nanto", "M439"},
        {"name in use", "Jonadi", "E321"},
        {"name in use", "Tripi - Abakainon", "L431"},
        {"name in use", "Murisengo Monferrato", "F814"},
        {"hyphen_without_spaces", "Tripi-Abakainon", "L431"},
        {"hyphen_without_spaces", "Tripi -Abakainon", "L431"},
        {"hyphen_without_spaces", "tripi- abakainon", "L431"},
        {"hyphen_as_space", "Tripi Abakainon", "L431"},
        {"official name", "Ionadi", "E321"},
        {"official name", "Tripi", "L431"},
        {"official name", "Murisengo", "F814"},
        {"spaces", "San  Marino", "Z130"},
        // No spelling takes another place's own name.
        {"safety", "Paterno", "M269"},
        {"safety", "Patern\xF2", "G371"},
    };
    for (const auto &place : places)
        EXPECT_EQ(place.code, code_of(place.typed)) << place.rule << ": " << place.typed;
}

TEST_F(shipped_list_test, finds_every_typed_name_of_the_generator)
{
    bool read_ok = false;
    const auto lines = tab_split_lines("comuni-typed.txt", read_ok);
    ASSERT_TRUE(read_ok);
    int wrong = 0;
    for (const auto &[typed, code] : lines) {
        const std::string found = code_of(typed);
        if (found != code && ++wrong <= 10)
            ADD_FAILURE() << typed << ": " << found << " instead of " << code;
    }
    EXPECT_EQ(0, wrong);
    EXPECT_GT(lines.size(), 10000u);
}

// Births on the last day of a code and on the first of the next, and on days
// when a name was one place's or two places'.
TEST_F(shipped_list_test, gives_the_code_valid_on_the_day_of_birth)
{
    const struct { const char *typed, *born, *code; } births[] = {
        {"Bellagio", "1970-05-10", "A744"},
        {"Bellagio", "2014-02-03", "A744"},
        {"Bellagio", "2014-02-04", "M335"},  // merged with Civenna
        {"Longarone", "1985-03-01", "E672"},
        {"Longarone", "2014-02-21", "E672"},
        {"Longarone", "2014-02-22", "M342"},
        {"Montalcino", "2010-07-07", "F402"},
        {"Montalcino", "2016-12-31", "F402"},
        {"Montalcino", "2017-01-01", "M378"},
        {"Sovizzo", "2000-01-01", "I879"},
        {"Sovizzo", "2024-01-21", "I879"},
        {"Sovizzo", "2024-01-22", "M436"},  // newer than the archive: from the registry
        {"Sant'Omobono Terme", "2010-09-30", "I349"},
        {"Sant'Omobono Terme", "2014-02-03", "I349"},
        {"Sant'Omobono Terme", "2014-02-04", "M333"},
        {"S. Omobono Terme", "2010-09-30", "I349"},  // a spelling of the name
        {"Sant Omobono Terme", "2014-02-04", "M333"},
        {"Lessona", "2015-12-31", "E552"},
        {"Lessona", "2016-01-01", "M371"},
        {"Campiglia Cervo", "2015-12-31", "B508"},
        {"Campiglia Cervo", "2016-01-01", "M373"},
        {"Cassano Spinola", "2017-12-31", "C005"},
        {"Cassano Spinola", "2018-01-01", "M388"},
        // Newborns in merged municipalities: the new code.
        {"Lessona", "2026-06-01", "M371"},
        {"Bellagio", "2026-06-01", "M335"},
        {"Sovizzo", "2026-06-01", "M436"},
        // A name only one place had on the day, though the list writes it
        // with its province today.
        {"Vezzano", "1970-01-01", "L821"},
        {"Vezzano", "1923-04-26", "L821"},
        {"Vezzano (TN)", "1970-01-01", "L821"},
        // Two places had the name: the qualified names decide, as the list.
        {"Vezzano", "1923-04-27", "none"},
        {"Vezzano (BZ)", "1925-01-01", "L818"},
        {"Brione", "1950-01-01", "B184"},
        {"Brione (TN)", "1950-01-01", "B185"},
        {"Brione", "1925-01-01", "B184"},
        // No place of the name on the day: the list decides.
        {"Vezzano", "2016-01-01", "none"},
        {"Roma", "1970-01-01", "H501"},
    };
    for (const auto &birth : births)
        EXPECT_EQ(birth.code, code_on(birth.typed, birth.born)) << birth.typed << " born " << birth.born;
}

// Births after a municipality or a state ceased: the last day of the ceased
// code, the first of the successor's, a place with no successor known, and
// births before a municipality was formed.
TEST_F(shipped_list_test, gives_a_birth_after_its_place_ceased_the_successor_or_a_warning)
{
    const struct { const char *typed, *born, *code; } births[] = {
        {"Rossano", "2018-03-30", "H579"},
        {"Rossano", "2018-03-31", "M403"},  // into Corigliano-Rossano
        {"Rossano", "2019-06-01", "M403"},
        {"Cagno", "2018-12-31", "B359"},
        {"Cagno", "2019-01-01", "M412"},    // into Solbiate con Cagno
        {"Cagno", "2020-03-01", "M412"},
        {"Acquarica del Capo", "2019-05-14", "A042"},
        {"Acquarica del Capo", "2019-05-15", "M428"},  // into Presicce-Acquarica, by its distinctive word
        {"Presicce", "2019-05-15", "M428"},
        {"Abetone", "2016-12-31", "A012"},
        {"Abetone", "2017-01-01", "M376"},  // into Abetone Cutigliano
        {"Trevano", "1938-01-18", "L487"},  // into Uggiate-Trevano
        {"Trevano", "2024-01-01", "M435"},  // which went into Uggiate con Ronago
        {"Uggiate-Trevano", "2023-12-31", "L487"},
        {"Uggiate-Trevano", "2024-01-01", "M435"},
        // Absorbed on the day that a merger formed a new municipality in the
        // province (Acquacanina into Fiastra, while Valfornace was formed):
        // the generator's table of incorporations gives it.
        {"Acquacanina", "2016-12-31", "A031"},
        {"Acquacanina", "2017-01-01", "D564"},
        {"Acquacanina", "2018-05-05", "D564"},
        // Merged into a new municipality: the successor that the archive
        // implies, the one code formed in the province that day.
        {"Bazzano", "2013-12-31", "A726"},
        {"Bazzano", "2015-05-10", "M320"},
        {"Crespellano", "2015-05-10", "M320"},
        {"Nicastro", "1968-01-04", "F888"},
        {"Nicastro", "1970-05-10", "M208"},
        // Rows of one code without a gap are one span (Pannone changed its
        // statistics number in 1923); a restored municipality has its code
        // on each of its spans, and ceased only after the last.
        {"Pannone", "1950-05-10", "G313"},
        {"Pannone", "1971-08-31", "G313"},
        {"Pannone", "1971-09-01", "cessato 1971-08-31"},
        {"Frignano Maggiore", "1929-04-12", "D800"},
        {"Frignano Maggiore", "1950-05-10", "D800"},
        {"Frignano Maggiore", "1952-03-01", "cessato 1952-02-29"},
        // No successor known: merged under a new name (Civenna into
        // Bellagio), split (Calvi San Nazzaro into Calvi and San Nazzaro).
        {"Civenna", "2014-02-03", "C754"},
        {"Civenna", "2014-02-04", "cessato 2014-02-03"},
        {"Calvi San Nazzaro", "1958-05-27", "B449"},
        {"Calvi San Nazzaro", "1958-05-28", "cessato 1958-05-27"},
        // States that ceased, under each name people write them with.
        {"Unione Sovietica", "1991-12-31", "Z135"},
        {"Unione Sovietica", "1992-01-01", "cessato 1991-12-31"},
        {"URSS", "1995-01-01", "cessato 1991-12-31"},
        {"U.R.S.S.", "1980-01-01", "Z135"},
        {"Jugoslavia", "2003-02-03", "Z118"},
        {"Jugoslavia", "2003-02-04", "cessato 2003-02-03"},
        {"Iugoslavia", "2010-01-01", "cessato 2003-02-03"},
        {"Cecoslovacchia", "1992-12-31", "Z105"},
        {"Cecoslovacchia", "1993-01-01", "cessato 1992-12-31"},
        {"Germania Est", "1990-10-02", "Z111"},
        {"Germania Est", "1990-10-03", "cessato 1990-10-02"},
        {"RDT", "1991-01-01", "cessato 1990-10-02"},
        {"Repubblica Ceca", "1993-01-01", "Z156"},
        {"Russia", "1992-01-01", "Z154"},
        // Born before the municipality was formed: never its code, but when
        // it was formed and, for a merger, from which municipalities.
        {"Paterno", "1970-01-01", "istituito 1973-06-25"},
        {"Corigliano-Rossano", "1970-01-01", "istituito 2018-03-31 D005 H579"},
        {"Corigliano-Rossano", "2018-03-30", "istituito 2018-03-31 D005 H579"},
        {"Corigliano-Rossano", "2018-03-31", "M403"},
        {"Solbiate con Cagno", "1980-01-01", "istituito 2019-01-01 B359 I792"},
        {"Fiumicino", "1980-05-10", "istituito 1992-04-04"},
        {"Fiumicino", "1992-04-03", "istituito 1992-04-04"},
        {"Fiumicino", "1992-04-04", "M297"},
        {"Valsamoggia", "1980-05-10", "istituito 2014-01-01 A726 C191 D158 F659 I474"},
        {"Valsamoggia", "2014-01-01", "M320"},
        {"Lamezia Terme", "1960-05-10", "istituito 1968-11-28 F888 H742 I334"},
        {"Lamezia Terme", "1968-11-27", "istituito 1968-11-28 F888 H742 I334"},
        {"Lamezia Terme", "1968-11-28", "M208"},
        {"Baranzate", "1980-05-10", "istituito 2001-12-12"},
        // Baranzate was formed in 2001, undone in 2003 and formed again in 2004.
        {"Baranzate", "2002-05-10", "A618"},
        {"Baranzate", "2003-03-06", "cessato 2003-03-05"},
        {"Baranzate", "2004-06-08", "A618"},
        {"M297", "1980-05-10", "istituito 1992-04-04"},
        {"Fiastra", "2017-01-01", "D564"},
        {"Roma", "2026-01-01", "H501"},
        // Newer than the archive and the registry: Lirio incorporated into
        // Montalto Pavese, which already existed; Castegnero and Nanto merged
        // into Castegnero Nanto, a new municipality, which a birth before it
        // never gets.
        {"Lirio", "2026-01-30", "E608"},
        {"Lirio", "2026-01-31", "F417"},
        {"Montalto Pavese", "2026-01-31", "F417"},
        {"Castegnero", "2026-02-20", "C056"},
        {"Castegnero", "2026-02-21", "M439"},
        {"Nanto", "2026-02-20", "F838"},
        {"Nanto", "2026-02-21", "M439"},
        {"nanto", "2026-06-01", "M439"},
        {"Castegnero Nanto", "2026-02-21", "M439"},
        {"Castegnero-Nanto", "2026-02-21", "M439"},
        {"Castegnero Nanto", "2026-02-20", "istituito 2026-02-21 C056 F838"},
        {"Castegnero Nanto", "1970-01-01", "istituito 2026-02-21 C056 F838"},
        {"Castegnero", "1970-01-01", "C056"},
    };
    for (const auto &birth : births)
        EXPECT_EQ(birth.code, code_on(birth.typed, birth.born)) << birth.typed << " born " << birth.born;
}

// Each name of the list whose code ceased, on its code's last day and on the
// next, gives what the generator worked out.
TEST_F(shipped_list_test, gives_every_ceased_name_of_the_generator_its_answer)
{
    bool read_ok = false;
    const auto lines = tab_split_lines("comuni-cessati-typed.txt", read_ok);
    ASSERT_TRUE(read_ok);
    int wrong = 0, successors = 0, warnings = 0;
    for (const auto &[typed, rest] : lines) {
        // The rest is "YYYY-MM-DD<TAB>CODE" or "YYYY-MM-DD<TAB>cessato YYYY-MM-DD".
        ASSERT_GT(rest.size(), 11u) << typed;
        const std::string day = rest.substr(0, 10), expected = rest.substr(11);
        const std::string found = code_on(typed, day);
        if (found != expected && ++wrong <= 10)
            ADD_FAILURE() << typed << " on " << day << ": " << found << " instead of " << expected;
        if (expected.rfind("cessato", 0) == 0)
            ++warnings;
        else if (expected.size() == 4 && expected != code_of(typed))
            ++successors;
    }
    EXPECT_EQ(0, wrong);
    EXPECT_GT(successors, 100);
    EXPECT_GT(warnings, 1000);
}

// The forms in which people write states, present and past, each of one
// state; none takes a place's name.
TEST_F(shipped_list_test, finds_the_forms_people_write_states_in)
{
    const struct { const char *typed, *code; } states[] = {
        {"Iugoslavia", "Z118"},
        {"Yugoslavia", "Z118"},
        {"Jugoslavia", "Z118"},
        {"RDT", "Z111"},
        {"R.D.T.", "Z111"},
        {"DDR", "Z111"},
        {"Germania Orientale", "Z111"},
        {"RFT", "Z112"},
        {"Repubblica Federale Tedesca", "Z112"},
        {"Germania Occidentale", "Z112"},
        {"URSS", "Z135"},
        {"U.R.S.S.", "Z135"},
        {"USSR", "Z135"},
        {"Unione Sovietica", "Z135"},
        {"USA", "Z404"},
        {"Stati Uniti America", "Z404"},
        {"UK", "Z114"},
        {"Cecoslovacchia", "Z105"},
        {"Czechoslovakia", "Z105"},
        {"Cechia", "Z156"},
        {"Repubblica Slovacca", "Z155"},
        {"Bosnia ed Erzegovina", "Z153"},
        {"Zaire", "Z312"},
        {"Congo Kinshasa", "Z312"},
        {"Congo Brazzaville", "Z311"},
        {"Ceylon", "Z209"},
        {"Persia", "Z224"},
        {"Irak", "Z225"},
        {"Siam", "Z241"},
        {"Tailandia", "Z241"},
        {"Birmania", "Z206"},
        {"Burma", "Z206"},
        {"Formosa", "Z217"},
        {"Dahomey", "Z314"},
        {"Alto Volta", "Z354"},
        {"Kampuchea", "Z208"},
        {"Abissinia", "Z315"},
        {"Costa d'Oro", "Z318"},
        {"Costa d'Avorio", "Z313"},
        {"Costa d Avorio", "Z313"},
        {"Costa Avorio", "Z313"},
        {"Salvador", "Z506"},
        {"RSA", "Z347"},
        {"EAU", "Z215"},
        {"Eire", "Z116"},
        {"Tanganika", "Z350"},
        {"Per\xF9", "Z611"},
        {"Peru", "Z611"},
        {"Kazakistan", "Z255"},
        {"Far Oer", "Z108"},
        {"Malesia", "Z247"},
        {"Sud Corea", "Z213"},
        {"Nord Corea", "Z214"},
        // A state's name that a municipality has stays the municipality's.
        {"Palau", "G258"},
        {"San Marino", "Z130"},
    };
    for (const auto &state : states)
        EXPECT_EQ(state.code, code_of(state.typed)) << state.typed;
}

// Common forms of the names of states and territories, as people type them:
// the official names, the short and the long ones, without "Isole", English
// spellings, and the territories with codes of their own.
TEST_F(shipped_list_test, finds_the_common_forms_of_states_and_territories)
{
    const struct { const char *typed, *code; } forms[] = {
        {"Afghanistan", "Z200"}, {"Albania", "Z100"}, {"Algeria", "Z301"}, {"Andorra", "Z101"}, {"Angola", "Z302"},
        {"Arabia Saudita", "Z203"}, {"Argentina", "Z600"}, {"Armenia", "Z252"}, {"Australia", "Z700"},
        {"Austria", "Z102"}, {"Azerbaigian", "Z253"}, {"Azerbaijan", "Z253"}, {"Bahamas", "Z502"},
        {"Bahrein", "Z204"}, {"Bahrain", "Z204"}, {"Bangladesh", "Z249"}, {"Barbados", "Z522"}, {"Belgio", "Z103"},
        {"Belize", "Z512"}, {"Benin", "Z314"}, {"Bermuda", "Z400"}, {"Bhutan", "Z205"}, {"Bielorussia", "Z139"},
        {"Belarus", "Z139"}, {"Bolivia", "Z601"}, {"Bosnia-Erzegovina", "Z153"}, {"Bosnia Erzegovina", "Z153"},
        {"Bosnia ed Erzegovina", "Z153"}, {"Bosnia", "Z153"}, {"Botswana", "Z358"}, {"Brasile", "Z602"},
        {"Brunei", "Z207"}, {"Bulgaria", "Z104"}, {"Burkina Faso", "Z354"}, {"Burundi", "Z305"},
        {"Cambogia", "Z208"}, {"Camerun", "Z306"}, {"Canada", "Z401"}, {"Capo Verde", "Z307"}, {"Ciad", "Z309"},
        {"Cile", "Z603"}, {"Cina", "Z210"}, {"Repubblica Popolare Cinese", "Z210"}, {"Cipro", "Z211"},
        {"Colombia", "Z604"}, {"Comore", "Z310"}, {"Congo", "Z311"}, {"Repubblica Democratica del Congo", "Z312"},
        {"Corea del Nord", "Z214"}, {"Corea del Sud", "Z213"}, {"Costa d'Avorio", "Z313"}, {"Costa Rica", "Z503"},
        {"Croazia", "Z149"}, {"Cuba", "Z504"}, {"Danimarca", "Z107"}, {"Dominica", "Z526"}, {"Ecuador", "Z605"},
        {"Egitto", "Z336"}, {"El Salvador", "Z506"}, {"Emirati Arabi Uniti", "Z215"}, {"Eritrea", "Z368"},
        {"Estonia", "Z144"}, {"Eswatini", "Z349"}, {"Swaziland", "Z349"}, {"Etiopia", "Z315"}, {"Figi", "Z704"},
        {"Fiji", "Z704"}, {"Filippine", "Z216"}, {"Finlandia", "Z109"}, {"Francia", "Z110"}, {"Gabon", "Z316"},
        {"Gambia", "Z317"}, {"Georgia", "Z254"}, {"Germania", "Z112"}, {"Ghana", "Z318"}, {"Giamaica", "Z507"},
        {"Giappone", "Z219"}, {"Gibilterra", "Z113"}, {"Gibuti", "Z361"}, {"Giordania", "Z220"},
        {"Grecia", "Z115"}, {"Grenada", "Z524"}, {"Groenlandia", "Z402"}, {"Guatemala", "Z509"},
        {"Guinea", "Z319"}, {"Guinea Equatoriale", "Z321"}, {"Guinea-Bissau", "Z320"}, {"Guinea Bissau", "Z320"},
        {"Guyana", "Z606"}, {"Haiti", "Z510"}, {"Honduras", "Z511"}, {"Hong Kong", "Z221"}, {"India", "Z222"},
        {"Indonesia", "Z223"}, {"Iran", "Z224"}, {"Iraq", "Z225"}, {"Irlanda", "Z116"}, {"Islanda", "Z117"},
        {"Isola di Man", "Z122"}, {"Isole Cayman", "Z530"}, {"Cayman", "Z530"}, {"Isole Cook", "Z703"},
        {"Isole Falkland", "Z609"}, {"Falkland", "Z609"}, {"Isole Malvine", "Z609"}, {"Isole Faer Oer", "Z108"},
        {"Isole Faroe", "Z108"}, {"Faroe", "Z108"}, {"Isole Marshall", "Z711"}, {"Marshall", "Z711"},
        {"Isole Salomone", "Z724"}, {"Isole Turks e Caicos", "Z519"}, {"Turks e Caicos", "Z519"},
        {"Isole Vergini Americane", "Z520"}, {"Isole Vergini Britanniche", "Z525"}, {"Israele", "Z226"},
        {"Kazakhstan", "Z255"}, {"Kazakistan", "Z255"}, {"Kenya", "Z322"}, {"Kirghizistan", "Z256"},
        {"Kiribati", "Z731"}, {"Kosovo", "Z160"}, {"Kuwait", "Z227"}, {"Laos", "Z228"}, {"Lesotho", "Z359"},
        {"Lettonia", "Z145"}, {"Libano", "Z229"}, {"Liberia", "Z325"}, {"Libia", "Z326"},
        {"Liechtenstein", "Z119"}, {"Lituania", "Z146"}, {"Lussemburgo", "Z120"}, {"Macedonia del Nord", "Z148"},
        {"Macedonia", "Z148"}, {"Madagascar", "Z327"}, {"Malawi", "Z328"}, {"Malaysia", "Z247"},
        {"Malesia", "Z247"}, {"Maldive", "Z232"}, {"Mali", "Z329"}, {"Malta", "Z121"}, {"Marocco", "Z330"},
        {"Martinica", "Z513"}, {"Mauritania", "Z331"}, {"Maurizio", "Z332"}, {"Mauritius", "Z332"},
        {"Messico", "Z514"}, {"Micronesia", "Z735"}, {"Moldova", "Z140"}, {"Moldavia", "Z140"},
        {"Repubblica di Moldova", "Z140"}, {"Monaco", "Z123"}, {"Principato di Monaco", "Z123"},
        {"Mongolia", "Z233"}, {"Montenegro", "Z159"}, {"Mozambico", "Z333"}, {"Myanmar", "Z206"},
        {"Birmania", "Z206"}, {"Namibia", "Z300"}, {"Nauru", "Z713"}, {"Nepal", "Z234"}, {"Nicaragua", "Z515"},
        {"Niger", "Z334"}, {"Nigeria", "Z335"}, {"Norvegia", "Z125"}, {"Nuova Caledonia", "Z716"},
        {"Nuova Zelanda", "Z719"}, {"Olanda", "Z126"}, {"Oman", "Z235"}, {"Paesi Bassi", "Z126"},
        {"Pakistan", "Z236"}, {"Palestina", "Z161"}, {"Panama", "Z516"}, {"Papua Nuova Guinea", "Z730"},
        {"Paraguay", "Z610"}, {"Per\xF9", "Z611"}, {"Peru", "Z611"}, {"Polinesia Francese", "Z723"},
        {"Polonia", "Z127"}, {"Porto Rico", "Z518"}, {"Portogallo", "Z128"}, {"Qatar", "Z237"},
        {"Regno Unito", "Z114"}, {"Gran Bretagna", "Z114"}, {"Inghilterra", "Z114"}, {"Repubblica Ceca", "Z156"},
        {"Repubblica Centrafricana", "Z308"}, {"Repubblica Dominicana", "Z505"}, {"Romania", "Z129"},
        {"Ruanda", "Z338"}, {"Rwanda", "Z338"}, {"Russia", "Z154"}, {"Federazione Russa", "Z154"},
        {"Samoa", "Z726"}, {"San Marino", "Z130"}, {"Repubblica di San Marino", "Z130"}, {"Santa Lucia", "Z527"},
        {"Sao Tome e Principe", "Z341"}, {"Senegal", "Z343"}, {"Serbia", "Z158"}, {"Seychelles", "Z342"},
        {"Sierra Leone", "Z344"}, {"Singapore", "Z248"}, {"Siria", "Z240"}, {"Slovacchia", "Z155"},
        {"Slovenia", "Z150"}, {"Somalia", "Z345"}, {"Spagna", "Z131"}, {"Sri Lanka", "Z209"},
        {"Stati Uniti", "Z404"}, {"Stati Uniti d'America", "Z404"}, {"USA", "Z404"}, {"Sudafrica", "Z347"},
        {"Sud Africa", "Z347"}, {"Sudan", "Z348"}, {"Sud Sudan", "Z907"}, {"Suriname", "Z608"}, {"Svezia", "Z132"},
        {"Svizzera", "Z133"}, {"Tagikistan", "Z257"}, {"Taiwan", "Z217"}, {"Tanzania", "Z357"},
        {"Thailandia", "Z241"}, {"Timor Est", "Z242"}, {"Timor Leste", "Z242"}, {"Togo", "Z351"},
        {"Tonga", "Z728"}, {"Trinidad e Tobago", "Z612"}, {"Tunisia", "Z352"}, {"Turchia", "Z243"},
        {"Turkmenistan", "Z258"}, {"Tuvalu", "Z732"}, {"Ucraina", "Z138"}, {"Uganda", "Z353"},
        {"Ungheria", "Z134"}, {"Uruguay", "Z613"}, {"Uzbekistan", "Z259"}, {"Vanuatu", "Z733"},
        {"Vaticano", "Z106"}, {"Citt\xE0" " del Vaticano", "Z106"}, {"Venezuela", "Z614"}, {"Vietnam", "Z251"},
        {"Viet Nam", "Z251"}, {"Yemen", "Z246"}, {"Zambia", "Z355"}, {"Zimbabwe", "Z337"}, {"Macao", "Z231"},
        {"Macau", "Z231"}, {"Guadalupa", "Z508"}, {"Guyana Francese", "Z607"}, {"Riunione", "Z324"},
        {"Isole del Canale", "Z124"}, {"Jersey", "Z124"}, {"Samoa Americane", "Z725"}, {"Guam", "Z706"},
        {"Isole Marianne Settentrionali", "Z710"}, {"Isole Cocos", "Z212"}, {"Isola Norfolk", "Z715"},
        {"Niue", "Z714"},
    };
    for (const auto &form : forms)
        EXPECT_EQ(form.code, code_of(form.typed)) << form.typed;
}

TEST_F(shipped_list_test, gives_every_dated_name_of_the_generator_its_code)
{
    std::ifstream periods(VELMAROC_DATA_DIR "/comuni-periodi.txt", std::ios::binary);
    int period_lines = 0;
    for (std::string line; std::getline(periods, line);)
        ++period_lines;
    EXPECT_EQ(period_lines, dated_lines) << "a line of comuni-periodi.txt is not read";

    bool read_ok = false;
    const auto lines = tab_split_lines("comuni-periodi-typed.txt", read_ok);
    ASSERT_TRUE(read_ok);
    int wrong = 0;
    for (const auto &[typed, rest] : lines) {
        // The rest is "YYYY-MM-DD<TAB>CODE".
        ASSERT_GT(rest.size(), 11u) << typed;
        const std::string day = rest.substr(0, 10), code = rest.substr(11);
        const std::optional<CadastralCode> dated = find_municipality_on(
            typed.c_str(), std::stoi(day.substr(0, 4)), std::stoi(day.substr(5, 2)), std::stoi(day.substr(8, 2)));
        const std::string found = dated ? code_text(*dated).data() : "-";
        if (found != code && ++wrong <= 10)
            ADD_FAILURE() << typed << " on " << day << ": " << found << " instead of " << code;
    }
    EXPECT_EQ(0, wrong);
    EXPECT_GT(lines.size(), 1000u);
}

// Every name that the place field suggests, typed as it stands, is found
// with its code, and the program's reader keeps every line.
TEST_F(shipped_list_test, finds_every_suggested_name_with_its_code)
{
    ASSERT_EQ(FileRead::read, load_companion_file(Companion::place_names, VELMAROC_DATA_DIR "/comuni-nomi.txt").file);
    const std::vector<std::string> read = take_place_names();
    bool read_ok = false;
    const auto lines = tab_split_lines("comuni-nomi.txt", read_ok);
    ASSERT_TRUE(read_ok);
    int wrong = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto &[name, code] = lines[i];
        ASSERT_LT(i, read.size());
        EXPECT_EQ(name, read[i]);
        const std::string found = code_of(name);
        if (found != code && ++wrong <= 10)
            ADD_FAILURE() << name << ": " << found << " instead of " << code;
    }
    EXPECT_EQ(0, wrong);
    EXPECT_EQ(lines.size(), read.size());
    EXPECT_GT(lines.size(), 10000u);
}

// Every start of every suggested name is offered all the names that start
// with it: the bound of the suggestions leaves out no real name.
TEST_F(shipped_list_test, offers_every_suggested_name_for_every_start_of_it)
{
    ASSERT_EQ(FileRead::read, load_companion_file(Companion::place_names, VELMAROC_DATA_DIR "/comuni-nomi.txt").file);
    std::vector<std::string> names = take_place_names();
    sort_place_names(names);
    size_t most = 0;
    for (const std::string &name : names)
        for (size_t length = 1; length <= name.size(); ++length) {
            const std::string_view typed(name.data(), length);
            const auto starting = place_names_starting(names, typed);
            ASSERT_EQ(starting, place_names_offered(names, typed)) << typed;
            most = std::max(most, starting.second - starting.first);
        }
    EXPECT_GT(most, 1000u);  // a letter starts that many
}

} // namespace
