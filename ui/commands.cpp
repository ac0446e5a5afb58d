// The form's commands: "CALCOLA" checks the form and computes the code, and
// "Reimposta" empties the form.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// Before <windows.h>, whose type `byte` the names' helpers would shadow.
#include "name.hpp"

#include "velmaroc.hpp"

#include "attempts.hpp"
#include "calendar.hpp"
#include "check_sentences.hpp"
#include "code_places.hpp"
#include "companion_files.hpp"
#include "dated_register.hpp"
#include "fiscal_code.hpp"
#include "municipality_register.hpp"
#include "place_resolution.hpp"

namespace {

// Hands `text` and its NUL to the clipboard as CF_TEXT, in a 17-byte block;
// false when the clipboard did not take it. Another program can hold the
// clipboard for a moment: it is tried again for about half a second. The
// block is released again when the clipboard cannot take it.
bool copy_to_clipboard(const char *text)
{
    constexpr size_t block_size = 17;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, block_size);
    if (block == nullptr)
        return false;
    char *bytes = static_cast<char *>(GlobalLock(block));
    if (bytes == nullptr) {
        GlobalFree(block);
        return false;
    }
    const size_t length = strnlen(text, block_size - 1);
    std::memcpy(bytes, text, length);
    std::memset(bytes + length, 0, block_size - length);
    GlobalUnlock(block);

    if (!attempt_with_pauses(clipboard_tries, [] { return OpenClipboard(nullptr) != FALSE; },
                             [] { Sleep(clipboard_pause_ms); })) {
        GlobalFree(block);
        return false;
    }
    EmptyClipboard();
    const bool taken = SetClipboardData(CF_TEXT, block) != nullptr;
    if (!taken)
        GlobalFree(block);
    CloseClipboard();
    return taken;
}

// The span that the code register gives `code` last before the day
// `yyyymmdd` (YYYYMMDD), or its first span; nullptr when the register lacks
// the code.
const CodePlace *place_before(CadastralCode code, int yyyymmdd)
{
    const std::span<const CodePlace> spans = code_place_spans(code);
    if (spans.empty())
        return nullptr;
    const CodePlace *place = &spans.front();
    for (const CodePlace &span : spans)
        if (span.first_day <= yyyymmdd)
            place = &span;
    return place;
}

// A municipality as a warning names it: its name and province as the code
// register gives them, "Civenna (CO)"; without them, `typed` in quotes.
std::string municipality_named(const CodePlace *place, const std::string &typed)
{
    if (place == nullptr)
        return "\"" + typed + "\"";
    return place->name + " (" + place->province + ")";
}

// The warning for a place whose code had ceased before the day of birth
// `birth` (YYYYMMDD), with no successor known (find_place_on's
// PlaceFound::ceased): the place by the code register's name and province,
// and by the code where `typed` was one (`code_typed`); a municipality that
// went into another, which ceased in turn, names that one too. A state is
// named with its article and code.
std::string ceased_place_warning(const PlaceAnswer &answer, const std::string &typed, bool code_typed, int birth)
{
    const std::string until = "fino " + date_with_article(DayArticle::al, date_of_number(answer.ceased_day)) +
                              ", prima della data di nascita.";
    const CodePlace *ceased = place_before(answer.ceased_code, birth);
    const std::string code = code_text(answer.place_code).data();
    if (answer.ceased_abroad) {
        if (ceased == nullptr)
            return "Lo stato estero \"" + typed + "\" \xE8 esistito " + until +
                   "\nScrivere lo stato estero in cui si trova oggi il luogo di nascita.";
        const StateWithArticle article = state_with_article(ceased->name);
        std::string state = article.text;
        if (state[0] >= 'a' && state[0] <= 'z')
            state[0] = static_cast<char>(state[0] - 'a' + 'A');
        return state + " (codice catastale " + code + ") \xE8 esistit" + article.ending + " " + until +
               "\nScrivere lo stato estero in cui si trova oggi il luogo di nascita.";
    }
    const std::string typed_code = code_typed ? ", codice catastale " + code + "," : "";
    std::string text;
    if (answer.place_code != answer.ceased_code && ceased != nullptr) {
        const CodePlace *first = place_before(answer.place_code, birth);
        text = "Il comune di " + municipality_named(first, typed) + typed_code + " \xE8 confluito in " +
               municipality_named(ceased, typed) + ", che a sua volta \xE8 stato soppresso: il codice catastale di " +
               ceased->name + " \xE8 stato in uso " + until;
    } else {
        text = "Il comune " + std::string(ceased == nullptr ? "" : "di ") + municipality_named(ceased, typed) +
               " \xE8 stato soppresso: il suo codice catastale" + (code_typed ? ", " + code + "," : "") +
               " \xE8 stato in uso " + until;
    }
    return text + " L'elenco dei comuni non indica di quale comune faccia parte oggi il suo territorio.\n"
                  "Scrivere il comune di cui oggi fa parte il luogo di nascita.";
}

