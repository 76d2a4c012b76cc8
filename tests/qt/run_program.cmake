# Runs PROGRAM with ARGS (separated by commas) and checks its exit status (STATUS) and that its standard
# output and error match OUT and ERR (regular expressions; empty: must be empty). STATUS "running":
# the program must still be running (its window open) after RUNNING seconds, when it is ended.
string(REPLACE "," ";" ARGS "${ARGS}")
set(timeout)
if(STATUS STREQUAL "running")
  set(timeout TIMEOUT ${RUNNING})
  set(STATUS "Process terminated due to timeout")
endif()
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err ${timeout})
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, not ${STATUS}\nstdout: ${out}\nstderr: ${err}")
endif()
foreach(stream out err)
  string(TOUPPER ${stream} wanted)
  if("${${wanted}}" STREQUAL "")
    if(NOT "${${stream}}" STREQUAL "")
      message(FATAL_ERROR "std${stream} should be empty: ${${stream}}")
    endif()
  elseif(NOT "${${stream}}" MATCHES "${${wanted}}")
    message(FATAL_ERROR "std${stream} does not match ${${wanted}}: ${${stream}}")
  endif()
endforeach()
