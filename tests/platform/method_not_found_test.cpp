// The method-not-found text of a dispatch miss, from the runtime library's
// class and message names, and the order of its look-ups.
#include <string>

#include "core/call_stack.h"
#include "newer/classes.h"
#include "newer/convertor.h"
#include "newer/dispatch.h"
#include "libc_trace.h"
#include "support.h"

namespace {

using namespace vessa;
using platform_test::PlatformTest;
using platform_test::textOfError;

class MethodNotFoundText : public PlatformTest {
 protected:
  // The text of the error that a miss of `m` on `receiver` becomes.
  std::string missText(Object* receiver, MessageId m) {
    ExceptionObject* error = platform_test::errorFrom([&] { return send(receiver, m); });
    return error == nullptr ? "(nothing raised)" : textOfError(error);
  }
};

TEST_F(MethodNotFoundText, IsTheClassNameThenMethodThenTheMessageNameThenNotFound) {
  runtime_double::answers.className = "system'Thing";
  runtime_double::answers.messageName = "fail[1]";
  Object* receiver = platform_test::newObject();
  EXPECT_EQ(missText(receiver, message(names::fail, 1)), "system'Thing : Method fail[1] not found");
  EXPECT_EQ(runtime_double::calls.classes.at(0), &classes::Object);
  EXPECT_EQ(runtime_double::calls.messages.at(0), message(names::fail, 1));
}

TEST_F(MethodNotFoundText, AClassWithoutANameIsUnknownClass) {
  runtime_double::answers.className.reset();
  runtime_double::answers.messageName = "fail[1]";
  EXPECT_EQ(missText(platform_test::newObject(), message(names::fail, 1)), "Unknown class : Method fail[1] not found");
}

TEST_F(MethodNotFoundText, AMessageWithoutANameLeavesTwoBlanksInARow) {
  runtime_double::answers.messageName.reset();
  EXPECT_EQ(missText(platform_test::newObject(), message(names::fail, 1)), "Cls : Method  not found");
}

TEST_F(MethodNotFoundText, NamesAreLookedUpIntoBuffersOfTheirCapacityAndCutThere) {
  runtime_double::answers.className = std::string(300, 'c');
  runtime_double::answers.messageName = std::string(300, 'm');
  EXPECT_EQ(missText(platform_test::newObject(), message(names::fail, 1)),
            std::string(255, 'c') + " : Method " + std::string(255, 'm') + " not found");
  EXPECT_EQ(runtime_double::calls.capacities[int(runtime_double::LookUp::ClassName)], std::vector<int32_t>{255});
  EXPECT_EQ(runtime_double::calls.capacities[int(runtime_double::LookUp::MessageName)], std::vector<int32_t>{255});
}

// A class object is an object like any other: a message that its class side
// does not answer is reported with it as the receiver.
TEST_F(MethodNotFoundText, AMissOnAClassObjectNamesTheClassOfThatClass) {
  runtime_double::answers.messageName = "fail[1]";
  EXPECT_EQ(missText(ref(classes::OutOfRangeException), message(names::fail, 1)), "Cls : Method fail[1] not found");
  EXPECT_EQ(runtime_double::calls.classes.at(0), classes::OutOfRangeException.vmt);
}

// The function flag is no part of a name; a stateless singleton is its own
// class.
TEST_F(MethodNotFoundText, AFunctionMessageIsNamedWithoutItsFunctionFlag) {
  const MessageId missed = message(names::toInt, 2, kFunction);
  missText(ref(convertorOp), missed);
  EXPECT_EQ(runtime_double::calls.messages.at(0), message(names::toInt, 2));
  EXPECT_EQ(runtime_double::calls.classes.at(0), &convertorOp);
}

// The class name is looked up first, then the message name, and the call
// stack is recorded only after both.
TEST_F(MethodNotFoundText, TheClassNameComesBeforeTheMessageNameAndBothBeforeTheCallStack) {
  Object* receiver = platform_test::newObject();
  libc_trace::start();
  ExceptionObject* error = platform_test::errorFrom([&] { return send(receiver, message(names::fail, 1)); });
  libc_trace::stop();
  ASSERT_NE(error, nullptr);
  const libc_trace::Trace& trace = libc_trace::trace();

  std::vector<runtime_double::LookUp> order;
  std::vector<std::size_t> lookUpAt;
  for (std::size_t i = 0; i < trace.events.size(); ++i)
    if (trace.events[i].kind == libc_trace::Event::LookUp) {
      order.push_back(trace.events[i].lookUp);
      lookUpAt.push_back(i);
    }
  ASSERT_EQ(order, (std::vector{runtime_double::LookUp::ClassName, runtime_double::LookUp::MessageName}));
  const int callStackMade = trace.allocationHolding(error->callStack);
  ASSERT_GE(callStackMade, 0) << "the call stack was made while the error was built";
  EXPECT_GT(static_cast<std::size_t>(callStackMade), lookUpAt[1]);
}

}  // namespace
