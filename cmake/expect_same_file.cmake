# The comparison that the checks of made files share: stops the check with
# the message `why` unless `made` and `committed` hold the same bytes.
function(expect_same_file made committed why)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${made}" "${committed}" RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${why}")
  endif()
endfunction()
