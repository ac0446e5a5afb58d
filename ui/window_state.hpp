// What the main window holds while the program runs, in one record: each
// part of the user interface keeps its state in its own member, so that
// what the window holds is read here rather than found file by file. The
// form's controls stay in control_handles (form.cpp), and the check window
// keeps its own record, handed to its dialog.
#pragma once

#include <windows.h>

#include <string>

#include "list_search.hpp"
#include "sex_choice.hpp"

struct IAutoComplete2;
struct IAutoCompleteDropDown;

// One list that takes typed characters (list_keys.cpp).
struct TypedList {
    HWND list = nullptr;         // the combo box, or null before attach_list_search
    WNDPROC original = nullptr;  // its window procedure before ours
    ListSearch search;           // the search under way
    DWORD last_key = 0;          // the message time of the last character typed
};

// The place field's suggestions (suggestions.cpp).
struct PlaceSuggestions {
    bool com_started = false;                     // COM runs on this thread for the autocomplete object
    IAutoComplete2 *autocomplete = nullptr;       // attached to the place field, or null
    IAutoCompleteDropDown *drop_down = nullptr;   // its drop-down's state, or null
    IEnumString *enumerator = nullptr;            // the names it lists, or null
};

// The accessible name and description of one control (accessible_names.cpp);
// null keeps the proxy's (a button's own text, say).
struct AccessibleLabel {
    int id;                   // the control's identifier
    const char *name;         // Windows-1252, or null
    const char *description;  // Windows-1252, or null
};

// A control that answers with its label, and the window procedure that it
// had before.
struct LabelledControl {
    HWND control;                 // null for a free slot
    WNDPROC original;             // the procedure that handles everything else
    const AccessibleLabel *label; // its name and description
};

// What a screen reader is answered with: the form's controls and the check
// window's are all there at once at most.
struct ScreenReaderNames {
    LabelledControl controls[32];
    bool com_started = false;  // COM runs on this thread for the answers' proxies
};

// The form by keyboard (form_keys.cpp).
struct FormKeys {
    FormInput current_input = FormInput::other;  // the user's input that the message loop is handling
    HWND focus_kept = nullptr;  // the control that had the focus when the window was last deactivated
};

// The form's inputs when "CALCOLA" last gave a code, and that code
// (commands.cpp): the check window compares a code with it only while the
// form still holds them.
struct ComputedCode {
    std::string inputs;
    std::string code;
};

struct CheckWindow;

struct WindowState {
    // The path of the municipality list that the program started with
    // (UTF-8, as data_file_paths gives it).
    std::string list_path;
    bool data_file_refused = false;  // the load in WM_CREATE found no comuni.txt that it can use
    int system_dpi = 0;              // the screen's pixels per logical inch, read at the first scaling
    bool warning_open = false;       // a warning of the form is shown, and waits for its OK
    FormKeys keys;
    TypedList typed_lists[2];        // the day list and the month list
    PlaceSuggestions suggestions;
    ScreenReaderNames screen_reader;
    ComputedCode computed;
    CheckWindow *check_window = nullptr;  // the check window's record while it is open, or null
};

extern WindowState window_state;
