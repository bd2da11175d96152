// Where the main executable lies in memory.
#pragma once

#include <stdint.h>

namespace vessa::rt {

// True when the address lies in one of the main executable's loaded
// segments.
bool inMainExecutable(uintptr_t address);

// The main executable's load bias (0 for a non-PIE executable).
uintptr_t mainExecutableBias();

}  // namespace vessa::rt
