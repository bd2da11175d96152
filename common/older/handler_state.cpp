#include "handler_state.h"

#include "message_object.h"
#include "table.h"

namespace vessa::older {

void raise(Thrown thrown) { Catching<HandlerState>::raise(thrown); }

void raise(Object* error) {
  Object* const thrown[] = {error};
  raise(thrown);
}

void cutBack(Object* caught) { Catching<HandlerState>::cutBack(caught); }

void inspectingCatch(Thrown thrown) {
  // What lies on top of a deferred error is a Message, the one class with
  // the mark of a message class; the constructor's arguments lie under the
  // class and are counted by the constructor's identifier.
  if ((tableOf(thrown[0])->flags & kMessageClass) == 0) cutBack(thrown[0]);
  const MessageId constructor = static_cast<const MessageObject*>(thrown[0])->id;
  cutBack(send(thrown[1], constructor, thrown + 2, countOf(constructor)));
}

}  // namespace vessa::older
