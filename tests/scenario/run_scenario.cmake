cmake_minimum_required(VERSION 3.25)
# Runs one scenario through kwadrix-script in a fresh folder and compares what it prints with the
# expected output (NAME.out) and, for a script that must fail, the expected error (NAME.err).
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
execute_process(COMMAND "${DRIVER}" ${OPTION} --dir "${WORKDIR}" "${SCRIPT}"
                OUTPUT_FILE "${WORKDIR}/actual.out" ERROR_VARIABLE err RESULT_VARIABLE rc)

if(EXISTS "${EXPECTED_ERR}")
  file(READ "${EXPECTED_ERR}" expected_err)
  if(NOT rc EQUAL 2 OR NOT err STREQUAL expected_err)
    message(FATAL_ERROR "expected exit 2 and the error\n${expected_err}got exit ${rc} and\n${err}")
  endif()
elseif(NOT rc EQUAL 0)
  message(FATAL_ERROR "kwadrix-script failed (${rc}): ${err}")
endif()

# The site root is a build setting: the expected output names it @SITE_ROOT@.
file(READ "${WORKDIR}/actual.out" actual)
string(REPLACE "${SITE_ROOT}" "@SITE_ROOT@" actual "${actual}")
file(WRITE "${WORKDIR}/actual.out" "${actual}")

execute_process(COMMAND diff -u "${EXPECTED}" "${WORKDIR}/actual.out" RESULT_VARIABLE differs
                OUTPUT_VARIABLE diff_text)
if(differs)
  message(FATAL_ERROR "output differs from ${EXPECTED}:\n${diff_text}")
endif()
