// The identifiers of the form's controls, shared by the program and by the
// test program that drives it from outside. Included after <windows.h>.
#pragma once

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
