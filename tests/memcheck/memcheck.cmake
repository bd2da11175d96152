# One run of a program under memcheck, its standard input read from a file.
# It passes when the program ends with the status expected and memcheck
# finds no error and no block definitely lost; memcheck's report is left in
# the log file and shown when the run fails.
#
#   cmake -DVALGRIND=... -DPROGRAM=... -DINPUT=... -DSTATUS=... -DLOG=... [-DPRELOAD=...] -P memcheck.cmake

cmake_minimum_required(VERSION 3.25)

# Memcheck's own exit status when it found something; no program here ends
# with it.
set(found 99)
set(command ${VALGRIND} --quiet --error-limit=no --error-exitcode=${found} --leak-check=full
    --errors-for-leak-kinds=definite --log-file=${LOG})
# A library to preload goes to the program alone, through env, which memcheck
# follows; valgrind's own launcher is a program of another word size.
if(PRELOAD)
  list(APPEND command --trace-children=yes env LD_PRELOAD=${PRELOAD})
endif()
execute_process(COMMAND ${command} ${PROGRAM} INPUT_FILE ${INPUT} OUTPUT_QUIET ERROR_VARIABLE errors
                RESULT_VARIABLE status)
if(NOT status STREQUAL STATUS)
  file(READ ${LOG} report)
  message(FATAL_ERROR "${PROGRAM} under memcheck ended with ${status}, not ${STATUS}:\n${errors}${report}")
endif()
