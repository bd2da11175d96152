#include "newer/raise.h"

namespace vessa {

void raise(Thrown thrown) { Catching<HandlerChain>::raise(thrown); }

void raise(Object* error) {
  Object* const thrown[] = {error};
  raise(thrown);
}

void cutBack(Object* caught) { Catching<HandlerChain>::cutBack(caught); }

void passOn(Thrown thrown) { Catching<HandlerChain>::passOn(thrown); }

}  // namespace vessa
