// The form's table: the 19 controls in creation order, each with its class,
// text, styles and rectangle at 96 DPI. The program builds the form from it,
// and the tests read it to check what the program built.
#pragma once

#include <windows.h>

#include "resources.h"

constexpr int form_control_count = 19;

struct FormRow {
    int id;               // control identifier
    const char *kind;     // window class
    const char *text;     // window text, or null
    DWORD ex_style;       // extended style
    DWORD style;          // style
    int x, y, width, height;  // client-area rectangle in pixels at 96 DPI
};

constexpr DWORD form_child_style = WS_CHILD | WS_VISIBLE;  // every control's
constexpr DWORD form_list_style = form_child_style | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;  // the two lists'

// The creation order is the tab order of the fields that have WS_TABSTOP.
// The sex buttons form a group of their own, from "Maschile" to the label
// after "Femminile": one tab stop, with the arrow keys moving between them.
inline constexpr FormRow form_rows[form_control_count] = {
    {IDC_TITLE, "STATIC", "CALCOLO CODICE FISCALE", 0, form_child_style, 50, 5, 180, 30},
    {IDC_SURNAME_LABEL, "STATIC", "Cognome:", 0, form_child_style, 5, 30, 120, 30},
    {IDC_SURNAME, "EDIT", nullptr, WS_EX_CLIENTEDGE, form_child_style | WS_TABSTOP | ES_AUTOHSCROLL, 125, 30, 190, 20},
    {IDC_NAME_LABEL, "STATIC", "Nome:", 0, form_child_style, 5, 60, 120, 30},
    {IDC_NAME, "EDIT", nullptr, WS_EX_CLIENTEDGE, form_child_style | WS_TABSTOP | ES_AUTOHSCROLL, 125, 60, 190, 20},
    {IDC_BIRTHDATE_LABEL, "STATIC", "Data di nascita:", 0, form_child_style, 5, 90, 120, 30},
    {IDC_DAY, "COMBOBOX", nullptr, 0, form_list_style, 125, 90, 45, 300},
    {IDC_MONTH, "COMBOBOX", nullptr, 0, form_list_style, 175, 90, 95, 300},
    {IDC_YEAR, "EDIT", nullptr, WS_EX_CLIENTEDGE, form_child_style | WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, 275, 90, 40, 22},
    {IDC_SEX_LABEL, "STATIC", "Sesso:", 0, form_child_style, 5, 120, 120, 30},
    {IDC_MALE, "BUTTON", "Maschile", 0, form_child_style | WS_GROUP | WS_TABSTOP | BS_RADIOBUTTON, 125, 120, 80, 30},
    {IDC_FEMALE, "BUTTON", "Femminile", 0, form_child_style | BS_RADIOBUTTON, 220, 120, 90, 30},
    {IDC_PLACE_LABEL, "STATIC", "Luogo di nascita:", 0, form_child_style | WS_GROUP, 5, 150, 120, 30},
    {IDC_PLACE, "EDIT", nullptr, WS_EX_CLIENTEDGE, form_child_style | WS_TABSTOP | ES_AUTOHSCROLL, 125, 150, 190, 20},
    {IDC_CODE_LABEL, "STATIC", "Codice Fiscale:", 0, form_child_style, 5, 180, 120, 30},
    {IDC_CODE, "EDIT", nullptr, WS_EX_CLIENTEDGE, form_child_style | ES_READONLY, 125, 180, 190, 20},
    {IDC_CALCULATE, "BUTTON", "CALCOLA", 0, form_child_style | WS_BORDER | WS_TABSTOP, 125, 210, 190, 30},
    {IDC_RESET, "BUTTON", "Reimposta", 0, form_child_style | WS_BORDER, 5, 210, 110, 30},
    {IDC_HELP, "BUTTON", "Aiuto", 0, form_child_style | WS_BORDER, 260, 5, 55, 20},
};
