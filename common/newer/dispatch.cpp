#include "newer/dispatch.h"

#include "newer/classes.h"
#include "core/frame.h"
#include "core/message_object.h"
#include "newer/raise.h"

namespace vessa {

namespace {

Method chooseInTable(const Call& call) { return lookup(classOf(call.self), call.message); }

}  // namespace

VESSA_DISPATCHER(vessa_dispatch, chooseInTable, vessa_dispatch_miss);

namespace {
// The constructor message of the deferred error: `new` of a receiver and a
// Message, sent to the class that lies under it.
constexpr MessageObject kNewObjectMessage{{&classes::Message}, message(names::new_, 3)};
}  // namespace

Object* dispatchMiss(Object* self, MessageId m, Object* const*, unsigned) {
  VESSA_FRAME();
  // The Message lives in this frame: the miss allocates nothing until a catch
  // builds the error from it.
  MessageObject missed{{&classes::Message}, m};
  const auto deferred = deferredError(ref(kNewObjectMessage), ref(classes::MethodNotFoundException), self, &missed);
  raise(deferred.data());
}

}  // namespace vessa
