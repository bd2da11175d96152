// A program that runs the program loop around a control chosen by the
// environment variable LOOP_CONTROL, for the loop's own tests:
// - "talkative": answers `initializing`, greets (saying whether
//   `initializing` came first), gives a new prompt each time it is asked,
//   echoes each line and stops at "stop", answering "bye";
// - "failing": `initializing`, `greeting` and `Prompt` raise; echoes lines
//   and stops at "stop" like the talkative one;
// - "empty": `greeting` and `Prompt` answer the empty reference.
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "newer/errors.h"
#include "newer/object_methods.h"
#include "newer/program_loop.h"
#include "newer/startup.h"
#include "newer/text.h"

namespace loop_fixture {
namespace {

using namespace vessa;

bool initialized = false;
int promptsGiven = 0;

Object* initializing(Object* self, MessageId, Object* const*, unsigned) {
  initialized = true;
  return self;
}

Object* greeting(Object*, MessageId, Object* const*, unsigned) {
  return initialized ? newString("Hello after initializing", 24) : newString("Hello", 5);
}

// A new text on every request, so that asking twice would show.
Object* changingPrompt(Object*, MessageId, Object* const*, unsigned) {
  return ++promptsGiven == 1 ? newString("A>", 2) : newString("B>", 2);
}

constexpr String kStopWord = literal("stop");
constexpr String kBye = literal("bye");
constexpr String kGot = literal("got ");

Object* echo(Object*, MessageId, Object* const* args, unsigned) {
  const String* line = asString(args[0]);
  if (line->length == kStopWord.length && std::memcmp(line->bytes, kStopWord.bytes, line->length) == 0) {
    send(programLoop(), message(names::stop, 1));
    return ref(kBye);
  }
  return concat({&kGot, line});
}

Object* fail(Object*, MessageId, Object* const*, unsigned) { VESSA_RAISE_DEFERRED(classes::InvalidArgumentException); }

Object* nothing(Object*, MessageId, Object* const*, unsigned) { return nullptr; }

#define FIXTURE_CONTROL(table, initializingMethod, greetingMethod, promptMethod)       \
  constexpr MethodEntry table##Entries[] = {                                           \
      {kDispatch, &dispatch},                                                          \
      {message(names::equal, 2), &objectEqual},                                        \
      {message(names::notequal, 2), &objectNotEqual},                                  \
      {message(names::toPrintable, 1), &objectToPrintable},                            \
      {message(names::Prompt, 1, kProperty), promptMethod},                            \
      {message(names::proceed, 2), &echo},                                             \
      {message(names::initializing, 1), initializingMethod},                           \
      {message(names::greeting, 1), greetingMethod},                                   \
  };                                                                                   \
  static_assert(isSorted(table##Entries));                                             \
  extern const MethodTable table;                                                      \
  VESSA_CLASS_NAME(table##Name, table, "loop_fixture", "'" #table);                    \
  const MethodTable table{{&table}, &table##Name, &classes::Object, std::size(table##Entries), 0, \
                          table##Entries};

FIXTURE_CONTROL(talkative, &initializing, &greeting, &changingPrompt)
FIXTURE_CONTROL(failing, &fail, &fail, &fail)
FIXTURE_CONTROL(empty, &nothing, &nothing, &nothing)

Object* control() {
  const char* chosen = std::getenv("LOOP_CONTROL");
  if (chosen != nullptr && std::strcmp(chosen, "failing") == 0) return ref(failing);
  if (chosen != nullptr && std::strcmp(chosen, "empty") == 0) return ref(empty);
  return ref(talkative);
}

constexpr Program kFixture{
    .object = &programLoop, .stopping = nullptr, .consoleRoot = 1, .programLoopRoot = 0, .control = &control};

}  // namespace
}  // namespace loop_fixture

int main() { vessa::startProgram(loop_fixture::kFixture); }
