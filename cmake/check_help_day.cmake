# Checks that the help text's generator writes the day after its article as
# the program does, for days that elide it or take the ordinal:
#   cmake -DTOP=source -DOUT=dir -DDAY_WORDS=program -P check_help_day.cmake
file(MAKE_DIRECTORY "${OUT}")
file(WRITE "${OUT}/day.txt" "Elenco dei comuni aggiornato al @DATA_DAY@: fine.\nDal @DATA_DAY@ (@DATA_DAY@), nel @DATA_DAY@.\n")
foreach(case "2024-01-08|Elenco dei comuni aggiornato all'8 gennaio 2024: fine.\nDall'8 gennaio 2024 (8 gennaio 2024), nell'8 gennaio 2024.\n"
             "2024-06-01|Elenco dei comuni aggiornato al 1º giugno 2024: fine.\nDal 1º giugno 2024 (1º giugno 2024), nel 1º giugno 2024.\n"
             "2024-11-11|Elenco dei comuni aggiornato all'11 novembre 2024: fine.\nDall'11 novembre 2024 (11 novembre 2024), nell'11 novembre 2024.\n"
             "2024-12-31|Elenco dei comuni aggiornato al 31 dicembre 2024: fine.\nDal 31 dicembre 2024 (31 dicembre 2024), nel 31 dicembre 2024.\n")
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} day)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 expected)
  execute_process(COMMAND awk -v format=txt -v version=0 -v data_day=${day} -v day_words=${DAY_WORDS}
                          -f "${TOP}/tools/make-help.awk" "${OUT}/day.txt"
                  OUTPUT_VARIABLE written RESULT_VARIABLE failed)
  if(failed OR NOT written STREQUAL expected)
    message(FATAL_ERROR "for ${day} the help's generator wrote:\n${written}instead of:\n${expected}")
  endif()
endforeach()
message(STATUS "the help's generator writes each day after its article")
