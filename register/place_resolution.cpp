// Place resolution: shared names, the first words of names, a province or
// "(stato estero)" after a name, punctuation after it, and the names close
// to one that is not found.
#include "place_resolution.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "code_places.hpp"
#include "dated_register.hpp"
#include "municipality_register.hpp"
#include "name.hpp"

namespace {

// A province of comuni-province.txt.
struct ProvinceName {
    std::string letters;  // its two letters
    std::string name;     // its name, as people read it
    std::string loose;    // loose_form of the name's key
};

// A record of the list with its name's loose form, for the near names.
struct LooseName {
    std::string loose;                   // loose_form of the record's name
    const MunicipalityRecord *record;    // the record, which the register owns
};

// The list's names in their loose form, made again when the register's
// index changes.
struct LooseNames {
    std::vector<LooseName> names;  // in the order of the list's names
    unsigned version = 0;          // the register's index version they were made from
    bool made = false;             // they have been made at least once
};

// What the resolution of a typed place holds beside the register: the
// provinces' names and the list's names in their loose form.
struct ResolutionNames {
    std::vector<ProvinceName> provinces;  // in the file's order; a later line of the same letters wins
    LooseNames loose;                     // the list's names, for the near names
};

ResolutionNames resolution_names;

// The most places that a warning about the first words of names lists.
constexpr size_t beginning_names_max = 10;

// The most close names that the hint gives.
constexpr size_t close_names_max = 3;

// The lookup key of `text` (place_key).
std::string key_of(std::string_view text)
{
    std::string typed(text);
    std::string key;
    place_key(typed.c_str(), key);
    return key;
}

// `text` without the spaces before and after it.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && is_space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_space(text.back()))
        text.remove_suffix(1);
    return text;
}

// The words of the saints and of "di" that people write in many forms: each
// form counts as the same word.
const char *loose_word(std::string_view word)
{
    for (const char *saint : {"S", "SAN", "SANTO", "SANTA", "SANT", "SANTI"})
        if (word == saint)
            return "S";
    for (const char *of : {"D", "DE", "DEI", "DI"})
        if (word == of)
            return "D";
    return nullptr;
}

// The loose form of a lookup key: its letters and digits alone, the words
// between spaces, apostrophes, hyphens and points joined, and each form of
// "San" and of "di" as one word, so that "S. Giovanni" and "San Giovanni",
// "Reggio-Emilia" and "Reggio Emilia", "L' Aquila" and "L'Aquila" are one.
std::string loose_form(std::string_view key)
{
    std::string loose;
    std::string word;
    const auto end_word = [&] {
        const char *same = loose_word(word);
        loose += same != nullptr ? std::string_view(same) : std::string_view(word);
        word.clear();
    };
    for (const char ch : key) {
        if (is_capital(ch) || is_digit(ch))
            word += ch;
        else
            end_word();
    }
    end_word();
    return loose;
}

// A record's canonical name as a person can read it: the marks that the
// canonical form puts after punctuation left out ("REGGIO NELL'EMILIA",
// "CASTRO (LE)"); the name in capitals is all the list holds.
std::string readable(const char *canonical)
{
    std::string text;
    for (const char *p = canonical; *p != '\0'; ++p) {
        text += *p;
        if (!is_capital(*p) && *p != ' ' && p[1] == '\'')
            ++p;
    }
    return text;
}

CadastralCode code_of(const MunicipalityRecord &record)
{
    return CadastralCode{record.code_letter, record.code_number};
}

// The code register's span of `code` on the day `on`, or the nearest one:
// the first when the day is before them all, otherwise the last before it.
const CodePlace *span_near(CadastralCode code, int on)
{
    const std::span<const CodePlace> spans = code_place_spans(code);
    if (spans.empty())
        return nullptr;
    const CodePlace *near = &spans.front();
    for (const CodePlace &span : spans) {
        if (span.first_day <= on && on <= span.last_day)
            return &span;
        if (span.first_day <= on)
            near = &span;
    }
    return near;
}

// "Name (PR)" for a span of the code register, "Name (stato estero)" for a
// state's, as the list writes a state whose name a municipality has.
std::string shown_span(const CodePlace &span)
{
    if (is_foreign_state(span))
        return span.name + " (stato estero)";
    return span.name + " (" + span.province + ")";
}

