// Writes a day in words after its article, as the program's sentences write
// it (date_with_article), for the help text's generator (tools/make-help.sh):
//   day_words ARTICLE YYYY-MM-DD
// prints the day in UTF-8 and a line end, for example "all'8 gennaio 2024"
// for "al 2024-01-08". ARTICLE is il, al, dal, del, nel, or - for none.
// Returns 0, or 1 with a message for arguments it cannot read.
#include <cstdio>
#include <cstring>
#include <string>

#include "calendar.hpp"
#include "file_bytes.hpp"
#include "latin_letters.hpp"

namespace {

// The Windows-1252 text in UTF-8.
std::string utf8_of(const std::string &text)
{
    std::string utf8;
    for (const char byte : text) {
        const char32_t character = windows_1252_character(byte);
        if (character < 0x80) {
            utf8 += static_cast<char>(character);
        } else if (character < 0x800) {
            utf8 += static_cast<char>(0xC0 | (character >> 6));
            utf8 += static_cast<char>(0x80 | (character & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (character >> 12));
            utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (character & 0x3F));
        }
    }
    return utf8;
}

} // namespace

int main(int argc, char **argv)
{
    const struct { const char *word; DayArticle article; } articles[] = {
        {"-", DayArticle::none}, {"il", DayArticle::il},   {"al", DayArticle::al},
        {"dal", DayArticle::dal}, {"del", DayArticle::del}, {"nel", DayArticle::nel},
    };
    const std::optional<int> day = argc == 3 && std::strlen(argv[2]) == 10 ? read_day(argv[2]) : std::nullopt;
    if (!day) {
        std::fprintf(stderr, "usage: day_words il|al|dal|del|nel|- YYYY-MM-DD\n");
        return 1;
    }
    for (const auto &article : articles)
        if (std::strcmp(argv[1], article.word) == 0) {
            const CalendarDate date = date_of_number(*day);
            std::printf("%s\n", utf8_of(date_with_article(article.article, date)).c_str());
            return 0;
        }
    std::fprintf(stderr, "day_words: no article \"%s\" (il, al, dal, del, nel or -)\n", argv[1]);
    return 1;
}
