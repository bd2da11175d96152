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

#define VESSA_CLASS_NAME(variable, table, module, name)                                   \
  constexpr ::vessa::String variable = ::vessa::literal(name);                            \
  [[gnu::used, gnu::section("vessa_classes")]] constexpr VessaClassName variable##_full { \
    &(table), module name                                                                 \
  }
