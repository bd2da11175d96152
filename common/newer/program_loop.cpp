#include "newer/program_loop.h"

#include <iterator>

#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/console.h"
#include "newer/dispatch.h"
#include "core/frame.h"
#include "newer/object_methods.h"
#include "newer/catches.h"
#include "newer/startup.h"
#include "core/static_roots.h"
#include "newer/text.h"

namespace vessa {
namespace {

struct ProgramLoopObject : Object {
  Object* active;  // true from `assign` until `stop`
  Object* control;
};

ProgramLoopObject* self(Object* o) { return static_cast<ProgramLoopObject*>(o); }

constexpr MessageId kInitializing = message(names::initializing, 1);
constexpr MessageId kGreeting = message(names::greeting, 1);
constexpr MessageId kPrompt = message(names::Prompt, 1, kProperty);
constexpr MessageId kProceed = message(names::proceed, 2);
constexpr MessageId kWrite = message(names::write, 2);
constexpr MessageId kReadLine = message(names::readLine, 1);

// Sends a message that the control need not answer. The catch does not look
// at what it catches, so a control without the method costs no error object,
// no call stack and no look-up; a failure or an empty answer gives the empty
// text.
Object* optionalText(Object* control, MessageId m) {
  Try t(&dropCatch);
  if (VESSA_TRY(t)) {
    Object* answer = send(control, m);
    t.close();
    if (answer != nullptr) return answer;
  }
  return ref(kEmptyText);
}

// `#invoke`: the greeting line, then the prompt asked for once and written
// before every read. The reads, the control's `proceed` and the writes run
// without a catch of the loop: their errors end the run at the top-level
// handler.
[[gnu::noinline]] Object* invoke(Object* o, MessageId, Object* const*, unsigned) {
  VESSA_FRAME();
  ProgramLoopObject* loop = self(o);
  Object* console = vessa::console();
  printLine(console, {optionalText(loop->control, kGreeting)});
  Object* prompt = optionalText(loop->control, kPrompt);
  while (loop->active == &kTrue) {
    send(console, kWrite, prompt);
    Object* line = send(console, kReadLine);
    printLine(console, {send(loop->control, kProceed, line)});
  }
  return o;
}

// `stop`: the loop sees it at its next test, after the current answer.
Object* stop(Object* o, MessageId, Object* const*, unsigned) {
  self(o)->active = truth(false);
  return o;
}

Object* cast(Object* o, MessageId, Object* const*, unsigned) { return o; }

// `assign` of the class: a new active loop around the control, which is
// then sent `initializing`; whatever that raises is dropped unbuilt.
Object* assign(Object* klass, MessageId, Object* const* args, unsigned) {
  ProgramLoopObject* loop = self(newInstance(klass));
  loop->active = truth(true);
  loop->control = args[0];
  Try t(&dropCatch);
  if (VESSA_TRY(t)) {
    send(loop->control, kInitializing);
    t.close();
  }
  return loop;
}

constexpr MethodEntry kRows[] = {
    {message(names::invoke, 0, kFunction), &invoke},
    {message(names::stop, 1), &stop},
    {message(names::cast, 1), &cast},
};
constexpr auto kEntries = withObjectEntries<kRows>();
constexpr MethodEntry kClassRows[] = {
    {message(names::constructor, 1), &allocateInstance<2>},
    {message(names::assign, 2), &assign},
};
constexpr auto kClassEntries = withObjectEntries<kClassRows>();

VESSA_CLASS_NAME(kName, classes::ProgramLoop, "extensions", "'$private'ProgramLoop");
constexpr String kClassName = literal("'$private'ProgramLoop#class");
extern const MethodTable kClass;
const MethodTable kClass{{&kClass}, &kClassName, &classes::Object, std::size(kClassEntries), 0, kClassEntries.data()};

}  // namespace

const MethodTable classes::ProgramLoop{{&kClass}, &kName, &classes::Object, std::size(kEntries), 0, kEntries.data()};

// An error while the loop is made (outside the dropped `initializing`) goes
// to the caller and leaves the slot empty: the next use starts again.
Object* programLoop() {
  Object*& slot = staticRoots[runningProgram->programLoopRoot];
  if (slot == nullptr) {
    Object* const args[] = {runningProgram->control()};
    slot = assign(ref(classes::ProgramLoop), 0, args, 1);
  }
  return slot;
}

}  // namespace vessa
