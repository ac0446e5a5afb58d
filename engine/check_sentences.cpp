// The sentences of the check, in Italian and Windows-1252: what a checked
// code is or what is wrong with it, and how it stands to the code that the
// form computed.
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

// A character as the sentences show it: in quotes when it can be seen,
// otherwise as what it is to the user, a character that does not show.
std::string shown_character(char ch)
{
    const unsigned char byte = static_cast<unsigned char>(ch);
    const bool unseen = byte < 0x21 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
                        byte == 0x90 || byte == 0x9D || byte == 0xA0;
    if (unseen)
        return "un carattere invisibile (spesso copiato da una pagina web)";
    return std::string("\"") + ch + "\"";
}

std::string place_text(const CodePlace &place)
{
    return place.name + (is_foreign_state(place) ? " (stato estero)" : std::string(" (") + place.province + ")");
}

// The year of the century that the place's code ruled out, when it decided.
int other_century_year(const CodeCheck &c)
{
    return c.years[0] == 1900 + c.year_digits ? 2000 + c.year_digits : 1900 + c.year_digits;
}

// A ceased state's name with its article, and the ending of "esistito" that
// agrees with it: "la Repubblica Democratica Tedesca" and "a", "l'Unione
// Sovietica", "lo Yemen del Sud" and "o". A first word that ends in "a" or
// "ione" is feminine, but for the masculine names of the ceased states.
std::string state_with_article(const std::string &name, char &ending)
{
    const std::string first_word = name.substr(0, name.find(' '));
    const bool feminine = (!first_word.empty() && first_word.back() == 'a' && first_word != "Tanganica") ||
                          (first_word.size() > 4 && first_word.compare(first_word.size() - 4, 4, "ione") == 0);
    const bool masculine = !feminine;
    ending = masculine ? 'o' : 'a';
    const char initial = name.empty() ? ' ' : name[0];
    const bool vowel = initial == 'A' || initial == 'E' || initial == 'I' || initial == 'O' || initial == 'U';
    const bool lo = initial == 'Y' || initial == 'Z' || (initial == 'S' && name.size() > 1 && name[1] != 'a' &&
                                                       name[1] != 'e' && name[1] != 'i' && name[1] != 'o' &&
                                                       name[1] != 'u');
    if (vowel)
        return "l'" + name;
    return (masculine ? (lo ? "lo " : "il ") : "la ") + name;
}

} // namespace

std::string state_after_a(const std::string &name)
{
    char ending = 'o';
    const std::string state = state_with_article(name, ending);
    if (state.starts_with("il "))
        return "al " + state.substr(3);
    return "al" + state;
}

