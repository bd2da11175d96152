#pragma once

#include <stdint.h>

namespace nodebug {

// A position inside this routine, which has no debug information.
uint32_t positionInside();

}  // namespace nodebug
