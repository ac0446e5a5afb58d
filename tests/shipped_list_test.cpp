// Tests of the shipped municipality list, data/comuni.txt, through the
// program's own register: real places typed as users type them, and every
// typed name that the generator wrote beside the list.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "municipality_register.hpp"

namespace {

class shipped_list_test : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        municipalities_loaded = false;
        ASSERT_EQ(1, load_municipalities(VELMAROC_DATA_DIR "/comuni.txt"));
    }
    static void TearDownTestSuite()
    {
        free_municipalities();
        municipalities_loaded = false;
    }

    // The cadastral code found for `typed`, or "none".
    static std::string code_of(const std::string &typed)
    {
        const MunicipalityRecord *record = find_municipality(typed.c_str());
        if (record == nullptr)
            return "none";
        char code[16];
        std::snprintf(code, sizeof code, "%c%03d", record->code_letter, record->code_number);
        return code;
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
    std::ifstream typed_names(VELMAROC_DATA_DIR "/comuni-typed.txt", std::ios::binary);
    ASSERT_TRUE(typed_names) << "comuni-typed.txt is missing";
    int lines = 0, wrong = 0;
    for (std::string line; std::getline(typed_names, line); ++lines) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t tab = line.find('\t');
        ASSERT_NE(std::string::npos, tab) << "line " << lines + 1;
        const std::string typed = line.substr(0, tab), code = line.substr(tab + 1);
        const std::string found = code_of(typed);
        if (found != code && ++wrong <= 10)
            ADD_FAILURE() << typed << ": " << found << " instead of " << code;
    }
    EXPECT_EQ(0, wrong);
    EXPECT_GT(lines, 10000);
}

} // namespace
