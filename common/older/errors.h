// The error classes of the older release: separate classes without a common
// base, each with a message text and a call stack, a dispatcher of its own,
// `literal$`, `message`, `on` and the kind tests.
#pragma once

#include "core/call_stack.h"
#include "older/literal.h"
#include "core/object.h"
#include "older/table.h"

namespace vessa::older {

struct ErrorObject : Object {
  LiteralValue* text;
  CallStackObject* callStack;
};

// The constructor without arguments, as the deferred errors of low-level
// routines name it.
inline constexpr MessageId kNewWithoutArguments = message(kNew, subjects::new_, 0);

// Raises a deferred error whose constructor is `new` without arguments: the
// error object is made only when a catch builds it.
[[noreturn]] void raiseDeferred(const MethodTable& errorClass);

}  // namespace vessa::older
