// The identifiers of the program's resources and windows, shared by the
// resource file, the program and the test programs that drive it from
// outside: the icon, the check window's dialog, its controls and its item of
// the system menu, the form's controls and the main window's class. The
// resource compiler reads the plain #defines; the C++ part is hidden from it.
#pragma once

// The class icon of the main window.
#define IDI_MAIN_WINDOW 101

// The check window.
#define IDD_CHECK_CODE 200     // the dialog "Verifica codice fiscale"
#define IDC_CHECK_LABEL 2001   // "Codice fiscale:"
#define IDC_CHECK_INPUT 2002   // the code as typed or pasted
#define IDC_CHECK_VERIFY 2003  // "Verifica", the default button
#define IDC_CHECK_RESULT 2004  // the result's sentences, read-only
// "Chiudi" is IDCANCEL, so that Escape closes the window.

// The system menu item "Verifica codice fiscale...": a command below
// 0xF000 whose low four bits are zero, as WM_SYSCOMMAND's ids are.
#define IDM_CHECK_CODE 0x0110

#ifndef RC_INVOKED

#include <windows.h>

// The class of the main window, by which other programs find it.
constexpr char main_window_class[] = "WindowClass";

// The form's controls.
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
// <windows.h> names a standard cursor IDC_HELP; here it is the "Aiuto"
// button, so the header's name goes first.
#undef IDC_HELP
constexpr int IDC_HELP = 1022;

#endif // RC_INVOKED
