// The check window's identifiers, shared by the resource file, the window's
// code and the UI tests: the dialog, its controls and the system menu item.
#pragma once

#define IDD_CHECK_CODE 200     // the dialog "Verifica codice fiscale"
#define IDC_CHECK_LABEL 2001   // "Codice fiscale:"
#define IDC_CHECK_INPUT 2002   // the code as typed or pasted
#define IDC_CHECK_VERIFY 2003  // "Verifica", the default button
#define IDC_CHECK_RESULT 2004  // the result's sentences, read-only
// "Chiudi" is IDCANCEL, so that Escape closes the window.

// The system menu item "Verifica codice fiscale...": a command below
// 0xF000 whose low four bits are zero, as WM_SYSCOMMAND's ids are.
#define IDM_CHECK_CODE 0x0110
