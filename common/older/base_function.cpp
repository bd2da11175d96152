#include "older/base_function.h"

#include "core/class_name.h"
#include "older/classes.h"
#include "older/dispatch.h"
#include "older/object_entries.h"

namespace vessa::older {

namespace {
Object* asFunction(Object* self) { return send(self, message(kGet, subjects::func, 0)); }
}  // namespace

Object* functionCall(Object* self, MessageId, Object* const*, unsigned) { return self; }

Object* functionFunc(Object* self, MessageId, Object* const*, unsigned) { return self; }

// The argument decides whether the function runs; any non-null answer, whatever it is, leads to
// another round.
Object* functionIf(Object* self, MessageId, Object* const* args, unsigned) {
  while (send(args[0], message(kSend, subjects::when, 1), self) != nullptr) {
  }
  return self;
}

// The body runs before the first test, so at least once.
Object* functionUntil(Object* self, MessageId, Object* const* args, unsigned) {
  do send(self, message(kCall, subjects::eval, 0));
  while (send(args[0], message(kGet, subjects::bool_, 0)) != truth(true));
  return self;
}

// The target is args[0]; args[1] travels on unchanged ahead of the function.
Object* functionTo(Object* self, MessageId, Object* const* args, unsigned) {
  return send(args[0], message(kSend, subjects::sendTo, 2), args[1], asFunction(self));
}

Object* functionToWith(Object* self, MessageId, Object* const* args, unsigned) {
  return send(args[0], message(kSend, subjects::sendTo_with, 3), args[1], args[2], asFunction(self));
}

namespace {
VESSA_CLASS_FULL_NAME(kName, classes::BaseFunction, "system'BaseFunction");
}  // namespace

const MethodTable classes::BaseFunction{{&fixedClass}, kFunctionEntries.size(), 0, kFunctionEntries.data()};

}  // namespace vessa::older
