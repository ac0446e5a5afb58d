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
