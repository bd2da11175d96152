// objectOp: operations on any object.
#pragma once

#include "object.h"

namespace vessa {

extern const MethodTable objectOp;

}  // namespace vessa
