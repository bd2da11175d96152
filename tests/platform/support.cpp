#include "support.h"

#include "classes.h"
#include "dispatch.h"
#include "messages.h"
#include "static_roots.h"
#include "stop_events.h"

namespace vessa {
// The static-root slots, as unnamed numbers them.
const unsigned kConsoleRoot = 0;
const unsigned kStartUpEventsRoot = 1;
}  // namespace vessa

namespace platform_test {

vessa::Object* newObject() {
  return vessa::send(vessa::ref(vessa::classes::Object), vessa::message(vessa::names::constructor, 1));
}

}  // namespace platform_test
