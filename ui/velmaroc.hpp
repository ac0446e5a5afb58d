// Main window: the control identifiers, the form's tables and the commands,
// shared by the window procedure, the form and the commands.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "calendar.hpp"
#include "form_rows.hpp"
#include "latin_letters.hpp"
#include "sex_choice.hpp"
#include "window_state.hpp"

// The program's own path, and its folder with the separator at its end, in
// the wide form that keeps every letter; empty when it cannot be had.
std::wstring program_file_path();
std::wstring program_folder_wide();
// The UTF-8 text of a wide text.
std::string utf8_of(const std::wstring &wide);
// The program's folder in UTF-8, where the data files are sought after the
// working folder.
std::string program_folder_path();
// A data file's path as a message shows it: its full path in Windows-1252,
// a file of the working folder with that folder's path before it.
std::string shown_data_path(const std::string &path);

// The form's controls in creation order; all null until the form is built.
extern HWND control_handles[form_control_count];

// Scales a length in pixels at 96 DPI to the system's DPI, rounded as MulDiv
// rounds: at 96 DPI it is the length itself. The DPI is read once, at the
// first call, and kept for the program's life (the process is system aware).
int scaled(int pixels_at_96);

// Creates the 19 controls of the form, stores their handles and fills the day
// and month lists.
void create_form(HWND main_window);

// Returns the handle of the form control `id`, or null.
HWND form_control(int id);
// The whole text of a control, however long; empty when it has none.
std::string field_text(HWND field);
// The same text in UTF-16, with the characters that Windows-1252 has not
// got.
std::u16string field_unicode_text(HWND field);

// The text of a name field (surname, first name, place) in Windows-1252.
// A field that holds a character that Windows-1252 lacks is read as Unicode,
// since its 8-bit text has lost that character already, and written by
// latin_name: each Latin letter with its base letters, and the position of
// the first character that cannot be written. Any other field is its
// field_text, which under the Windows-1252 code page is made from the same
// one read of the wide text.
LatinName name_field_text(HWND field);
// True when the button `id` of the form is checked.
bool is_checked(int id);
// Today's date by the computer's clock, which no birth comes after.
CalendarDate local_today();

// Makes the drop-down list `list` (the day list, the month list) choose its
// entries by the characters typed into it, by the core's list search, in
// place of its own search (list_keys.cpp). Two lists at most.
void attach_list_search(HWND list);

// Attaches the shell's suggestions to the place field, over the names of
// comuni-nomi.txt (read_companion), the first time it is called (when the
// field first takes the focus, or a key first reaches it); later calls do
// nothing.
// Without the file, its names or shell support, the field stays a plain
// edit, and nothing is shown.
void attach_place_suggestions(HWND place_field);
// Narrows the suggestions to the names that can start with the field's text,
// after each change of the text, before the shell lists them.
void narrow_place_suggestions(HWND place_field);
// True while the suggestions' drop-down list is shown.
bool place_suggestions_shown();
// Lets go of the suggestions; the autocomplete object ends with the field.
void detach_place_suggestions();
// Ends COM on the thread, if the suggestions started it; called once the
// window is gone.
void end_place_suggestions();

// The code that the result field shows when "CALCOLA" computed it from
// what the form holds now; none when the field shows none, or the form has
// changed since (a failed "CALCOLA" keeps the earlier code in the field).
std::optional<std::string> current_form_code();

// What a message to the user is about, which gives its caption and icon.
enum class MessageKind {
    warning,          // a warning of the form or its commands: "Attenzione"
    data_error,       // a municipality list the program cannot start with: "Errore"
    startup_failure,  // the window could not be made: "Error!", in English
};
// Shows `text` in a message box over `owner` (null: over no window) and
// waits for its OK.
void show_message(HWND owner, MessageKind kind, const char *text);
// True while a warning of show_message is open.
bool warning_shown();
// What a screen reader hears (accessible_names.cpp): gives every field and
// list of the form, and of the check window, an accessible name of its own
// and the sex buttons the description "Sesso", answered through the
// system's proxy of each control without changing what the window shows.
// Called once the controls exist; a control destroyed lets go by itself.
void name_form_controls(HWND main_window);
void name_check_controls(HWND check_window);
// Ends COM on the thread, if an answer to a screen reader started it;
// called once the window is gone.
void end_accessible_names();

// The form's commands.
void calculate_command(HWND main_window);
void reset_command(HWND main_window);
// Opens the help page in the user's browser: the page on the program's web
// site (http://HOST/pubs/Velmaroc) when the build names a site, otherwise the
// page that ships in its folder beside the program.
void help_command(HWND main_window);

// The form by keyboard (form_keys.cpp). The message loop hands every
// message to route_form_message, which lets the dialog navigation move the
// focus (Tab, the arrows, Enter) and dispatches the rest, and keeps track of
// which input the message is, for the sex buttons.
void route_form_message(HWND main_window, MSG &message);
// Answers a click notification of the sex button `id` raised during the
// message being routed: checks it through sex_command unless the input only
// moved the focus.
void sex_click(HWND main_window, int id);
// Unchecks both sex buttons, leaving "Maschile" the pair's tab stop.
void clear_sex_choice(HWND main_window);
// Gives the focus back to the control that had it when the window was
// deactivated (a warning box, another program), or to the surname field
// the first time, as a dialog does.
void restore_focus();
// Keeps the focused control on deactivation and gives it back on
// activation; false for the activation of a minimised window, which keeps
// the focus itself.
bool keep_focus_on_activate(HWND window, WPARAM wparam);

// The check window: adds "Verifica codice fiscale..." with its shortcut to
// the system menu of `main_window`.
void add_check_menu_item(HWND main_window);
// Opens the modal window "Verifica codice fiscale" over `main_window`, whose
// form it reads (the computed code) and never changes; while it is open,
// brings it forward instead.
void check_code_command(HWND main_window);
// True for the key press of the check window's shortcut, CTRL+K, in the
// main window or one of its controls.
bool is_check_code_shortcut(HWND main_window, const MSG &message);
// True while a warning or the check window is open, which it then brings
// forward: "CALCOLA", "Reimposta", "Aiuto" and the check window's command
// that arrive meanwhile (a key held down, a stuck mouse, a script) do
// nothing else, so that no window opens inside another.
bool bring_open_window_forward(HWND main_window);