// The warning for a name field whose character at `position` (from 1) is
// neither a character of Windows-1252 nor a Latin letter: `where` says the
// field ("Nel cognome").
std::string unwritable_character_warning(const char *where, size_t position)
{
    char text[320];
    std::snprintf(text, sizeof text, "%s, il carattere in posizione %zu non \xE8 una lettera dell'alfabeto latino e "
                  "il programma non pu\xF2 usarlo.\nScriverlo con le lettere dell'alfabeto latino, come nei "
                  "documenti italiani, oppure toglierlo.", where, position);
    return text;
}

// The name that the places' file gives `code`: on its first span when
// `first`, otherwise on its last; the code itself when the file lacks it.
std::string code_place_name(CadastralCode code, bool first)
{
    const std::span<const CodePlace> spans = code_place_spans(code);
    if (spans.empty())
        return code_text(code).data();
    return first ? spans.front().name : spans.back().name;
}

// The warning for a place whose code came into use after the day of birth:
// a merger names its parts and asks for the one of the birth; a split, whose
// parent the lists do not give, asks for the municipality that the place
// belonged to then; a state asks for the state of then.
std::string not_yet_warning(const PlaceAnswer &answer)
{
    const std::string name = code_place_name(answer.later_code, true);
    const std::string since = date_with_article(DayArticle::il, date_of_number(answer.first_day));
    if (answer.later_code.letter == 'Z')
        return "Lo stato estero " + name + " esiste " +
               date_with_article(DayArticle::dal, date_of_number(answer.first_day)) +
               ", dopo la data di nascita.\nScrivere lo stato estero di cui faceva parte allora il luogo di nascita.";
    if (!answer.merged.empty()) {
        std::vector<std::string> parts;
        for (const CadastralCode part : answer.merged)
            parts.push_back(code_place_name(part, false));
        std::sort(parts.begin(), parts.end());
        return "Il comune di " + name + " \xE8 stato istituito " + since + " dall'unione di " + italian_list(parts) +
               ", dopo la data di nascita.\nScrivere quello in cui \xE8 avvenuta la nascita.";
    }
    return "Il comune di " + name + " \xE8 stato istituito " + since + ", dopo la data di nascita.\nScrivere il "
           "comune di cui faceva parte allora il luogo di nascita, come nell'atto di nascita.";
}

// The warning for a place whose municipality's territory passed to another
// state after the day `answer.ceased_day`, before the day of birth: the
// person was born abroad.
std::string ceded_place_warning(const PlaceAnswer &answer)
{
    return "Il comune \"" + code_place_name(answer.ceded_code, false) + "\" \xE8 passato " +
           state_after_a(answer.ceded_state) + " " +
           date_with_article(DayArticle::il, date_of_number(answer.ceased_day)) + ": chi vi \xE8 nato dopo quel giorno \xE8 nato all'estero.\nScrivere lo stato estero di nascita.";
}

// The warning for a place whose code was not in use on the day of birth
// `birth` (YYYYMMDD) between two of its spans: the municipality was
// restored later. The place is named as in ceased_place_warning.
std::string restored_place_warning(const PlaceAnswer &answer, const std::string &typed, bool code_typed, int birth)
{
    const CodePlace *place = place_before(answer.ceased_code, birth);
    return "Alla data di nascita il comune " + std::string(place == nullptr ? "" : "di ") +
           municipality_named(place, typed) + " non esisteva: il suo codice catastale" +
           (code_typed ? std::string(", ") + code_text(answer.place_code).data() + "," : "") +
           " \xE8 stato in uso fino " +
           date_with_article(DayArticle::al, date_of_number(answer.ceased_day)) + " ed \xE8 tornato in uso " +
           date_with_article(DayArticle::il, date_of_number(answer.restored_day)) + ", quando il comune \xE8 stato "
           "ricostituito.\nScrivere il comune di cui faceva parte allora il luogo di nascita, come nell'atto di "
           "nascita.";
}

