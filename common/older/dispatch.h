// Dispatch in the older release: the common dispatcher, the dispatcher with
// the generic-form retry, and the dispatch miss.
#pragma once

#include "messages.h"
#include "object.h"

namespace vessa::older {

// The common dispatcher: bisects the receiver's table and hands the call on
// to the method unchanged; a miss raises the method-not-found error.
Object* dispatch(Object* self, MessageId m, Object* const* args, unsigned count);

// The dispatcher of the classes with one of their own: a miss in the table is
// retried with the generic form of the message, and the generic method
// receives the identifier that missed. When the generic form misses too, the
// method-not-found error names the generic form.
Object* genericDispatch(Object* self, MessageId m, Object* const* args, unsigned count);

// Raises the deferred method-not-found error of `self` and `m`, the bare
// identifier. `sender` is the return point of the send that missed: the miss's
// frame records it.
[[noreturn, gnu::noinline]] void dispatchMiss(Object* self, MessageId m, const void* sender);

}  // namespace vessa::older
