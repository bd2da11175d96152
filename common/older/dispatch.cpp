#include "dispatch.h"

#include "classes.h"
#include "frame.h"
#include "handler_state.h"
#include "lookup.h"
#include "message_object.h"
#include "table.h"

namespace vessa::older {

Object* dispatch(Object* self, MessageId m, Object* const* args, unsigned count) {
  const MethodTable* table = tableOf(self);
  if (Method method = lookup(table->entries, table->count, m)) return method(self, m, args, count);
  dispatchMiss(self, m, __builtin_return_address(0));
}

Object* genericDispatch(Object* self, MessageId m, Object* const* args, unsigned count) {
  const MethodTable* table = tableOf(self);
  if (Method method = lookup(table->entries, table->count, m)) return method(self, m, args, count);
  const MessageId generic = genericOf(m);
  if (Method method = lookup(table->entries, table->count, generic)) return method(self, m, args, count);
  dispatchMiss(self, generic, __builtin_return_address(0));
}

namespace {
// The constructor of the deferred error: `object&mssg$`, sent to the class
// that lies under it, with the receiver and the identifier.
const MessageObject kNewObjectMessage{{VESSA_OLDER_CLASS(classes::Message)},
                                      message(kNew, subjects::object_mssg, 2)};
}  // namespace

void dispatchMiss(Object* self, MessageId m, const void* sender) {
  FrameScope frame(sender);
  // The identifier lives in this frame as it is: the miss allocates nothing
  // until a catch builds the error from it.
  Object* const deferred[] = {ref(kNewObjectMessage), ref(classes::MethodNotFoundException), self,
                              reinterpret_cast<Object*>(m)};
  raise(deferred);
}

}  // namespace vessa::older
