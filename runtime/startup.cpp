// Start-up and exit: PrepareEM, InitializeSTA, Exit.
#include <stdlib.h>

#include <vessa/metadata.h>

#include "exports.h"
#include "startup.h"

namespace vessa::rt {

namespace {
void* initialStack;
}

void* initialStackPointer() { return initialStack; }

}  // namespace vessa::rt

int32_t PrepareEM(void* initialStackPointer) {
  vessa::rt::initialStack = initialStackPointer;
  return 0;
}

namespace {

template <typename T>
T fromWord(uint32_t word) {
  // Going through uintptr_t widens the word with zeros, so 0x80000000 stays that address where
  // pointers have 64 bits.
  return reinterpret_cast<T>(static_cast<uintptr_t>(word));
}

// Record and table order their words differently: record words 6, 7, 0 and 1 go to table words 0,
// 1, 2 and 3. Words 4 to 10 keep what the program put there.
void fillCollectorTable(const uint32_t* record) {
  uint32_t* table = fromWord<uint32_t*>(record[VessaRecordCollectorTable]);
  if (table == nullptr) return;
  table[VessaHeapSize] = record[VessaRecordHeapSize];
  table[VessaYoungSize] = record[VessaRecordYoungSize];
  table[VessaStaticRootSize] = record[VessaRecordStaticRootSize];
  table[VessaStaticRoots] = record[VessaRecordStaticRoots];
  // The handler chain starts out empty; this must happen before the entry routine runs.
  table[VessaHandlerChain] = 0;
}

}  // namespace

void InitializeSTA(const uint32_t* startUpRecord, void (*exitRoutine)(),
                   int32_t (*faultHandler)(void*, void*, void*), void (*entryRoutine)()) {
  (void)faultHandler;  // no signal handler is installed by this runtime
  VessaInvoker invoker = nullptr;
  if (startUpRecord != nullptr) {
    fillCollectorTable(startUpRecord);
    invoker = fromWord<VessaInvoker>(startUpRecord[VessaRecordInvoker]);
  }
  if (entryRoutine != nullptr) {
    if (invoker != nullptr)
      invoker(0, entryRoutine);
    else
      entryRoutine();
  }
  if (exitRoutine != nullptr) exitRoutine();
  // Reached only when both routines return; a normal return thus gives status 0.
  Exit(0);
}

// exit() runs the atexit handlers and flushes stdio; the parent sees only the low eight bits, so
// 256 arrives as 0.
void Exit(int32_t code) { exit(code); }