// The place of `record` as the warnings name it on the day `on`: its name
// and province from the code register, or the list's name in capitals.
std::string shown_place(const MunicipalityRecord &record, int on)
{
    const CodePlace *span = span_near(code_of(record), on);
    return span != nullptr ? shown_span(*span) : readable(record.name.get());
}

// The letters of the provinces whose name `text` is (a name that two
// letters have had, as Pesaro e Urbino had PS and has PU, gives both), or
// none.
std::vector<std::string> provinces_named(std::string_view text)
{
    const std::string loose = loose_form(key_of(text));
    std::vector<std::string> letters;
    for (const ProvinceName &province : resolution_names.provinces)
        if (!loose.empty() && province.loose == loose &&
            std::find(letters.begin(), letters.end(), province.letters) == letters.end())
            letters.push_back(province.letters);
    return letters;
}

// "Lecce (LE)" for the letters of a known province, "LE" otherwise.
std::string shown_province(const std::string &letters)
{
    const std::optional<std::string> name = province_name(letters);
    return name ? *name + " (" + letters + ")" : letters;
}

// One place of a shared name, as the list writes it: "NAME ('LE)'".
struct SharedPlace {
    const MunicipalityRecord *record;  // the list's record of the name with the province
    std::string letters;               // the province's two letters
};

// The places that share the name `key`: the list's records of the name with
// a province after it, in the order of their names.
std::vector<SharedPlace> shared_places(const std::string &key)
{
    std::vector<SharedPlace> places;
    const std::string stem = key + " ('";
    for (const MunicipalityRecord *record : municipalities_starting(stem)) {
        const std::string_view name(record->name.get());
        if (name.size() == stem.size() + 4 && is_capital(name[stem.size()]) && is_capital(name[stem.size() + 1]) &&
            name.substr(stem.size() + 2) == ")'")
            places.push_back({record, std::string(name.substr(stem.size(), 2))});
    }
    return places;
}

// The first and last days on which the name `key` named `code`, from the
// dated names, else from the code register; false when neither knows.
bool days_of(const std::string &key, CadastralCode code, int &first, int &last)
{
    first = 99991231;
    last = 0;
    const std::vector<DatedName> &names = dated_names();
    const auto found = std::lower_bound(names.begin(), names.end(), key,
                                        [](const DatedName &name, const std::string &k) { return name.name < k; });
    if (found != names.end() && found->name == key)
        for (const DatedSpan &span : found->spans)
            if (span.code == code) {
                first = std::min(first, span.first_day);
                last = std::max(last, span.last_day);
            }
    if (last == 0)
        for (const CodePlace &span : code_place_spans(code)) {
            first = std::min(first, span.first_day);
            last = std::max(last, span.last_day);
        }
    return last != 0;
}

// The name that the places sharing `key` have, as people read it: the
// code register's name of one of them that is the name itself, or else
// the name as typed.
std::string shared_name(std::string_view typed, const std::string &key, const std::vector<SharedPlace> &places)
{
    for (const SharedPlace &place : places)
        for (const CodePlace &span : code_place_spans(code_of(*place.record)))
            if (key_of(span.name) == key)
                return span.name;
    return std::string(typed);
}

// The warning for the name `typed` (key `key`) that `places` share, on the
// day `on`: each place by the name and its province, as the list holds it
// and the user can type it, and with the day it began or ended where it
// was no municipality of the name on that day.
std::string shared_warning(std::string_view typed, const std::string &key, const std::vector<SharedPlace> &places,
                           int on)
{
    const std::string name = shared_name(typed, key, places);
    std::vector<std::string> items;
    bool dated = false;
    for (const SharedPlace &place : places) {
        std::string item = name + " (" + place.letters + ")";
        int first = 0, last = 0;
        if (days_of(key, code_of(*place.record), first, last)) {
            if (on < first)
                item += ", comune " + date_with_article(DayArticle::dal, date_of_number(first));
            else if (on > last)
                item += ", comune fino " + date_with_article(DayArticle::al, date_of_number(last));
        }
        dated = dated || item.size() > name.size() + 5;
        items.push_back(std::move(item));
    }
    std::string text = "Ci sono pi\xF9 comuni con il nome \"" + std::string(typed) + "\": ";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += dated ? "; " : ", ";
        text += items[i];
    }
    return text + ".\nScrivere il nome con la sigla della provincia, per esempio \"" + name + " (" +
           places.back().letters + ")\".";
}

