# Checks that the committed help page is what the help text makes:
#   cmake -DTOP=source -DOUT=dir -DDAY_WORDS=program -P check_help_page.cmake
include("${CMAKE_CURRENT_LIST_DIR}/expect_same_file.cmake")
execute_process(COMMAND ${CMAKE_COMMAND} -E env DAY_WORDS=${DAY_WORDS}
                        sh "${TOP}/tools/make-help.sh" "${OUT}/LEGGIMI.txt" "${OUT}/page" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "tools/make-help.sh failed")
endif()
foreach(file index.html velmaroc.png velmaroc-144dpi.png velmaroc-suggerimenti.png velmaroc-verifica.png)
  expect_same_file("${OUT}/page/${file}" "${TOP}/docs/pubs/Velmaroc/${file}"
                   "docs/pubs/Velmaroc/${file} is not what packaging/leggimi.txt makes; run make help-page")
endforeach()
message(STATUS "the help page matches its text")
# The README quotes the day the list is current to as the help page gives it.
file(READ "${OUT}/page/index.html" page)
string(REGEX MATCH "Elenco dei comuni aggiornato (al |all')[0-9]+(º)? [a-z]+ [0-9]+" data_day_sentence "${page}")
if(NOT data_day_sentence)
  message(FATAL_ERROR "the help page does not say the day the list is current to")
endif()
file(READ "${TOP}/README.md" readme)
string(REGEX REPLACE "[ \r\n]+" " " readme "${readme}")
string(FIND "${readme}" "\"${data_day_sentence}\"" at)
if(at LESS 0)
  message(FATAL_ERROR "README.md does not quote \"${data_day_sentence}\" as the help page says it")
endif()
message(STATUS "the README quotes the help page's day")
