// CallStack: the code positions of the calls in progress when an error was
// made, innermost first.
#pragma once

#include "core/object.h"
#include "core/runtime_texts.h"

namespace vessa {

struct CallStackObject : Object {
  Word count;
  Word positions[];  // exactly `count` return points
};

inline constexpr unsigned kCallStackDepth = 64;

// Records the calls in progress as an object of `klass`, the release's
// CallStack: the walk starts at this routine's own frame and follows the
// frame chain outward, over marker frames, for at most 64 positions.
[[gnu::noinline]] CallStackObject* newCallStack(const void* klass);

// One line per position that the runtime library can name, each ended by a
// line feed, made into one text by `make`; the lines are looked up now, not
// when the positions were taken.
Object* callStackText(const CallStackObject* stack, MakeText make);

}  // namespace vessa
