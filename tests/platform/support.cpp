#include "support.h"

#include "newer/classes.h"
#include "newer/dispatch.h"
#include "newer/messages.h"
#include "newer/startup.h"

namespace platform_test {
namespace {

// The record that the platform reads while the tests run: the static-root
// slots as unnamed numbers them.
constexpr vessa::Program kTests{.object = nullptr, .stopping = nullptr, .consoleRoot = 0, .startUpEventsRoot = 1};
const bool kTestsRunning = (vessa::runningProgram = &kTests, true);

}  // namespace

vessa::Object* newObject() {
  return vessa::send(vessa::ref(vessa::classes::Object), vessa::message(vessa::names::constructor, 1));
}

}  // namespace platform_test
