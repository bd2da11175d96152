// Start-up and the top-level handler of a program.
//
// The process entry hands the start-up record to the runtime library, which
// runs the entry routine once and then the exit routine. The entry routine
// runs the program object inside the top-level handler: an error that
// escapes it is reported on the console and ends the process with -1; an
// AbortException is dropped and the run ends as after a normal return.
#pragma once

#include "newer/table.h"

namespace vessa {

// What a program adds to the common start-up, and what the platform takes
// from the program: which static-root slot holds each process-wide object
// that the program uses, and the control that its program loop runs.
struct Program {
  Object* (*object)();  // gets the program object
  void (*stopping)();   // runs the stop events; null when the program has none
  unsigned consoleRoot;
  // Only a program that uses them names these; no other reads them.
  unsigned programLoopRoot = 0;    // of a program that runs the program loop
  unsigned startUpEventsRoot = 0;  // of a program that has stop events
  Object* (*control)() = nullptr;  // of a program that runs the program loop
};

// The record of the running program, whence the platform reads what the
// program supplies. The start-up sets it; code that runs the platform
// without starting it, a test say, sets its own first.
inline const Program* runningProgram = nullptr;

// The process entry's call of the runtime library. Does not return.
[[noreturn]] void startProgram(const Program& program);

// The three routines that the runtime library calls back, and the invoker
// through which it calls the program.
void entryRoutine();
void exitRoutine();
int32_t faultHandler(void* faultRecord, void* frame, void* context);
void invoker(Word link, void (*routine)());

// Runs the start-up object; called by the entry routine.
void startUp();

// Words of the program's data that the start-up record points at.
extern Word collectorTable[];
extern Word faultResumeWord;

}  // namespace vessa
