cmake_minimum_required(VERSION 3.25)
# Fails, naming them, when PROGRAM defines any of the entry points of the
# C++ exception runtime: throwing, the personality routine that unwinding
# consults, and the terminate handler's demangler.
execute_process(COMMAND ${NM} --defined-only ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${PROGRAM}")
endif()
set(found "")
foreach(name __cxa_throw __cxa_allocate_exception __gxx_personality_v0 __cxa_demangle)
  if(symbols MATCHES "[ \n]${name}\n")
    list(APPEND found ${name})
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "${PROGRAM} carries the C++ exception runtime: ${found}")
endif()
