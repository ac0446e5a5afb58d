// Tests of the reader of the suggested names, comuni-nomi.txt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "place_names.hpp"
#include "test_files.hpp"

namespace {

using namespace std::string_literals;
using Names = std::vector<std::string>;

TEST(place_names_test, reads_each_line_up_to_its_tab)
{
    const struct { const char *why; std::string data; Names names; } cases[] = {
        {"CR LF", "Castro (BG)\tC337\r\nCastro (LE)\tM261\r\n", {"Castro (BG)", "Castro (LE)"}},
        {"LF, no code", "Forl\xEC\nRoma\n", {"Forl\xEC", "Roma"}},
        {"blank lines", "\r\nRoma\tH501\r\n\r\n\nMilano\tF205\r\n", {"Roma", "Milano"}},
        {"a name after Ctrl-Z", "Roma\tH501\r\n\x1AMilano\tF205\r\n", {"Roma"}},
        {"a last line cut short", "Roma\tH501\r\nMila", {"Roma"}},
        {"an empty name", "\tH501\r\nRoma\tH501\r\n", {"Roma"}},
        {"a NUL", "Ro\0ma\tH501\r\nMilano\tF205\r\n"s, {"Milano"}},
        {"a control byte", "Ro\x01ma\tH501\r\nMilano\tF205\r\n", {"Milano"}},
        {"a lone CR", "Ro\rma\tH501\r\nMilano\tF205\r\n", {"Milano"}},
        {"the longest name and one more",
         std::string(place_name_max, 'A') + "\r\n" + std::string(place_name_max + 1, 'B') + "\r\nRoma\r\n",
         {std::string(place_name_max, 'A'), "Roma"}},
        {"nothing", "", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.names, place_names_of(c.data.data(), c.data.size())) << c.why;
}

TEST(place_names_test, reads_the_file_as_its_bytes_and_a_missing_one_as_none)
{
    ScratchFolder folder;
    Names names{"left over"};
    EXPECT_FALSE(load_place_names((folder.path / "absent.txt").string().c_str(), names));
    EXPECT_TRUE(names.empty());
    const std::string data = "Castro (BG)\tC337\r\nCastro (LE)\tM261\r\n";
    EXPECT_TRUE(load_place_names(folder.write("comuni-nomi.txt", data).c_str(), names));
    EXPECT_EQ(place_names_of(data.data(), data.size()), names);
}

// A names file is read no further than its bound, in memory as from a file:
// a name whose line ends at the bound is kept, the line that the bound cuts
// is dropped, and nothing after it is read.
TEST(place_names_test, reads_no_further_than_its_limit)
{
    const std::string last = "Roma\tH501\n";
    std::string data(place_names_file_max - last.size(), '\n');
    data += last;                               // ends at the bound
    data += "Milano\tF205\nTorino\tL219\n";  // crosses it, then lies beyond
    EXPECT_EQ(Names{"Roma"}, place_names_of(data.data(), data.size()));

    std::string cut(place_names_file_max - 4, '\n');
    cut += "Milano\tF205\nTorino\tL219\n";
    EXPECT_EQ(Names{}, place_names_of(cut.data(), cut.size()));

    ScratchFolder folder;
    Names names;
    EXPECT_TRUE(load_place_names(folder.write("comuni-nomi.txt", data).c_str(), names));
    EXPECT_EQ(Names{"Roma"}, names);
}

} // namespace
