// What every object of the older release answers, for the tables of the
// classes: each table is complete, so each lists these entries itself.
#pragma once

#include "older/messages.h"
#include "core/object.h"
#include "older/table.h"

namespace vessa::older {

// The identity comparison: true when the argument is the receiver itself.
Object* objectEqual(Object* self, MessageId, Object* const* args, unsigned);
// Its inverse: the identity comparison, then `inverted` of its answer.
Object* objectNotEqual(Object* self, MessageId, Object* const* args, unsigned);
// `to` of a verb and a target: the verb is asked to send itself to the target
// with the receiver as its one argument; `to&with` gives the target a third
// argument first, then the receiver.
Object* objectTo(Object* self, MessageId, Object* const* args, unsigned);
Object* objectToWith(Object* self, MessageId, Object* const* args, unsigned);

// The entries of `notequal`, `to` and `to&with`, in their table order.
#define VESSA_OLDER_FORWARDING_ENTRIES                                                  \
  {::vessa::older::message(::vessa::older::kSend, ::vessa::older::subjects::notequal, 1), \
   &::vessa::older::objectNotEqual},                                                    \
      {::vessa::older::message(::vessa::older::kSend, ::vessa::older::subjects::to, 2), \
       &::vessa::older::objectTo},                                                      \
      {::vessa::older::message(::vessa::older::kSend, ::vessa::older::subjects::to_with, 3), \
       &::vessa::older::objectToWith}

// The truth values.
extern const Object kTrue;
extern const Object kFalse;
inline Object* truth(bool b) { return const_cast<Object*>(b ? &kTrue : &kFalse); }

// The class side of Object: the allocator and `new`.
extern const MethodTable objectClass;
// The class side of the classes whose objects only the platform makes: it
// answers its dispatcher entry alone.
extern const MethodTable fixedClass;

}  // namespace vessa::older