// What the form holds for "CALCOLA", read once: the name fields as
// name_field_text reads them, the year's text, the lists' selections as the
// lists give them (CB_ERR for none) and the sex buttons.
struct FormEntry {
    LatinName surname;
    LatinName first_name;
    LatinName place;
    std::string year;
    LRESULT day_selection;
    LRESULT month_selection;
    bool male;
    bool female;
};

FormEntry read_form()
{
    return FormEntry{name_field_text(form_control(IDC_SURNAME)),
                     name_field_text(form_control(IDC_NAME)),
                     name_field_text(form_control(IDC_PLACE)),
                     field_text(form_control(IDC_YEAR)),
                     SendMessageA(form_control(IDC_DAY), CB_GETCURSEL, 0, 0),
                     SendMessageA(form_control(IDC_MONTH), CB_GETCURSEL, 0, 0),
                     is_checked(IDC_MALE),
                     is_checked(IDC_FEMALE)};
}

// The form's inputs in one text: each field's text and the lists' and
// buttons' states, apart.
std::string entry_text(const FormEntry &entry)
{
    std::string inputs;
    for (const LatinName *name : {&entry.surname, &entry.first_name, &entry.place})
        inputs += name->text + '\0' + std::to_string(name->unwritable) + '\0';
    inputs += entry.year + '\0';
    for (const LRESULT selection : {entry.day_selection, entry.month_selection})
        inputs += std::to_string(selection) + '\0';
    inputs += entry.male ? 'm' : '-';
    inputs += entry.female ? 'f' : '-';
    return inputs;
}

// The index of a list's selection, or CB_ERR when none is selected or the
// selection lies outside 0 to count - 1: another program can add entries
// to a list and select one.
int selected_index(LRESULT selection, int count)
{
    return selection >= 0 && selection < count ? static_cast<int>(selection) : CB_ERR;
}

// The warning for the surname or first name field `field`, or none when it
// gives the code its letters. A character that cannot be written is named
// by its position after `where` ("Nel cognome"), rather than lost from the
// code; `empty` is the warning for a field left empty or holding spaces
// alone, `no_letter` the one for a field of apostrophes, hyphens or digits
// alone, which would compose XXX, a code of nobody.
std::optional<std::string> name_warning(const LatinName &field, const char *where, const char *empty,
                                        const char *no_letter)
{
    if (field.unwritable != 0)
        return unwritable_character_warning(where, field.unwritable);
    switch (name_letters(field.text.c_str())) {
    case NameLetters::blank:     return empty;
    case NameLetters::no_letter: return no_letter;
    case NameLetters::letters:   break;
    }
    return std::nullopt;
}

// How a step of "CALCOLA" ended: with what the next step needs, or with a
// warning that stops the command.
enum class StepEnd { passed, warned };

// The form checked: the first warning that it calls for, or, when there is
// none, the person's birth and sex.
struct FormCheck {
    StepEnd end;          // passed: the code can be computed
    std::string warning;  // warned: the warning
    bool day_back;        // after the warning, the day list selects the day before `day`
    int day;              // 1 to 31
    int month;            // 1 to 12
    int year;
    char sex;             // 'm' or 'f'
};

FormCheck warned(std::string warning, int day = 0)
{
    return FormCheck{StepEnd::warned, std::move(warning), day != 0, day, 0, 0, '\0'};
}

