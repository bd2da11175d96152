// Registering a class's names.
//
// Each class has a name text in its method table (its full name without the
// module, as toPrintable answers it) and a full name for the runtime
// library's look-ups. Both come from one definition; the full names are
// gathered in the section `vessa_classes`, which the program's metadata
// spans.
#pragma once

#include <vessa/metadata.h>

#include "text.h"

#define VESSA_CLASS_NAME(variable, table, module, name)        \
  constexpr ::vessa::String variable = ::vessa::literal(name); \
  VESSA_CLASS_FULL_NAME(variable##_full, table, module name)

// Registers only the full name, for a class whose table holds no name text.
#define VESSA_CLASS_FULL_NAME(variable, table, fullName) \
  [[gnu::used, gnu::section("vessa_classes")]] constexpr VessaClassName variable { &(table), fullName }
