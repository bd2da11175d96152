#include "dispatch.h"

#include "classes.h"
#include "frame.h"
#include "message_object.h"
#include "raise.h"

namespace vessa {

Object* dispatch(Object* self, MessageId m, Object* const* args, unsigned count) {
  if (Method method = lookup(self->vmt, m)) return method(self, m, args, count);
  dispatchMiss(self, m, __builtin_return_address(0));
}

namespace {
// The constructor message of the deferred error: `new` of a receiver and a
// Message, sent to the class that lies under it.
constexpr MessageObject kNewObjectMessage{{&classes::Message}, message(names::new_, 3)};
}  // namespace

void dispatchMiss(Object* self, MessageId m, const void* sender) {
  FrameScope frame(sender);
  // The Message lives in this frame: the miss allocates nothing until a catch
  // builds the error from it.
  MessageObject missed{{&classes::Message}, m};
  Object* const deferred[] = {ref(kNewObjectMessage), ref(classes::MethodNotFoundException), self, &missed};
  raise(deferred);
}

}  // namespace vessa
