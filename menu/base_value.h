// BaseValue: the base of the class library's value classes.
#pragma once

#include "object.h"

namespace vessa::classes {
extern const MethodTable BaseValue;
}