// True when `rest`, what follows a name's first words, starts a new word:
// a space, an apostrophe or a hyphen (each as the canonical form writes it).
bool starts_new_word(std::string_view rest)
{
    return rest.starts_with(" ") || rest.starts_with("''") || rest.starts_with("-'");
}

// The places in use on the day `on` whose names start with the words of
// `key`: each once, as the warnings name them, alphabetically.
std::vector<std::string> places_beginning(const std::string &key, int on)
{
    std::vector<std::pair<std::string, std::string>> found;  // the shown name's key, the shown name
    std::vector<int> codes_seen;
    for (const MunicipalityRecord *record : municipalities_starting(key)) {
        const std::string_view rest = std::string_view(record->name.get()).substr(key.size());
        if (!starts_new_word(rest) || rest.starts_with(" ('"))
            continue;
        const int code = code_key(code_of(*record));
        if (std::find(codes_seen.begin(), codes_seen.end(), code) != codes_seen.end())
            continue;
        codes_seen.push_back(code);
        std::string shown;
        if (code_places_loaded()) {
            // Only a name in use on the day counts, and only where that
            // name itself starts with the words.
            const CodePlace *span = find_code_place(code_of(*record), on);
            if (span == nullptr)
                continue;
            const std::string span_key = key_of(span->name);
            if (!span_key.starts_with(key) || !starts_new_word(std::string_view(span_key).substr(key.size())))
                continue;
            shown = shown_span(*span);
        } else {
            shown = readable(record->name.get());
        }
        found.emplace_back(key_of(shown), std::move(shown));
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<std::string> shown;
    for (auto &[sort_key, name] : found)
        shown.push_back(std::move(name));
    return shown;
}

std::string beginning_warning(std::string_view typed, const std::vector<std::string> &names)
{
    if (names.size() == 1) {
        std::string text = "\"";
        text += typed;
        return text + "\" \xE8 l'inizio del nome di un luogo: " + names.front() +
               ".\nScrivere il nome intero del luogo di nascita.";
    }
    std::string text = "Ci sono pi\xF9 luoghi il cui nome comincia con \"" + std::string(typed) + "\": ";
    const size_t listed = std::min(names.size(), beginning_names_max);
    for (size_t i = 0; i < listed; ++i) {
        if (i > 0)
            text += ", ";
        text += names[i];
    }
    if (names.size() > listed)
        text += " e altri " + std::to_string(names.size() - listed);
    return text + ".\nScrivere il nome intero del luogo di nascita.";
}

// The days that the resolution reads.
struct Days {
    CalendarDate birth;  // the day of birth
    int on;              // the day of birth, as YYYYMMDD
    int today;           // the day of the calculation, as YYYYMMDD
};

// The code that the name `key` (typed as `text`) gives on the day of birth:
// the list's, or the dated names' for that day; none for a name that is
// neither.
std::optional<CadastralCode> code_of_name(std::string_view text, const std::string &key, const Days &days)
{
    if (const MunicipalityRecord *record = find_municipality_by_key(key))
        return code_of(*record);
    return find_municipality_on(std::string(text).c_str(), days.birth.year, days.birth.month, days.birth.day);
}

// The provinces of the municipality `code` on the day of birth and today
// (or on its last day, when it has ceased), each once; empty when the code
// register does not know the code.
std::vector<std::string> provinces_of(CadastralCode code, const Days &days)
{
    std::vector<std::string> letters;
    for (const int day : {days.on, days.today}) {
        const CodePlace *span = span_near(code, day);
        if (span != nullptr && std::find(letters.begin(), letters.end(), span->province) == letters.end())
            letters.emplace_back(span->province);
    }
    return letters;
}

// A text split into a name and what follows it as its province or state.
struct Qualified {
    std::string_view name;   // the name before it
    std::string_view after;  // what stands in the brackets, after " - " or after the last space
};

// The ways people write something after a name: "Roma (RM)", "Roma(RM)",
// "Roma - RM", "Roma, RM", "Roma RM"; in that order of preference.
std::vector<Qualified> qualified_forms(std::string_view text)
{
    std::vector<Qualified> forms;
    const auto tidy_name = [](std::string_view name) {
        name = trimmed(name);
        while (!name.empty() && (name.back() == '-' || name.back() == ',' || is_space(name.back())))
            name.remove_suffix(1);
        return name;
    };
    if (text.ends_with(')')) {
        const size_t open = text.rfind('(');
        if (open != std::string_view::npos && open > 0)
            forms.push_back({tidy_name(text.substr(0, open)), trimmed(text.substr(open + 1, text.size() - open - 2))});
        return forms;
    }
    const size_t dash = text.rfind(" - ");
    if (dash != std::string_view::npos)
        forms.push_back({tidy_name(text.substr(0, dash)), trimmed(text.substr(dash + 3))});
    size_t space = text.size();
    while (space > 0 && !is_space(text[space - 1]))
        --space;
    if (space > 0) {
        std::string_view last = text.substr(space);
        while (!last.empty() && (last.front() == '-' || last.front() == ','))
            last.remove_prefix(1);
        forms.push_back({tidy_name(text.substr(0, space)), last});
    }
    return forms;
}

// True when `key` says that the name before it is a foreign state's.
bool says_abroad(const std::string &key)
{
    return key == "STATO ESTERO" || key == "ESTERO" || key == "EE";
}

PlaceResolution unknown_place(std::string_view text, const Days &days)
{
    return {PlaceReading::unknown, std::string(), place_not_found_warning(std::string(text).c_str(), days.birth)};
}

// The letters of the province that `after` names: its two letters (in
// either case), or those that its name has had; none for anything else.
std::vector<std::string> province_letters(std::string_view after)
{
    const std::string key = key_of(after);
    if (key.size() == 2 && is_capital(key[0]) && is_capital(key[1]))
        return {key};
    return provinces_named(after);
}

// What `form`, a name with something after it, stands for, or none when
// it is not a place with its province, its state or its abbreviation.
std::optional<PlaceResolution> resolve_qualified(const Qualified &form, const Days &days)
{
    if (form.name.empty() || form.after.empty())
        return std::nullopt;
    const std::string name_key = key_of(form.name);
    const std::string after_key = key_of(form.after);
    if (name_key.empty() || read_code_key(name_key))
        return std::nullopt;
    const std::vector<std::string> letters = province_letters(form.after);
    // A province fits when it is one of them, or has the same name as one
    // (Pesaro e Urbino, PS before 1999 and PU since, is one province).
    const auto one_of_them = [&](const std::string &province) {
        const std::optional<std::string> name = province_name(province);
        for (const std::string &typed : letters)
            if (typed == province || (name && province_name(typed) == name))
                return true;
        return false;
    };

    const std::vector<SharedPlace> shared =
        find_municipality_by_key(name_key) == nullptr ? shared_places(name_key) : std::vector<SharedPlace>();
    if (shared.size() >= 2 && letters.empty())
        return PlaceResolution{PlaceReading::shared, {}, shared_warning(form.name, name_key, shared, days.on)};
    if (shared.size() >= 2) {
        for (const SharedPlace &place : shared)
            if (one_of_them(place.letters))
                return PlaceResolution{PlaceReading::place, std::string(form.name) + " (" + place.letters + ")", {}};
        return PlaceResolution{PlaceReading::province, {},
                               "Nessun comune con il nome \"" + std::string(form.name) + "\" \xE8 in provincia di " +
                                   shown_province(letters.front()) + ".\n" +
                                   shared_warning(form.name, name_key, shared, days.on)};
    }

    const std::optional<CadastralCode> code = code_of_name(form.name, name_key, days);
    if (!code)
        return std::nullopt;
    const std::string name(form.name);
    if (code->letter == 'Z') {
        const MunicipalityRecord *other = find_municipality_by_key(after_key);
        if (says_abroad(after_key) || (other != nullptr && code_of(*other) == *code))
            return PlaceResolution{PlaceReading::place, name, {}};
        if (letters.empty())
            return std::nullopt;
        return PlaceResolution{PlaceReading::province, {},
                               "\"" + name + "\" \xE8 uno stato estero, non un comune della provincia di " +
                                   shown_province(letters.front()) + ".\nScrivere il nome dello stato senza la provincia."};
    }
    if (letters.empty() || says_abroad(after_key))
        return std::nullopt;
    const std::vector<std::string> own = provinces_of(*code, days);
    if (own.empty())
        return std::nullopt;  // the code register is missing: the province cannot be told
    for (const std::string &province : own)
        if (one_of_them(province))
            return PlaceResolution{PlaceReading::place, name, {}};
    std::string where = shown_province(own.front());
    if (own.size() > 1)
        where += " alla data di nascita e di " + shown_province(own.back()) + " oggi";
    return PlaceResolution{PlaceReading::province, {},
                           "Il comune \"" + name + "\" \xE8 in provincia di " + where + ", non di " +
                               shown_province(letters.front()) + ".\nScrivere il nome del comune senza la provincia, o con la sua: \"" +
                               name + " (" + own.back() + ")\"."};
}

// True for the punctuation that people leave after a name.
bool is_trailing_mark(char ch)
{
    return ch == '.' || ch == ',' || ch == ';' || is_space(ch);
}

// What `text` stands for; `whole` while it is the text as typed, before its
// punctuation is left out.
PlaceResolution resolve_text(std::string_view text, const Days &days, bool whole)
{
    text = trimmed(text);
    const std::string key = key_of(text);
    if (key.empty())
        return unknown_place(text, days);
    if (read_code_key(key) || find_municipality_by_key(key) != nullptr)
        return {PlaceReading::place, std::string(text), {}};
    const std::vector<SharedPlace> shared = shared_places(key);
    if (shared.size() >= 2)
        return {PlaceReading::shared, {}, shared_warning(text, key, shared, days.on)};
    if (find_municipality_on(std::string(text).c_str(), days.birth.year, days.birth.month, days.birth.day))
        return {PlaceReading::place, std::string(text), {}};

    if (whole) {
        std::string_view bare = text;
        while (!bare.empty() && is_trailing_mark(bare.back()))
            bare.remove_suffix(1);
        if (!bare.empty() && bare.size() < text.size())
            return resolve_text(bare, days, false);
    }
    std::string_view unknown = text;
    for (const Qualified &form : qualified_forms(text)) {
        if (std::optional<PlaceResolution> found = resolve_qualified(form, days))
            return std::move(*found);
        // A bracket or a province after a name that is no place: what is
        // said is said of the name, and of the names of that province that
        // it begins, where it begins some.
        const std::vector<std::string> letters = province_letters(form.after);
        if (unknown.size() < text.size() || (letters.empty() && !text.ends_with(')')) || form.name.empty())
            continue;
        unknown = form.name;
        std::vector<std::string> beginning = places_beginning(key_of(form.name), days.on);
        std::vector<std::string> of_province;
        for (const std::string &name : beginning)
            for (const std::string &province : letters)
                if (name.ends_with(" (" + province + ")"))
                    of_province.push_back(name);
        if (!of_province.empty())
            beginning.swap(of_province);
        if (!beginning.empty())
            return {PlaceReading::beginning, {}, beginning_warning(form.name, beginning)};
    }
    const std::vector<std::string> beginning = places_beginning(key, days.on);
    if (!beginning.empty())
        return {PlaceReading::beginning, {}, beginning_warning(text, beginning)};
    return unknown_place(unknown, days);
}

// Makes the loose forms of the list's names again when the list has changed.
void make_loose_names()
{
    if (resolution_names.loose.made && resolution_names.loose.version == municipality_index_version())
        return;
    resolution_names.loose.names.clear();
    for (const MunicipalityRecord *record : municipalities_by_name())
        resolution_names.loose.names.push_back({loose_form(record->name.get()), record});
    resolution_names.loose.version = municipality_index_version();
    resolution_names.loose.made = true;
}

// The edit distance of `a` and `b` (insertions, deletions, substitutions),
// or limit + 1 once it is known to exceed `limit`.
size_t edit_distance(std::string_view a, std::string_view b, size_t limit)
{
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > limit)
        return limit + 1;
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        size_t best = row[0];
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            best = std::min(best, row[j]);
        }
        if (best > limit)
            return limit + 1;
    }
    return std::min(row[b.size()], limit + 1);
}

