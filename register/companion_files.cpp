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
    bool tried;          // the file has been asked for: read, or found missing or refused
    CompanionLoad load;  // what that reading found
};

constexpr int companion_count = 4;

const char *const file_names[companion_count] = {dated_file_name, place_names_file_name, code_places_file_name,
                                                province_names_file_name};

CompanionState states[companion_count];      // by Companion
std::vector<std::string> place_names_read;   // the names read and not yet taken

CompanionState &state_of(Companion which)
{
    return states[static_cast<int>(which)];
}

CompanionLoad load(Companion which)
{
    const char *name = companion_file_name(which);
    switch (which) {
    case Companion::dated_codes: return load_dated_codes(name);
    case Companion::place_names: return load_place_names(name, place_names_read);
    case Companion::code_places: return load_code_places(name);
    case Companion::province_names: return load_province_names(name);
    }
    return {FileRead::missing, 0};
}

} // namespace

const char *companion_file_name(Companion which)
{
    return file_names[static_cast<int>(which)];
}

CompanionLoad read_companion(Companion which)
{
    CompanionState &state = state_of(which);
    if (!state.tried) {
        state.tried = true;
        state.load = load(which);
    }
    return state.load;
}

bool companion_tried(Companion which)
{
    return state_of(which).tried;
}

std::vector<std::string> take_place_names()
{
    return std::exchange(place_names_read, {});
}

void release_companions()
{
    free_dated_codes();
    free_code_places();
    free_province_names();
    std::vector<std::string>().swap(place_names_read);
    for (CompanionState &state : states)
        state = CompanionState{};
}
