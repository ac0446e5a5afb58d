// The check window "Verifica codice fiscale": opened from the system menu by
// keyboard and with its shortcut, it checks typed and pasted codes (valid,
// an omocode, a wrong check character), compares them with the form's
// computed code, reads the places of the codes only when first needed, and
// leaves the main form as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "resources.h"
#include "driver.hpp"

namespace {

using namespace std::string_literals;

const char caption[] = "Verifica codice fiscale";

// A few places of the codes, as comuni-codici.txt holds them.
const char fixture_codes[] =
    "H501\tRoma\tRM\t1884-09-11\t9999-12-31\r\n"
    "M335\tBellagio\tCO\t2014-02-04\t9999-12-31\r\n"
    "A562\tSan Giuliano Terme\tPI\t1935-07-31\t9999-12-31\r\n";

// The program's visible check window, or null.
HWND find_check_window(const Program &program)
{
    return program.top_window("#32770", caption);
}

// True while the program shows a menu (the system menu's popup).
bool menu_shown(const Program &program)
{
    return program.top_window("#32768") != nullptr;
}

std::string text_of(HWND control)
{
    char text[4096] = "";
    SendMessageA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

// The check window of one program: closed with "Chiudi" when the test ends,
// before the program is, whatever the test did.
class check_test : public ::testing::Test {
protected:
    std::unique_ptr<Program> program;
    HWND window = nullptr;  // the check window, once open

    void TearDown() override
    {
        if (program != nullptr && window != nullptr && IsWindow(window)) {
            PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
            wait_until([&] { return !IsWindow(window) || !IsWindowVisible(window); }, 5000);
        }
        program.reset();
    }

    // Starts the program with `files`, ready for real keys in the surname.
    void start(const std::vector<DataFile> &files)
    {
        program = std::make_unique<Program>(files);
        ASSERT_TRUE(program->wait_for_window());
        if (real_input_available())
            ASSERT_TRUE(program->ready_for_keys(IDC_SURNAME));
        else
            ASSERT_TRUE(wait_until([&] { return program->focused_id() == IDC_SURNAME; }, 3000));
    }

    // Opens the check window as the system menu's item does.
    void open_by_command()
    {
        PostMessageA(program->window, WM_SYSCOMMAND, IDM_CHECK_CODE, 0);
        ASSERT_TRUE(wait_until([&] { return (window = find_check_window(*program)) != nullptr; }));
    }

    bool xdotool(const std::string &arguments) const { return ::xdotool(*program, arguments); }

    HWND field(int id) const { return GetDlgItem(window, id); }

    // Puts `code` in the code field and presses "Verifica"; returns the result.
    std::string verify(const std::string &code) const
    {
        SendMessageA(field(IDC_CHECK_INPUT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(code.c_str()));
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_CHECK_VERIFY, BN_CLICKED),
                     reinterpret_cast<LPARAM>(field(IDC_CHECK_VERIFY)));
        return text_of(field(IDC_CHECK_RESULT));
    }

    // Waits until the result holds `text`; returns the result.
    std::string wait_for_result(const std::string &text) const
    {
        wait_until([&] { return text_of(field(IDC_CHECK_RESULT)).find(text) != std::string::npos; }, 5000);
        return text_of(field(IDC_CHECK_RESULT));
    }

    // The form's texts, to see that the check window leaves them alone.
    std::string form_texts() const
    {
        std::string texts;
        for (int id : {IDC_SURNAME, IDC_NAME, IDC_DAY, IDC_MONTH, IDC_YEAR, IDC_PLACE, IDC_CODE})
            texts += program->text(id) + "|";
        return texts + sex_of(*program);
    }
};

TEST_F(check_test, opens_from_the_system_menu_by_keyboard_and_checks_a_typed_code)
{
    if (!real_input_available())
        GTEST_SKIP() << "real X input needs Wine's X display";
    start({{"comuni.txt", fixture_comuni}, {"comuni-codici.txt", fixture_codes}});
    const std::string form = form_texts();
    ASSERT_TRUE(xdotool("key alt+space"));
    ASSERT_TRUE(wait_until([&] { return menu_shown(*program); }, 5000));
    ASSERT_TRUE(xdotool("key v"));
    ASSERT_TRUE(wait_until([&] { return (window = find_check_window(*program)) != nullptr; }));
    EXPECT_TRUE(wait_until([&] { return program->focused() == field(IDC_CHECK_INPUT); }, 3000));

    ASSERT_TRUE(xdotool("type --delay 30 'rssmra 80a01 h501u'"));
    ASSERT_TRUE(xdotool("key Return"));
    EXPECT_EQ("Codice formalmente corretto.\r\nSesso: maschile.\r\nData di nascita: 1\xBA gennaio 1980.\r\n"
              "Luogo di nascita: Roma (RM), codice catastale H501.\r\nNon \xE8 un omocodice.\r\n",
              wait_for_result("formalmente corretto"));
    EXPECT_EQ(field(IDC_CHECK_INPUT), program->focused());

    ASSERT_TRUE(xdotool("key Escape"));
    EXPECT_TRUE(wait_until([&] { return !IsWindow(window) || !IsWindowVisible(window); }));
    EXPECT_EQ(form, form_texts());
    EXPECT_TRUE(wait_until([&] { return GetDlgCtrlID(program->focused()) == IDC_SURNAME; }, 3000));
}

TEST_F(check_test, opens_with_its_shortcut_and_checks_an_omocode_and_a_wrong_check_character)
{
    if (!real_input_available())
        GTEST_SKIP() << "real X input needs Wine's X display";
    start({{"comuni.txt", fixture_comuni}, {"comuni-codici.txt", fixture_codes}});
    ASSERT_TRUE(xdotool("key ctrl+k"));
    ASSERT_TRUE(wait_until([&] { return (window = find_check_window(*program)) != nullptr; }));
    EXPECT_TRUE(wait_until([&] { return program->focused() == field(IDC_CHECK_INPUT); }, 3000));

    // A paste with spaces, in lower case.
    set_clipboard_text("  rssmra 85t10 a56nh ");
    ASSERT_TRUE(xdotool("key ctrl+v Return"));
    EXPECT_EQ("Codice formalmente corretto.\r\nSesso: maschile.\r\nData di nascita: 10 dicembre 1985.\r\n"
              "Luogo di nascita: San Giuliano Terme (PI), codice catastale A562.\r\n"
              "\xC8 un omocodice, con una lettera al posto della cifra in posizione 15; il codice base \xE8 "
              "RSSMRA85T10A562S.\r\n",
              wait_for_result("omocodice"));

    // The code checked stays selected: a code typed next replaces it.
    ASSERT_TRUE(xdotool("type --delay 30 RSSMRA80A01H501K"));
    ASSERT_TRUE(xdotool("key Return"));
    EXPECT_EQ("Il codice non supera il controllo: con questi primi 15 caratteri il sedicesimo dovrebbe essere U, "
              "non \"K\". Un carattere sbagliato in qualunque posizione d\xE0 lo stesso risultato: rileggere tutto il "
              "codice sul documento da cui proviene (la tessera sanitaria o il certificato di attribuzione), invece "
              "di correggere l'ultimo carattere.\r\n",
              wait_for_result("dovrebbe essere U"));
    EXPECT_EQ("RSSMRA80A01H501K", text_of(field(IDC_CHECK_INPUT)));

    // A code copied with its line end, as from a table's cell.
    set_clipboard_text("RSSMRA80A01H501U\r\n");
    ASSERT_TRUE(xdotool("key ctrl+v Return"));
    EXPECT_EQ("RSSMRA80A01H501U", text_of(field(IDC_CHECK_INPUT)));
    EXPECT_EQ("Codice formalmente corretto.\r\n", wait_for_result("formalmente").substr(0, 30));

    // Tab goes round the code, "Verifica", the result and "Chiudi".
    for (int expected : {IDC_CHECK_VERIFY, IDC_CHECK_RESULT, IDCANCEL, IDC_CHECK_INPUT}) {
        ASSERT_TRUE(xdotool("key Tab"));
        EXPECT_TRUE(wait_until([&] { return GetDlgCtrlID(program->focused()) == expected; }, 2000))
            << "expected " << expected << ", focus on " << GetDlgCtrlID(program->focused());
    }
    ASSERT_TRUE(xdotool("key Escape"));
    EXPECT_TRUE(wait_until([&] { return !IsWindow(window) || !IsWindowVisible(window); }));
}

TEST_F(check_test, compares_with_the_code_that_the_form_computed)
{
    start({{"comuni.txt", fixture_comuni}, {"comuni-codici.txt", fixture_codes}});
    fill_form(*program, {"Rossi", "Mario", 1, 1, "1980", 'm', "Roma"});
    const auto warning = program->press(IDC_CALCULATE);
    ASSERT_FALSE(warning.has_value()) << warning->text;
    ASSERT_EQ("RSSMRA80A01H501U", program->text(IDC_CODE));
    const std::string form = form_texts();
    open_by_command();
    // A code with a problem of its own says nothing sure about a person:
    // it is not compared (null).
    const struct { const char *code, *last; } cases[] = {
        {"RSSMRA80A01H501U", "\xC8 il codice calcolato nel modulo."},
        {"RSS MRA 80A01 H501U", "\xC8 il codice calcolato nel modulo."},
        {"RSSMRA80A01H50MM", "\xC8 un omocodice del codice calcolato nel modulo, RSSMRA80A01H501U."},
        {"RSSMRA80A01F205X",
         "\xC8 diverso dal codice calcolato nel modulo, RSSMRA80A01H501U, nei caratteri del luogo di nascita."},
        {"VRDGPP75B02F205E",
         "\xC8 diverso dal codice calcolato nel modulo, RSSMRA80A01H501U, nei caratteri del cognome, del nome, "
         "della data di nascita (con il sesso) e del luogo di nascita."},
        {"RSSMRA80A01H501X", nullptr},
        {"", nullptr},
        {"RSSMRA80A01H501", nullptr},
        {"RSSMRA80A01H501UU", nullptr},
        {"RSSMRA80A32H501U", nullptr},
    };
    for (const auto &c : cases) {
        const std::string result = verify(c.code);
        if (c.last == nullptr) {
            EXPECT_EQ(std::string::npos, result.find("modulo")) << c.code << ":\n" << result;
            EXPECT_EQ(std::string::npos, result.find("\r\n\r\n")) << c.code << ":\n" << result;
        } else {
            EXPECT_NE(std::string::npos, result.find(std::string("\r\n\r\n") + c.last + "\r\n")) << c.code << ":\n"
                                                                                                << result;
        }
    }
    EXPECT_EQ(form, form_texts());
    EXPECT_EQ("RSSMRA80A01H501U", clipboard_text());
}

// A failed "CALCOLA" leaves the earlier code in the result field, and an
// edit leaves it there too: the check window compares only with a code
// computed from what the form holds now, and says nothing of the form
// otherwise. Put back as it was, the form has its code again.
TEST_F(check_test, compares_only_with_a_code_from_what_the_form_holds_now)
{
    start({{"comuni.txt", fixture_comuni}, {"comuni-codici.txt", fixture_codes}});
    fill_form(*program, {"Rossi", "Mario", 1, 1, "1980", 'm', "Roma"});
    ASSERT_FALSE(program->press(IDC_CALCULATE).has_value());
    const char same[] = "\r\n\r\n\xC8 il codice calcolato nel modulo.\r\n";
    struct Edit {
        int id;            // the field set
        const char *text;  // its text
    };
    const struct {
        const char *why;
        std::vector<Edit> edits;  // made one after the other, from the form of the case before
        bool calculate;           // "CALCOLA" is pressed after
        bool warns;               // and shows a warning
        bool compared;            // the check window compares with the form's code
    } cases[] = {
        {"a place not in the list", {{IDC_PLACE, "Atlantide"}}, true, true, false},
        {"the place put back", {{IDC_PLACE, "Roma"}}, false, false, true},
        {"another surname, not calculated", {{IDC_SURNAME, "Bianchi"}}, false, false, false},
        {"an empty year", {{IDC_YEAR, ""}}, true, true, false},
        {"all put back and calculated", {{IDC_SURNAME, "Rossi"}, {IDC_YEAR, "1980"}}, true, false, true},
    };
    for (const auto &c : cases) {
        for (const Edit &edit : c.edits)
            program->set_text(edit.id, edit.text);
        if (c.calculate) {
            EXPECT_EQ(c.warns, program->press(IDC_CALCULATE).has_value()) << c.why;
        }
        ASSERT_EQ("RSSMRA80A01H501U", program->text(IDC_CODE)) << c.why;
        open_by_command();
        const std::string result = verify("RSSMRA80A01H501U");
        EXPECT_EQ(c.compared, result.find(same) != std::string::npos) << c.why << ":\n" << result;
        EXPECT_EQ(c.compared, result.find("modulo") != std::string::npos) << c.why << ":\n" << result;
        SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(wait_until([&] { return find_check_window(*program) == nullptr; }));
    }
}

// A day that neither century has makes the code invalid, in one sentence,
// whatever the form computed.
TEST_F(check_test, calls_a_day_of_no_century_invalid)
{
    start({{"comuni.txt", fixture_comuni}, {"comuni-codici.txt", fixture_codes}});
    open_by_command();
    const std::string wrong = ": la data di nascita, nelle posizioni 7-11, contiene un errore. Controllare il codice "
                              "sul documento da cui proviene (la tessera sanitaria o il certificato di attribuzione)."
                              "\r\n";
    EXPECT_EQ("Il 29 febbraio non esiste n\xE9 nel 1901 n\xE9 nel 2001" + wrong, verify("RSSMRA01B29H501Z"));
    EXPECT_EQ("Il 29 febbraio non esiste n\xE9 nel 1997 n\xE9 nel 2097" + wrong, verify("rss mra 97b69 h501d"));
}

// A code pasted from a web page, read as the field holds it in Unicode:
// the zero-width space, the thin space and the narrow no-break space that
// the user does not see count as spaces; a Cyrillic or Greek letter that
// looks like a Latin one is named, with what to do.
TEST_F(check_test, reads_a_pasted_code_in_unicode)
{
    start({{"comuni.txt", fixture_comuni}, {"comuni-codici.txt", fixture_codes}});
    open_by_command();
    const char *const by_hand = ": scrivere il codice a mano invece di incollarlo.\r\n";
    const struct { std::wstring pasted; std::string result; } cases[] = {
        {L"RSSMRA\u200B80A01H501U", "Codice formalmente corretto.\r\n"},
        {L"RSS\u2009MRA\u200980A01\u2009H501U", "Codice formalmente corretto.\r\n"},
        {L"RSS\u202FMRA\u202F80A01\u202FH501U\u200D", "Codice formalmente corretto.\r\n"},
        {L"\uFEFFrssmra\u00A080a01\u3000h501u", "Codice formalmente corretto.\r\n"},
        {L"RSSMRA80A01\u041D501U", "In posizione 12 c'\xE8 una lettera cirillica simile a \"H\""s + by_hand},
        {L"RSSMRA80\u039101H501U", "In posizione 9 c'\xE8 una lettera greca simile a \"A\""s + by_hand},
        {L"RSSMRA80A01H50\u2212U",
         "In posizione 15 c'\xE8 un carattere che in un codice fiscale non pu\xF2 stare (U+2212)"s + by_hand},
    };
    for (const auto &c : cases) {
        SendMessageA(field(IDC_CHECK_INPUT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        set_clipboard_unicode(c.pasted);
        SendMessageA(field(IDC_CHECK_INPUT), WM_PASTE, 0, 0);
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_CHECK_VERIFY, BN_CLICKED),
                     reinterpret_cast<LPARAM>(field(IDC_CHECK_VERIFY)));
        const std::string result = text_of(field(IDC_CHECK_RESULT));
        EXPECT_EQ(c.result, result.substr(0, c.result.size())) << c.result;
    }
}

// Each problem that the code itself has ends with what to check and where;
// a valid code whose place the list has not got says so in its verdict.
TEST_F(check_test, says_what_to_do_after_each_problem)
{
    start({{"comuni.txt", fixture_comuni}, {"comuni-codici.txt", fixture_codes}});
    open_by_command();
    const char *const document = "sul documento da cui proviene (la tessera sanitaria o il certificato di attribuzione)";
    const struct { const char *code, *problem; } cases[] = {
        {"RSSMR480A01H501U", "Il carattere in posizione 6 \xE8 \"4\", ma dovrebbe essere una lettera. Controllare il "
                             "codice "},
        {"RSSMRA80F01H501U", "La lettera del mese, in posizione 9, \xE8 \"F\""},
        {"RSSMRA80A32H501C", "Il giorno di nascita, nelle posizioni 10 e 11, vale 32"},
        {"RSSMRA80D31H501D", "Il mese di aprile non ha 31 giorni"},
        {"RSSMRA80A01H501K", "Il codice non supera il controllo"},
    };
    for (const auto &c : cases) {
        const std::string result = verify(c.code);
        EXPECT_EQ(0u, result.find(c.problem)) << c.code << ":\n" << result;
        EXPECT_NE(std::string::npos, result.find(document)) << c.code << ":\n" << result;
        EXPECT_EQ(".\r\n", result.substr(result.size() - 3)) << c.code;
    }
    const std::string unknown = "Codice formalmente corretto, ma il codice catastale H999, nelle posizioni 12-15, non "
                                "corrisponde a nessun comune o stato estero dell'elenco: controllarlo sul documento."
                                "\r\n";
    EXPECT_EQ(unknown, verify("RSSMRA80A01H999G").substr(0, unknown.size()));
}

// The top-level check windows of the program, visible or not.
std::vector<HWND> check_windows(const Program &program)
{
    struct Search {
        DWORD process;
        std::vector<HWND> found;
    } search{program.process.dwProcessId, {}};
    EnumWindows(
        [](HWND candidate, LPARAM lparam) -> BOOL {
            auto &s = *reinterpret_cast<Search *>(lparam);
            DWORD owner = 0;
            GetWindowThreadProcessId(candidate, &owner);
            char kind[16] = "", title[64] = "";
            GetClassNameA(candidate, kind, sizeof kind);
            GetWindowTextA(candidate, title, sizeof title);
            if (owner == s.process && std::string(kind) == "#32770" && std::string(title) == caption)
                s.found.push_back(candidate);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The system menu's command posted again and again while the window is open
// (another program can post it) brings that window forward, and never opens
// a second one inside it.
TEST_F(check_test, posted_commands_leave_one_window)
{
    start({{"comuni.txt", fixture_comuni}});
    open_by_command();
    SendMessageA(field(IDC_CHECK_INPUT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("RSSMRA80A01H501U"));
    for (int i = 0; i < 100; ++i)
        PostMessageA(program->window, WM_SYSCOMMAND, IDM_CHECK_CODE, 0);
    // Posted messages are handled in order: once the check posted after
    // them has run, so have they.
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_CHECK_VERIFY, BN_CLICKED),
                 reinterpret_cast<LPARAM>(field(IDC_CHECK_VERIFY)));
    EXPECT_NE(std::string::npos, wait_for_result("formalmente corretto").find("Codice formalmente corretto"));
    EXPECT_EQ(std::vector<HWND>{window}, check_windows(*program));
    // Closed, the window opens again on the next command.
    SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(wait_until([&] { return check_windows(*program).empty(); }));
    open_by_command();
    EXPECT_EQ(1u, check_windows(*program).size());
}

// The program starts without reading comuni-codici.txt: a file put beside it
// afterwards is read by the first check; without one, the check says which
// file is missing and where it belongs, and the rest is checked all the same.
TEST_F(check_test, reads_the_places_of_the_codes_only_when_first_needed)
{
    start({{"comuni.txt", fixture_comuni}});
    open_by_command();
    EXPECT_EQ("Codice formalmente corretto, ma Velmaroc non pu\xF2 controllare il codice catastale H501, nelle "
              "posizioni 12-15: il file comuni-codici.txt manca o \xE8 vuoto.\r\nSesso: maschile.\r\n"
              "Data di nascita: 1\xBA gennaio 1980.\r\n"
              "Luogo di nascita: codice catastale H501. Il nome del luogo non \xE8 disponibile: il file "
              "comuni-codici.txt manca o \xE8 vuoto, e deve trovarsi nella cartella di Velmaroc.exe. Reinstallare "
              "Velmaroc per ripristinarlo.\r\nNon \xE8 un omocodice.\r\n",
              verify("RSSMRA80A01H501U"));
    SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
    program.reset();

    start({{"comuni.txt", fixture_comuni}});
    {
        const std::string shipped = shipped_file("comuni-codici.txt");
        ASSERT_FALSE(shipped.empty());
        std::ofstream(program->folder + "\\comuni-codici.txt", std::ios::binary) << shipped;
    }
    open_by_command();
    EXPECT_NE(std::string::npos,
              verify("BNCGLI85H52C745T").find("Luogo di nascita: Citt\xE0 di Castello (PG), codice catastale C745."));
    EXPECT_NE(std::string::npos, verify("RSSMRA14B04M335C")
                                     .find("Data di nascita: 4 febbraio 2014 (nel 1914 il codice catastale del luogo "
                                           "non era in uso).\r\nLuogo di nascita: Bellagio (CO), codice "
                                           "catastale M335; il codice catastale \xE8 entrato in uso il 4 febbraio "
                                           "2014."));
}

// The codes of places around the days on which they came into use and
// ceased, from the shipped files: the check says plainly when a code was not
// in use on the day of birth, and a state's end, as "CALCOLA" gives them.
TEST_F(check_test, says_when_the_code_of_the_place_was_not_in_use_on_the_day)
{
    start({{"comuni.txt", shipped_file("comuni.txt")}, {"comuni-periodi.txt", shipped_file("comuni-periodi.txt")},
           {"comuni-codici.txt", shipped_file("comuni-codici.txt")}});
    open_by_command();
    const struct { const char *code, *date, *place; } cases[] = {
        {"RSSMRA80E10M297B", "Data di nascita: 10 maggio 1980.",
         "Luogo di nascita: Fiumicino (RM), codice catastale M297; il codice catastale \xE8 entrato in uso il 4 aprile "
         "1992, dopo la data di nascita."},
        {"RSSMRA92D04M297K", "Data di nascita: 4 aprile 1992.", "Luogo di nascita: Fiumicino (RM), codice catastale M297."},
        {"RSSMRA50E10G313Z", "Data di nascita: 10 maggio 1950.", "Luogo di nascita: Pannone (TN), codice catastale G313."},
        {"RSSMRA71P01G313W", "Data di nascita: 1\xBA settembre 1971.",
         "Luogo di nascita: Pannone (TN), codice catastale G313; il codice catastale \xE8 stato in uso fino al 31 agosto "
         "1971, prima della data di nascita."},
        {"RSSMRA50E10D800B", "Data di nascita: 10 maggio 1950.",
         "Luogo di nascita: Frignano Maggiore (CE), codice catastale D800."},
        {"RSSMRA35E10D800A", "Data di nascita: 10 maggio 1935.",
         "Luogo di nascita: Frignano Maggiore (NA), codice catastale D800; il codice catastale \xE8 stato in uso fino al "
         "12 aprile 1929, prima della data di nascita, ed \xE8 tornato in uso l'8 novembre 1946."},
        {"RSSMRA03B03Z118K", "Data di nascita: 3 febbraio 2003 o 3 febbraio 1903.",
         "Luogo di nascita: Repubblica Socialista Federale di Jugoslavia (stato estero), codice catastale Z118."},
        {"RSSMRA03E10Z118O", "Data di nascita: 10 maggio 1903 (nel 2003 il codice catastale del luogo non era in uso).",
         "Luogo di nascita: Repubblica Socialista Federale di Jugoslavia (stato estero), codice catastale Z118; la "
         "Repubblica Socialista Federale di Jugoslavia \xE8 esistita fino al 3 febbraio 2003."},
        {"RSSMRA90R02Z111O", "Data di nascita: 2 ottobre 1990.",
         "Luogo di nascita: Repubblica Democratica Tedesca (stato estero), codice catastale Z111."},
        {"RSSMRA90S10Z111P", "Data di nascita: 10 novembre 1990.",
         "Luogo di nascita: Repubblica Democratica Tedesca (stato estero), codice catastale Z111; la Repubblica "
         "Democratica Tedesca \xE8 esistita fino al 2 ottobre 1990, prima della data di nascita."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        const std::string result = verify(c.code);
        EXPECT_NE(std::string::npos, result.find(std::string("\r\n") + c.date + "\r\n")) << result;
        EXPECT_NE(std::string::npos, result.find(std::string("\r\n") + c.place + "\r\n")) << result;
    }
}

// Codes of births from 1900 to 1926 in four places that became Italian after
// them: the code holds before the day of the annexation, so the earlier
// century stays possible, and the date line says why; Fiume's code ceased
// with its cession, so that century alone remains. Codes of municipalities
// ceded abroad, of births after the cession: the place line says that the
// municipality passed to that state on that day.
TEST_F(check_test, reads_the_codes_of_annexed_and_ceded_places_by_their_history)
{
    start({{"comuni.txt", shipped_file("comuni.txt")}, {"comuni-codici.txt", shipped_file("comuni-codici.txt")}});
    open_by_command();
    const std::string trieste_1921 = " (il territorio divenne italiano il 5 gennaio 1921, e il codice catastale del "
                                     "luogo vale anche per chi vi era nato prima).";
    const std::string trento_1920 = " (il territorio divenne italiano il 16 ottobre 1920, e il codice catastale del "
                                    "luogo vale anche per chi vi era nato prima).";
    const std::string fiume_ceded = "Luogo di nascita: Fiume (FU), codice catastale D620; il comune \xE8 passato "
                                    "alla Jugoslavia il 15 settembre 1947.";
    const struct { const char *code; std::string date, place; } cases[] = {
        {"RSSMRA10E10L424W", "Data di nascita: 10 maggio 2010 o 10 maggio 1910" + trieste_1921,
         "Luogo di nascita: Trieste (TS), codice catastale L424."},
        {"RSSMRA26C01L424B", "Data di nascita: 1\xBA marzo 2026 o 1\xBA marzo 1926.",
         "Luogo di nascita: Trieste (TS), codice catastale L424."},
        {"RSSMRA05A01L378F", "Data di nascita: 1\xBA gennaio 2005 o 1\xBA gennaio 1905" + trento_1920,
         "Luogo di nascita: Trento (TN), codice catastale L378."},
        {"RSSMRA20R15L378Z", "Data di nascita: 15 ottobre 2020 o 15 ottobre 1920" + trento_1920,
         "Luogo di nascita: Trento (TN), codice catastale L378."},
        {"RSSMRA15H15A952V", "Data di nascita: 15 giugno 2015 o 15 giugno 1915" + trento_1920,
         "Luogo di nascita: Bolzano/Bozen (BZ) per i nati nel 2015, Bolzano/Bozen (TN) per i nati nel 1915; "
         "codice catastale A952."},
        {"RSSMRA22E10D620T",
         "Data di nascita: 10 maggio 1922 (nel 2022 il codice catastale del luogo non era in uso; il territorio "
         "divenne italiano il 9 marzo 1924, e il codice vale anche per chi vi era nato prima).",
         fiume_ceded},
        {"RSSMRA00A01D620D",
         "Data di nascita: 1\xBA gennaio 1900 (nel 2000 il codice catastale del luogo non era in uso; il territorio "
         "divenne italiano il 9 marzo 1924, e il codice vale anche per chi vi era nato prima).",
         fiume_ceded},
        {"RSSMRA26E10D620X", "Data di nascita: 10 maggio 1926 (nel 2026 il codice catastale del luogo non era in uso).",
         fiume_ceded},
        // Ceded: only a century after the cession is possible.
        {"RSSMRA60E10G778D", "Data di nascita: 10 maggio 1960.",
         "Luogo di nascita: Pola (PL), codice catastale G778; il comune \xE8 passato alla Jugoslavia il 15 settembre "
         "1947, prima della data di nascita."},
        {"RSSMRA80E10B665T", "Data di nascita: 10 maggio 1980.",
         "Luogo di nascita: Capodistria (PL), codice catastale B665; il comune \xE8 passato alla Jugoslavia il 3 "
         "aprile 1977, prima della data di nascita."},
        {"RSSMRA50E10L095M", "Data di nascita: 10 maggio 1950.",
         "Luogo di nascita: Tenda (CN), codice catastale L095; il comune \xE8 passato alla Francia il 15 settembre "
         "1947, prima della data di nascita."},
        // Before the cession nothing changes.
        {"RSSMRA60E10B665P", "Data di nascita: 10 maggio 1960.",
         "Luogo di nascita: Capodistria (PL), codice catastale B665."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        const std::string result = verify(c.code);
        EXPECT_NE(std::string::npos, result.find("\r\n" + c.date + "\r\n")) << result;
        EXPECT_NE(std::string::npos, result.find("\r\n" + c.place + "\r\n")) << result;
    }
    // The verdict names the cession too: the code may be wrong for a birth
    // abroad.
    EXPECT_EQ(0u, verify("RSSMRA60E10G778D").find("Codice formalmente corretto, ma il codice catastale G778, nelle "
                                                  "posizioni 12-15, \xE8 di un comune passato alla Jugoslavia il 15 "
                                                  "settembre 1947, prima della data di nascita: controllarlo sul "
                                                  "documento.\r\n"));
}

// The form's own codes, for births around the days on which places were
// formed, merged, restored and ceased, with every shipped file beside the
// program: the check window confirms each code that "CALCOLA" gives, dates
// it on the day of birth (with the other century beside it only where the
// place's code was in use then too), never says that the code was not in use
// in the year of birth, and finds it the code of the form.
TEST_F(check_test, confirms_the_codes_that_the_form_gives_on_their_days_of_birth)
{
    start({{"comuni.txt", shipped_file("comuni.txt")}, {"comuni-periodi.txt", shipped_file("comuni-periodi.txt")},
           {"comuni-codici.txt", shipped_file("comuni-codici.txt")}});
    const struct { const char *place; int day, month; const char *year, *date; } births[] = {
        {"Adelfia", 5, 5, "2020", "5 maggio 2020"},              // formed in 1927
        {"Adelfia", 5, 5, "1930", "5 maggio 1930"},
        {"Roma", 10, 5, "1980", "10 maggio 1980"},               // Fiumicino was part of Roma then
        {"Fiumicino", 4, 4, "1992", "4 aprile 1992"},            // its first day
        {"Valsamoggia", 1, 1, "2014", "1\xBA gennaio 2014"},
        {"Bazzano", 10, 5, "2015", "10 maggio 2015"},            // Valsamoggia's code
        {"Bazzano", 10, 5, "1980", "10 maggio 1980"},
        {"Nicastro", 10, 5, "1960", "10 maggio 1960"},
        {"Lamezia Terme", 28, 11, "1968", "28 novembre 1968"},
        {"Castegnero", 20, 2, "2026", "20 febbraio 2026"},       // the day before the merger
        {"Castegnero Nanto", 21, 2, "2026", "21 febbraio 2026"},
        {"Pannone", 10, 5, "1950", "10 maggio 1950"},
        {"Frignano Maggiore", 10, 5, "1950", "10 maggio 1950"},  // restored
        {"Mestre", 10, 5, "1920", "10 maggio 1920"},
        {"Bellagio", 3, 2, "2014", "3 febbraio 2014"},
        {"Bellagio", 4, 2, "2014", "4 febbraio 2014"},
        {"Rossano", 1, 6, "2019", "1\xBA giugno 2019"},          // Corigliano-Rossano's code
        {"Acquacanina", 1, 1, "2018", "1\xBA gennaio 2018"},     // Fiastra's code
        {"Iugoslavia", 3, 2, "2003", "3 febbraio 2003"},
        {"Germania Est", 2, 10, "1990", "2 ottobre 1990"},
    };
    for (const auto &birth : births) {
        SCOPED_TRACE(std::string(birth.place) + " " + birth.date);
        program->press(IDC_RESET);
        fill_form(*program, {"Rossi", "Mario", birth.day, birth.month, birth.year, 'm', birth.place});
        const auto warning = program->press(IDC_CALCULATE);
        ASSERT_FALSE(warning.has_value()) << warning->text;
        const std::string code = program->text(IDC_CODE);
        ASSERT_EQ(16u, code.size());
        open_by_command();
        const std::string result = verify(code);
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(wait_until([&] { return find_check_window(*program) == nullptr; }));
        SCOPED_TRACE(code + ":\n" + result);
        EXPECT_EQ(0u, result.find("Codice formalmente corretto.\r\n"));
        const size_t date = result.find("\r\nData di nascita: ");
        ASSERT_NE(std::string::npos, date);
        const std::string date_line = result.substr(date + 2, result.find("\r\n", date + 2) - date - 2);
        EXPECT_NE(std::string::npos, date_line.find(birth.date)) << date_line;
        EXPECT_EQ(std::string::npos, result.find(std::string("nel ") + birth.year + " il codice catastale"));
        EXPECT_EQ(std::string::npos, result.find("data di nascita,"));
        EXPECT_EQ(std::string::npos, result.find("data di nascita."));
        EXPECT_NE(std::string::npos, result.find("\r\n\r\n\xC8 il codice calcolato nel modulo.\r\n"));
    }
}

// The places of the codes that the changes of 2026 made, from the shipped
// file: the new Castegnero Nanto decides for 2026 from its first day; the
// ceased codes say until when they were in use; a territory with a code of
// its own. The first code is typed key by key, as a user types it.
TEST_F(check_test, reads_the_codes_of_the_changes_of_2026_back_to_their_places)
{
    start({{"comuni.txt", fixture_comuni}, {"comuni-codici.txt", shipped_file("comuni-codici.txt")}});
    open_by_command();
    const struct { const char *code, *date, *place, *verdict = "Codice formalmente corretto."; } cases[] = {
        {"RSSMRA26B21M439M",
         "Data di nascita: 21 febbraio 2026 (nel 1926 il codice catastale del luogo non era in uso).",
         "Luogo di nascita: Castegnero Nanto (VI), codice catastale M439; il codice catastale \xE8 entrato in uso "
         "il 21 febbraio 2026."},
        {"RSSMRA26B20M439N", "Data di nascita: 20 febbraio 2026 o 20 febbraio 1926.",
         "Luogo di nascita: Castegnero Nanto (VI), codice catastale M439; il codice catastale \xE8 entrato in uso "
         "il 21 febbraio 2026.",
         "Codice formalmente corretto, ma il codice catastale M439, nelle posizioni 12-15, non era in uso n\xE9 nel "
         "1926 n\xE9 nel 2026, i due anni di nascita possibili: controllarlo sul documento."},
        {"RSSMRA26B20C056R", "Data di nascita: 20 febbraio 2026 o 20 febbraio 1926.",
         "Luogo di nascita: Castegnero (VI), codice catastale C056."},
        {"RSSMRA26B21C056Q",
         "Data di nascita: 21 febbraio 1926 (nel 2026 il codice catastale del luogo non era in uso).",
         "Luogo di nascita: Castegnero (VI), codice catastale C056; il codice catastale \xE8 stato in uso fino "
         "al 20 febbraio 2026."},
        {"RSSMRA26B21F838N",
         "Data di nascita: 21 febbraio 1926 (nel 2026 il codice catastale del luogo non era in uso).",
         "Luogo di nascita: Nanto (VI), codice catastale F838; il codice catastale \xE8 stato in uso fino al "
         "20 febbraio 2026."},
        {"RSSMRA26A31E608H",
         "Data di nascita: 31 gennaio 1926 (nel 2026 il codice catastale del luogo non era in uso).",
         "Luogo di nascita: Lirio (PV), codice catastale E608; il codice catastale \xE8 stato in uso fino al "
         "30 gennaio 2026."},
        {"RSSMRA80A01Z231H", "Data di nascita: 1\xBA gennaio 1980.",
         "Luogo di nascita: Macao (stato estero), codice catastale Z231."},
    };
    for (const auto &c : cases) {
        const std::string expected = std::string(c.verdict) + "\r\nSesso: maschile.\r\n" + c.date + "\r\n" + c.place +
                                     "\r\nNon \xE8 un omocodice.\r\n";
        if (&c == cases && real_input_available()) {
            ASSERT_TRUE(wait_until([&] { return program->focused() == field(IDC_CHECK_INPUT); }, 3000));
            ASSERT_TRUE(xdotool(std::string("type --delay 30 ") + c.code));
            ASSERT_TRUE(xdotool("key Return"));
            EXPECT_EQ(expected, wait_for_result("formalmente corretto")) << c.code;
        } else {
            EXPECT_EQ(expected, verify(c.code)) << c.code;
        }
    }
}

// The earlier codes of two states, which codes held today still carry: each
// is read back to its state on any day of birth, with the state's present
// code; the form keeps giving the present code, and the check says that a
// held code with the earlier one differs from it in the place alone.
TEST_F(check_test, reads_the_earlier_codes_of_states_back_to_their_states)
{
    start({{"comuni.txt", shipped_file("comuni.txt")}, {"comuni-codici.txt", shipped_file("comuni-codici.txt")}});
    const char georgia[] = "Luogo di nascita: Georgia (stato estero), codice catastale Z136; \xE8 un codice precedente "
                           "dello stato, che oggi ha il codice catastale Z254.";
    const char uzbekistan[] = "Luogo di nascita: Uzbekistan (stato estero), codice catastale Z143; \xE8 un codice "
                              "precedente dello stato, che oggi ha il codice catastale Z259.";
    const struct { const char *code, *sex, *date, *place, *omocodia; } cases[] = {
        {"RSSMRA10A01Z136Y", "maschile", "1\xBA gennaio 2010 o 1\xBA gennaio 1910", georgia, "Non \xE8 un omocodice."},
        {"RSSMRA70A01Z143I", "maschile", "1\xBA gennaio 1970", uzbekistan, "Non \xE8 un omocodice."},
        {"BRZMRA95H41Z143N", "femminile", "1\xBA giugno 1995", uzbekistan, "Non \xE8 un omocodice."},
        {"RSSMRA8LA01Z1PSL", "maschile", "1\xBA gennaio 1980", georgia,
         "\xC8 un omocodice, con lettere al posto delle cifre nelle posizioni 8, 14 e 15; il codice base \xE8 "
         "RSSMRA80A01Z136R."},
    };
    open_by_command();
    for (const auto &c : cases)
        EXPECT_EQ(std::string("Codice formalmente corretto.\r\nSesso: ") + c.sex + ".\r\nData di nascita: " + c.date +
                      ".\r\n" + c.place + "\r\n" + c.omocodia + "\r\n",
                  verify(c.code))
            << c.code;
    SendMessageA(window, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(wait_until([&] { return find_check_window(*program) == nullptr; }));

    // The state by its name, and by its earlier code typed as the place.
    for (const char *place : {"Z136", "Georgia"}) {
        fill_form(*program, {"Rossi", "Mario", 1, 1, "1980", 'm', place});
        const auto warning = program->press(IDC_CALCULATE);
        ASSERT_FALSE(warning.has_value()) << warning->text;
        ASSERT_EQ("RSSMRA80A01Z254S", program->text(IDC_CODE)) << place;
    }
    open_by_command();
    const std::string result = verify("RSSMRA80A01Z136R");
    EXPECT_NE(std::string::npos, result.find(georgia)) << result;
    EXPECT_NE(std::string::npos, result.find("\xC8 diverso dal codice calcolato nel modulo, RSSMRA80A01Z254S, nei "
                                             "caratteri del luogo di nascita."))
        << result;
}

} // namespace
