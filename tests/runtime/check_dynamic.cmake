# The dynamic sections: a program linked against vessart needs the library by
# its absolute path VESSA_RUNTIME_PATH; the library has that SONAME, needs
# neither libstdc++, libgcc_s nor libdw at load time, has no text relocations
# and exports just the operations of <vessa/runtime.h>.
#
#   cmake -DREADELF=... -DPROGRAM=... -DLIBRARY=... -DEXPECTED=... -P check_dynamic.cmake

cmake_minimum_required(VERSION 3.25)

function(readelf_output out)
  execute_process(COMMAND ${READELF} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${READELF} ${ARGN} failed: ${error}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(needed_of file out)
  readelf_output(text -d "${file}")
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*Shared library: \\[[^]\n]*\\]" lines "${text}")
  set(names)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ".*Shared library: \\[([^]\n]*)\\]" "\\1" name "${line}")
    list(APPEND names "${name}")
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

set(failures)

needed_of("${PROGRAM}" program_needed)
if(NOT EXPECTED IN_LIST program_needed)
  list(APPEND failures "${PROGRAM}: DT_NEEDED is [${program_needed}], not containing ${EXPECTED}")
endif()
foreach(name IN LISTS program_needed)
  if(name MATCHES "vessart" AND NOT name STREQUAL EXPECTED)
    list(APPEND failures "${PROGRAM}: needs ${name} besides ${EXPECTED}")
  endif()
endforeach()

readelf_output(library_dynamic -d "${LIBRARY}")
if(NOT library_dynamic MATCHES "\\(SONAME\\)[^\n]*Library soname: \\[([^]\n]*)\\]")
  list(APPEND failures "${LIBRARY}: has no SONAME")
elseif(NOT CMAKE_MATCH_1 STREQUAL EXPECTED)
  list(APPEND failures "${LIBRARY}: SONAME is ${CMAKE_MATCH_1}, not ${EXPECTED}")
endif()
if(library_dynamic MATCHES "TEXTREL")
  list(APPEND failures "${LIBRARY}: has text relocations")
endif()

needed_of("${LIBRARY}" library_needed)
foreach(name IN LISTS library_needed)
  if(name MATCHES "libstdc\\+\\+|libgcc_s|libdw|libelf")
    list(APPEND failures "${LIBRARY}: needs ${name} at load time")
  endif()
endforeach()

readelf_output(symbols --dyn-syms -W "${LIBRARY}")
string(REGEX MATCHALL "[^\n]*GLOBAL[ ]+DEFAULT[ ]+[0-9]+[ ]+[^\n]*" defined "${symbols}")
set(exported)
foreach(line IN LISTS defined)
  string(REGEX REPLACE ".*[ ]([^ ]+)$" "\\1" name "${line}")
  list(APPEND exported "${name}")
endforeach()
list(SORT exported)
set(api Exit InitializeSTA LoadAddressInfo LoadClassName LoadMessage LoadMessageName LoadSubject LoadSubjectName
    PrepareEM)
if(NOT exported STREQUAL api)
  list(APPEND failures "${LIBRARY}: exports [${exported}], not [${api}]")
endif()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "dynamic section check failed:\n  ${text}")
endif()
message(STATUS "${PROGRAM} needs ${EXPECTED}; ${LIBRARY} needs only [${library_needed}] and exports [${exported}]")
