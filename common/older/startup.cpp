#include "older/startup.h"

#include <unistd.h>

#include <csignal>
#include <iterator>

#include "core/class_name.h"
#include "older/classes.h"
#include "older/console.h"
#include "older/dispatch.h"
#include "core/frame.h"
#include "older/handler_state.h"
#include "core/heap.h"
#include "older/literal.h"
#include "older/object_entries.h"
#include "core/static_roots.h"

namespace vessa {
Object* staticRoots[kStaticRootSlots];
}  // namespace vessa

namespace vessa::older {
namespace {

// The status of the exit call: an error report makes it 255.
int exitStatus = 0;

constexpr int kErrorStatus = 255;

// The bytes allocated between two collections.
constexpr std::size_t kCollectionBudget = 0x15000;

// --- the handler object and its functions -------------------------------------

// The do-nothing function.
Object* doNothing(Object* self, MessageId, Object* const*, unsigned) { return self; }

// The report function: the error report on the console with `writeLine`.
Object* report(Object* self, MessageId, Object* const* args, unsigned) {
  Object* c = console();
  send(c, message(kSend, subjects::writeLine, 1), literalOf(args[0]));
  exitStatus = kErrorStatus;
  return self;
}

#define VESSA_FUNCTION_TABLE(Name, method)                                              \
  constexpr MethodEntry k##Name##Rows[] = {{message(kCall, subjects::eval, 1), &method}}; \
  constexpr auto k##Name##Entries = withObjectEntries<k##Name##Rows>();                 \
  extern const MethodTable k##Name;                                                     \
  const MethodTable k##Name{{&k##Name}, k##Name##Entries.size(), 0, k##Name##Entries.data()};

VESSA_FUNCTION_TABLE(DoNothing, doNothing)
VESSA_FUNCTION_TABLE(Report, report)
VESSA_CLASS_FULL_NAME(kDoNothingName, kDoNothing, "system'$private'entry$nothing");
VESSA_CLASS_FULL_NAME(kReportName, kReport, "system'$private'entry$report");

// The kind getters: `Abort` answers the do-nothing function, every other
// named message without arguments (reached through its generic form) the
// report function.
Object* abortGetter(Object*, MessageId, Object* const*, unsigned) { return ref(kDoNothing); }
Object* otherGetter(Object*, MessageId, Object* const*, unsigned) { return ref(kReport); }

constexpr MethodEntry kHandlerRows[] = {
    {kDispatch, &genericDispatch},
    {message(kGet, subjects::generic, 0), &otherGetter},
    {message(kGet, subjects::Abort, 0), &abortGetter},
};
constexpr auto kHandlerEntries = withObjectEntries<kHandlerRows>();
extern const MethodTable kHandler;
VESSA_CLASS_FULL_NAME(kHandlerName, kHandler, "system'$private'entry$handler");
const MethodTable kHandler{{&kHandler}, kHandlerEntries.size(), 0, kHandlerEntries.data()};

// --- StartUp ------------------------------------------------------------------

// The start message: runs the program object under the top-level handler.
// The handler's catch builds a deferred error on top of the failing call, so
// the report's call stack shows it; it then puts the saved handler state
// back and cuts the stack back to here, where the error's `on` with the
// handler object reports it.
[[gnu::noinline]] Object* start(Object* self, MessageId, Object* const*, unsigned) {
  VESSA_FRAME();
  Try topLevel(&inspectingCatch);
  if (VESSA_TRY(topLevel)) {
    send(runningProgram->object(), message(kCall, subjects::eval, 0));
    topLevel.close();
  } else {
    send(topLevel.caught(), message(kSend, subjects::on, 1), ref(kHandler));
  }
  return self;
}

constexpr MethodEntry kStartUpRows[] = {
    {message(kSend, subjects::start, 0), &start},
};
constexpr auto kStartUpEntries = withObjectEntries<kStartUpRows>();

constexpr MethodEntry kStartUpClassEntries[] = {
    {kDispatch, &dispatch},
    {kAllocate, &allocate<0>},
};
static_assert(isSorted(kStartUpClassEntries));

extern const MethodTable kStartUpClass;
const MethodTable kStartUpClass{{&kStartUpClass}, std::size(kStartUpClassEntries), 0,
                                kStartUpClassEntries};
extern const MethodTable kStartUp;
VESSA_CLASS_FULL_NAME(kStartUpName, kStartUp, "system'StartUp");
const MethodTable kStartUp{{&kStartUpClass}, kStartUpEntries.size(), 0, kStartUpEntries.data()};

// --- the end ------------------------------------------------------------------

// The operating system's exit call: no exit handlers, no flush of streams.
[[noreturn]] void exitCall(int status) { _exit(status); }

// The default handler, in force outside every try: an error that escapes the
// top-level handler ends the process unreported.
[[noreturn]] void defaultHandler(Thrown) { exitCall(kErrorStatus); }

// When memory cannot be obtained: signal 6, nothing reported or flushed. Only
// a process that ignores the signal goes on to abort().
[[noreturn]] void exhausted() {
  std::raise(SIGABRT);
  std::abort();
}

}  // namespace

[[gnu::noinline]] Object* startUp() {
  VESSA_FRAME();
  Object*& slot = staticRoots[runningProgram->startUpRoot];
  if (slot != nullptr) return slot;
  Try t(&inspectingCatch);
  if (VESSA_TRY(t)) {
    Object* started = send(newObject<0>(kStartUp), message(kSend, subjects::start, 0));
    t.close();
    slot = started;
    return started;
  }
  raise(t.caught());
}

void runProgram(const Program& program) {
  runningProgram = &program;
  // Set-up: the heap's roots are the static-root area and the stack below
  // this point; the static roots start empty.
  heap::configure({staticRoots, kStaticRootSlots, kCollectionBudget, __builtin_frame_address(0), &exhausted});
  for (Object*& root : staticRoots) root = nullptr;
  // The root frame, with the default handler in force outside every try.
  MarkerScope root(nullptr);
  handlerWords = {&defaultHandler, nullptr, frames::top};
  startUp();
  exitCall(exitStatus);
}

}  // namespace vessa::older
