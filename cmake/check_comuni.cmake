# Checks that the list's generator gives the same bytes twice, and that the
# committed data files are what data/sources make:
#   cmake -DNODE=node -DWRITER=comuni_writer -DTOP=source -DOUT=dir -P check_comuni.cmake
include("${CMAKE_CURRENT_LIST_DIR}/expect_same_file.cmake")
set(files comuni.txt comuni-typed.txt comuni-nomi.txt comuni-periodi.txt comuni-periodi-typed.txt
          comuni-cessati-typed.txt comuni-codici.txt comuni-province.txt README.md)
foreach(run first second)
  file(REMOVE_RECURSE "${OUT}/${run}")
  execute_process(COMMAND "${NODE}" "${TOP}/tools/comuni/generate.js" "${TOP}/data/sources" "${WRITER}" "${OUT}/${run}"
                  OUTPUT_QUIET RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "tools/comuni/generate.js failed")
  endif()
endforeach()
foreach(file IN LISTS files)
  expect_same_file("${OUT}/first/${file}" "${OUT}/second/${file}" "two runs of the generator give two different ${file}")
  expect_same_file("${OUT}/first/${file}" "${TOP}/data/${file}" "data/${file} is not what data/sources make; run make comuni")
endforeach()
message(STATUS "two runs of the generator give the committed data files")
