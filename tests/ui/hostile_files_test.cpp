// Data files that are careless or hostile (too large, empty, binary, of
// bare line ends, saved as UTF-8, with days or names that cannot be),
// through the real program: what the user sees with each, and that each
// keeps the program's memory within twice its files' size and a margin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources.h"
#include "driver.hpp"

namespace {

// `line` again and again, to just over `size` bytes.
std::string repeated(const std::string &line, size_t size)
{
    std::string bytes;
    bytes.reserve(size + line.size());
    while (bytes.size() <= size)
        bytes += line;
    return bytes;
}

// The bytes 0 to 255, again and again, to `size` bytes.
std::string binary(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 256);
    return bytes;
}

constexpr size_t mib = 1024 * 1024;
// The bounds of the program's data files, as its help gives them.
constexpr size_t list_bound = 4 * mib, companion_bound = 16 * mib;
// What the program holds in memory with any small files, well over what it
// needs (under Wine, about 24 MiB).
constexpr SIZE_T memory_margin = 64 * mib;

const char roma_code[] = "RSSMRA80A01H501U";  // Rossi Mario, 1 January 1980, Roma
const char roma_span[] = "H501\tRoma\tRM\t1884-09-11\t9999-12-31\r\n";
// What the check says of a place when no span of comuni-codici.txt could be used.
const char no_place[] = "Luogo di nascita: codice catastale H501. Per il nome del luogo serve il file";

struct HostileCase {
    const char *why;
    std::vector<DataFile> files;    // beside the program; comuni.txt is the fixture's unless given
    const char *refused = nullptr;  // the start's only message, or null when the window shows
    const char *place = nullptr;    // typed for Rossi Mario, 1 January 1980: "CALCOLA" gives `code`
    const char *code = nullptr;     // the code, or null for a warning
    const char *says = nullptr;     // a sentence that the check window gives for roma_code, or null
};

std::vector<HostileCase> hostile_cases()
{
    const char *const next_step = "\nPer ripristinare il file comuni.txt di Velmaroc nella cartella di Velmaroc.exe, "
                                  "reinstallare Velmaroc oppure estrarlo di nuovo dall'archivio di Velmaroc.";
    static const std::string too_large_text =
        std::string("Il file 'comuni.txt' \xE8 troppo grande (pi\xF9 di 4 MB) e Velmaroc non lo legge: l'elenco dei "
                    "comuni di Velmaroc \xE8 molto pi\xF9 piccolo.") + next_step;
    static const std::string unusable_text =
        std::string("Il file 'comuni.txt' non contiene nessuna riga con il nome di un comune seguito dal codice "
                    "catastale: \xE8 vuoto, danneggiato o non \xE8 quello di Velmaroc.") + next_step;
    const char *const too_large = too_large_text.c_str();
    const char *const unusable = unusable_text.c_str();
    return {
        {"a list over its bound", {{"comuni.txt", repeated("ROMA\tH501\r\n", list_bound)}}, too_large},
        {"an empty list", {{"comuni.txt", ""}}, unusable},
        {"a list of bare line ends", {{"comuni.txt", std::string(list_bound, '\n')}}, unusable},
        {"a list of binary bytes", {{"comuni.txt", binary(list_bound)}}, unusable},
        {"a list of lines without a code", {{"comuni.txt", repeated("ROMA\r\n", list_bound / 2)}}, unusable},
        {"a list saved as UTF-8 with its byte-order mark",
         {{"comuni.txt", "\xEF\xBB\xBFROMA\tH501\r\nMILANO\tF205\r\n"}}, nullptr, "Roma", roma_code},
        {"a place typed between no-break spaces", {}, nullptr, "\xA0Roma\xA0", roma_code},
        {"a place with a no-break space inside", {}, nullptr, "Citt\xE0\xA0Nuova", "RSSMRA80A01X012E"},
        {"dated codes of bare line ends", {{"comuni-periodi.txt", std::string(companion_bound, '\n')}}, nullptr,
         "Roma", roma_code},
        {"dated codes over their bound, as if missing",
         {{"comuni-periodi.txt", repeated("ROMA\tA001 1900-01-01 9999-12-31 RM\n", companion_bound)}}, nullptr,
         "Roma", roma_code},
        {"a dated code ending on 30 February",
         {{"comuni-periodi.txt", "ROMA\tA001 1979-01-01 1980-02-30 RM\n"}}, nullptr, "Roma", roma_code},
        {"the codes' places over their bound, as if missing",
         {{"comuni-codici.txt", repeated(roma_span, companion_bound)}}, nullptr, "Roma", roma_code, no_place},
        {"the codes' places of binary bytes", {{"comuni-codici.txt", binary(companion_bound)}}, nullptr, "Roma",
         roma_code, no_place},
        {"the codes' places with a carriage return in a name",
         {{"comuni-codici.txt", "H501\tRo\rma\tRM\t1884-09-11\t9999-12-31\n"}}, nullptr, "Roma", roma_code, no_place},
        {"the codes' places from 29 February 1900",
         {{"comuni-codici.txt", "H501\tRoma\tRM\t1900-02-29\t9999-12-31\n"}}, nullptr, "Roma", roma_code, no_place},
        {"the codes' places saved as UTF-8, accents included",
         {{"comuni-codici.txt", "\xEF\xBB\xBFH501\tRom\xC3\xA0\tRM\t1884-09-11\t9999-12-31\r\n"}}, nullptr, "Roma",
         roma_code, "Luogo di nascita: Rom\xE0 (RM), codice catastale H501."},
        {"the codes' places in UTF-8 without a byte-order mark",
         {{"comuni-codici.txt", "H501\tR\xC3\xB2ma \xE2\x82\xAC\tRM\t1884-09-11\t9999-12-31\n"}}, nullptr, "Roma",
         roma_code, "Luogo di nascita: R\xF2ma \x80 (RM), codice catastale H501."},
        {"the suggested names of bare line ends", {{"comuni-nomi.txt", std::string(companion_bound, '\n')}},
         nullptr, "Roma", roma_code},
    };
}

