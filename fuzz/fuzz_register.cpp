// Fuzz target: the input is loaded as comuni.txt, each of its lines is then
// looked up as a typed place, and the register is released.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "municipality_register.hpp"

static std::string data_file_path()
{
    static const std::string path =
        (std::filesystem::temp_directory_path() /
         ("velmaroc-fuzz-register-" + std::to_string(std::rand()) + ".txt")).string();
    return path;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string path = data_file_path();
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    municipalities_loaded = false;
    if (load_municipalities(path.c_str()) != 1 || !municipalities_loaded)
        std::abort();
    const std::string text(reinterpret_cast<const char *>(data), size);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        const std::string place = line.substr(0, line.find('\t'));
        for (const std::string &typed : {line, place}) {
            const MunicipalityRecord *record = find_municipality(typed.c_str());
            if (record != nullptr && std::strlen(record->name.get()) > municipality_name_max)
                std::abort();
        }
        start = end + 1;
    }
    free_municipalities();
    if (find_municipality(text.c_str()) != nullptr)
        std::abort();
    std::remove(path.c_str());
    return 0;
}
