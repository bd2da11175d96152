// objectOp: operations on any object.
#pragma once

#include "newer/table.h"

namespace vessa {

extern const MethodTable objectOp;

}  // namespace vessa
