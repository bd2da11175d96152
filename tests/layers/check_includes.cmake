cmake_minimum_required(VERSION 3.25)
# Fails, naming each offending line, when a file includes a project header
# from a layer it may not see, or names a project header without its folder.
# Rows: folder of the files, then the folders whose headers they may include.
set(rows
  "common/core|core"
  "common/older|core older"
  "common/newer|core newer"
  "greeting|core older"
  "start_and_fail|core newer"
  "menu|core newer menu")
set(faults "")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" parts "${row}")
  list(GET parts 0 folder)
  list(GET parts 1 allowed)
  string(REPLACE " " ";" allowed "${allowed}")
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.def")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${line}")
      string(REGEX MATCH "^[^/]+/" layer "${header}")
      string(REGEX REPLACE "/$" "" layer "${layer}")
      file(RELATIVE_PATH name "${ROOT}" "${source}")
      if(layer STREQUAL "")
        string(APPEND faults "${name}: \"${header}\" names no folder\n")
      elseif(NOT layer IN_LIST allowed)
        string(APPEND faults "${name}: \"${header}\" lies outside ${folder}'s reach\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes across the layers:\n${faults}")
endif()