namespace {

// The clause that says until when a code was in use; for a foreign state,
// until when the state existed.
std::string in_use_until(const CodePlace &place)
{
    if (is_foreign_state(place)) {
        char ending = 'o';
        const std::string state = state_with_article(place.name, ending);
        return "; " + state + " \xE8 esistit" + ending + " fino al " + date_in_words(place.last_day);
    }
    if (place.ceded_to.letter != '\0')
        return "; il comune \xE8 passato " + state_after_a(place.ceded_state) + " il " + date_in_words(place.last_day);
    return "; il codice catastale \xE8 stato in uso fino al " + date_in_words(place.last_day);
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
    return "il territorio divenne italiano il " + date_in_words(day) + ", e " + code +
           " vale anche per chi vi era nato prima";
}

std::string date_sentence(const CodeCheck &c)
{
    const char *month = month_word(c.month);
    int annexed = 0;
    for (int i = 0; i < c.year_count && annexed == 0; ++i)
        annexed = annexation_day(c, i);
    if (c.year_count == 0)
        return format("Data di nascita: %d %s, di un anno che finisce con %02d; n\xE9 il %d n\xE9 il %d "
                      "\xE8 una data possibile.",
                      c.day, month, c.year_digits, 1900 + c.year_digits, 2000 + c.year_digits);
    if (c.year_count == 2)
        return format("Data di nascita: %d %s %d o %d %s %d", c.day, month, c.years[0], c.day, month, c.years[1]) +
               (annexed != 0 ? " (" + annexation_clause(annexed, "il codice catastale del luogo") + ")." : std::string("."));
    std::string text = format("Data di nascita: %d %s %d", c.day, month, c.years[0]);
    if (c.place_decided)
        text += format(" (nel %d il codice catastale del luogo non era in uso", other_century_year(c)) +
                (annexed != 0 ? "; " + annexation_clause(annexed, "il codice") : std::string()) + ")";
    else if (annexed != 0)
        text += " (" + annexation_clause(annexed, "il codice catastale del luogo") + ")";
    return text + ".";
}

std::string place_sentence(const CodeCheck &c)
{
    const PlaceOnDay &first = c.places[0];
    if (c.no_places)
        return format("Luogo di nascita: codice catastale %s. Il nome del luogo non \xE8 disponibile: il file "
                      "%s manca o \xE8 vuoto, e deve trovarsi nella stessa cartella di comuni.txt. Reinstallare "
                      "Velmaroc per ripristinarlo.",
                      code_text(c.cadastral).data(), code_places_file_name);
    if (first.place == nullptr)
        return format("Luogo di nascita: il codice catastale %s non \xE8 nell'elenco dei comuni e degli stati "
                      "esteri.", code_text(c.cadastral).data());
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
    if (c.year_count == 1 && !first.in_use) {
        const int birth = date_number(CalendarDate{c.years[0], c.month, c.day});
        if (birth < first.place->first_day)
            text += "; il codice catastale \xE8 in uso dal " + date_in_words(first.place->first_day) +
                    ", dopo la data di nascita";
        else
            text += in_use_until(*first.place) + ", prima della data di nascita";
    } else if (c.year_count == 2 && !first.in_use && !c.places[1].in_use) {
        text += format("; il codice catastale non era in uso n\xE9 nel %d n\xE9 nel %d", c.years[1], c.years[0]);
    } else if (c.place_decided && c.other_century.place != nullptr) {
        // The other century's day came after the code ceased: say when.
        if (date_number(CalendarDate{other_century_year(c), c.month, c.day}) > c.other_century.place->last_day)
            text += in_use_until(*c.other_century.place);
    }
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
    return std::string("\xC8 un omocodice, con lettere al posto delle cifre ") +
           (positions.size() == 1 ? "nella posizione " : "nelle posizioni ") + italian_list(positions) +
           "; il codice base \xE8 " + c.base + ".";
}

std::vector<std::string> problem_sentences(const CodeCheck &c)
{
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
                lines.push_back(format("L'ultima cifra \xE8 %c, ma dovrebbe essere %c: il codice contiene un errore. "
                                       "Confrontarlo cifra per cifra con l'originale.",
                                       c.code[10], c.provisional_expected));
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
            return {format("Il carattere in posizione %d \xE8 %s, ma dovrebbe essere una lettera.", c.position,
                           shown_character(c.found).c_str())};
        return {format("Il carattere in posizione %d \xE8 %s, ma dovrebbe essere una cifra o una delle lettere L, M, "
                       "N, P, Q, R, S, T, U, V, che in un omocodice sostituiscono le cifre.",
                       c.position, shown_character(c.found).c_str())};
    case CodeProblem::month:
        return {format("La lettera del mese, in posizione 9, \xE8 %s, ma dovrebbe essere una delle lettere A, B, C, "
                       "D, E, H, L, M, P, R, S, T.",
                       shown_character(c.found).c_str())};
    case CodeProblem::day:
        if (c.day < 1 || c.day > 31)
            return {format("Il giorno di nascita, nelle posizioni 10 e 11, vale %02d, ma dovrebbe essere tra 01 e 31 "
                           "per gli uomini o tra 41 e 71 per le donne.",
                           c.day + (c.sex == 'F' ? 40 : 0))};
        if (c.day > month_max_days(c.month))
            return {format("Il mese di %s non ha %d giorni.", month_word(c.month), c.day)};
        return {format("Il %d %s non esiste n\xE9 nel %d n\xE9 nel %d.", c.day, month_word(c.month),
                       1900 + c.year_digits, 2000 + c.year_digits)};
    case CodeProblem::check_character:
        return {format("L'ultimo carattere \xE8 %s, ma dovrebbe essere %c: il codice contiene un errore. "
                       "Confrontarlo carattere per carattere con l'originale.",
                       shown_character(c.found).c_str(), c.expected)};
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

std::vector<std::string> check_sentences(const CodeCheck &checked)
{
    if (checked.problem != CodeProblem::none)
        return problem_sentences(checked);
    return {
        "Codice valido.",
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
    case CodeMatch::differs:
        break;
    }
    std::string text = "\xC8 diverso dal codice calcolato nel modulo, " + code;
    if (comparison.parts == part_check_character)
        return text + ", nel carattere di controllo.";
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
