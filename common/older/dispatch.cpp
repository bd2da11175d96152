#include "older/dispatch.h"

#include "older/classes.h"
#include "core/frame.h"
#include "older/handler_state.h"
#include "core/lookup.h"
#include "core/message_object.h"
#include "older/table.h"

namespace vessa::older {

namespace {

Method methodOf(const Object* self, MessageId m) {
  const MethodTable* table = tableOf(self);
  return vessa::lookup(table->entries, table->count, m);
}

Method chooseInTable(const Call& call) { return methodOf(call.self, call.message); }

// The generic method gets the identifier that missed; a miss of the generic
// form is reported under that form.
Method chooseWithGenericRetry(Call& call) {
  if (const Method method = methodOf(call.self, call.message)) return method;
  const MessageId generic = genericOf(call.message);
  if (const Method method = methodOf(call.self, generic)) return method;
  call.message = generic;
  return nullptr;
}

}  // namespace

VESSA_DISPATCHER(vessa_older_dispatch, chooseInTable, vessa_older_dispatch_miss);
VESSA_DISPATCHER(vessa_older_generic_dispatch, chooseWithGenericRetry, vessa_older_dispatch_miss);

namespace {
// The constructor of the deferred error: `object&mssg$`, sent to the class
// that lies under it, with the receiver and the identifier.
const MessageObject kNewObjectMessage{{&classes::Message},
                                      message(kNew, subjects::object_mssg, 2)};
}  // namespace

Object* dispatchMiss(Object* self, MessageId m, Object* const*, unsigned) {
  VESSA_FRAME();
  // The identifier lives in this frame as it is: the miss allocates nothing
  // until a catch builds the error from it.
  const auto deferred =
      deferredError(ref(kNewObjectMessage), ref(classes::MethodNotFoundException), self, reinterpret_cast<Object*>(m));
  raise(deferred.data());
}

}  // namespace vessa::older
