#include "raise.h"

#include <cstdlib>

#include "dispatch.h"
#include "message_object.h"
#include "messages.h"

namespace vessa {

void raise(Thrown thrown) {
  HandlerFrame* innermost = handlers::head();
  if (innermost == nullptr) std::abort();
  innermost->code(thrown);
  __builtin_unreachable();
}

void raise(Object* error) {
  Object* const thrown[] = {error};
  raise(thrown);
}

void cutBack(Object* caught) {
  HandlerFrame* innermost = handlers::head();
  handlers::setHead(innermost->previous);
  frames::top = innermost->frame;
  innermost->caught = caught;
  _longjmp(*innermost->resume, 1);
}

void passOn(Thrown thrown) {
  handlers::setHead(handlers::head()->previous);
  raise(thrown);
}

// Inlined into the catches here, so that the error's call stack names the
// catch that built it.
[[gnu::always_inline]] Object* build(Thrown thrown) {
  if (!isDeferred(thrown)) return thrown[0];
  const MessageId constructor = static_cast<const MessageObject*>(thrown[0])->id;
  return send(thrown[1], constructor, thrown + 2, countOf(constructor) - 1);
}

void dropCatch(Thrown) { cutBack(nullptr); }

void inspectingCatch(Thrown thrown) { cutBack(build(thrown)); }

}  // namespace vessa
