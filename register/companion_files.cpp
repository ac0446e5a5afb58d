// Companion files of the list: which is which, and what reading each found.
#include "companion_files.hpp"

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

CompanionLoad load_from(Companion which, const char *path)
{
    switch (which) {
    case Companion::dated_codes: return load_dated_codes(path);
    case Companion::place_names: return load_place_names(path, companion_files.place_names_read);
    case Companion::code_places: return load_code_places(path);
    case Companion::province_names: return load_province_names(path);
    }
    return {FileRead::missing, 0};
}

// Reads the first of the file's places that holds it.
CompanionLoad load(Companion which)
{
    CompanionLoad found{FileRead::missing, 0};
    for (const std::string &path : data_file_paths(companion_file_name(which))) {
        found = load_from(which, path.c_str());
        if (found.file != FileRead::missing)
            break;
    }
    return found;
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

CompanionLoad read_companion(Companion which)
{
    CompanionState &state = state_of(which);
    if (!state.tried) {
        state.load = load(which);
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
