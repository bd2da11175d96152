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

#include "object.h"

namespace vessa::older {

// The process entry's work, given the symbol that answers the program object.
// Does not return.
[[noreturn]] void runProgram(Object* (*program)());

// `startUp` (system'startUp): the StartUp object of the static root, or else
// a new one after its start message has run the program object once under
// the top-level handler.
Object* startUp();

// Which static-root slot holds the StartUp object: the program's choice.
extern const unsigned kStartUpRoot;

}  // namespace vessa::older
