// The error report: the text, "Call stack:", and one line per position that
// the runtime library names, looked up when the report is made.
#include <string>

#include "core/call_stack.h"
#include "newer/classes.h"
#include "newer/console.h"
#include "newer/dispatch.h"
#include "libc_trace.h"
#include "stdio_redirect.h"
#include "support.h"

namespace {

using namespace vessa;
using platform_test::PlatformTest;

class Report : public PlatformTest {
 protected:
  // Makes an error by sending a message that a plain object does not answer. Both names are set
  // before the send, so the error's text reads "Cls : Method fail[1] not found" whenever the
  // look-ups happen.
  ExceptionObject* aMiss() {
    runtime_double::answers.className = "Cls";
    runtime_double::answers.messageName = "fail[1]";
    Object* receiver = platform_test::newObject();
    return platform_test::errorFrom([&] { return send(receiver, message(names::fail, 1)); });
  }
  static std::string report(ExceptionObject* error) {
    return platform_test::bytes(send(error, message(names::toPrintable, 1)));
  }
};

TEST_F(Report, HasOneLinePerPositionInnermostFirstLookedUpWhenTheReportIsMade) {
  ExceptionObject* error = aMiss();
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(runtime_double::calls.addressInfo, 0) << "no position is looked up when the error is made";
  std::string expected = "Cls : Method fail[1] not found\nCall stack:\n";
  for (Word i = 0; i < error->callStack->count; ++i)
    expected += runtime_double::positionText(error->callStack->positions[i]) + "\n";
  // Making the report is what fills the recorded calls, so this has to come before the two checks
  // below.
  EXPECT_EQ(report(error), expected);
  // Comparing the whole sequence shows that each recorded position is looked up once, in stored
  // order.
  EXPECT_EQ(runtime_double::calls.positions,
            std::vector<std::uint32_t>(error->callStack->positions, error->callStack->positions + error->callStack->count));
  // With parentheses this is a vector of count elements, each 512: every look-up must offer a
  // buffer of 512 bytes. A stack of 6 positions gives six times 512.
  EXPECT_EQ(runtime_double::calls.capacities[int(runtime_double::LookUp::AddressInfo)],
            std::vector<int32_t>(error->callStack->count, 512));
}

TEST_F(Report, APositionAnsweringMinusOneOrZeroLeavesJustItsLineOut) {
  for (const int32_t result : {-1, 0}) {
    ExceptionObject* error = aMiss();
    ASSERT_NE(error, nullptr);
    const CallStackObject* stack = error->callStack;
    // Three positions guarantee a line on both sides of the one left out, so the test sees that
    // the report goes on after it.
    ASSERT_GE(stack->count, 3u);
    // Results are keyed by the position's value, so if the second error has the same position
    // here, 0 replaces the -1 of the first pass.
    runtime_double::answers.positionResults[stack->positions[1]] = result;
    std::string expected = "Cls : Method fail[1] not found\nCall stack:\n";
    for (Word i = 0; i < stack->count; ++i)
      if (i != 1) expected += runtime_double::positionText(stack->positions[i]) + "\n";
    EXPECT_EQ(report(error), expected) << "result " << result;
  }
}

// Written as the top-level handler writes it, with writeLine: when no
// position has a text, the output ends with "Call stack:" and an empty line.
TEST_F(Report, WithNoPositionTextEndsWithCallStackAndTheLineFeedOfWriteLine) {
  ExceptionObject* error = aMiss();
  ASSERT_NE(error, nullptr);
  for (Word i = 0; i < error->callStack->count; ++i) runtime_double::answers.positionResults[error->callStack->positions[i]] = 0;
  Object* c = console();
  StdoutCapture out;
  send(c, message(names::writeLine, 2), send(error, message(names::toPrintable, 1)));
  // The first line feed after "Call stack:" belongs to the report, the second to writeLine. The
  // capture does not flush, so writeLine's bytes must already have reached the descriptor.
  EXPECT_EQ(out.written(), "Cls : Method fail[1] not found\nCall stack:\n\n");
}

}  // namespace
