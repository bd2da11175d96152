// The catches of the platform. They sit above dispatch, since building a
// deferred error is a send; the raise and the unwinding they end in sit below
// it (raise.h).
#pragma once

#include "newer/raise.h"

namespace vessa {

// The real error of what was thrown: a deferred error is built by sending its
// constructor message to its class with its arguments.
Object* build(Thrown thrown);

// One catch drops what it catches without looking at it (no error object
// comes into being); the other builds it.
[[noreturn]] void dropCatch(Thrown thrown);
[[noreturn]] void inspectingCatch(Thrown thrown);

}  // namespace vessa
