// Registering a class's names in this release.
//
// Each class has a name text in its method table (its full name without the
// module, as toPrintable answers it) and a full name for the runtime
// library's look-ups. Both come from one definition.
#pragma once

#include "core/class_name.h"
#include "newer/text.h"

#define VESSA_CLASS_NAME(variable, table, module, name)        \
  constexpr ::vessa::String variable = ::vessa::literal(name); \
  VESSA_CLASS_FULL_NAME(variable##_full, table, module name)
