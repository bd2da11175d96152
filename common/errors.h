// The error classes: Exception and the classes derived from it.
#pragma once

#include "call_stack.h"
#include "messages.h"
#include "object.h"
#include "text.h"

namespace vessa {

struct ExceptionObject : Object {
  String* text;
  CallStackObject* callStack;
};

// The error report: the message text, "\nCall stack:\n", then the call-stack
// text.
String* errorReport(const ExceptionObject* e);

// The messages of the error classes' constructors, as the deferred errors of
// low-level routines name them.
inline constexpr MessageId kNewWithoutArguments = message(names::new_, 1);

// Raises a deferred error whose constructor is `new` without arguments: the
// error object is made only if a catch inspects it.
[[noreturn, gnu::noinline]] void raiseDeferred(const MethodTable& errorClass);

}  // namespace vessa
