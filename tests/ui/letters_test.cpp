// Letters beyond the Italian alphabet, through the real program: the six
// letters that Italian documents spell out, in surnames and first names of
// either case, and names with letters that Windows-1252 lacks, set and
// pasted as Unicode text, each written with its Latin base letter; a
// character that cannot be written gets a warning that names its field.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "driver.hpp"

namespace {

class letters_test : public ::testing::Test {
protected:
    Program program;
    void SetUp() override { ASSERT_TRUE(program.wait_for_window()); }

    // Fills the form with a man born in Rome on 1 January 1980 and the
    // names as Windows-1252 text, presses "CALCOLA" and returns the code,
    // or the warning.
    std::string code_of(const char *surname, const char *first_name) const
    {
        program.press(IDC_RESET);
        fill_form(program, {surname, first_name, 1, 1, "1980", 'm', "Roma"});
        return outcome();
    }

    // What "CALCOLA" gives: the warning, or else the code.
    std::string outcome() const
    {
        const auto warning = program.press(IDC_CALCULATE);
        return warning ? warning->text : program.text(IDC_CODE);
    }

    // Sets the Unicode text of field `id`, as WM_SETTEXT in the W form does.
    void set_unicode(int id, const wchar_t *text) const
    {
        SendMessageW(program.control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    }

    // Pastes `text` into the emptied field `id` from the clipboard, where it
    // lies as Unicode text alone.
    void paste_unicode(int id, const wchar_t *text) const
    {
        const size_t bytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(block), text, bytes);
        GlobalUnlock(block);
        ASSERT_TRUE(wait_until([] { return OpenClipboard(nullptr) != FALSE; }, 5000));
        EmptyClipboard();
        SetClipboardData(CF_UNICODETEXT, block);
        CloseClipboard();
        SendMessageW(program.control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        SendMessageW(program.control(id), WM_PASTE, 0, 0);
    }

    // The field's Unicode text, as the user sees it.
    std::wstring unicode_text(int id) const
    {
        wchar_t text[256] = L"";
        SendMessageW(program.control(id), WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
        return text;
    }
};

// Each of the six letters, in capital and small form, as the surname; the
// letters of the code follow from the spelled-out form.
TEST_F(letters_test, spells_out_the_six_letters_in_both_cases)
{
    const struct { const char *surname; const char *code; } cases[] = {
        {"\xC6r\xF8", "RAEMRA80A01H501Z"},      // AERO: R, then A E
        {"Kj\xE6r", "KJRMRA80A01H501B"},        // KJAER
        {"\x8Chler", "HLRMRA80A01H501S"},       // OEHLER
        {"B\x9Cuf", "BFOMRA80A01H501Y"},        // BOEUF
        {"\xD8rsted", "RSTMRA80A01H501W"},      // ORSTED
        {"B\xF8", "BOXMRA80A01H501V"},          // BO
        {"Wei\xDF", "WSSMRA80A01H501I"},        // WEISS
        {"WEI\xDF", "WSSMRA80A01H501I"},        // the same in capitals, which have no other sharp s
        {"\xD0uric", "DRCMRA80A01H501L"},       // DURIC
        {"Gu\xF0run", "GDRMRA80A01H501I"},      // GUDRUN
        {"\xDE\xF3r", "THRMRA80A01H501L"},      // THOR
        {"E\xFEo", "THEMRA80A01H501M"},         // ETHO
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.code, code_of(c.surname, "Mario")) << c.surname;
    // As first names the letters count the same way.
    EXPECT_EQ("RSSRAE80A01H501W", code_of("Rossi", "\xC6r\xF8"));
    EXPECT_EQ("RSSWSS80A01H501A", code_of("Rossi", "Wei\xDF"));
    EXPECT_EQ("RSSTHR80A01H501B", code_of("Rossi", "\xDE\xF3r"));
}

struct UnicodeCase {
    const wchar_t *surname, *first_name;
    const char *code;
};

// Names with letters that Windows-1252 lacks, each written with its base
// letter; the field keeps showing them as they were typed.
const UnicodeCase unicode_cases[] = {
    {L"\u021A\u0103ran", L"\u0218tefan", "TRNSFN80A01H501F"},                    // Romanian
    {L"\u0110or\u0111evi\u0107", L"\u0110uro", "DRDDRU80A01H501Y"},              // Croatian, Serbian
    {L"Dvo\u0159\u00E1k", L"Ji\u0159\u00ED", "DVRJRI80A01H501X"},                // Czech
    {L"Erd\u0151s", L"P\u00E1l", "RDSPLA80A01H501E"},                            // Hungarian
    {L"Y\u0131ld\u0131z", L"\u0130smail", "YLDSML80A01H501Z"},                   // Turkish
    {L"Do\u011Fan", L"Ay\u015Fe", "DGNYSA80A01H501F"},
    // Decomposed text: the comma below, which Windows-1252 lacks on its
    // letter, only marks the S; the breve of the a too.
    {L"S\u0326tef\u0103nescu", L"Mario", "STFMRA80A01H501A"},
};

TEST_F(letters_test, writes_unicode_letters_with_their_base_letters)
{
    for (const bool pasted : {false, true}) {
        for (const UnicodeCase &c : unicode_cases) {
            SCOPED_TRACE(std::string(c.code) + (pasted ? " pasted" : " set"));
            program.press(IDC_RESET);
            fill_form(program, {"", "", 1, 1, "1980", 'm', "Roma"});
            if (pasted) {
                paste_unicode(IDC_SURNAME, c.surname);
                paste_unicode(IDC_NAME, c.first_name);
            } else {
                set_unicode(IDC_SURNAME, c.surname);
                set_unicode(IDC_NAME, c.first_name);
            }
            ASSERT_EQ(c.surname, unicode_text(IDC_SURNAME));
            ASSERT_EQ(c.first_name, unicode_text(IDC_NAME));
            EXPECT_EQ(c.code, outcome());
            EXPECT_EQ(c.surname, unicode_text(IDC_SURNAME));
        }
    }
}

// A character that is no Latin letter and that Windows-1252 lacks stops
// "CALCOLA" with a warning that names the field and the position.
TEST_F(letters_test, warns_of_a_character_that_cannot_be_written)
{
    const struct { int id; const wchar_t *text; const char *warning; } cases[] = {
        {IDC_SURNAME, L"Rossi\u2010Bianchi",
         "Nel cognome, il carattere in posizione 6 non \xE8 una lettera dell'alfabeto latino e il programma non "
         "pu\xF2 usarlo.\nScriverlo con le lettere dell'alfabeto latino, come nei documenti italiani, oppure "
         "toglierlo."},
        {IDC_NAME, L"\u0418\u0432\u0430\u043D",
         "Nel nome, il carattere in posizione 1 non \xE8 una lettera dell'alfabeto latino e il programma non "
         "pu\xF2 usarlo.\nScriverlo con le lettere dell'alfabeto latino, come nei documenti italiani, oppure "
         "toglierlo."},
        {IDC_PLACE, L"Roma\U0001F600",
         "Nel luogo di nascita, il carattere in posizione 5 non \xE8 una lettera dell'alfabeto latino e il "
         "programma non pu\xF2 usarlo.\nScriverlo con le lettere dell'alfabeto latino, come nei documenti "
         "italiani, oppure toglierlo."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.warning);
        program.press(IDC_RESET);
        fill_form(program, {"Rossi", "Mario", 1, 1, "1980", 'm', "Roma"});
        set_unicode(c.id, c.text);
        EXPECT_EQ(c.warning, outcome());
        EXPECT_EQ("", program.text(IDC_CODE));
    }
}

// A place typed in Unicode is looked up by its base letters: the Slovene
// name of Savogna d'Isonzo, whose "c" with a caron Windows-1252 lacks.
TEST(letters_place_test, finds_a_place_typed_with_a_letter_beyond_windows_1252)
{
    Program program({{"comuni.txt", shipped_file("comuni.txt")}});
    ASSERT_TRUE(program.wait_for_window());
    for (const bool pasted : {false, true}) {
        program.press(IDC_RESET);
        fill_form(program, {"Rossi", "Mario", 1, 1, "1980", 'm', ""});
        const wchar_t place[] = L"Savogna d'Isonzo-Sovodnje ob So\u010Di";
        if (pasted) {
            HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof place);
            std::memcpy(GlobalLock(block), place, sizeof place);
            GlobalUnlock(block);
            ASSERT_TRUE(wait_until([] { return OpenClipboard(nullptr) != FALSE; }, 5000));
            EmptyClipboard();
            SetClipboardData(CF_UNICODETEXT, block);
            CloseClipboard();
            SendMessageW(program.control(IDC_PLACE), WM_PASTE, 0, 0);
        } else {
            SendMessageW(program.control(IDC_PLACE), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(place));
        }
        const auto warning = program.press(IDC_CALCULATE);
        EXPECT_FALSE(warning.has_value()) << warning->text;
        EXPECT_EQ("RSSMRA80A01I479T", program.text(IDC_CODE)) << (pasted ? "pasted" : "set");
    }
}

} // namespace
