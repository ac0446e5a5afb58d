// Tests of the data files' reading: the bound of a file, its text as the
// readers take it (text mode, the byte-order mark, UTF-8), its lines, and
// the days and names that its fields may hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_bytes.hpp"
#include "test_files.hpp"

namespace {

using namespace std::string_literals;

// The bound is inclusive: ten bytes pass a bound of 10, and a bound of 9 refuses the same file. A
// refused file gives no bytes at all, not its first nine, so a caller must look at `found` to tell
// a refused or missing file from an empty one.
TEST(file_bytes_test, reads_a_file_at_its_bound_and_nothing_of_one_over_it)
{
    ScratchFolder folder;
    FileBytes read = read_file_bytes((folder.path / "absent.txt").string().c_str(), 10);
    EXPECT_EQ(FileRead::missing, read.found);
    EXPECT_EQ("", read.bytes);
    const std::string path = folder.write("data.txt", "0123456789");
    read = read_file_bytes(path.c_str(), 10);
    EXPECT_EQ(FileRead::read, read.found);
    EXPECT_EQ("0123456789", read.bytes);
    read = read_file_bytes(path.c_str(), 9);
    EXPECT_EQ(FileRead::too_large, read.found);
    EXPECT_EQ("", read.bytes);
    // An empty file is within a bound of 0, so it counts as read, not as missing.
    const std::string empty = folder.write("empty.txt", "");
    EXPECT_EQ(FileRead::read, read_file_bytes(empty.c_str(), 0).found);
    // Over the bound, a companion file is refused: nothing of it is read.
    constexpr size_t bound = 64 * 1024;
    read = read_file_bytes(folder.write("big.txt", std::string(bound + 1, '\n')).c_str(), bound);
    EXPECT_EQ(FileRead::too_large, read.found);
    EXPECT_EQ("", read.bytes);
    read = read_file_bytes((folder.path / "absent.txt").string().c_str(), bound);
    EXPECT_EQ(FileRead::missing, read.found);
    EXPECT_EQ("", read.bytes);
    // The mark takes 3 bytes and "Roma\r\n" 6, so bound - 9 newlines bring the file to exactly the
    // bound.
    read = read_file_bytes(folder.write("big.txt", "\xEF\xBB\xBFRoma\r\n" + std::string(bound - 9, '\n')).c_str(), bound);
    EXPECT_EQ(FileRead::read, read.found);
    const std::string text = companion_text(read.bytes.data(), read.bytes.size(), bound);
    EXPECT_EQ("Roma\n", text.substr(0, 5));
    // Without the mark and the CR, `text` holds bound - 4 bytes, fewer than the size passed here.
    // The size must therefore be compared with the bound before a byte is read.
    EXPECT_EQ("", companion_text(text.data(), bound + 1, bound));
}

TEST(file_bytes_test, makes_the_text_that_the_readers_read)
{
    // One malformed sequence leaves the whole text as it was, even its well-formed "\xC3\xA8". In
    // sound UTF-8, or after a mark, what cannot be converted becomes one \x7F for each character,
    // so four bytes give a single one. A literal is split where the next letter would be taken as
    // a further hex digit, and the `s` suffix keeps the bytes after a NUL.
    const struct { const char *why; std::string bytes, text; } cases[] = {
        {"CR LF as LF", "a\r\nb\r\n", "a\nb\n"},
        {"a lone CR kept", "a\rb\r\r\n", "a\rb\r\n"},
        {"Ctrl-Z ends the data", "a\nb\x1A" "c\n", "a\nb"},
        {"Windows-1252 as it is", "Forl\xEC\nCant\xF9\n\x80\n", "Forl\xEC\nCant\xF9\n\x80\n"},
        {"ASCII as it is", "Roma\tH501\n", "Roma\tH501\n"},
        {"the byte-order mark dropped", "\xEF\xBB\xBFRoma\r\n", "Roma\n"},
        {"the mark alone", "\xEF\xBB\xBF", ""},
        {"a mark later, which Windows-1252 has not", "Roma\xEF\xBB\xBF\n", "Roma\x7F\n"},
        {"UTF-8 with the mark", "\xEF\xBB\xBF" "Citt\xC3\xA0\r\nForl\xC3\xAC\r\n", "Citt\xE0\nForl\xEC\n"},
        {"UTF-8 without it", "Citt\xC3\xA0 \xE2\x82\xAC \xC5\xA0\n", "Citt\xE0 \x80 \x8A\n"},
        {"the no-break space", "a\xC2\xA0" "b\n", "a\xA0" "b\n"},
        {"a character that Windows-1252 has not", "\xC5\x81\xC3\xB3" "d\xC5\xBA\n", "\x7F\xF3" "d\x7F\n"},
        {"four bytes", "\xF0\x9F\x98\x80!\xC3\xA8\n", "\x7F!\xE8\n"},
        {"a C1 control", "\xC2\x85\xC3\xA8\n", "\x7F\xE8\n"},
        {"a bad byte after the mark", "\xEF\xBB\xBF\xE8\n", "\x7F\n"},
        {"an overlong form is no UTF-8", "\xC0\xAF\xC3\xA8\n", "\xC0\xAF\xC3\xA8\n"},
        {"a surrogate is no UTF-8", "\xED\xA0\x80\xC3\xA8\n", "\xED\xA0\x80\xC3\xA8\n"},
        {"a sequence cut short is no UTF-8", "\xC3\xA8\xC3", "\xC3\xA8\xC3"},
        {"UTF-8 with CR LF and Ctrl-Z", "\xC3\xA8\r\n\x1A\xC3\xA8", "\xE8\n"},
        {"NUL kept", "a\0b\n"s, "a\0b\n"s},
        {"nothing", "", ""},
    };
    for (const auto &c : cases) {
        std::string text = c.bytes;
        make_data_text(text);
        EXPECT_EQ(c.text, text) << c.why;
    }
}

TEST(file_bytes_test, walks_lines_passing_over_empty_ones_and_one_cut_short)
{
    // Only a newline completes a line, so the "c" at the end of the first text is dropped and
    // "abc" gives nothing. A lone CR is an ordinary byte of its line.
    const struct { std::string text; std::vector<std::string> lines; } cases[] = {
        {"a\n\nb\nc", {"a", "b"}},
        {"\n\n\n", {}},
        {"\n\na\n\n", {"a"}},
        {"a\rb\n", {"a\rb"}},
        {"abc", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        std::vector<std::string> lines;
        DataLines walk{c.text};
        // An empty line must not end the walk: in "\n\na\n\n" the first call already gives "a",
        // and the next gives no value. The views own no text, so each is copied into a string.
        while (const std::optional<std::string_view> line = walk.next())
            lines.emplace_back(*line);
        EXPECT_EQ(c.lines, lines) << c.text;
    }
}

TEST(file_bytes_test, reads_only_days_that_the_calendar_has)
{
    // A day is year * 10000 + month * 100 + day, so year 1 gives 10101. Here 0 stands for a text
    // that must give no value. 1900 is no leap year, being divisible by 100 but not by 400, while
    // 2000 is one.
    const struct { const char *text; int day; } cases[] = {
        {"1980-01-01", 19800101}, {"2000-02-29", 20000229}, {"1996-02-29", 19960229}, {"9999-12-31", 99991231},
        {"0001-01-01", 10101},    {"1900-02-29", 0},        {"2023-02-29", 0},        {"1980-02-30", 0},
        {"1980-04-31", 0},        {"1980-11-31", 0},        {"1980-13-01", 0},        {"1980-00-10", 0},
        {"1980-01-00", 0},        {"0000-01-01", 0},        {"1980-01-32", 0},        {"1980/01/01", 0},
    };
    for (const auto &c : cases) {
        const std::optional<int> day = read_day(c.text);
        EXPECT_EQ(c.day != 0, day.has_value()) << c.text;
        if (c.day != 0) {
            EXPECT_EQ(c.day, *day) << c.text;
        }
    }
}

TEST(file_bytes_test, knows_the_control_bytes)
{
    // Where `char` is signed, the bytes from 0x80 up become negative in the cast. A plain
    // comparison with 0x20 would then take accented letters for control bytes, which this loop
    // over all 256 values would show.
    for (int ch = 0; ch < 256; ++ch)
        EXPECT_EQ(ch < 0x20 || ch == 0x7F, is_control_byte(static_cast<char>(ch))) << ch;
    EXPECT_FALSE(holds_control_byte("Citt\xE0 \xA0 Nuova"));
    EXPECT_TRUE(holds_control_byte("Roma\r"));
    // The `s` suffix gives the string its real length; as a plain literal it could end at the NUL,
    // before the byte under test.
    EXPECT_TRUE(holds_control_byte("Ro\0ma"s));
}

} // namespace
