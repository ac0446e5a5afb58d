// Fuzz target: compose_fiscal_code with arbitrary names, numbers, sex and
// cadastral code. The input starts with the numbers and characters; the rest
// is the surname and the first name, split at the first NUL.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fiscal_code.hpp"
#include "fuzz_input.hpp"
#include "municipality_register.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Small values are likelier to pass the range checks and reach the whole code.
    const int day = take_int(data, size) % 40;
    const int month = take_int(data, size) % 14;
    const int year = take_int(data, size);
    const int number = take_int(data, size);
    const char sex = take_char(data, size);
    const char letter = take_char(data, size);
    const bool with_record = (take_char(data, size) & 1) == 0;
    const TakenNames names = take_names(data, size);
    const std::string &surname = names.surname, &first_name = names.first_name;

    municipalities_loaded = true;
    const MunicipalityRecord record{nullptr, letter, number, nullptr};
    const ComposedCode result = compose_fiscal_code(surname.c_str(), first_name.c_str(), day, month,
                                                    year, sex, with_record ? &record : nullptr);
    if (result.text == fiscal_code_buffer) {
        if (fiscal_code_buffer[16] != '\0' || fiscal_code_buffer[15] < 'A' || fiscal_code_buffer[15] > 'Z')
            std::abort();
        if (letter != '\0' && std::strlen(result.text) != 16)
            std::abort();
    } else if (result.failure == nullptr || result.text != result.failure.get()) {
        std::abort();
    }
    return 0;
}
