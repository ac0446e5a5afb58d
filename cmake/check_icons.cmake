# Checks that each committed icon is what its drawing makes:
#   cmake -DMAKE_ICON=... -DICONS=ui/icons -DOUT=dir -P check_icons.cmake
include("${CMAKE_CURRENT_LIST_DIR}/expect_same_file.cmake")
file(GLOB drawings "${ICONS}/*.txt")
foreach(drawing IN LISTS drawings)
  get_filename_component(name "${drawing}" NAME_WE)
  execute_process(COMMAND "${MAKE_ICON}" "${drawing}" "${OUT}/${name}.ico" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "make_icon failed on ${drawing}")
  endif()
  expect_same_file("${OUT}/${name}.ico" "${ICONS}/${name}.ico" "${ICONS}/${name}.ico is not what ${drawing} makes; run make_icon again")
  message(STATUS "${name}.ico matches its drawing")
endforeach()
