# Runs PROGRAM with no input and writes its standard output into OUTPUT, a
# C header that defines it as the byte array kOutput.
execute_process(COMMAND "${PROGRAM}" INPUT_FILE /dev/null OUTPUT_FILE "${OUTPUT}.bytes" RESULT_VARIABLE status)
if(NOT status EQUAL 255)
  message(FATAL_ERROR "${PROGRAM} ended with ${status}, not 255")
endif()
file(READ "${OUTPUT}.bytes" hex HEX)
string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
file(WRITE "${OUTPUT}" "// What unnamed writes, made by embed_output.cmake.\nstatic const char kOutput[] = \"${escaped}\";\n")
