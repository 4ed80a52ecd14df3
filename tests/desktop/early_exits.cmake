# Runs the program RUNS times with a command line that ends it before its first window, and fails unless
# every run ends with EXPECTED_CODE and says WORDS: an exit that races a thread crashes only now and then.
#   cmake -DKORVEL=... -DARGUMENT=--help -DEXPECTED_CODE=0 -DWORDS=Usage: -DRUNS=40 -P early_exits.cmake
foreach(run RANGE 1 ${RUNS})
  execute_process(COMMAND ${KORVEL} ${ARGUMENT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL EXPECTED_CODE)
    message(FATAL_ERROR "run ${run} of '${ARGUMENT}' ended with '${code}', not ${EXPECTED_CODE}\n${out}${err}")
  endif()
  string(FIND "${out}${err}" "${WORDS}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "run ${run} of '${ARGUMENT}' did not say '${WORDS}':\n${out}${err}")
  endif()
endforeach()
message(STATUS "${RUNS} runs of '${ARGUMENT}' ended with ${EXPECTED_CODE}")
