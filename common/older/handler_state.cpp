#include "older/handler_state.h"


namespace vessa::older {

void raise(Thrown thrown) { Catching<HandlerState>::raise(thrown); }

void raise(Object* error) {
  Object* const thrown[] = {error};
  raise(thrown);
}

void cutBack(Object* caught) { Catching<HandlerState>::cutBack(caught); }

void inspectingCatch(Thrown thrown) {
  const ThrownError e(thrown);
  if (!e.isDeferred()) cutBack(e.error());
  cutBack(send(e.errorClass(), e.constructor(), e.arguments(), e.argumentCount()));
}

}  // namespace vessa::older
