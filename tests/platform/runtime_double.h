// A test double of the runtime library: every operation of <vessa/runtime.h>,
// linked into a test program in place of libvessart.so. The look-ups answer
// what the test sets and count their calls; the start-up and exit operations
// behave as the library's do, ending the process with _exit so that nothing
// but the program's own flushes reaches standard output.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace runtime_double {

struct Answers {
  // What LoadClassName writes for any class; none: it answers 0.
  std::optional<std::string> className = "Cls";
  // What LoadMessageName writes for any message; none: it answers 0.
  std::optional<std::string> messageName = "msg";
  // Positions that answer a result without a text (0, -1). Every other
  // position answers "at 0x" and its eight hexadecimal digits.
  std::map<std::uint32_t, std::int32_t> positionResults;
};

// The look-ups in the order they were called.
enum class LookUp { ClassName, MessageName, AddressInfo };

struct Calls {
  int prepareEM = 0;
  int initializeSTA = 0;
  int addressInfo = 0;
  int className = 0;
  int messageName = 0;
  int message = 0;
  int subject = 0;
  int subjectName = 0;
  std::vector<const void*> classes;        // the classes LoadClassName was given
  std::vector<std::uint32_t> messages;     // the identifiers LoadMessageName was given
  std::vector<std::uint32_t> positions;    // the positions LoadAddressInfo was given
  std::vector<std::int32_t> capacities[3];  // by LookUp
  std::uint32_t startUpRecord[9] = {};     // a copy of what InitializeSTA was given

  int lookUps() const { return className + messageName + addressInfo; }
};

extern Answers answers;
extern Calls calls;

// Called on every look-up, before it answers; for tests that order the
// look-ups among other events.
extern void (*onLookUp)(LookUp which);

// Default answers, counters at zero.
void reset();

// The text that a position answers by default.
std::string positionText(std::uint32_t position);

}  // namespace runtime_double
