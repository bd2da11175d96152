// convertorOp: values to texts.
#pragma once

#include "newer/table.h"

namespace vessa {

extern const MethodTable convertorOp;

// The text of a value: a String is its own text; any other value is
// converted with `toString` of convertorOp.
Object* textOf(Object* value);

}  // namespace vessa
