// Dispatch in the older release: the common dispatcher, the dispatcher with
// the generic-form retry, and the dispatch miss.
#pragma once

#include "core/dispatcher.h"
#include "older/messages.h"
#include "core/object.h"

namespace vessa::older {

// The common dispatcher: bisects the receiver's table and hands the call on
// to the method unchanged; a miss raises the method-not-found error.
Object* dispatch(Object* self, MessageId m, Object* const* args, unsigned count)
    VESSA_ASM_NAME(vessa_older_dispatch);

// The dispatcher of the classes with one of their own: a miss in the table is
// retried with the generic form of the message, and the generic method
// receives the identifier that missed. When the generic form misses too, the
// method-not-found error names the generic form.
Object* genericDispatch(Object* self, MessageId m, Object* const* args, unsigned count)
    VESSA_ASM_NAME(vessa_older_generic_dispatch);

// The method of a miss: raises the deferred method-not-found error of `self`
// and `m`, the bare identifier. Dispatchers hand a call that their table
// lacks on to it, so its frame records the return point of the send that
// missed.
[[noreturn, gnu::noinline]] Object* dispatchMiss(Object* self, MessageId m, Object* const* args, unsigned count)
    VESSA_ASM_NAME(vessa_older_dispatch_miss);

}  // namespace vessa::older