// The most edits that a close name may be away from a typed one whose loose
// form has `length` letters: none for a short name, where one letter makes
// another real place, one or two for longer ones.
size_t close_limit(size_t length)
{
    return length < 6 ? 0 : length < 12 ? 1 : 2;
}

// Up to close_names_max places close to `key`, nearest first, as the
// warnings name them on the day `on`.
std::vector<std::string> close_places(const std::string &key, int on)
{
    make_loose_names();
    const std::string loose = loose_form(key);
    if (loose.empty())
        return {};
    const size_t limit = close_limit(loose.size());
    struct Close {
        size_t distance;
        std::string sort_key;
        std::string shown;
    };
    std::vector<Close> found;
    std::vector<int> codes_seen;
    for (const LooseName &entry : resolution_names.loose.names) {
        const size_t distance = edit_distance(loose, entry.loose, limit);
        if (distance > limit)
            continue;
        const int code = code_key(code_of(*entry.record));
        const auto seen = std::find(codes_seen.begin(), codes_seen.end(), code);
        if (seen != codes_seen.end()) {
            // The nearest spelling of a place counts.
            const size_t at = static_cast<size_t>(seen - codes_seen.begin());
            found[at].distance = std::min(found[at].distance, distance);
            continue;
        }
        codes_seen.push_back(code);
        std::string shown = shown_place(*entry.record, on);
        found.push_back({distance, key_of(shown), std::move(shown)});
    }
    std::sort(found.begin(), found.end(), [](const Close &a, const Close &b) {
        return a.distance != b.distance ? a.distance < b.distance : a.sort_key < b.sort_key;
    });
    std::vector<std::string> shown;
    for (Close &close : found)
        if (shown.size() < close_names_max && std::find(shown.begin(), shown.end(), close.shown) == shown.end())
            shown.push_back(std::move(close.shown));
    return shown;
}

} // namespace

