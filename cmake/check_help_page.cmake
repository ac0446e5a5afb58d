# Checks that the committed help page is what the help text makes:
#   cmake -DTOP=source -DOUT=dir -P check_help_page.cmake
execute_process(COMMAND sh "${TOP}/tools/make-help.sh" "${OUT}/LEGGIMI.txt" "${OUT}/page" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "tools/make-help.sh failed")
endif()
foreach(file index.html velmaroc.png velmaroc-144dpi.png velmaroc-suggerimenti.png velmaroc-verifica.png)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/page/${file}" "${TOP}/docs/pubs/Velmaroc/${file}"
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "docs/pubs/Velmaroc/${file} is not what packaging/leggimi.txt makes; run make help-page")
  endif()
endforeach()
message(STATUS "the help page matches its text")
