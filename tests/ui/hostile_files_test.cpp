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
constexpr size_t list_bound = 4 * mib, dated_bound = 1 * mib, names_bound = 768 * 1024, codes_bound = 4 * mib;
// What the program holds in memory with any small files, well over what it
// needs (under Wine, about 24 MiB).
constexpr SIZE_T memory_margin = 64 * mib;

const char roma_code[] = "RSSMRA80A01H501U";  // Rossi Mario, 1 January 1980, Roma
const char roma_span[] = "H501\tRoma\tRM\t1884-09-11\t9999-12-31\r\n";
// What the check says of a place when no span of comuni-codici.txt could be used.
const char no_place[] = "Luogo di nascita: codice catastale H501. Il nome del luogo non \xE8 disponibile: il file";

struct HostileCase {
    const char *why;
    std::vector<DataFile> files;    // beside the program; comuni.txt is the fixture's unless given
    const char *refused = nullptr;  // the start's only message, or null when the window shows
    const char *place = nullptr;    // typed for Rossi Mario, 1 January 1980: "CALCOLA" gives `code`
    const char *code = nullptr;     // the code, or null for a warning
    const char *says = nullptr;     // a sentence that the check window gives for roma_code, or null
    const char *warning = nullptr;  // with no code: the warning of "CALCOLA", or null for any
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
        {"dated codes of bare line ends", {{"comuni-periodi.txt", std::string(dated_bound, '\n')}}, nullptr,
         "Roma", roma_code},
        {"dated codes over their bound",
         {{"comuni-periodi.txt", repeated("ROMA\tA001 1900-01-01 9999-12-31 RM\n", dated_bound)}}, nullptr,
         "Roma", nullptr, nullptr,
         "Il codice fiscale non \xE8 stato calcolato.\nIl file comuni-periodi.txt \xE8 troppo grande (pi\xF9 di 1 MB): "
         "non \xE8 quello di Velmaroc. Reinstallare Velmaroc per ripristinarlo."},
        {"a dated code ending on 30 February",
         {{"comuni-periodi.txt", "ROMA\tA001 1979-01-01 1980-02-30 RM\n"}}, nullptr, "Roma", roma_code},
        // Every code's days come from the codes' places: "CALCOLA" stops as
        // for the dated codes over their bound.
        {"the codes' places over their bound",
         {{"comuni-codici.txt", repeated(roma_span, codes_bound)}}, nullptr, "Roma", nullptr,
         "Il nome del luogo non \xE8 disponibile: il file comuni-codici.txt \xE8 troppo grande (pi\xF9 di 4 MB)",
         "Il codice fiscale non \xE8 stato calcolato.\nIl file comuni-codici.txt \xE8 troppo grande (pi\xF9 di 4 MB): "
         "non \xE8 quello di Velmaroc. Reinstallare Velmaroc per ripristinarlo."},
        {"the codes' places of binary bytes", {{"comuni-codici.txt", binary(codes_bound)}}, nullptr, "Roma",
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
        {"the suggested names of bare line ends", {{"comuni-nomi.txt", std::string(names_bound, '\n')}},
         nullptr, "Roma", roma_code},
        {"the suggested names over their bound", {{"comuni-nomi.txt", repeated("Roma\tH501\r\n", names_bound)}},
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
                ASSERT_TRUE(warning.has_value());
                if (c.warning != nullptr) {
                    EXPECT_EQ(c.warning, warning->text);
                }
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

// Lists edited by hand, through the real program: each list's bytes, the
// place typed for Rossi Mario (1 January 1980), and the code or the
// warning. A bad line costs only itself, and the warning for a place not
// found tells whoever edited the list which line to look at.
struct EditedListCase {
    const char *why;
    std::string list;         // comuni.txt in the working folder
    const char *place;        // typed
    const char *code;         // the code, or null for the warning
    std::string note;         // the warning's line after "Luogo di nascita non trovato!", or "" for none
};

TEST(hostile_files_test, reads_hand_edited_lists_line_by_line)
{
    const std::string one_line = " non \xE8 stata letta: non \xE8 un nome seguito da un TAB e da un codice catastale.";
    const auto line_note = [&](int line) { return "La riga " + std::to_string(line) + " del file %s" + one_line; };
    const auto lines_note = [](int count, int first) {
        return std::to_string(count) + " righe del file %s non sono state lette (la prima \xE8 la riga " +
               std::to_string(first) + "): non sono un nome seguito da un TAB e da un codice catastale.";
    };
    const EditedListCase cases[] = {
        {"a heading line", "COMUNE\r\nROMA\tH501\r\n", "Roma", "RSSMRA80A01H501U", ""},
        {"a comment line", "# elenco dei comuni\r\nROMA\tH501\r\n", "Roma", "RSSMRA80A01H501U", ""},
        {"a space for the TAB, the next line", "MILANO F205\r\nROMA\tH501\r\n", "Roma", "RSSMRA80A01H501U", ""},
        {"a space for the TAB, its own line", "MILANO F205\r\nROMA\tH501\r\n", "Milano", nullptr, line_note(1)},
        {"a blank line", "ROMA\tH501\r\n\r\n\r\nMILANO\tF205\r\n", "Milano", "RSSMRA80A01F205X", ""},
        {"a name twice", "ROMA\tH501\r\nMILANO\tF205\r\nROMA\tX012\r\n", "Roma", "RSSMRA80A01X012E", ""},
        {"a dot in the number", "ROMA\tH50.1\r\nMILANO\tF205\r\n", "Roma", nullptr, line_note(1)},
        {"the line after a dot in the number", "ROMA\tH50.1\r\nMILANO\tF205\r\n", "Milano", "RSSMRA80A01F205X", ""},
        {"the letter O for a zero", "TORINO\tL219\r\nROMA\tH5O1\r\nMILANO\tF205\r\n", "Roma", nullptr,
         line_note(2)},
        {"a name in ordinary spelling", "Roma\tH501\r\n", "Roma", "RSSMRA80A01H501U", ""},
        {"a name with an accent", "Citt\xE0 Nuova\tX012\r\n", "citt\xE0 nuova", "RSSMRA80A01X012E", ""},
        {"a name with an apostrophe", "Sant'Elia\tI320\r\n", "Sant'Elia", "RSSMRA80A01I320S", ""},
        {"canonical names as they stand", "CITTA' NUOVA\tX012\r\nSANT''ELIA\tI320\r\n", "Sant'Elia",
         "RSSMRA80A01I320S", ""},
        {"bad lines and a place not found", "# comuni\r\nROMA\tH501\r\nMILANO F205\r\nTORINO\tL2199\r\n", "Atlantide",
         nullptr, lines_note(3, 1)},
        {"a place not found in a sound list", "ROMA\tH501\r\n", "Atlantide", nullptr, ""},
    };
    for (const EditedListCase &c : cases) {
        SCOPED_TRACE(c.why);
        Program program(c.list.c_str());
        ASSERT_TRUE(program.wait_for_window());
        fill_form(program, {"Rossi", "Mario", 1, 1, "1980", 'm', c.place});
        const auto warning = program.press(IDC_CALCULATE);
        if (c.code != nullptr) {
            EXPECT_FALSE(warning.has_value()) << warning->text;
            EXPECT_EQ(c.code, program.text(IDC_CODE));
            continue;
        }
        ASSERT_TRUE(warning.has_value());
        // No name of these lists is close to the place typed: the hint
        // line asks for the municipality, and the note on the lines follows.
        std::string expected =
            "Luogo di nascita non trovato!\nScrivere il nome del comune di nascita, non quello della frazione o del "
            "quartiere.";
        if (!c.note.empty()) {
            const std::string file = program.folder + "\\comuni.txt";
            expected += "\n" + c.note.substr(0, c.note.find("%s")) + file + c.note.substr(c.note.find("%s") + 2);
        }
        EXPECT_EQ(expected, warning->text);
    }
}

// A data file that another program holds open without sharing (a
// spreadsheet that locks it) is said to be unreadable, by name, and read
// once it is let go; it is not said to be missing.
TEST(hostile_files_test, tells_a_file_held_by_another_program_and_reads_it_once_let_go)
{
    Program program(std::vector<DataFile>{{"comuni.txt", fixture_comuni}, {"comuni-codici.txt", roma_span},
                                          {"comuni-periodi.txt", "ROMA\tH501 1871-01-01 9999-12-31 RM\r\n"}});
    ASSERT_TRUE(program.wait_for_window());
    {
        HeldFile held(program.folder + "\\comuni-codici.txt");
        ASSERT_TRUE(held.held);
        const std::string said = check_in_window(program, roma_code);
        EXPECT_NE(std::string::npos, said.find("Il nome del luogo non \xE8 disponibile: il file comuni-codici.txt c'\xE8 "
                                               "ma non si pu\xF2 leggere: forse \xE8 aperto in un altro programma"))
            << said;
        EXPECT_EQ(std::string::npos, said.find("manca")) << said;
    }
    EXPECT_NE(std::string::npos, check_in_window(program, roma_code).find("Luogo di nascita: Roma (RM), codice catastale H501."));

    // The check read the dated codes too: a program of its own, whose first
    // "CALCOLA" meets the dated codes held.
    Program calculating(std::vector<DataFile>{{"comuni.txt", fixture_comuni}, {"comuni-codici.txt", roma_span},
                                              {"comuni-periodi.txt", "ROMA\tH501 1871-01-01 9999-12-31 RM\r\n"}});
    ASSERT_TRUE(calculating.wait_for_window());
    fill_form(calculating, {"Rossi", "Mario", 1, 1, "1980", 'm', "Roma"});
    {
        HeldFile held(calculating.folder + "\\comuni-periodi.txt");
        ASSERT_TRUE(held.held);
        const auto warning = calculating.press(IDC_CALCULATE);
        ASSERT_TRUE(warning.has_value());
        EXPECT_EQ("Il codice fiscale non \xE8 stato calcolato.\nIl file comuni-periodi.txt c'\xE8 ma non si pu\xF2 "
                  "leggere: forse \xE8 aperto in un altro programma, che lo blocca. Chiudere il file in quel "
                  "programma, oppure dargli il permesso di lettura, e riprovare.",
                  warning->text);
        EXPECT_EQ("", calculating.text(IDC_CODE));
    }
    const auto after = calculating.press(IDC_CALCULATE);
    EXPECT_FALSE(after.has_value()) << after->text;
    EXPECT_EQ(roma_code, calculating.text(IDC_CODE));
}

TEST(hostile_files_test, tells_a_list_held_by_another_program_at_the_start)
{
    const std::string folder = make_data_folder({{"comuni.txt", fixture_comuni}});
    {
        HeldFile held(folder + "\\comuni.txt");
        ASSERT_TRUE(held.held);
        Program program(bare_program_folder() + "\\Velmaroc.exe", folder);
        HWND box = nullptr;
        ASSERT_TRUE(wait_until([&] { return (box = program.message_box()) != nullptr; }));
        const MessageBoxSeen seen = read_and_close(box);
        EXPECT_EQ("Errore", seen.caption);
        EXPECT_EQ("Il file 'comuni.txt' c'\xE8 ma non si pu\xF2 leggere: forse \xE8 aperto in un altro programma, "
                  "che lo blocca.\n" + folder + "\\comuni.txt\nChiudere il file in quel programma, oppure dargli il "
                  "permesso di lettura, e avviare di nuovo Velmaroc.",
                  seen.text);
        EXPECT_NE(STILL_ACTIVE, program.wait_for_exit());
    }
    remove_data_folder(folder);
}

} // namespace
