// The process entry, start-up and end of a program of the older release.
//
// The program starts and ends itself; it uses the runtime library only for
// the look-ups behind the lines of an error report. The entry sets up the
// heap and the static roots, lays the root frame with the default handler,
// calls `startUp`, and ends the process through the operating system's exit
// call, without the C library's exit processing: with status 0 after a
// normal run, 255 after an error report and when an error escapes the
// top-level handler.
#pragma once

#include "core/object.h"

namespace vessa::older {

// What a program adds to the start-up, and what the platform takes from it:
// which static-root slot holds each process-wide object.
struct Program {
  Object* (*object)();  // the symbol that answers the program object
  unsigned startUpRoot;
  unsigned consoleRoot;
};

// The record of the running program, whence the platform reads what the
// program supplies. The process entry sets it; code that runs the platform
// without it, a test say, sets its own first.
inline const Program* runningProgram = nullptr;

// The process entry's work. Does not return.
[[noreturn]] void runProgram(const Program& program);

// `startUp` (system'startUp): the StartUp object of the static root, or else
// a new one after its start message has run the program object once under
// the top-level handler.
Object* startUp();

}  // namespace vessa::older
