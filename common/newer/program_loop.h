// The program loop: runs a program's control object as a read-and-answer
// dialogue on the console.
#pragma once

#include "newer/table.h"

namespace vessa {

// `programLoop`: the loop of the process around the running program's
// control, created on first use and kept in its static-root slot.
Object* programLoop();

namespace classes {
extern const MethodTable ProgramLoop;
}

}  // namespace vessa
