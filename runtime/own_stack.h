// A stack of the library's own for the look-ups of code positions: libdw
// keeps large tables on the stack while it reads line information, more than
// a program may have left under a small stack limit (ulimit -s).
#pragma once

namespace vessa::rt {

// Runs work(data) on the library's stack, mapped on the first call, and
// returns when it is done. Ends the process with abort() when the stack
// cannot be mapped, as the programs end when memory is exhausted.
void runOnOwnStack(void (*work)(void*), void* data);

}  // namespace vessa::rt
