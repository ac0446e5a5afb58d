// The sentences of the check, in Italian and Windows-1252: what a checked
// code is or what is wrong with it and what to do about it, and how it
// stands to the code that the form computed.
#include "check_sentences.hpp"

#include <algorithm>
#include <cstdio>

#include "calendar.hpp"
#include "code_places.hpp"
#include "companion_files.hpp"
#include "fiscal_code.hpp"

namespace {

std::string format(const char *pattern, auto... values)
{
    char text[512];
    const int length = std::snprintf(text, sizeof text, pattern, values...);
    return std::string(text, length < 0 ? 0 : std::min(static_cast<size_t>(length), sizeof text - 1));
}

// Where a code that seems wrong is read again: the end of every sentence
// about a problem that the code itself has.
constexpr char document_step[] =
    " Controllare il codice sul documento da cui proviene (la tessera sanitaria o il certificato di "
    "attribuzione).";

// The next step for a character that came with a paste and that a code
// cannot hold.
constexpr char type_instead[] = ": scrivere il codice a mano invece di incollarlo.";

// True for a byte that shows nothing on the screen: the control bytes and
// those that Windows-1252 leaves without a character.
bool is_unseen(char ch)
{
    const unsigned char byte = static_cast<unsigned char>(ch);
    return byte < 0x21 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
           byte == 0x9D || byte == 0xA0 || byte == 0xAD;
}

// A letter of another alphabet that looks like a Latin capital, or a small
// letter that looks like a Latin small one, and that capital.
struct LookAlike {
    char32_t character;
    char latin;
};

constexpr LookAlike cyrillic_look_alikes[] = {
    {0x0405, 'S'}, {0x0406, 'I'}, {0x0408, 'J'}, {0x0410, 'A'}, {0x0412, 'B'}, {0x0415, 'E'}, {0x041A, 'K'},
    {0x041C, 'M'}, {0x041D, 'H'}, {0x041E, 'O'}, {0x0420, 'P'}, {0x0421, 'C'}, {0x0422, 'T'}, {0x0423, 'Y'},
    {0x0425, 'X'}, {0x0430, 'A'}, {0x0435, 'E'}, {0x043E, 'O'}, {0x0440, 'P'}, {0x0441, 'C'}, {0x0443, 'Y'},
    {0x0445, 'X'}, {0x0455, 'S'}, {0x0456, 'I'}, {0x0458, 'J'}, {0x04AE, 'Y'}, {0x04C0, 'I'}, {0x051A, 'Q'},
    {0x051B, 'Q'}, {0x051C, 'W'}, {0x051D, 'W'},
};

constexpr LookAlike greek_look_alikes[] = {
    {0x0391, 'A'}, {0x0392, 'B'}, {0x0395, 'E'}, {0x0396, 'Z'}, {0x0397, 'H'}, {0x0399, 'I'}, {0x039A, 'K'},
    {0x039C, 'M'}, {0x039D, 'N'}, {0x039F, 'O'}, {0x03A1, 'P'}, {0x03A4, 'T'}, {0x03A5, 'Y'}, {0x03A7, 'X'},
    {0x03B9, 'I'}, {0x03BA, 'K'}, {0x03BD, 'V'}, {0x03BF, 'O'},
};

char look_alike_of(char32_t character, const auto &table)
{
    for (const LookAlike &look_alike : table)
        if (look_alike.character == character)
            return look_alike.latin;
    return 0;
}

// The sentence for a character of a paste that a code cannot hold and that
// the user may not see as it is: an invisible one, a letter of another
// alphabet (named with the Latin letter it looks like), any other character
// that Windows-1252 has not got. Empty for any other character.
std::string pasted_character_sentence(int position, char found, char32_t foreign)
{
    if (foreign == 0) {
        if (!is_unseen(found))
            return std::string();
        return format("In posizione %d c'\xE8 un carattere invisibile, copiato probabilmente da una pagina web "
                      "insieme al codice",
                      position) +
               type_instead;
    }
    const bool cyrillic = foreign >= 0x0400 && foreign <= 0x052F;
    const bool greek = (foreign >= 0x0370 && foreign <= 0x03FF) || (foreign >= 0x1F00 && foreign <= 0x1FFF);
    const char *letter = cyrillic ? "una lettera cirillica" : "una lettera greca";
    if (cyrillic || greek) {
        const char latin = cyrillic ? look_alike_of(foreign, cyrillic_look_alikes)
                                    : look_alike_of(foreign, greek_look_alikes);
        if (latin != 0)
            return format("In posizione %d c'\xE8 %s simile a \"%c\"", position, letter, latin) + type_instead;
        return format("In posizione %d c'\xE8 %s, che in un codice fiscale non pu\xF2 stare", position, letter) +
               type_instead;
    }
    return format("In posizione %d c'\xE8 un carattere che in un codice fiscale non pu\xF2 stare (U+%04X)", position,
                  static_cast<unsigned>(foreign)) +
           type_instead;
}

std::string place_text(const CodePlace &place)
{
    return place.name + (is_foreign_state(place) ? " (stato estero)" : std::string(" (") + place.province + ")");
}

// The text with its first letter a capital, for a sentence that begins
// with a day's article ("Il 29 febbraio").
std::string capitalized(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// The year of the century that the place's code ruled out, when it decided.
int other_century_year(const CodeCheck &c)
{
    return c.years[0] == 1900 + c.year_digits ? 2000 + c.year_digits : 1900 + c.year_digits;
}

} // namespace

std::string state_after_a(const std::string &name)
{
    const std::string state = state_with_article(name).text;
    if (state.starts_with("il "))
        return "al " + state.substr(3);
    return "al" + state;
}

namespace {

// The clause that says until when a code was in use, `last_day` being the
// code history's last day before the day of birth; for a foreign state,
// until when the state existed.
std::string in_use_until(const CodePlace &place, int last_day)
{
    if (is_foreign_state(place)) {
        const StateWithArticle state = state_with_article(place.name);
        return "; " + state.text + " \xE8 esistit" + state.ending + " fino " +
               date_with_article(DayArticle::al, date_of_number(last_day));
    }
    if (place.ceded_to.letter != '\0')
        return "; il comune \xE8 passato " + state_after_a(place.ceded_state) + " " +
               date_with_article(DayArticle::il, date_of_number(last_day));
    return "; il codice catastale \xE8 stato in uso fino " +
           date_with_article(DayArticle::al, date_of_number(last_day));
}

// The clause that says when a code not in use on a day was in use, by the
// code history's answer for that day: when it came into use, when it
// ceased, and, for a restored municipality, when it came back into use.
// `relative` adds where the day of birth stands to them.
std::string when_in_use(const CodePlace &place, const CodeUseOnDay &history, bool relative)
{
    if (history.use == CodeUse::not_yet)
        return "; il codice catastale \xE8 entrato in uso " +
               date_with_article(DayArticle::il, date_of_number(history.first_day)) +
               (relative ? ", dopo la data di nascita" : "");
    if (history.use != CodeUse::ceased)
        return std::string();
    std::string text = in_use_until(place, history.last_day) + (relative ? ", prima della data di nascita" : "");
    if (history.next_day != 0)
        text += ", ed \xE8 tornato in uso " + date_with_article(DayArticle::il, date_of_number(history.next_day));
    return text;
}

// True when the only year of birth left is one on which the code named no
// place: before its first span, or after its last.
bool not_in_use_on_the_day(const CodeCheck &c)
{
    return c.year_count == 1 && c.places[0].place != nullptr && !c.places[0].in_use;
}

// True when both years are left and the code named no place on either day.
bool in_use_in_neither_century(const CodeCheck &c)
{
    return c.year_count == 2 && c.places[0].place != nullptr && !c.places[0].in_use && !c.places[1].in_use;
}

// The verdict on a code without a problem of its own: what it is, and, in
// the same sentence, what the check could not confirm.
std::string verdict_sentence(const CodeCheck &c)
{
    const auto text = code_text(c.cadastral);
    const char *code = text.data();
    if (c.no_places) {
        // Why the places' file was not read; the place's sentence says what to do.
        const FileRead found = last_companion_read(Companion::code_places).file;
        const char *why = found == FileRead::unreadable ? "c'\xE8 ma non si pu\xF2 leggere"
                          : found == FileRead::too_large ? "\xE8 troppo grande"
                                                         : "manca o \xE8 vuoto";
        return format("Codice formalmente corretto, ma Velmaroc non pu\xF2 controllare il codice catastale %s, "
                      "nelle posizioni 12-15: il file %s %s.",
                      code, code_places_file_name, why);
    }
    if (c.year_count == 0)
        return "Codice formalmente corretto, ma nessuna delle due date di nascita che pu\xF2 indicare \xE8 possibile: "
               "controllarlo sul documento.";
    if (c.places[0].place == nullptr)
        return format("Codice formalmente corretto, ma il codice catastale %s, nelle posizioni 12-15, non "
                      "corrisponde a nessun comune o stato estero dell'elenco: controllarlo sul documento.",
                      code);
    const CodePlace &place = *c.places[0].place;
    if (not_in_use_on_the_day(c) && place.ceded_to.letter != '\0' &&
        date_number(CalendarDate{c.years[0], c.month, c.day}) > place.last_day)
        return format("Codice formalmente corretto, ma il codice catastale %s, nelle posizioni 12-15, \xE8 di un "
                      "comune passato ", code) + state_after_a(place.ceded_state) + " " +
               date_with_article(DayArticle::il, date_of_number(place.last_day)) +
               ", prima della data di nascita: controllarlo sul documento.";
    if (not_in_use_on_the_day(c))
        return format("Codice formalmente corretto, ma il codice catastale %s, nelle posizioni 12-15, non era in "
                      "uso il giorno della nascita: controllarlo sul documento.",
                      code);
    if (in_use_in_neither_century(c))
        return format("Codice formalmente corretto, ma il codice catastale %s, nelle posizioni 12-15, non era in "
                      "uso n\xE9 nel %d n\xE9 nel %d, i due anni di nascita possibili: controllarlo sul documento.",
                      code, c.years[1], c.years[0]);
    return "Codice formalmente corretto.";
}

// The day on which the territory of the place of the year years[i] became
// Italian, when the birth came before it and the code holds for it all the
// same (an annexed code); otherwise 0.
int annexation_day(const CodeCheck &c, int i)
{
    const PlaceOnDay &on = c.places[i];
    if (!on.in_use || on.place == nullptr || !on.place->annexed)
        return 0;
    const int birth = date_number(CalendarDate{c.years[i], c.month, c.day});
    return birth < on.place->first_day ? on.place->first_day : 0;
}

// The clause of the date line for a year before the place's annexation on
// `day`: the code holds for it, which is what kept that year. `code` names
// the code as the clause does.
std::string annexation_clause(int day, const char *code)
{
    return "il territorio divenne italiano " + date_with_article(DayArticle::il, date_of_number(day)) + ", e " + code +
           " vale anche per chi vi era nato prima";
}

std::string date_sentence(const CodeCheck &c)
{
    int annexed = 0;
    for (int i = 0; i < c.year_count && annexed == 0; ++i)
        annexed = annexation_day(c, i);
    if (c.year_count == 0)
        return format("Data di nascita: %s, di un anno che finisce con %02d; n\xE9 il %d n\xE9 il %d "
                      "\xE8 una data possibile.",
                      date_with_article(DayArticle::none, CalendarDate{0, c.month, c.day}).c_str(), c.year_digits,
                      1900 + c.year_digits, 2000 + c.year_digits);
    if (c.year_count == 2)
        return "Data di nascita: " + date_with_article(DayArticle::none, CalendarDate{c.years[0], c.month, c.day}) +
               " o " + date_with_article(DayArticle::none, CalendarDate{c.years[1], c.month, c.day}) +
               (annexed != 0 ? " (" + annexation_clause(annexed, "il codice catastale del luogo") + ")." : ".");
    std::string text = "Data di nascita: " +
                       date_with_article(DayArticle::none, CalendarDate{c.years[0], c.month, c.day});
    if (c.place_decided)
        text += format(" (nel %d il codice catastale del luogo non era in uso", other_century_year(c)) +
                (annexed != 0 ? "; " + annexation_clause(annexed, "il codice") : std::string()) + ")";
    else if (annexed != 0)
        text += " (" + annexation_clause(annexed, "il codice catastale del luogo") + ")";
    return text + ".";
}

} // namespace

std::string companion_problem(Companion which, FileRead found)
{
    const char *name = companion_file_name(which);
    switch (found) {
    case FileRead::unreadable:
        return format("il file %s c'\xE8 ma non si pu\xF2 leggere: forse \xE8 aperto in un altro programma, che "
                      "lo blocca. Chiudere il file in quel programma, oppure dargli il permesso di lettura, e "
                      "riprovare.", name);
    case FileRead::too_large: {
        // The bound in MB where it is whole megabytes, otherwise in KB.
        const size_t bound = companion_file_bound(which);
        const bool whole = bound % (1024 * 1024) == 0;
        return format("il file %s \xE8 troppo grande (pi\xF9 di %zu %s): non \xE8 quello di Velmaroc. Reinstallare "
                      "Velmaroc per ripristinarlo.", name, whole ? bound / (1024 * 1024) : bound / 1024,
                      whole ? "MB" : "KB");
    }
    case FileRead::missing:
    case FileRead::read:
        break;
    }
    return format("il file %s manca o \xE8 vuoto, e deve trovarsi nella cartella di Velmaroc.exe. "
                  "Reinstallare Velmaroc per ripristinarlo.", name);
}

namespace {

std::string place_sentence(const CodeCheck &c)
{
    const PlaceOnDay &first = c.places[0];
    if (c.no_places)
        return format("Luogo di nascita: codice catastale %s. Il nome del luogo non \xE8 disponibile: ",
                      code_text(c.cadastral).data()) +
               companion_problem(Companion::code_places, last_companion_read(Companion::code_places).file);
    if (first.place == nullptr)
        return format("Luogo di nascita: codice catastale %s, che non \xE8 nell'elenco.",
                      code_text(c.cadastral).data());
    std::string text = "Luogo di nascita: " + place_text(*first.place);
    if (c.year_count == 2 && c.places[1].place != nullptr && place_text(*c.places[1].place) != place_text(*first.place))
        text += format(" per i nati nel %d, ", c.years[0]) + place_text(*c.places[1].place) +
                format(" per i nati nel %d;", c.years[1]);
    else
        text += ",";
    text += format(" codice catastale %s", code_text(c.cadastral).data());
    if (is_earlier_state_code(*first.place))
        text += format("; \xE8 un codice precedente dello stato, che oggi ha il codice catastale %s",
                       code_text(first.place->present).data());
    if (not_in_use_on_the_day(c))
        text += when_in_use(*first.place, first.history, true);
    else if (in_use_in_neither_century(c))
        text += when_in_use(*first.place, first.history, false);
    else if (c.place_decided && c.other_century.place != nullptr)
        // The code was not in use on the other century's day: say when it was.
        text += when_in_use(*c.other_century.place, c.other_century.history, false);
    return text + ".";
}

std::string omocode_sentence(const CodeCheck &c)
{
    if (c.substituted == 0)
        return "Non \xE8 un omocodice.";
    std::vector<std::string> positions;
    for (int bit = 6; bit >= 0; --bit)
        if ((c.substituted >> bit) & 1)
            positions.push_back(std::to_string(substitution_positions[bit]));
    return std::string("\xC8 un omocodice, con ") +
           (positions.size() == 1 ? "una lettera al posto della cifra in posizione "
                                  : "lettere al posto delle cifre nelle posizioni ") +
           italian_list(positions) + "; il codice base \xE8 " + c.base + ".";
}

std::vector<std::string> problem_sentences(const CodeCheck &c)
{
    if (c.problem == CodeProblem::character || c.problem == CodeProblem::check_character) {
        const std::string pasted = pasted_character_sentence(c.position, c.found, c.foreign);
        if (!pasted.empty())
            return {pasted};
    }
    switch (c.problem) {
    case CodeProblem::length:
        if (c.length == 0)
            return {"Nessun codice inserito. Scrivere o incollare un codice fiscale, quindi fare clic su Verifica."};
        if (c.provisional) {
            std::vector<std::string> lines{"Il codice ha 11 cifre: \xE8 il codice fiscale di una societ\xE0 o di un "
                                           "ente (che spesso coincide con la partita IVA), oppure un codice fiscale "
                                           "provvisorio. Il codice fiscale di una persona ha 16 caratteri."};
            if (c.code[10] == c.provisional_expected)
                lines.push_back("L'ultima cifra, quella di controllo, \xE8 giusta.");
            else
                lines.push_back(format("Il codice non supera il controllo: con queste prime 10 cifre l'undicesima "
                                       "dovrebbe essere %c, non %c. Una cifra sbagliata in qualunque posizione d\xE0 "
                                       "lo stesso risultato: rileggere tutto il codice sul documento da cui proviene, "
                                       "invece di correggere l'ultima cifra.",
                                       c.provisional_expected, c.code[10]));
            return lines;
        }
        if (c.length < 16)
            return {format("Il codice ha %d %s invece di 16 (gli spazi non contano). Controllare di averlo scritto "
                           "per intero.",
                           c.length, c.length == 1 ? "carattere" : "caratteri")};
        return {format("Il codice ha %d caratteri invece di 16 (gli spazi non contano). Controllare che non "
                       "contenga caratteri in pi\xF9.",
                       c.length)};
    case CodeProblem::character:
        if (is_letter_position(c.position - 1))
            return {format("Il carattere in posizione %d \xE8 \"%c\", ma dovrebbe essere una lettera.", c.position,
                           c.found) +
                    document_step};
        return {format("Il carattere in posizione %d \xE8 \"%c\", ma dovrebbe essere una cifra o una delle lettere L, "
                       "M, N, P, Q, R, S, T, U, V, che in un omocodice sostituiscono le cifre.",
                       c.position, c.found) +
                document_step};
    case CodeProblem::month:
        return {format("La lettera del mese, in posizione 9, \xE8 \"%c\", ma dovrebbe essere una delle lettere A, B, "
                       "C, D, E, H, L, M, P, R, S, T.",
                       c.found) +
                document_step};
    case CodeProblem::day:
        if (c.day < 1 || c.day > 31)
            return {format("Il giorno di nascita, nelle posizioni 10 e 11, vale %02d, ma dovrebbe essere tra 01 e 31 "
                           "per gli uomini o tra 41 e 71 per le donne.",
                           c.day + (c.sex == 'F' ? 40 : 0)) +
                    document_step};
        if (c.day > month_max_days(c.month))
            return {format("Il mese di %s non ha %d giorni: la data di nascita, nelle posizioni 9-11, contiene un "
                           "errore.",
                           month_word(c.month), c.day) +
                    document_step};
        return {capitalized(date_with_article(DayArticle::il, CalendarDate{0, c.month, c.day})) +
                format(" non esiste n\xE9 nel %d n\xE9 nel %d: la data di nascita, nelle posizioni 7-11, contiene un "
                       "errore.",
                       1900 + c.year_digits, 2000 + c.year_digits) +
                document_step};
    case CodeProblem::check_character:
        return {format("Il codice non supera il controllo: con questi primi 15 caratteri il sedicesimo dovrebbe "
                       "essere %c, non \"%c\". Un carattere sbagliato in qualunque posizione d\xE0 lo stesso "
                       "risultato: rileggere tutto il codice sul documento da cui proviene (la tessera sanitaria o "
                       "il certificato di attribuzione), invece di correggere l'ultimo carattere.",
                       c.expected, c.found)};
    case CodeProblem::none:
        break;
    }
    return {};
}

} // namespace

std::string italian_list(const std::vector<std::string> &items)
{
    std::string list;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            list += i + 1 == items.size() ? " e " : ", ";
        list += items[i];
    }
    return list;
}

