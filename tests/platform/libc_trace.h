// The C library calls of the code under test, seen through the linker's
// --wrap of fflush, dlopen, dlsym and the memory manager's entry points, and
// the objects it asked the platform's heap for: a test starts a trace, runs
// the code and reads what it called, in order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "runtime_double.h"

namespace libc_trace {

struct Event {
  enum Kind { Allocate, Reallocate, Free, HeapObject, LookUp } kind;
  const void* block;  // the block allocated, reallocated or freed, or the object
  std::size_t size;   // the bytes asked for
  runtime_double::LookUp lookUp;  // which look-up, for LookUp events
};

struct Trace {
  int stdoutFlushes = 0;
  std::vector<std::string> dlopened;  // file name and mode, "libc.so.6 1"
  std::vector<std::string> dlsyms;    // symbol names
  std::vector<Event> events;          // memory and the runtime double's look-ups
  std::size_t largestRequest = 0;     // the largest block asked for

  int count(Event::Kind kind) const;
  // The index of the heap object that holds `p`, or -1.
  int allocationHolding(const void* p) const;
  bool freed(const void* block) const;
};

// Starts a new trace, which records until stop().
void start();
void stop();
const Trace& trace();

}  // namespace libc_trace
