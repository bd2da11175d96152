#include "newer/startup.h"

#include <vessa/metadata.h>
#include <vessa/runtime.h>

#include <cstdlib>
#include <cstring>
#include <iterator>

#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/console.h"
#include "newer/dispatch.h"
#include "core/frame.h"
#include "core/heap.h"
#include "newer/object_methods.h"
#include "newer/catches.h"
#include "core/static_roots.h"
#include "newer/variants.h"

namespace vessa {

Object* staticRoots[kStaticRootSlots];
Word collectorTable[VessaCollectorTableWords];
Word faultResumeWord;

namespace {

// No code of the program reads or writes it; the runtime library is given its
// address.
Word runtimeWord;

// Each word at its named position (metadata.h).
const Word startUpRecord[VessaStartUpRecordWords] = {
    [VessaRecordStaticRootSize] = sizeof staticRoots,
    [VessaRecordStaticRoots] = reinterpret_cast<Word>(&staticRoots),
    [VessaRecordCollectorTable] = reinterpret_cast<Word>(&collectorTable),
    [VessaRecordRuntimeWord] = reinterpret_cast<Word>(&runtimeWord),
    [VessaRecordCollectorTableAgain] = reinterpret_cast<Word>(&collectorTable),
    [VessaRecordInvoker] = reinterpret_cast<Word>(&invoker),
    [VessaRecordHeapSize] = 0x54000,
    [VessaRecordYoungSize] = 0x15000,
    [VessaRecordZero] = 0,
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
  if (runningProgram->stopping != nullptr) runningProgram->stopping();
  if (error != nullptr) send(error, message(names::on, 2), ref(kHandler));
}

[[gnu::noinline]] Object* entryInvoke(Object* self, MessageId, Object* const*, unsigned) {
  VESSA_FRAME();
  Try topLevel(&inspectingCatch);
  if (VESSA_TRY(topLevel)) {
    send(runningProgram->object(), message(names::invoke, 0, kFunction));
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

namespace {

// The fault record's second word holds its flags. A fault that cannot be
// continued, or one met while the stack is being unwound, is left alone:
// there is no point to resume at.
constexpr std::size_t kFaultFlagsOffset = sizeof(Word);
constexpr Word kFaultNotContinuable = 1;
constexpr Word kFaultUnwinding = 2;

// Where the processor context keeps the faulting instruction pointer: the
// fault resumes wherever it is made to point.
constexpr std::size_t kContextInstructionPointer = 184;

// What the fault handler answers.
constexpr int32_t kFaultLeftAlone = 1;
constexpr int32_t kFaultResumes = 0;

}  // namespace

int32_t faultHandler(void* faultRecord, void*, void* context) {
  if (faultRecord == nullptr) return kFaultLeftAlone;
  Word flags;
  std::memcpy(&flags, static_cast<char*>(faultRecord) + kFaultFlagsOffset, sizeof flags);
  if ((flags & (kFaultNotContinuable | kFaultUnwinding)) != 0) return kFaultLeftAlone;
  std::memcpy(static_cast<char*>(context) + kContextInstructionPointer, &faultResumeWord, sizeof(Word));
  return kFaultResumes;
}

void invoker(Word link, void (*routine)()) {
  MarkerScope marker(reinterpret_cast<Frame*>(link));
  routine();
}

void startProgram(const Program& program) {
  runningProgram = &program;
  MarkerScope marker(nullptr);
  InitializeSTA(startUpRecord, &exitRoutine, &faultHandler, &entryRoutine);
}

}  // namespace vessa
