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

namespace {
// Inlined into each catch that builds, so that the error's call stack names
// that catch.
[[gnu::always_inline]] inline Object* buildHere(Thrown thrown) {
  if (!isDeferred(thrown)) return thrown[0];
  const MessageId constructor = static_cast<const MessageObject*>(thrown[0])->id;
  return send(thrown[1], constructor, thrown + 2, countOf(constructor) - 1);
}
}  // namespace

Object* build(Thrown thrown) { return buildHere(thrown); }

void dropCatch(Thrown) { cutBack(nullptr); }

void inspectingCatch(Thrown thrown) { cutBack(buildHere(thrown)); }

}  // namespace vessa
