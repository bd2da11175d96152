// Sending messages: dispatch by bisection of one complete method table.
#pragma once

#include "core/dispatcher.h"
#include "core/lookup.h"
#include "core/send.h"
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

// Sends, and new instances through a class's allocator (core/send.h).
inline constexpr Sender<&classOf> send{};
inline Object* newInstance(Object* klass) { return allocateThrough<&classOf>(klass, 0); }

}  // namespace vessa