namespace {

// Adds the provinces of a file's text; returns the lines kept.
int add_province_names(std::string_view text)
{
    int lines = 0;
    DataLines lines_left{text};
    while (const std::optional<std::string_view> next = lines_left.next()) {
        const std::string_view line = *next;
        if (line.size() < 4 || !is_capital(line[0]) || !is_capital(line[1]) || line[2] != '\t')
            continue;
        const std::string_view name = line.substr(3);
        if (name.size() > data_name_max || holds_control_byte(name))
            continue;
        resolution_names.provinces.push_back(
            {std::string(line.substr(0, 2)), std::string(name), loose_form(key_of(name))});
        ++lines;
    }
    return lines;
}

} // namespace

int load_province_name_data(const char *bytes, size_t size)
{
    return add_province_names(companion_text(bytes, size, province_names_file_max));
}

std::optional<std::string> province_name(std::string_view letters)
{
    std::optional<std::string> name;
    for (const ProvinceName &province : resolution_names.provinces)
        if (province.letters == letters)
            name = province.name;
    return name;
}

void free_province_names()
{
    std::vector<ProvinceName>().swap(resolution_names.provinces);
}

PlaceResolution resolve_place(const char *place, CalendarDate birth, CalendarDate today)
{
    const Days days{birth, date_number(birth), date_number(today)};
    return resolve_text(std::string_view(place, name_length(place)), days, true);
}

std::string place_not_found_warning(const char *place, CalendarDate birth)
{
    std::string key;
    place_key(place, key);
    if (key.empty() || read_code_key(key))
        return place_not_found_text;
    const std::vector<std::string> close = close_places(key, date_number(birth));
    if (close.empty())
        return std::string(place_not_found_text) +
               "\nScrivere il nome del comune di nascita, non quello della frazione o del quartiere.";
    std::string text = std::string(place_not_found_text) + "\nForse: ";
    for (size_t i = 0; i < close.size(); ++i) {
        if (i > 0)
            text += i + 1 == close.size() ? " o " : ", ";
        text += close[i];
    }
    return text + "?";
}
