// Main window: the control identifiers, the form's tables and the commands,
// shared by the window procedure, the form and the commands.
#pragma once

#include <windows.h>

#include <string>

#include "sex_choice.hpp"

// <windows.h> names a standard cursor IDC_HELP; here it is the "Aiuto" button.
#undef IDC_HELP

constexpr int IDC_NAME_LABEL = 1001;
constexpr int IDC_SURNAME_LABEL = 1002;
constexpr int IDC_TITLE = 1003;
constexpr int IDC_BIRTHDATE_LABEL = 1004;
constexpr int IDC_SEX_LABEL = 1005;
constexpr int IDC_PLACE_LABEL = 1006;
constexpr int IDC_CODE_LABEL = 1007;
constexpr int IDC_SURNAME = 1011;
constexpr int IDC_NAME = 1012;
constexpr int IDC_DAY = 1013;
constexpr int IDC_MONTH = 1014;
constexpr int IDC_YEAR = 1015;
constexpr int IDC_PLACE = 1016;
constexpr int IDC_CODE = 1017;
constexpr int IDC_MALE = 1018;
constexpr int IDC_FEMALE = 1019;
constexpr int IDC_CALCULATE = 1020;
constexpr int IDC_RESET = 1021;
constexpr int IDC_HELP = 1022;

constexpr int form_control_count = 19;

// The form's controls in creation order; all null until the form is built.
extern HWND control_handles[form_control_count];

// The Italian month names, January first.
extern const char *const month_names[12];

// The address of the help page on the program's web site, which "Aiuto"
// opens (http://HOST/pubs/Velmaroc, made where the build sets the host);
// empty when the build names no site, and then "Aiuto" opens the page that
// ships beside the program, in the folder help_page_folder.
extern const char help_site_page[];
extern const char help_page_folder[];

// The address that "Aiuto" opens: http://HOST/pubs/Velmaroc, or the file:
// address of the shipped page; empty when it cannot be made.
std::string help_page_address();

// Creates the 19 controls of the form, stores their handles and fills the day
// and month lists.
void create_form(HWND main_window);

// Returns the handle of the form control `id`, or null.
HWND form_control(int id);

// Attaches the shell's suggestions to the place field, over the names of
// the file at `path`, the first time it is called (when the field first
// takes the focus, or a key first reaches it); later calls do nothing.
// Without the file, its names or shell support, the field stays a plain
// edit, and nothing is shown.
void attach_place_suggestions(HWND place_field, const char *path);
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

void calculate_command(HWND main_window);
void sex_command(HWND main_window, int clicked, int other);
// Answers a click notification of the sex button `id` raised during `input`:
// checks it through sex_command unless the input only moved the focus.
void sex_click(HWND main_window, int id, FormInput input);
void reset_command(HWND main_window);
void help_command(HWND main_window);
