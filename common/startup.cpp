#include "startup.h"

#include <vessa/metadata.h>
#include <vessa/runtime.h>

#include <cstdlib>
#include <cstring>
#include <iterator>

#include "class_name.h"
#include "classes.h"
#include "console.h"
#include "dispatch.h"
#include "frame.h"
#include "heap.h"
#include "object_methods.h"
#include "raise.h"
#include "static_roots.h"
#include "variants.h"

namespace vessa {

Object* staticRoots[kStaticRootSlots];
Word collectorTable[VessaCollectorTableWords];
Word faultResumeWord;

namespace {

// No code of the program reads or writes it; the runtime library is given its
// address.
Word runtimeWord;

const Program* running;

const Word startUpRecord[VessaStartUpRecordWords] = {
    sizeof staticRoots,
    reinterpret_cast<Word>(&staticRoots),
    reinterpret_cast<Word>(&collectorTable),
    reinterpret_cast<Word>(&runtimeWord),
    reinterpret_cast<Word>(&collectorTable),
    reinterpret_cast<Word>(&invoker),
    0x54000,
    0x15000,
    0,
};

// --- the handler object ---------------------------------------------------

// The abort case: nothing is written and the run goes on as after a normal
// return.
Object* abortCase(Object* self, MessageId, Object* const*, unsigned) { return self; }

// The report case: the error report on the console, then the end with -1.
Object* reportCase(Object*, MessageId, Object* const* args, unsigned) {
  Object* c = console();
  Object* report = send(args[0], message(names::toPrintable, 1));
  send(c, message(names::writeLine, 2), report);
  Exit(-1);
}

constexpr MessageId kCaseVariants[] = {message(names::invoke_AbortException, 1, kFunction),
                                       message(names::invoke_Exception, 1, kFunction)};
constexpr VariantList kCases{kCaseVariants, 2, message(names::invoke_Object, 1, kFunction)};

}  // namespace

VESSA_VARIANT_RESOLVER(resolveCase, kCases);

namespace {

constexpr MethodEntry kHandlerRows[] = {
    {message(names::invoke, 1, kFunction), &resolveCase},
    {message(names::invoke_AbortException, 1, kFunction), &abortCase},
    {message(names::invoke_Exception, 1, kFunction), &reportCase},
};
constexpr auto kHandlerEntries = withObjectEntries<kHandlerRows>();

extern const MethodTable kHandler;
VESSA_CLASS_NAME(kHandlerName, kHandler, "system", "'$private'entry$handler");
const MethodTable kHandler{{&kHandler}, &kHandlerName, &classes::Object, std::size(kHandlerEntries), 0,
                           kHandlerEntries.data()};

// --- the start-up object --------------------------------------------------

// Runs the program object inside the top-level handler. The handler's catch
// builds a deferred error on top of the failing call, so the report's call
// stack shows it; then the stack is cut back to here. The stop events run
// outside the handler, after a normal return and before a report alike.
// After the program object: the stop events, then, if an error escaped, the
// error's `on` with the handler object.
void finish(Object* error) {
  if (running->stopping != nullptr) running->stopping();
  if (error != nullptr) send(error, message(names::on, 2), ref(kHandler));
}

[[gnu::noinline]] Object* entryInvoke(Object* self, MessageId, Object* const*, unsigned) {
  VESSA_FRAME();
  Try topLevel(&inspectingCatch);
  if (VESSA_TRY(topLevel)) {
    send(running->object(), message(names::invoke, 0, kFunction));
    topLevel.close();
    finish(nullptr);
  } else {
    finish(topLevel.caught());
  }
  return self;
}

constexpr MethodEntry kEntryRows[] = {
    {message(names::invoke, 0, kFunction), &entryInvoke},
};
constexpr auto kEntryEntries = withObjectEntries<kEntryRows>();

extern const MethodTable kEntry;
VESSA_CLASS_NAME(kEntryName, kEntry, "system", "'$private'entry");
const MethodTable kEntry{{&kEntry}, &kEntryName, &classes::Object, std::size(kEntryEntries), 0,
                         kEntryEntries.data()};

void exhausted() { std::abort(); }

}  // namespace

// Keeps no frame: the first position below it is the runtime library's.
[[gnu::noinline]] void startUp() { entryInvoke(ref(kEntry), 0, nullptr, 0); }

void entryRoutine() {
  // The heap's roots: the static-root area, as the runtime library describes
  // it in the collector table, and the stack below this point.
  heap::configure({staticRoots, collectorTable[VessaStaticRootSize] / sizeof(Object*), collectorTable[VessaYoungSize],
                   __builtin_frame_address(0), &exhausted});
  handlers::headWord = &collectorTable[VessaHandlerChain];
  startUp();
}

void exitRoutine() { Exit(0); }

int32_t faultHandler(void* faultRecord, void*, void* context) {
  if (faultRecord == nullptr) return 1;
  Word flags;
  std::memcpy(&flags, static_cast<char*>(faultRecord) + sizeof(Word), sizeof flags);
  if ((flags & 3) != 0) return 1;
  std::memcpy(static_cast<char*>(context) + 184, &faultResumeWord, sizeof(Word));
  return 0;
}

void invoker(Word link, void (*routine)()) {
  MarkerScope marker(reinterpret_cast<Frame*>(link));
  routine();
}

void startProgram(const Program& program) {
  running = &program;
  MarkerScope marker(nullptr);
  InitializeSTA(startUpRecord, &exitRoutine, &faultHandler, &entryRoutine);
}

}  // namespace vessa
