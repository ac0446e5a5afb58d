// Check of a fiscal code that someone already has, its omocode forms, the
// sentences that tell the user, and the comparison with a computed code.
#include "code_check.hpp"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "code_places.hpp"
#include "companion_files.hpp"
#include "fiscal_code.hpp"
#include "name.hpp"

namespace {

constexpr bool is_letter_index(int index)
{
    // Positions 1 to 6, 9 and 12, counted from 0 here.
    return index <= 5 || index == 8 || index == 11;
}

// The digit that an omocode letter stands for, or -1 for any other byte.
struct OmocodeDigits {
    signed char digit[256];
};

constexpr OmocodeDigits make_omocode_digits()
{
    OmocodeDigits table{};
    for (int byte = 0; byte < 256; ++byte)
        table.digit[byte] = -1;
    for (int digit = 0; digit < 10; ++digit)
        table.digit[static_cast<unsigned char>(omocode_letters[digit])] = static_cast<signed char>(digit);
    return table;
}

constexpr OmocodeDigits omocode_digits = make_omocode_digits();

// The digit at a digit position: the digit itself or the one its omocode
// letter stands for; -1 for any other byte.
int digit_at(char ch)
{
    if (is_digit(ch))
        return ch - '0';
    return omocode_digits.digit[static_cast<unsigned char>(ch)];
}

// Whether each byte can stand at each of the first 15 positions: a capital
// at a letter position, a digit or an omocode letter at a digit position.
struct PositionFits {
    bool fits[15][256];
};

constexpr PositionFits make_position_fits()
{
    PositionFits table{};
    for (int index = 0; index < 15; ++index)
        for (int byte = 0; byte < 256; ++byte)
            table.fits[index][byte] = is_letter_index(index) ? byte >= 'A' && byte <= 'Z'
                                                             : (byte >= '0' && byte <= '9') || omocode_digits.digit[byte] >= 0;
    return table;
}

// The month (1 to 12) of a month letter, or 0.
int month_of(char letter)
{
    for (int i = 0; i < 12; ++i)
        if (month_letters[i] == letter)
            return i + 1;
    return 0;
}

// Writes into `restored` the first 15 characters of `code` with the digit
// positions' omocode letters as their digits, and returns the substitution
// mask of the positions that held letters.
int restore_digits(const char *code, char restored[15])
{
    std::memcpy(restored, code, 15);
    int mask = 0;
    for (int bit = 0; bit < 7; ++bit) {
        const int index = substitution_positions[bit] - 1;
        const int digit = omocode_digits.digit[static_cast<unsigned char>(code[index])];
        if (digit >= 0) {
            restored[index] = static_cast<char>('0' + digit);
            mask |= 1 << bit;
        }
    }
    return mask;
}

int two_digits(const char *text)
{
    return (text[0] - '0') * 10 + (text[1] - '0');
}

// The place that the code named on `yyyymmdd`: the span that holds the
// day, or else the latest span that ended before it, or the first span when
// the day comes before them all.
PlaceOnDay place_on(CadastralCode code, int yyyymmdd)
{
    if (const CodePlace *place = find_code_place(code, yyyymmdd))
        return PlaceOnDay{place, true};
    const auto spans = code_place_spans(code);
    if (spans.empty())
        return PlaceOnDay{nullptr, false};
    const CodePlace *nearest = &spans.front();
    for (const CodePlace &span : spans)
        if (span.last_day < yyyymmdd && span.last_day >= nearest->last_day)
            nearest = &span;
    return PlaceOnDay{nearest, false};
}

// The check digit of an 11-digit provisional code or VAT number: the first
// ten digits summed, those at even places doubled (less 9 above 9).
char provisional_check_digit(const char *digits)
{
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        int value = digits[i] - '0';
        if (i % 2 == 1) {
            value *= 2;
            if (value > 9)
                value -= 9;
        }
        sum += value;
    }
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// Fills the century: the years 20yy and 19yy (the later first) whose day of
// birth exists and is not after today; where both remain, the one on which
// the place's code was in use, if only one was.
void settle_years(CodeCheck &result, CalendarDate today)
{
    result.year_count = 0;
    for (const int century : {2000, 1900}) {
        const CalendarDate birth{century + result.year_digits, result.month, result.day};
        if (!is_real_date(birth) || date_number(birth) > date_number(today))
            continue;
        result.years[result.year_count] = birth.year;
        result.places[result.year_count] = place_on(result.cadastral, date_number(birth));
        ++result.year_count;
    }
    if (result.year_count == 2 && result.places[0].in_use != result.places[1].in_use) {
        const int kept = result.places[0].in_use ? 0 : 1;
        result.other_century = result.places[1 - kept];
        result.years[0] = result.years[kept];
        result.places[0] = result.places[kept];
        result.year_count = 1;
        result.place_decided = true;
    }
    if (result.year_count == 0) {
        // No year fits the day: the place is the code's latest.
        const auto spans = code_place_spans(result.cadastral);
        result.places[0] = PlaceOnDay{spans.empty() ? nullptr : &spans.back(), false};
    }
}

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

std::string day_text(int yyyymmdd)
{
    return date_in_words(yyyymmdd);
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

// The clause that says until when a code was in use.
std::string in_use_until(const CodePlace &place)
{
    return "; il codice catastale \xE8 stato in uso fino al " + day_text(place.last_day);
}

std::string date_sentence(const CodeCheck &c)
{
    const char *month = month_words[c.month - 1];
    if (c.year_count == 0)
        return format("Data di nascita: %d %s, di un anno che finisce con %02d; n\xE9 il %d n\xE9 il %d "
                      "\xE8 una data possibile.",
                      c.day, month, c.year_digits, 1900 + c.year_digits, 2000 + c.year_digits);
    if (c.year_count == 2)
        return format("Data di nascita: %d %s %d o %d %s %d.", c.day, month, c.years[0], c.day, month, c.years[1]);
    std::string text = format("Data di nascita: %d %s %d", c.day, month, c.years[0]);
    if (c.place_decided)
        text += format(" (nel %d il codice catastale del luogo non era in uso)", other_century_year(c));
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
    if (c.year_count == 1 && !first.in_use) {
        const int birth = date_number(CalendarDate{c.years[0], c.month, c.day});
        if (birth < first.place->first_day)
            text += "; il codice catastale \xE8 in uso dal " + day_text(first.place->first_day) +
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
    std::string positions;
    int count = 0, listed = 0;
    for (int bit = 0; bit < 7; ++bit)
        count += (c.substituted >> bit) & 1;
    for (int bit = 6; bit >= 0; --bit) {
        if (((c.substituted >> bit) & 1) == 0)
            continue;
        ++listed;
        if (listed > 1)
            positions += listed == count ? " e " : ", ";
        positions += std::to_string(substitution_positions[bit]);
    }
    return std::string("\xC8 un omocodice, con lettere al posto delle cifre ") +
           (count == 1 ? "nella posizione " : "nelle posizioni ") + positions + "; il codice base \xE8 " + c.base + ".";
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
        if (is_letter_index(c.position - 1))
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
            return {format("Il mese di %s non ha %d giorni.", month_words[c.month - 1], c.day)};
        return {format("Il %d %s non esiste n\xE9 nel %d n\xE9 nel %d.", c.day, month_words[c.month - 1],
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

CodeCheck check(std::string_view text, CalendarDate today)
{
    CodeCheck result{};
    size_t length = 0;
    for (const char typed : text) {
        if (is_typed_blank(typed))
            continue;
        if (length < 16)
            result.code[length] = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
        ++length;
    }
    result.length = length > INT_MAX ? INT_MAX : static_cast<int>(length);
    const char *code = result.code;
    if (result.length != 16) {
        result.problem = CodeProblem::length;
        if (result.length == 11) {
            bool digits = true;
            for (int i = 0; i < 11; ++i)
                digits = digits && is_digit(code[i]);
            result.provisional = digits;
            if (digits)
                result.provisional_expected = provisional_check_digit(code);
        }
        return result;
    }
    static constexpr PositionFits position_fits = make_position_fits();
    for (int index = 0; index < 15; ++index) {
        if (!position_fits.fits[index][static_cast<unsigned char>(code[index])]) {
            result.problem = CodeProblem::character;
            result.position = index + 1;
            result.found = code[index];
            return result;
        }
    }

    char restored[15];
    result.substituted = restore_digits(code, restored);
    result.month = month_of(code[8]);
    if (result.month == 0) {
        result.problem = CodeProblem::month;
        result.found = code[8];
        return result;
    }
    const int day_value = two_digits(restored + 9);
    result.sex = day_value > 40 ? 'F' : 'M';
    result.day = day_value > 40 ? day_value - 40 : day_value;
    result.year_digits = two_digits(restored + 6);
    // 29 February of a year that ends in 01, say, is a day of neither 1901
    // nor 2001: no birth can have been on it.
    if (result.day < 1 || result.day > month_max_days(result.month) ||
        (!is_real_date(CalendarDate{1900 + result.year_digits, result.month, result.day}) &&
         !is_real_date(CalendarDate{2000 + result.year_digits, result.month, result.day}))) {
        result.problem = CodeProblem::day;
        return result;
    }
    result.cadastral = CadastralCode{restored[11], (restored[12] - '0') * 100 + two_digits(restored + 13)};
    std::memcpy(result.base, restored, 15);
    result.expected = check_character_of(code);
    result.base[15] = result.substituted == 0 ? result.expected : check_character_of(restored);
    settle_years(result, today);
    result.no_places = !code_places_loaded();
    if (code[15] != result.expected) {
        result.problem = CodeProblem::check_character;
        result.found = code[15];
    }
    return result;
}

std::array<char, 17> omocode_form(std::string_view code, int mask)
{
    std::array<char, 17> form{};
    for (size_t i = 0; i < 15; ++i)
        form[i] = i < code.size() ? code[i] : '0';
    for (int bit = 0; bit < 7; ++bit) {
        const int index = substitution_positions[bit] - 1;
        int digit = digit_at(form[static_cast<size_t>(index)]);
        if (digit < 0)
            digit = 0;
        form[static_cast<size_t>(index)] = (mask >> bit) & 1 ? omocode_letters[digit] : static_cast<char>('0' + digit);
    }
    form[15] = check_character_of(form.data());
    return form;
}

std::array<std::array<char, 17>, 128> omocode_forms(std::string_view code)
{
    std::array<std::array<char, 17>, 128> forms;
    for (int mask = 0; mask < 128; ++mask)
        forms[static_cast<size_t>(mask)] = omocode_form(code, mask);
    return forms;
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

CodeComparison compare_codes(const CodeCheck &checked, std::string_view computed)
{
    if (checked.length != 16 || computed.size() != 16)
        return CodeComparison{CodeMatch::differs, 0};
    if (std::memcmp(checked.code, computed.data(), 16) == 0)
        return CodeComparison{CodeMatch::same, 0};
    char restored[15];
    restore_digits(checked.code, restored);
    // The parts of positions 1 to 15, as first and last index.
    const struct { int first, last, part; } parts[] = {
        {0, 2, part_surname}, {3, 5, part_first_name}, {6, 10, part_date_and_sex}, {11, 14, part_place},
    };
    int differing = 0;
    for (const auto &part : parts)
        if (std::memcmp(restored + part.first, computed.data() + part.first,
                        static_cast<size_t>(part.last - part.first + 1)) != 0)
            differing |= part.part;
    if (differing == 0) {
        if (checked.problem == CodeProblem::none && checked.substituted != 0)
            return CodeComparison{CodeMatch::omocode, 0};
        differing = part_check_character;
    }
    return CodeComparison{CodeMatch::differs, differing};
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
    // The parts as an Italian list: commas, and "e" before the last.
    const struct { int part; const char *name; } names[] = {
        {part_surname, "del cognome"}, {part_first_name, "del nome"},
        {part_date_and_sex, "della data di nascita (con il sesso)"}, {part_place, "del luogo di nascita"},
    };
    std::vector<const char *> differing;
    for (const auto &name : names)
        if (comparison.parts & name.part)
            differing.push_back(name.name);
    for (size_t i = 0; i < differing.size(); ++i) {
        text += i == 0 ? ", nei caratteri " : i + 1 == differing.size() ? " e " : ", ";
        text += differing[i];
    }
    return text + ".";
}
