#include "raise.h"

#include "dispatch.h"
#include "message_object.h"
#include "messages.h"

namespace vessa {

void raise(Thrown thrown) { Catching<HandlerChain>::raise(thrown); }

void raise(Object* error) {
  Object* const thrown[] = {error};
  raise(thrown);
}

void cutBack(Object* caught) { Catching<HandlerChain>::cutBack(caught); }

void passOn(Thrown thrown) { Catching<HandlerChain>::passOn(thrown); }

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
