// Tests of the companion files' owner: each file read once, when first
// asked for, and one answer for a file read, missing or refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "code_places.hpp"
#include "companion_files.hpp"
#include "dated_register.hpp"
#include "municipality_register.hpp"
#include "test_files.hpp"

namespace {

class companion_files_test : public ::testing::Test {
protected:
    void TearDown() override { release_companions(); }
};

// One line of each file, and the same file grown by a second line.
struct CompanionCase {
    Companion which;
    const char *name;  // the file's name beside comuni.txt
    std::string line;  // a line that its reader keeps
};

const CompanionCase companion_cases[] = {
    {Companion::dated_codes, "comuni-periodi.txt", "BELLAGIO\tA744 1861-03-17 2014-02-03 CO\r\n"},
    {Companion::place_names, "comuni-nomi.txt", "Bellagio (CO)\tM335\r\n"},
    {Companion::code_places, "comuni-codici.txt", "A744\tBellagio\tCO\t1861-03-17\t2014-02-03\r\n"},
    {Companion::province_names, "comuni-province.txt", "LE\tLecce\r\n"},
};

TEST_F(companion_files_test, reads_each_file_once_when_first_asked_for)
{
    for (const CompanionCase &c : companion_cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        WorkingDirectory here(folder.path);
        EXPECT_STREQ(c.name, companion_file_name(c.which));
        folder.write(c.name, c.line);
        EXPECT_FALSE(companion_tried(c.which));
        const CompanionLoad once{FileRead::read, 1};
        EXPECT_EQ(once, read_companion(c.which));
        EXPECT_TRUE(companion_tried(c.which));
        // A file changed since is not read again: the first answer stands.
        folder.write(c.name, c.line + c.line);
        EXPECT_EQ(once, read_companion(c.which));
        release_companions();
        EXPECT_FALSE(companion_tried(c.which));
        EXPECT_EQ((CompanionLoad{FileRead::read, 2}), read_companion(c.which));
        release_companions();
    }
}

TEST_F(companion_files_test, gives_one_answer_for_a_file_missing_or_refused)
{
    for (const CompanionCase &c : companion_cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        WorkingDirectory here(folder.path);
        EXPECT_EQ((CompanionLoad{FileRead::missing, 0}), read_companion(c.which));
        // A file that appears later is not read: the program went on without it.
        folder.write(c.name, c.line);
        EXPECT_EQ((CompanionLoad{FileRead::missing, 0}), read_companion(c.which));
        release_companions();
        folder.write(c.name, c.line + std::string(companion_file_bound(c.which), '\n'));
        EXPECT_EQ((CompanionLoad{FileRead::too_large, 0}), read_companion(c.which));
        EXPECT_TRUE(companion_tried(c.which));
        release_companions();
        folder.write(c.name, "");
        EXPECT_EQ((CompanionLoad{FileRead::read, 0}), read_companion(c.which));
        release_companions();
    }
}

// A program started from another working folder finds its files beside
// itself; a file in the working folder, where there is one, wins.
TEST_F(companion_files_test, seeks_each_file_in_the_working_folder_then_beside_the_program)
{
    for (const CompanionCase &c : companion_cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder working, beside;
        WorkingDirectory here(working.path);
        set_program_folder(beside.path.string());
        beside.write(c.name, c.line + c.line);
        EXPECT_EQ((CompanionLoad{FileRead::read, 2}), read_companion(c.which));
        release_companions();
        working.write(c.name, c.line);
        EXPECT_EQ((CompanionLoad{FileRead::read, 1}), read_companion(c.which));
        release_companions();
        set_program_folder("");
        std::filesystem::remove(working.path / c.name);
        EXPECT_EQ((CompanionLoad{FileRead::missing, 0}), read_companion(c.which));
        release_companions();
    }
}

TEST_F(companion_files_test, seeks_the_list_in_the_working_folder_then_beside_the_program)
{
    ScratchFolder working, beside;
    WorkingDirectory here(working.path);
    set_program_folder(beside.path.string());
    const auto load_list = [] { return seek_data_file(municipality_file_name, load_municipalities, list_missing); };
    SoughtFile<int> list = load_list();
    EXPECT_EQ(list_missing, list.answer);
    EXPECT_EQ("", list.path);
    beside.write("comuni.txt", "ROMA\tH501\n");
    list = load_list();
    EXPECT_EQ(1, list.answer);
    EXPECT_EQ(beside.path / "comuni.txt", std::filesystem::path(list.path));
    EXPECT_EQ('H', find_municipality("Roma")->code_letter);
    free_municipalities();
    working.write("comuni.txt", "ROMA\tA001\n");
    list = load_list();
    EXPECT_EQ(1, list.answer);
    EXPECT_EQ("comuni.txt", list.path);
    EXPECT_EQ('A', find_municipality("Roma")->code_letter);
    free_municipalities();
    set_program_folder("");
}

// What each file's reading gives to its register, or to the place field.
TEST_F(companion_files_test, fills_the_registers_and_hands_the_names_over_once)
{
    ScratchFolder folder;
    WorkingDirectory here(folder.path);
    for (const CompanionCase &c : companion_cases)
        folder.write(c.name, c.line);
    EXPECT_TRUE(take_place_names().empty());
    read_companion(Companion::place_names);
    EXPECT_EQ(std::vector<std::string>{"Bellagio (CO)"}, take_place_names());
    EXPECT_TRUE(take_place_names().empty());
    read_companion(Companion::place_names);
    EXPECT_TRUE(take_place_names().empty());

    EXPECT_FALSE(find_municipality_on("Bellagio", 1980, 1, 1).has_value());
    read_companion(Companion::dated_codes);
    EXPECT_EQ((CadastralCode{'A', 744}), find_municipality_on("Bellagio", 1980, 1, 1));

    EXPECT_FALSE(code_places_loaded());
    read_companion(Companion::code_places);
    ASSERT_NE(nullptr, find_code_place(CadastralCode{'A', 744}, 19800101));
    EXPECT_EQ("Bellagio", find_code_place(CadastralCode{'A', 744}, 19800101)->name);

    release_companions();
    EXPECT_FALSE(code_places_loaded());
    EXPECT_TRUE(dated_names().empty());
}

} // namespace
