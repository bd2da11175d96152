// The static-root area: one slot for each process-wide object with state,
// filled once by the symbol that creates it. The collector treats the slots
// as roots.
#pragma once

#include "core/object.h"

namespace vessa {

inline constexpr unsigned kStaticRootSlots = 2;
extern Object* staticRoots[kStaticRootSlots];

// Which slot holds what differs between programs: each program's record
// names its own slots.

}  // namespace vessa
