/*
 * Serves the runtime's operations from two globals: answers, which a test fills in, and calls,
 * which records what was asked. The name and position look-ups note their argument and then go
 * through one helper that notes the capacity, runs the hook and copies the text. InitializeSTA
 * fills the collector table from the start-up record, then runs the entry routine through the
 * record's invoker and finally the exit routine. Because the state is global, counts carry over
 * until reset is called.
 */
#include "runtime_double.h"

#include <unistd.h>
#include <vessa/metadata.h>
#include <vessa/runtime.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace runtime_double {

Answers answers;
Calls calls;
void (*onLookUp)(LookUp) = nullptr;

void reset() {
  answers = Answers{};
  calls = Calls{};
  onLookUp = nullptr;
}

std::string positionText(std::uint32_t position) {
  char text[16];
  std::snprintf(text, sizeof text, "at 0x%08x", position);
  return text;
}

namespace {

// Copies at most capacity bytes and adds no terminating zero, so the result is the only length the
// caller gets: "Cls" with capacity 2 yields "Cl" and 2. Without a text the buffer stays untouched
// and the result is 0, but the capacity and the hook call still count.
int32_t answer(LookUp which, const std::optional<std::string>& text, char* buffer, int32_t capacity) {
  calls.capacities[static_cast<int>(which)].push_back(capacity);
  if (onLookUp != nullptr) onLookUp(which);
  if (!text) return 0;
  const auto n = static_cast<int32_t>(std::min<std::size_t>(text->size(), static_cast<std::size_t>(capacity)));
  std::memcpy(buffer, text->data(), static_cast<std::size_t>(n));
  return n;
}

}  // namespace
}  // namespace runtime_double

using namespace runtime_double;

int32_t PrepareEM(void*) {
  calls.prepareEM += 1;
  return 0;
}

void InitializeSTA(const uint32_t* record, void (*exitRoutine)(), int32_t (*)(void*, void*, void*),
                   void (*entryRoutine)()) {
  calls.initializeSTA += 1;
  // Copied before the entry routine runs, so that the program itself can read the record. The
  // caller must supply all nine words.
  std::memcpy(calls.startUpRecord, record, sizeof calls.startUpRecord);
  auto* table = reinterpret_cast<uint32_t*>(record[VessaRecordCollectorTable]);
  table[VessaHeapSize] = record[VessaRecordHeapSize];
  table[VessaYoungSize] = record[VessaRecordYoungSize];
  table[VessaStaticRootSize] = record[VessaRecordStaticRootSize];
  table[VessaStaticRoots] = record[VessaRecordStaticRoots];
  // The handler chain has to start out empty before any code of the program runs.
  table[VessaHandlerChain] = 0;
  reinterpret_cast<VessaInvoker>(record[VessaRecordInvoker])(0, entryRoutine);
  exitRoutine();
  std::abort();  // the exit routine does not return
}

void Exit(int32_t code) { _exit(code); }

int32_t LoadAddressInfo(uint32_t position, char* buffer, int32_t capacity) {
  calls.addressInfo += 1;
  calls.positions.push_back(position);
  const auto result = answers.positionResults.find(position);
  if (result != answers.positionResults.end()) {
    // Called only to note the capacity and run the hook; its 0 is discarded for the result the
    // test set, such as -1.
    answer(LookUp::AddressInfo, std::nullopt, buffer, capacity);
    return result->second;
  }
  return answer(LookUp::AddressInfo, positionText(position), buffer, capacity);
}

int32_t LoadClassName(const void* klass, char* buffer, int32_t capacity) {
  calls.className += 1;
  calls.classes.push_back(klass);
  return answer(LookUp::ClassName, answers.className, buffer, capacity);
}

int32_t LoadMessageName(uint32_t message, char* buffer, int32_t capacity) {
  calls.messageName += 1;
  calls.messages.push_back(message);
  return answer(LookUp::MessageName, answers.messageName, buffer, capacity);
}

uint32_t LoadMessage(const char*) {
  calls.message += 1;
  return 0;
}

uint32_t LoadSubject(const char*) {
  calls.subject += 1;
  return 0;
}

int32_t LoadSubjectName(uint32_t, char*, int32_t) {
  calls.subjectName += 1;
  return 0;
}
