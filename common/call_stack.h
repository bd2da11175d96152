// CallStack: the code positions of the calls in progress when an error was
// made, innermost first.
#pragma once

#include "object.h"
#include "text.h"

namespace vessa {

struct CallStackObject : Object {
  Word count;
  Word positions[];  // exactly `count` return points
};

inline constexpr unsigned kCallStackDepth = 64;

// Records the calls in progress: the walk starts at this routine's own frame
// and follows the frame chain outward, over marker frames, for at most 64
// positions.
[[gnu::noinline]] CallStackObject* newCallStack();

// One line per position that the runtime library can name, each ended by a
// line feed; the lines are looked up now, not when the positions were taken.
String* callStackText(const CallStackObject* stack);

}  // namespace vessa
