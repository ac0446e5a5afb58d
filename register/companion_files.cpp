// Companion files of the list: which is which, and what reading each found.
#include "companion_files.hpp"

#include <climits>
#include <utility>

#include "code_places.hpp"
#include "dated_register.hpp"
#include "place_names.hpp"
#include "place_resolution.hpp"

namespace {

// What the program has done with one file.
struct CompanionState {
    bool tried;          // the file's answer stands: read, or found missing or over its bound
    CompanionLoad load{FileRead::missing, 0};  // what the last reading found
};

constexpr int companion_count = 4;

const char *const file_names[companion_count] = {dated_file_name, place_names_file_name, code_places_file_name,
                                                province_names_file_name};

// What the program has done with the companion files.
struct CompanionFiles {
    CompanionState states[companion_count];     // by Companion
    std::vector<std::string> place_names_read;  // the names read and not yet taken
};

CompanionFiles companion_files;

CompanionState &state_of(Companion which)
{
    return companion_files.states[static_cast<int>(which)];
}

// Hands the bytes of the file `which` to its register's reader; returns the
// lines kept.
int add_to_register(Companion which, const std::string &bytes)
{
    switch (which) {
    case Companion::dated_codes: return load_dated_code_data(bytes.data(), bytes.size());
    case Companion::place_names:
        companion_files.place_names_read = place_names_of(bytes.data(), bytes.size());
        return companion_files.place_names_read.size() > INT_MAX
                   ? INT_MAX
                   : static_cast<int>(companion_files.place_names_read.size());
    case Companion::code_places: return load_code_place_data(bytes.data(), bytes.size());
    case Companion::province_names: return load_province_name_data(bytes.data(), bytes.size());
    }
    return 0;
}

} // namespace

const char *companion_file_name(Companion which)
{
    return file_names[static_cast<int>(which)];
}

size_t companion_file_bound(Companion which)
{
    switch (which) {
    case Companion::dated_codes: return dated_file_max;
    case Companion::place_names: return place_names_file_max;
    case Companion::code_places: return code_places_file_max;
    case Companion::province_names: return province_names_file_max;
    }
    return 0;
}

CompanionLoad load_companion_file(Companion which, const char *path)
{
    if (which == Companion::place_names)
        companion_files.place_names_read.clear();
    const FileBytes file = read_file_bytes(path, companion_file_bound(which));
    if (file.found != FileRead::read)
        return {file.found, 0};
    return {FileRead::read, add_to_register(which, file.bytes)};
}

CompanionLoad read_companion(Companion which)
{
    CompanionState &state = state_of(which);
    if (!state.tried) {
        // The first of the file's places that holds it is read.
        state.load = seek_data_file(companion_file_name(which),
                                    [which](const char *path) { return load_companion_file(which, path); },
                                    CompanionLoad{FileRead::missing, 0})
                         .answer;
        // A file that another program holds is read once it lets go.
        state.tried = state.load.file != FileRead::unreadable;
    }
    return state.load;
}

CompanionLoad last_companion_read(Companion which)
{
    return state_of(which).load;
}

bool companion_tried(Companion which)
{
    return state_of(which).tried;
}

std::vector<std::string> take_place_names()
{
    return std::exchange(companion_files.place_names_read, {});
}

void release_companions()
{
    free_dated_codes();
    free_code_places();
    free_province_names();
    std::vector<std::string>().swap(companion_files.place_names_read);
    for (CompanionState &state : companion_files.states)
        state = CompanionState{};
}
