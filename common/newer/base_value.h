// BaseValue: the base of the class library's value classes.
#pragma once

#include "newer/table.h"

namespace vessa::classes {
extern const MethodTable BaseValue;
}