FormCheck check_form(const FormEntry &entry)
{
    if (std::optional<std::string> warning =
            name_warning(entry.surname, "Nel cognome", "Nessun cognome inserito!",
                         "Il cognome non contiene nessuna lettera.\nScrivere il cognome con le "
                         "sue lettere, come nel documento d'identit\xE0."))
        return warned(std::move(*warning));
    if (std::optional<std::string> warning =
            name_warning(entry.first_name, "Nel nome", "Nessun nome inserito!",
                         "Il nome non contiene nessuna lettera.\nScrivere il nome con le sue "
                         "lettere, come nel documento d'identit\xE0."))
        return warned(std::move(*warning));

    const int day_index = selected_index(entry.day_selection, 31);
    if (day_index == CB_ERR)
        return warned("Nessun giorno di nascita inserito!");
    const int day = day_index + 1;
    const int month_index = selected_index(entry.month_selection, 12);
    if (month_index == CB_ERR)
        return warned("Nessun mese di nascita inserito!");
    const int month = month_index + 1;

    if (day > month_max_days(month)) {
        char text[64];
        std::snprintf(text, sizeof text, "%s non pu\xF2 avere %d giorni!", month_names[month_index], day);
        return warned(text, day);
    }

    if (entry.year.empty())
        return warned("Nessun anno di nascita inserito!");
    // A paste goes around the field's digits-only style: only four digits
    // make a year, and no birth is later than today.
    // A text that is no year counts as a year before the earliest.
    const int year = read_birth_year(entry.year).value_or(0);
    switch (birth_date_fit(CalendarDate{year, month, day}, local_today())) {
    case BirthDateFit::bad_year: {
        char text[128];
        std::snprintf(text, sizeof text, "Anno di nascita non valido!\nScrivere le quattro cifre dell'anno di "
                      "nascita, dal %d in poi.", earliest_birth_year);
        return warned(text);
    }
    case BirthDateFit::after_today:
        return warned("La data di nascita \xE8 successiva a oggi!\nControllare il giorno, il mese e l'anno di "
                      "nascita.");
    case BirthDateFit::possible:
        break;
    }
    if (!is_real_date(CalendarDate{year, month, day}))
        return warned("L'anno specificato non \xE8 bisestile.\nQuindi febbraio non pu\xF2 avere 29 giorni!", day);

    if (!entry.male && !entry.female)
        return warned("Sesso non specificato!");
    const char sex = entry.female ? 'f' : 'm';

    if (entry.place.unwritable != 0)
        return warned(unwritable_character_warning("Nel luogo di nascita", entry.place.unwritable));
    if (entry.place.text.empty())
        return warned("Nessun luogo di nascita inserito!");
    return FormCheck{StepEnd::passed, std::string(), false, day, month, year, sex};
}

// The line that follows "Luogo di nascita non trovato!" when the list had
// lines that it could not read: how many, of which file, and the first,
// so that whoever edited the list finds the mistake; empty without them.
std::string refused_lines_note()
{
    const RefusedLines refused = refused_municipality_lines();
    if (refused.count == 0)
        return std::string();
    const std::string file = shown_data_path(window_state.list_path);
    char text[160];
    if (refused.count == 1)
        std::snprintf(text, sizeof text, "\nLa riga %d del file ", refused.first_line);
    else
        std::snprintf(text, sizeof text, "\n%d righe del file ", refused.count);
    std::string note = text + file;
    if (refused.count == 1)
        return note + " non \xE8 stata letta: non \xE8 un nome seguito da un TAB e da un codice catastale.";
    std::snprintf(text, sizeof text, " non sono state lette (la prima \xE8 la riga %d): non sono un nome seguito da "
                  "un TAB e da un codice catastale.", refused.first_line);
    return note + text;
}

// Reads the companion file `which` for "CALCOLA" (its first use, or again
// while another program holds it); the warning that stops the command when
// it is there and cannot be used, since the code could then be wrong, or
// none.
std::optional<std::string> companion_warning(Companion which)
{
    const FileRead found = read_companion(which).file;
    if (found != FileRead::unreadable && found != FileRead::too_large)
        return std::nullopt;
    std::string problem = companion_problem(which, found);
    problem[0] = 'I';
    return "Il codice fiscale non \xE8 stato calcolato.\n" + problem;
}

// The place of birth found on the day of birth: its cadastral code, or the
// warning that stops "CALCOLA".
struct BirthPlace {
    StepEnd end;          // passed: the place was found
    std::string warning;  // warned: the warning
    CadastralCode code;   // passed: the place's code
};

BirthPlace birth_place_warning(std::string warning)
{
    return BirthPlace{StepEnd::warned, std::move(warning), CadastralCode{}};
}

