// Fuzz target: the input's first bytes choose a day of birth and the rest is
// the place as typed, resolved against a small list with its companion
// files. Every place answered is one that the registers find on that day;
// every warning is one of the program's own, starting as its kind starts,
// with line feeds as its only control bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "code_places.hpp"
#include "dated_register.hpp"
#include "fuzz_input.hpp"
#include "municipality_register.hpp"
#include "place_resolution.hpp"

namespace {

// The rows overlap on purpose of lookup: CASTRO stands in two provinces and also begins CASTRO DEI
// VOLSCI, REGGIO begins three names, and USA shares Z404 with a longer name.
const char list[] =
    "ROMA\tH501\r\nCASTRO ('BG)'\tC337\r\nCASTRO ('LE)'\tM261\r\nCASTRO DEI VOLSCI\tC338\r\n"
    "REGGIO EMILIA\tH223\r\nREGGIO DI CALABRIA\tH224\r\nREGGIOLO\tH225\r\nFRANCIA\tZ110\r\nUSA\tZ404\r\n"
    "STATI UNITI D''AMERICA\tZ404\r\nSANT''AGATA DE'' GOTI\tI233\r\nPESARO\tG479\r\n";
// BASSANO is in no row of the list above, and its one period ends on 1928-11-06, so the day of
// birth matters to it.
const char periods[] =
    "CASTRO\tC337 1861-03-17 9999-12-31 BG\tM261 1975-05-28 9999-12-31 LE\r\n"
    "BASSANO\tA703 1878-07-09 1928-11-06 VI\r\n";
// G479 has two rows that meet without a gap: PS up to 1998-12-31, PU from 1999-01-01.
const char codes[] =
    "C337\tCastro\tBG\t1861-03-17\t9999-12-31\r\nH223\tReggio nell'Emilia\tRE\t1861-03-17\t9999-12-31\r\n"
    "H501\tRoma\tRM\t1861-03-17\t9999-12-31\r\nG479\tPesaro\tPS\t1861-03-17\t1998-12-31\r\n"
    "G479\tPesaro\tPU\t1999-01-01\t9999-12-31\r\nM261\tCastro\tLE\t1975-05-28\t9999-12-31\r\n"
    "Z110\tFrancia\tEE\t1861-01-01\t9999-12-31\r\n";
const char provinces[] = "LE\tLecce\r\nRM\tRoma\r\nPS\tPesaro e Urbino\r\nPU\tPesaro e Urbino\r\n";

void load_once()
{
    // The entry point runs many times in one process, so the flag keeps the tables from being
    // loaded again for each input.
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    // The - 1 leaves out the NUL that ends each literal, which is not part of the data.
    load_municipality_data(list, sizeof list - 1);
    load_dated_code_data(periods, sizeof periods - 1);
    load_code_place_data(codes, sizeof codes - 1);
    load_province_name_data(provinces, sizeof provinces - 1);
}

bool holds_control_byte_but_line_feed(const std::string &text)
{
    for (const char ch : text)
        if (ch != '\n' && is_control_byte(ch))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    load_once();
    // Braces evaluate their items left to right, so the bytes are year, month and day in that
    // order: 180, 0, 30 give 1980, 1, 3. The casts keep the remainders from being negative, a
    // used-up input gives 1800-01-01, and stopping at day 28 makes every date real.
    const CalendarDate birth{1800 + static_cast<unsigned char>(take_char(data, size)) % 227,
                             1 + static_cast<unsigned char>(take_char(data, size)) % 12,
                             1 + static_cast<unsigned char>(take_char(data, size)) % 28};
    const std::string place(reinterpret_cast<const char *>(data), size);
    // A fixed today makes a saved input replay alike on any date; births on 27 and 28 December
    // 2026 fall after it.
    const PlaceResolution resolved = resolve_place(place.c_str(), birth, CalendarDate{2026, 12, 26});
    if (resolved.reading == PlaceReading::place) {
        if (!resolved.warning.empty() || resolved.place.empty())
            std::abort();
        // One match of the three is enough, and only the last lookup takes the day of birth.
        if (find_municipality(resolved.place.c_str()) == nullptr && !read_typed_code(resolved.place.c_str()) &&
            !find_municipality_on(resolved.place.c_str(), birth.year, birth.month, birth.day))
            std::abort();
        return 0;
    }
    const std::string &warning = resolved.warning;
    if (!resolved.place.empty() || warning.empty() || holds_control_byte_but_line_feed(warning))
        std::abort();
    // compare cuts the range to the warning's length, so a shorter warning is simply unequal.
    const auto starts = [&](const char *start) { return warning.compare(0, std::string(start).size(), start) == 0; };
    bool known = false;
    switch (resolved.reading) {
    case PlaceReading::shared:
        known = starts("Ci sono pi\xF9 comuni con il nome \"");
        break;
    case PlaceReading::beginning:
        // The second form opens with a quotation mark, so its fixed words are searched for further
        // on.
        known = starts("Ci sono pi\xF9 luoghi il cui nome comincia con \"") ||
                (starts("\"") && warning.find("\" \xE8 l'inizio del nome di un luogo: ") != std::string::npos);
        break;
    case PlaceReading::province:
        known = starts("Il comune \"") || starts("Nessun comune con il nome \"") ||
                (starts("\"") && warning.find("\" \xE8 uno stato estero") != std::string::npos);
        break;
    case PlaceReading::unknown:
        known = warning == place_not_found_text || starts("Luogo di nascita non trovato!\n");
        break;
    // Already returned above; the case only completes the switch.
    case PlaceReading::place:
        break;
    }
    if (!known)
        std::abort();
    return 0;
}
