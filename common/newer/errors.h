// The error classes: Exception and the classes derived from it.
#pragma once

#include "core/call_stack.h"
#include "newer/messages.h"
#include "newer/table.h"
#include "newer/text.h"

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
// error object is made only if a catch inspects it. Raise sites use
// VESSA_RAISE_DEFERRED, not this routine.
[[gnu::noipa]] void raiseDeferredHere(const MethodTable& errorClass);

}  // namespace vessa

// Raises a deferred error of `errorClass` here. The raise keeps a frame that
// records this site, so each site must stay a call of its own: a compiler
// merges identical calls that end their paths, and the report would then
// name another check of the routine. To the compiler the call returns into
// code of this site alone (an empty asm that names the site), and only then
// ends the path.
#define VESSA_RAISE_DEFERRED(errorClass)                   \
  do {                                                     \
    ::vessa::raiseDeferredHere(errorClass);                \
    asm volatile("" : : "i"(__COUNTER__));                 \
    __builtin_unreachable();                               \
  } while (false)