StateWithArticle state_with_article(const std::string &name)
{
    const std::string first_word = name.substr(0, name.find(' '));
    const bool feminine = (!first_word.empty() && first_word.back() == 'a' && first_word != "Tanganica") ||
                          (first_word.size() > 4 && first_word.compare(first_word.size() - 4, 4, "ione") == 0);
    const bool masculine = !feminine;
    const char ending = masculine ? 'o' : 'a';
    const char initial = name.empty() ? ' ' : name[0];
    const bool vowel = initial == 'A' || initial == 'E' || initial == 'I' || initial == 'O' || initial == 'U';
    const bool lo = initial == 'Y' || initial == 'Z' || (initial == 'S' && name.size() > 1 && name[1] != 'a' &&
                                                       name[1] != 'e' && name[1] != 'i' && name[1] != 'o' &&
                                                       name[1] != 'u');
    if (vowel)
        return {"l'" + name, ending};
    return {(masculine ? (lo ? "lo " : "il ") : "la ") + name, ending};
}

std::vector<std::string> check_sentences(const CodeCheck &checked)
{
    if (checked.problem != CodeProblem::none)
        return problem_sentences(checked);
    return {
        verdict_sentence(checked),
        checked.sex == 'F' ? "Sesso: femminile." : "Sesso: maschile.",
        date_sentence(checked),
        place_sentence(checked),
        omocode_sentence(checked),
    };
}

std::string comparison_sentence(const CodeComparison &comparison, std::string_view computed)
{
    const std::string code(computed);
    switch (comparison.match) {
    case CodeMatch::same:
        return "\xC8 il codice calcolato nel modulo.";
    case CodeMatch::omocode:
        return "\xC8 un omocodice del codice calcolato nel modulo, " + code + ".";
    case CodeMatch::not_compared:
        return std::string();
    case CodeMatch::differs:
        break;
    }
    std::string text = "\xC8 diverso dal codice calcolato nel modulo, " + code;
    const struct { int part; const char *name; } names[] = {
        {part_surname, "del cognome"}, {part_first_name, "del nome"},
        {part_date_and_sex, "della data di nascita (con il sesso)"}, {part_place, "del luogo di nascita"},
    };
    std::vector<std::string> differing;
    for (const auto &name : names)
        if (comparison.parts & name.part)
            differing.push_back(name.name);
    if (!differing.empty())
        text += ", nei caratteri " + italian_list(differing);
    return text + ".";
}
