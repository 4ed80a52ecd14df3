# Runs the program RUNS times with a command line that ends it before its first window, and fails unless
# every run ends with EXPECTED_CODE and says WORDS, in LINES lines unless LINES is empty: an exit that
# races a thread crashes only now and then.
#   cmake -DKORVEL=... -DARGUMENT=--help -DEXPECTED_CODE=0 -DWORDS=Usage: -DLINES= -DRUNS=40 -P early_exits.cmake
foreach(run RANGE 1 ${RUNS})
  execute_process(COMMAND ${KORVEL} ${ARGUMENT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL EXPECTED_CODE)
    message(FATAL_ERROR "run ${run} of '${ARGUMENT}' ended with '${code}', not ${EXPECTED_CODE}\n${out}${err}")
  endif()
  string(FIND "${out}${err}" "${WORDS}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "run ${run} of '${ARGUMENT}' did not say '${WORDS}':\n${out}${err}")
  endif()
  if(NOT LINES STREQUAL "")
    string(STRIP "${out}${err}" said)
    string(REGEX MATCHALL "\n" breaks "${said}")
    list(LENGTH breaks count)
    math(EXPR count "${count} + 1")
    if(NOT count EQUAL LINES)
      message(FATAL_ERROR "run ${run} of '${ARGUMENT}' said ${count} lines, not ${LINES}:\n${out}${err}")
    endif()
  endif()
endforeach()
message(STATUS "${RUNS} runs of '${ARGUMENT}' ended with ${EXPECTED_CODE}")
