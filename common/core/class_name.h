// Registering a class's full name for the runtime library's look-ups.
//
// The full names are gathered in the section `vessa_classes`, which the
// program's metadata spans.
#pragma once

#include <vessa/metadata.h>

#define VESSA_CLASS_FULL_NAME(variable, table, fullName) \
  [[gnu::used, gnu::section("vessa_classes")]] constexpr VessaClassName variable { &(table), fullName }
