// Fuzz target: the input is loaded as the content of comuni.txt, each of its
// lines is then looked up as a typed place (with spaces around, plain and
// no-break), and the register is released.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_input.hpp"
#include "municipality_register.hpp"

namespace {

// Every record that the register hands out can make a code.
void check_record(const MunicipalityRecord *record)
{
    if (record == nullptr)
        return;
    if (std::strlen(record->name.get()) > data_name_max || has_control_byte(record->name.get()) ||
        record->code_letter < 'A' ||
        record->code_letter > 'Z' || record->code_number < 0 || record->code_number > 999)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    municipalities_loaded = false;
    const int kept = load_municipality_data(reinterpret_cast<const char *>(data), size);
    if (kept < 0 || municipalities_loaded != (kept > 0))
        std::abort();
    const std::string text(reinterpret_cast<const char *>(data), size);
    // Each line holds one record at most: the records kept and the lines
    // refused are no more than the lines, and the first refused is one of them.
    const long lines = static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1;
    const RefusedLines refused = refused_municipality_lines();
    if (kept + refused.count > lines || (refused.count > 0) != (refused.first_line > 0) || refused.first_line > lines)
        std::abort();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        const std::string place = line.substr(0, line.find('\t'));
        for (const std::string &typed : {line, place}) {
            const MunicipalityRecord *record = find_municipality(typed.c_str());
            check_record(record);
            // Spaces typed before, after or doubled, plain or no-break, never
            // change the answer.
            for (const std::string &spaced : {"  " + typed + " ", "\xA0" + typed + " \xA0"})
                if (find_municipality(spaced.c_str()) != record)
                    std::abort();
        }
        start = end + 1;
    }
    free_municipalities();
    if (find_municipality(text.c_str()) != nullptr)
        std::abort();
    return 0;
}