// Opens the check window as its command does, checks `code` there and
// returns what the window says; closes it again.
std::string check_in_window(const Program &program, const char *code)
{
    PostMessageA(program.window, WM_SYSCOMMAND, IDM_CHECK_CODE, 0);
    HWND window = nullptr;
    if (!wait_until([&] { return (window = program.top_window("#32770", "Verifica codice fiscale")) != nullptr; }))
        return "(no check window)";
    SendDlgItemMessageA(window, IDC_CHECK_INPUT, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(code));
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_CHECK_VERIFY, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, IDC_CHECK_VERIFY)));
    char result[4096] = "";
    GetDlgItemTextA(window, IDC_CHECK_RESULT, result, sizeof result);
    SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
    return result;
}

TEST(hostile_files_test, each_file_gives_a_clear_answer_in_bounded_memory)
{
    for (HostileCase &c : hostile_cases()) {
        SCOPED_TRACE(c.why);
        size_t bytes = 0;
        bool has_list = false;
        for (const DataFile &file : c.files) {
            bytes += file.bytes.size();
            has_list = has_list || file.name == "comuni.txt";
        }
        if (!has_list)
            c.files.push_back({"comuni.txt", fixture_comuni});
        Program program(c.files);
        SIZE_T peak = 0;
        if (c.refused != nullptr) {
            HWND box = nullptr;
            ASSERT_TRUE(wait_until([&] { return (box = program.message_box()) != nullptr; }));
            peak = resource_counts(program.process).peak_resident;
            const MessageBoxSeen seen = read_and_close(box);
            EXPECT_EQ("Errore", seen.caption);
            EXPECT_EQ(c.refused, seen.text);
            EXPECT_FALSE(program.wait_for_window(500)) << "the main window is shown";
            EXPECT_NE(STILL_ACTIVE, program.wait_for_exit());
        } else {
            ASSERT_TRUE(program.wait_for_window());
            fill_form(program, {"Rossi", "Mario", 1, 1, "1980", 'm', c.place});
            // The place field's first focus reads the suggested names.
            program.press(IDC_PLACE, EN_SETFOCUS);
            const auto warning = program.press(IDC_CALCULATE);
            if (c.code != nullptr) {
                EXPECT_FALSE(warning.has_value()) << warning->text;
                EXPECT_EQ(c.code, program.text(IDC_CODE));
            } else {
                EXPECT_TRUE(warning.has_value());
            }
            if (c.says != nullptr) {
                const std::string said = check_in_window(program, roma_code);
                EXPECT_NE(std::string::npos, said.find(c.says)) << said;
            }
            peak = resource_counts(program.process).peak_resident;
        }
        ::testing::Test::RecordProperty(c.why, std::to_string(peak / 1024) + " KiB at most for " +
                                                   std::to_string(bytes / 1024) + " KiB of files");
        EXPECT_GT(peak, 0u) << "no memory figure";
        EXPECT_LT(peak, 2 * bytes + memory_margin) << peak / 1024 << " KiB for " << bytes / 1024 << " KiB of files";
    }
}

} // namespace