// The place that `place` (the field's text) names on the day `birth`.
BirthPlace find_birth_place(const std::string &place, CalendarDate birth)
{
    // The dated codes and the places' file (whose days each code's history
    // gives, code_history.hpp) are read the first time "CALCOLA" needs them;
    // without them, or with lines that cannot be read, names are answered by
    // the list alone. A file that is there but cannot be read stops the
    // command, and is tried again at the next. A place that the list does
    // not hold as typed is read with the provinces' file too, for its
    // province and the names it stands for.
    for (const Companion which : {Companion::dated_codes, Companion::code_places})
        if (std::optional<std::string> warning = companion_warning(which))
            return birth_place_warning(std::move(*warning));
    if (!read_typed_code(place.c_str()) && find_municipality(place.c_str()) == nullptr)
        read_companion(Companion::province_names);
    // First what the typed text names (a shared name, the first words of
    // names, a province after the name), then that place on the day of
    // birth; a place whose code had ceased by then, with no successor known,
    // is asked for as it is today, and one whose territory was ceded, as the
    // foreign state.
    const PlaceResolution resolved = resolve_place(place.c_str(), birth, local_today());
    // A place not found points to the list's lines that could not be read.
    if (resolved.reading == PlaceReading::unknown)
        return birth_place_warning(resolved.warning + refused_lines_note());
    if (resolved.reading != PlaceReading::place)
        return birth_place_warning(resolved.warning);
    const PlaceAnswer answer = find_place_on(resolved.place.c_str(), birth.year, birth.month, birth.day);
    if (answer.found == PlaceFound::not_yet)
        return birth_place_warning(not_yet_warning(answer));
    if (answer.found == PlaceFound::ceased && answer.ceded_to.letter != '\0')
        return birth_place_warning(ceded_place_warning(answer));
    const bool code_typed = read_typed_code(resolved.place.c_str()).has_value();
    if (answer.found == PlaceFound::ceased && answer.restored_day != 0)
        return birth_place_warning(restored_place_warning(answer, place, code_typed, date_number(birth)));
    if (answer.found == PlaceFound::ceased)
        return birth_place_warning(ceased_place_warning(answer, place, code_typed, date_number(birth)));
    if (answer.found == PlaceFound::not_found)
        return birth_place_warning(place_not_found_warning(resolved.place.c_str(), birth) + refused_lines_note());
    return BirthPlace{StepEnd::passed, std::string(), answer.code};
}

// Composes the code of the checked form for the place `code`, shows it in
// the result field and copies it to the Appunti; `entry` is what the form
// held, which the check window compares with.
void show_code(HWND main_window, const FormEntry &entry, const FormCheck &checked, CadastralCode code)
{
    const ComposedCode composed = compose_fiscal_code(entry.surname.text.c_str(), entry.first_name.text.c_str(),
                                                      checked.day, checked.month, checked.year, checked.sex, code);
    SetWindowTextA(form_control(IDC_CODE), composed.text);
    window_state.computed.inputs = entry_text(entry);
    window_state.computed.code = composed.text;
    if (copy_to_clipboard(composed.text))
        return;
    // Not copied: the Appunti still hold what was there before, which the
    // user would otherwise paste. The code stays in the result field,
    // selected there for CTRL+C; the field has the focus, which the window
    // gives back to it when it is activated again after the warning.
    HWND result = form_control(IDC_CODE);
    SetFocus(result);
    SendMessageA(result, EM_SETSEL, 0, -1);
    show_message(main_window, MessageKind::warning,
                 "Il codice fiscale non \xE8 stato copiato negli Appunti: un altro programma li tiene occupati.\n"
                 "Per copiarlo a mano, selezionare il codice nel campo del risultato e premere CTRL+C.");
}

} // namespace

std::optional<std::string> current_form_code()
{
    if (window_state.computed.code.empty() || field_text(form_control(IDC_CODE)) != window_state.computed.code ||
        entry_text(read_form()) != window_state.computed.inputs)
        return std::nullopt;
    return window_state.computed.code;
}

void calculate_command(HWND main_window)
{
    const FormEntry entry = read_form();
    const FormCheck checked = check_form(entry);
    if (checked.end == StepEnd::warned) {
        show_message(main_window, MessageKind::warning, checked.warning.c_str());
        // A day that the month or the year lacks steps back to the one before.
        if (checked.day_back)
            SendMessageA(form_control(IDC_DAY), CB_SETCURSEL, static_cast<WPARAM>(checked.day - 2), 0);
        return;
    }
    const BirthPlace place =
        find_birth_place(entry.place.text, CalendarDate{checked.year, checked.month, checked.day});
    if (place.end == StepEnd::warned)
        return show_message(main_window, MessageKind::warning, place.warning.c_str());
    show_code(main_window, entry, checked, place.code);
}

void reset_command(HWND main_window)
{
    SetDlgItemTextA(main_window, IDC_SURNAME, "");
    SetDlgItemTextA(main_window, IDC_NAME, "");
    SendMessageA(form_control(IDC_DAY), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SendMessageA(form_control(IDC_MONTH), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SetDlgItemTextA(main_window, IDC_YEAR, "");
    clear_sex_choice(main_window);
    SetDlgItemTextA(main_window, IDC_PLACE, "");
    SetDlgItemTextA(main_window, IDC_CODE, "");
}
