// Tests of the municipality register: the reading rules of comuni.txt, the
// lookup by a typed name, and the register's life from load to release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "municipality_register.hpp"
#include "name.hpp"
#include "test_files.hpp"

namespace {

// Every test starts from an empty register and leaves one behind.
class register_test : public ::testing::Test {
protected:
    ScratchFolder folder;

    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset()
    {
        municipalities_loaded = true;
        free_municipalities();
        municipalities_loaded = false;
    }

    // Loads `bytes` as the data file; the load must succeed.
    void load(const std::string &bytes)
    {
        ASSERT_EQ(1, load_municipalities(folder.write("comuni.txt", bytes).c_str()));
    }

    // The code of the record found for `typed`, as letter and three digits, or "none".
    static std::string code_of(const char *typed)
    {
        const MunicipalityRecord *record = find_municipality(typed);
        if (record == nullptr)
            return "none";
        return std::string(1, record->code_letter) + std::to_string(record->code_number);
    }
};

struct HashCase { const char *name; int hash; };

const HashCase hash_cases[] = {
    {"ROMA", 303}, {"MORA", 303}, {"abc", 294}, {"ABC", 198}, {"", 0},
    {"CANT\xD9'", 294},  // the byte 0xD9 counts -39
    {"\xC8", -56},
};

TEST(name_hash_test, sums_signed_bytes)
{
    for (const HashCase &c : hash_cases)
        EXPECT_EQ(c.hash, name_hash(c.name)) << c.name;
}

TEST_F(register_test, finds_names_as_users_type_them)
{
    load("CITTA' NUOVA\tX012\n"
         "SANT''ELIA\tI320\n"
         "SANT'ELIA\tZ999\n"
         "ROMA\tH501\n"
         "MORA\tM100\n");
    const struct { const char *typed; const char *code; } cases[] = {
        {"citt\xE0 nuova", "X12"},
        {"CITT\xC0 NUOVA", "X12"},
        {"Sant'Elia", "I320"},
        {"Roma", "H501"},
        {"Mora", "M100"},  // an anagram of ROMA, in the same bucket
        {"Roma\r\n", "H501"},
        {"Milano", "none"},
        {"", "none"},
        {"Rom", "none"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.code, code_of(c.typed)) << c.typed;
}

TEST(place_key_test, ignores_spaces_around_and_repeated)
{
    const struct { const char *typed; const char *key; } cases[] = {
        {" Roma", "ROMA"}, {"Roma ", "ROMA"}, {"  Roma  ", "ROMA"}, {"San  Marino", "SAN MARINO"},
        {" San   Marino ", "SAN MARINO"}, {"   ", ""}, {"", ""}, {"Sant' Elia", "SANT'' ELIA"},
        {"Roma \r\n", "ROMA"}, {"\tRoma", "\t'ROMA"},  // only the space is a space
        // and the no-break space of a text copied from a web page
        {"\xA0Roma\xA0", "ROMA"}, {"San\xA0 \xA0Marino", "SAN MARINO"}, {"Citt\xE0\xA0Nuova", "CITTA' NUOVA"},
    };
    std::string key;
    for (const auto &c : cases) {
        place_key(c.typed, key);
        EXPECT_EQ(c.key, key) << '"' << c.typed << '"';
    }
}

TEST_F(register_test, finds_places_typed_with_stray_spaces)
{
    load("ROMA\tH501\nSAN MARINO\tZ130\n");
    for (const char *typed : {" Roma", "Roma ", "  roma  ", "San  Marino", " san marino "})
        EXPECT_NE("none", code_of(typed)) << '"' << typed << '"';
}

// A name with a space before its TAB keeps it, and is never found; a line
// without a TAB costs itself alone.
TEST_F(register_test, never_finds_names_with_stray_bytes)
{
    load("ROMA \tH501\n"
         "MILANO\nTORINO\tL219\n"
         "NAPOLI\tF839\n");
    for (const char *typed : {"Roma", "Milano"})
        EXPECT_EQ("none", code_of(typed)) << typed;
    EXPECT_EQ("L219", code_of("Torino"));
    EXPECT_EQ("F839", code_of("Napoli"));
    EXPECT_EQ(1, refused_municipality_lines().count);
    EXPECT_EQ(2, refused_municipality_lines().first_line);
}

// Lists edited by hand: each line's bytes, and what a typed place then
// finds. A bad line costs only itself: the good record after it is found.
struct HandEditedCase {
    const char *why;
    std::string bytes;  // the list
    const char *typed;  // the place typed
    const char *code;   // the code found, or "none"
    int refused;        // the lines refused
    int first_refused;  // the first of them, or 0
};

const HandEditedCase hand_edited_cases[] = {
    {"a heading line", "COMUNE\nROMA\tH501\n", "Roma", "H501", 1, 1},
    {"a comment line", "# elenco dei comuni\nROMA\tH501\n", "Roma", "H501", 1, 1},
    {"a space for the TAB", "MILANO F205\nROMA\tH501\n", "Roma", "H501", 1, 1},
    {"the line with a space for the TAB", "MILANO F205\nROMA\tH501\n", "Milano", "none", 1, 1},
    {"a blank line", "ROMA\tH501\n\n   \nMILANO\tF205\n", "Milano", "F205", 0, 0},
    {"a name twice, the later line", "ROMA\tH501\nMILANO\tF205\nROMA\tX999\n", "Roma", "X999", 0, 0},
    {"a dot in the number", "ROMA\tH50.1\nMILANO\tF205\n", "Roma", "none", 1, 1},
    {"the line after a dot in the number", "ROMA\tH50.1\nMILANO\tF205\n", "Milano", "F205", 1, 1},
    {"the letter O for a zero", "ROMA\tH5O1\nMILANO\tF205\n", "Roma", "none", 1, 1},
    {"four digits", "TORINO\tL219\nROMA\tH5011\n", "Roma", "none", 1, 2},
    {"no digit", "ROMA\tH\nMILANO\tF205\n", "Roma", "none", 1, 1},
    {"a space inside the code", "ROMA\tH 501\nMILANO\tF205\n", "Roma", "none", 1, 1},
    {"a TAB inside the code", "ROMA\tH\t501\nMILANO\tF205\n", "Roma", "none", 1, 1},
    {"a small letter for the code's", "ROMA\th501\nMILANO\tF205\n", "Roma", "none", 1, 1},
    {"one digit", "ROMA\tH5\n", "Roma", "H5", 0, 0},
    {"blanks after the number", "ROMA\tH501 \t \r\nMILANO\tF205\n", "Roma", "H501", 0, 0},
    {"blanks before the name", "  \tROMA\tH501\n", "Roma", "H501", 0, 0},
    {"a name in ordinary spelling", "Roma\tH501\n", "ROMA", "H501", 0, 0},
    {"a name with an accent", "Citt\xE0 Nuova\tX012\n", "citt\xE0 nuova", "X12", 0, 0},
    {"a capital with an accent", "CITT\xC0 NUOVA\tX012\n", "Citt\xE0 Nuova", "X12", 0, 0},
    {"an apostrophe in ordinary spelling", "Sant'Elia\tI320\n", "Sant'Elia", "I320", 0, 0},
    {"an apostrophe in canonical form", "SANT''ELIA\tI320\n", "Sant'Elia", "I320", 0, 0},
    {"a canonical name stays as it is", "CITTA' NUOVA\tX012\n", "Citt\xE0 Nuova", "X12", 0, 0},
    {"spaces in ordinary spelling", "San  Marino \tZ130\n", "San Marino", "Z130", 0, 0},
    {"a last line without its line end", "MILANO\tF205\nROMA\tH501", "Roma", "H501", 0, 0},
    {"CR LF line ends", "COMUNE\r\nROMA\tH501\r\n", "Roma", "H501", 1, 1},
    {"three bad lines", "A\nROMA\tH501\nB\nC\tD\n", "Roma", "H501", 3, 1},
};

TEST_F(register_test, reads_hand_edited_lists_line_by_line)
{
    for (const HandEditedCase &c : hand_edited_cases) {
        reset();
        load(c.bytes);
        EXPECT_EQ(c.code, code_of(c.typed)) << c.why;
        EXPECT_EQ(c.refused, refused_municipality_lines().count) << c.why;
        EXPECT_EQ(c.first_refused, refused_municipality_lines().first_line) << c.why;
    }
}

TEST_F(register_test, reads_the_cadastral_code_as_stored)
{
    load("ALFA\tA089\nBETA\tA89\nGAMMA\tH0\nDELTA\tZ999\n");
    const struct { const char *typed; char letter; int number; } cases[] = {
        {"Alfa", 'A', 89}, {"Beta", 'A', 89}, {"Gamma", 'H', 0}, {"Delta", 'Z', 999},
    };
    for (const auto &c : cases) {
        const MunicipalityRecord *record = find_municipality(c.typed);
        ASSERT_NE(nullptr, record) << c.typed;
        EXPECT_EQ(c.letter, record->code_letter) << c.typed;
        EXPECT_EQ(c.number, record->code_number) << c.typed;
    }
}

TEST_F(register_test, drops_records_that_cannot_make_a_code_and_reads_on)
{
    // Each bad record stands between two good ones: reading stays in step.
    const struct { const char *why; std::string bytes; const char *typed; } cases[] = {
        {"NUL letter", std::string("RIETI\t\0" "501\n", 11), "Rieti"},
        {"line feed letter", "RIETI\t\n501\n", "Rieti"},
        {"lower-case letter", "RIETI\th501\n", "Rieti"},
        {"punctuation letter", "RIETI\t#7\n", "Rieti"},
        {"Windows-1252 letter", "RIETI\t\xC8" "100\n", "Rieti"},
        {"number above 999", "RIETI\tH1234\n", "Rieti"},
        {"negative number", "RIETI\tH-1\n", "Rieti"},
        {"NUL inside the name", std::string("RO\0MA\tH501\n", 11), "Ro"},
        {"control byte inside the name", "RO\x01MA\tH501\n", "Ro\x01ma"},
        {"DEL inside the name", "RO\x7FMA\tH501\n", "Ro\x7Fma"},
    };
    for (const auto &c : cases) {
        reset();
        load("ALFA\tA001\n" + c.bytes + "OMEGA\tZ002\n");
        EXPECT_EQ("none", code_of(c.typed)) << c.why;
        EXPECT_EQ("A1", code_of("Alfa")) << c.why;
        EXPECT_EQ("Z2", code_of("Omega")) << c.why;
    }
}

TEST_F(register_test, loads_from_memory_as_from_the_file)
{
    const std::string bytes = "ROMA\tH501\r\nMILANO\tF205\r\n\x1ATORINO\tL219\r\n";
    load_municipality_data(bytes.data(), bytes.size());
    EXPECT_TRUE(municipalities_loaded);
    EXPECT_EQ("H501", code_of("Roma"));
    EXPECT_EQ("F205", code_of("Milano"));
    EXPECT_EQ("none", code_of("Torino"));
}

TEST_F(register_test, later_line_wins)
{
    load("ROMA\tH501\nMILANO\tF205\nROMA\tX999\n");
    EXPECT_EQ("X999", code_of("roma"));
    EXPECT_EQ("F205", code_of("milano"));
}

TEST_F(register_test, line_ends_and_blank_lines_load_alike)
{
    const std::vector<std::string> variants = {
        "ROMA\tH501\nMILANO\tF205\nCITTA' NUOVA\tX012\n",
        "ROMA\tH501\r\nMILANO\tF205\r\nCITTA' NUOVA\tX012\r\n",
        "ROMA\tH501\nMILANO\tF205\nCITTA' NUOVA\tX012",
        "ROMA\tH501\r\nMILANO\tF205\r\nCITTA' NUOVA\tX012",
        "ROMA\tH501\n\n\r\nMILANO\tF205\n  \t\n   CITTA' NUOVA\tX012\n\n\n",
        "ROMA\tH501\nMILANO\tF205\t\nCITTA' NUOVA\tX012 \r\n",
    };
    for (const std::string &bytes : variants) {
        reset();
        load(bytes);
        EXPECT_EQ("H501", code_of("Roma")) << bytes;
        EXPECT_EQ("F205", code_of("Milano")) << bytes;
        EXPECT_EQ("X12", code_of("Citt\xE0 Nuova")) << bytes;
    }
}

TEST_F(register_test, white_space_before_a_name_is_passed_over)
{
    load(" ROMA\tH501\n MILANO\tF205\n");
    EXPECT_EQ("H501", code_of("Roma"));
    EXPECT_EQ("F205", code_of("Milano"));
}

TEST_F(register_test, ctrl_z_ends_the_data)
{
    load("ROMA\tH501\r\n\x1AMILANO\tF205\r\n");
    EXPECT_EQ("H501", code_of("Roma"));
    EXPECT_EQ("none", code_of("Milano"));
}

TEST_F(register_test, drops_records_cut_short_by_the_end_of_the_file)
{
    const struct { const char *bytes; const char *last; } cases[] = {
        {"ROMA\tH501\nMILANO", "none"},
        {"ROMA\tH501\nMILANO\t", "none"},
        {"ROMA\tH501\nMILANO\tF", "none"},
        {"ROMA\tH501\nMILANO\tF ", "none"},
        {"ROMA\tH501\nMILANO\tF-", "none"},
        {"ROMA\tH501\nMILANO\tF2", "F2"},
        {"ROMA\tH501\nMILANO\tF205\r", "F205"},
    };
    for (const auto &c : cases) {
        reset();
        load(c.bytes);
        EXPECT_EQ("H501", code_of("Roma")) << c.bytes;
        EXPECT_EQ(c.last, code_of("Milano")) << c.bytes;
    }
}

TEST_F(register_test, drops_a_record_without_digits_and_reads_on)
{
    load("ROMA\tH\nMILANO\tF205\nTORINO\tLx\n");
    EXPECT_EQ("none", code_of("Roma"));
    EXPECT_EQ("F205", code_of("Milano"));
    EXPECT_EQ("none", code_of("Torino"));
}

TEST_F(register_test, keeps_long_names_and_drops_overlong_runs)
{
    // San Valentino in Abruzzo Citeriore: 34 bytes, byte sum above 2125.
    const std::string long_name = "SAN VALENTINO IN ABRUZZO CITERIORE";
    ASSERT_GT(name_hash(long_name.c_str()), 2125);
    const std::string longest(data_name_max, 'Q');
    const std::string overlong(data_name_max + 1, 'W');
    load(long_name + "\tI376\n" + longest + "\tQ001\n" + overlong + "\tW002\nROMA\tH501\n");
    EXPECT_EQ("I376", code_of("San Valentino in Abruzzo Citeriore"));
    EXPECT_EQ("Q1", code_of(longest.c_str()));
    EXPECT_EQ("none", code_of(overlong.c_str()));
    EXPECT_EQ("none", code_of(overlong.substr(0, data_name_max).c_str()));
    EXPECT_EQ("H501", code_of("Roma"));
}

TEST_F(register_test, file_without_tabs_loads_nothing)
{
    const std::string path = folder.write("comuni.txt", std::string(10000, 'A') + "\n" + std::string(10000, 'B'));
    EXPECT_EQ(list_unusable, load_municipalities(path.c_str()));
    EXPECT_EQ("none", code_of(std::string(10000, 'B').c_str()));
}

TEST_F(register_test, finds_names_whose_sums_lie_outside_the_bucket_range)
{
    // A typed euro sign is the canonical pair 0x80 and an apostrophe, sum -89.
    load("\x80'\tE001\n" + std::string(40, 'Z') + "\tZ040\n");
    ASSERT_LT(name_hash("\x80'"), 0);
    EXPECT_EQ("E1", code_of("\x80"));
    EXPECT_EQ("Z40", code_of(std::string(40, 'z').c_str()));  // sum 3600
}

// A list that gives no code at all is no list: the program cannot start
// with it.
TEST_F(register_test, empty_file_is_no_list)
{
    EXPECT_EQ(list_unusable, load_municipalities(folder.write("comuni.txt", "").c_str()));
    EXPECT_FALSE(municipalities_loaded);
    EXPECT_EQ("none", code_of("Roma"));
}

// A list over its bound is not read at all, however good its records; one
// at the bound is read whole.
TEST_F(register_test, reads_nothing_of_a_list_over_its_bound)
{
    const std::string last = "ROMA\tH501\n";
    std::string bytes(municipality_file_max - last.size(), '\n');
    bytes = "MILANO\tF205\n" + bytes.substr(12) + last;
    ASSERT_EQ(municipality_file_max, bytes.size());
    load(bytes);
    EXPECT_EQ("H501", code_of("Roma"));
    EXPECT_EQ("F205", code_of("Milano"));
    reset();
    EXPECT_EQ(list_too_large, load_municipalities(folder.write("comuni.txt", bytes + "\n").c_str()));
    EXPECT_FALSE(municipalities_loaded);
    EXPECT_EQ("none", code_of("Milano"));
}

// A list saved by a text editor as UTF-8 keeps its first record after the
// byte-order mark.
TEST_F(register_test, reads_a_list_saved_as_utf8)
{
    load("\xEF\xBB\xBFROMA\tH501\r\nMILANO\tF205\r\n");
    EXPECT_EQ("H501", code_of("Roma"));
    EXPECT_EQ("F205", code_of("Milano"));
}

TEST_F(register_test, missing_file_changes_nothing_and_a_later_load_succeeds)
{
    EXPECT_EQ(0, load_municipalities((folder.path / "absent.txt").string().c_str()));
    EXPECT_FALSE(municipalities_loaded);
    load("ROMA\tH501\n");
    EXPECT_TRUE(municipalities_loaded);
    EXPECT_EQ("H501", code_of("Roma"));
}

TEST_F(register_test, load_adds_to_what_the_register_holds)
{
    load("ROMA\tH501\n");
    load("MILANO\tF205\n");
    EXPECT_EQ("H501", code_of("Roma"));
    EXPECT_EQ("F205", code_of("Milano"));
}

TEST_F(register_test, release_empties_the_register_and_keeps_the_flag)
{
    free_municipalities();  // before any load: nothing to do
    load("ROMA\tH501\nMORA\tM100\n");
    free_municipalities();
    EXPECT_TRUE(municipalities_loaded);
    EXPECT_EQ("none", code_of("Roma"));
    EXPECT_EQ("none", code_of("Mora"));
    free_municipalities();
    EXPECT_EQ("none", code_of("Roma"));
}

} // namespace

namespace {

// The names of the records whose names start with `prefix`, in the index's
// order, joined by "|".
std::string names_starting(const char *prefix)
{
    std::string names;
    for (const MunicipalityRecord *record : municipalities_starting(prefix))
        names += std::string(names.empty() ? "" : "|") + record->name.get();
    return names;
}

} // namespace

// The index of the names in their bytes' order, from a list in any order
// and from two loads, finds every name that starts with a prefix and no
// other; after the release it finds none.
TEST_F(register_test, finds_the_names_that_start_with_a_prefix)
{
    load("ROMANO\tH509\r\nREGGIO EMILIA\tH223\r\nROMA\tH501\r\nREGGIOLO\tH225\r\nRIMA\tH291\r\n\xB0'ZE\tZ999\r\n");
    const std::string more = "REGGIO DI CALABRIA\tH224\r\nA\tA001\r\n";
    ASSERT_EQ(2, load_municipality_data(more.data(), more.size()));
    const struct { const char *prefix, *names; } cases[] = {
        {"ROMA", "ROMA|ROMANO"},
        {"ROMA ", ""},
        {"REGGIO", "REGGIO DI CALABRIA|REGGIO EMILIA|REGGIOLO"},
        {"REGGIO ", "REGGIO DI CALABRIA|REGGIO EMILIA"},
        {"R", "REGGIO DI CALABRIA|REGGIO EMILIA|REGGIOLO|RIMA|ROMA|ROMANO"},
        {"A", "A"},
        {"\xB0", "\xB0'ZE"},  // a byte beyond ASCII orders after the capitals
        {"Z", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.names, names_starting(c.prefix)) << c.prefix;
    EXPECT_EQ(8u, municipalities_by_name().size());
    EXPECT_EQ("A", std::string(municipalities_by_name().front()->name.get()));
    EXPECT_EQ("\xB0'ZE", std::string(municipalities_by_name().back()->name.get()));
    free_municipalities();
    EXPECT_EQ("", names_starting("R"));
    EXPECT_TRUE(municipalities_by_name().empty());
}
