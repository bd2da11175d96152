// Sending messages: dispatch by bisection of one complete method table.
#pragma once

#include "core/dispatcher.h"
#include "core/lookup.h"
#include "newer/messages.h"
#include "newer/table.h"

namespace vessa {

// The method that `table` holds for `m`, or null.
[[gnu::always_inline]] inline Method lookup(const MethodTable* table, MessageId m) {
  return lookup(table->entries, table->count, m);
}

// The common dispatcher, slot 0 of most tables: finds the method and hands the
// call on to it unchanged; a miss raises the method-not-found error.
Object* dispatch(Object* self, MessageId m, Object* const* args, unsigned count) VESSA_ASM_NAME(vessa_dispatch);

// The method of a miss: raises the deferred method-not-found error of `self`
// and `m`. Dispatchers hand a call that their table lacks on to it, so its
// frame records the return point of the send that missed.
[[noreturn, gnu::noinline]] Object* dispatchMiss(Object* self, MessageId m, Object* const* args, unsigned count)
    VESSA_ASM_NAME(vessa_dispatch_miss);

// A send goes through slot 0 of the receiver's table, whichever dispatcher
// the class has. It is always written into the sender, so the sender is the
// routine that a call stack shows.
[[gnu::always_inline]] inline Object* send(Object* receiver, MessageId m, Object* const* args, unsigned count) {
  return classOf(receiver)->entries[0].method(receiver, m, args, count);
}

template <class... Args>
[[gnu::always_inline]] inline Object* send(Object* receiver, MessageId m, Args*... args) {
  Object* const list[sizeof...(Args) + 1] = {args..., nullptr};
  return send(receiver, m, list, sizeof...(Args));
}

// Constants are objects too; sends and fields take them as plain references.
inline Object* ref(const Object& o) { return const_cast<Object*>(&o); }

}  // namespace vessa
