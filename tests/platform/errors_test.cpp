// The error classes: what each constructor makes, and the messages of an
// error object.
#include <ostream>
#include <string>

#include "core/call_stack.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "core/message_object.h"
#include "support.h"

namespace {

using namespace vessa;
using platform_test::PlatformTest;
using platform_test::textOfError;

struct ErrorClass {
  const char* name;
  const MethodTable* klass;
  const char* newText;  // the text of `new` without arguments; null: the class object's name
  bool takesText;       // has `new` with a text
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter in failure
// messages, instead of the bytes of the struct.
void PrintTo(const ErrorClass& c, std::ostream* os) { *os << c.name; }

const ErrorClass kErrorClasses[] = {
    {"FormatException", &classes::FormatException, "A number is not in the correct format", true},
    {"OutOfRangeException", &classes::OutOfRangeException, "An index is out of range", true},
    {"InvalidArgumentException", &classes::InvalidArgumentException, "Invalid argument", true},
    {"NotSupportedException", &classes::NotSupportedException, "Operation is not supported", true},
    {"MethodNotFoundException", &classes::MethodNotFoundException, "Method not found", true},
    {"AbortException", &classes::AbortException, "The process terminated", false},
    {"Exception", &classes::Exception, nullptr, true},
};

class ErrorClasses : public PlatformTest, public ::testing::WithParamInterface<ErrorClass> {};

// `new` stores its text, then records a call stack; the instance answers
// its text as the property Message, and itself to the casts.
TEST_P(ErrorClasses, NewWithoutArgumentsGivesTheClassText) {
  const ErrorClass& c = GetParam();
  // Set for every row, but only the row with a null newText may use it; the other rows must get
  // their text without a look-up, which is checked below.
  runtime_double::answers.className = "system'Exception#class";
  auto* error = static_cast<ExceptionObject*>(send(ref(*c.klass), message(names::new_, 1)));
  EXPECT_EQ(error->vmt, c.klass);
  EXPECT_EQ(textOfError(error), c.newText != nullptr ? c.newText : "system'Exception#class");
  if (c.newText == nullptr) {
    // Exception names itself by the class object that receives `new`.
    ASSERT_EQ(runtime_double::calls.classes.size(), 1u);
    // A class object is itself an object, so its vmt is the class that its name is looked up by.
    EXPECT_EQ(runtime_double::calls.classes[0], c.klass->vmt);
  } else {
    EXPECT_EQ(runtime_double::calls.lookUps(), 0);
  }
  ASSERT_NE(error->callStack, nullptr);
  EXPECT_EQ(error->callStack->vmt, &classes::CallStack);
  // Compares addresses: the property answers the stored text object itself, not an equal copy.
  EXPECT_EQ(send(error, message(names::Message, 1, kProperty)), error->text);
  EXPECT_EQ(send(error, message(names::cast_Exception, 1)), error);
}

TEST_P(ErrorClasses, NewWithATextKeepsThatText) {
  const ErrorClass& c = GetParam();
  // Static storage gives the text one fixed address, so the check below can tell that the
  // constructor keeps the very object it was given.
  static constexpr String kCustom = literal("a text of its own");
  if (c.takesText) {
    Object* error = send(ref(*c.klass), message(names::new_, 2), ref(kCustom));
    EXPECT_EQ(error->vmt, c.klass);
    EXPECT_EQ(static_cast<ExceptionObject*>(error)->text, &kCustom);
    return;
  }
  // A class without the constructor does not take over its parent's.
  ExceptionObject* miss = platform_test::errorFrom([&] { return send(ref(*c.klass), message(names::new_, 2), ref(kCustom)); });
  // A null result means that nothing was raised; the assertion ends the test before the pointer is
  // used.
  ASSERT_NE(miss, nullptr);
  EXPECT_EQ(miss->vmt, &classes::MethodNotFoundException);
  EXPECT_EQ(runtime_double::calls.classes.at(0), c.klass->vmt);
  EXPECT_EQ(runtime_double::calls.messages.at(0), message(names::new_, 2));
}

// `new` of one argument that is no text falls to the variant typed Object,
// which no error class defines.
TEST_P(ErrorClasses, NewWithSomethingElseThanATextMisses) {
  const ErrorClass& c = GetParam();
  Object* notText = platform_test::newObject();
  ExceptionObject* miss = platform_test::errorFrom([&] { return send(ref(*c.klass), message(names::new_, 2), notText); });
  ASSERT_NE(miss, nullptr);
  EXPECT_EQ(miss->vmt, &classes::MethodNotFoundException);
  // The missed message shows how far the send got. FormatException has `new` with a text, so new_
  // with count 2 is found and the miss is on new_Object. AbortException has no such entry, so the
  // miss is on new_ itself, as it was sent.
  EXPECT_EQ(runtime_double::calls.messages.at(0), c.takesText ? message(names::new_Object, 2) : message(names::new_, 2));
}

TEST_P(ErrorClasses, RaiseOfTheClassRaisesANewErrorAndRaiseOfAnErrorRaisesItself) {
  const ErrorClass& c = GetParam();
  ExceptionObject* raised = platform_test::errorFrom([&] { return send(ref(*c.klass), message(names::raise, 1)); });
  ASSERT_NE(raised, nullptr);
  EXPECT_EQ(raised->vmt, c.klass);
  // The row with a null newText is left out, because its text comes from the class name that the
  // double answers, and this test sets none.
  if (c.newText != nullptr) {
    EXPECT_EQ(textOfError(raised), c.newText);
  }
  // The same address must come back: raising an existing error makes no new object.
  EXPECT_EQ(platform_test::errorFrom([&] { return send(raised, message(names::raise, 1)); }), raised);
}

// The second argument names each instance after its class, as in
// Each/ErrorClasses.NewWithATextKeepsThatText/FormatException. GoogleTest requires these names to
// be unique and to hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, ErrorClasses, ::testing::ValuesIn(kErrorClasses),
                         [](const auto& info) { return std::string(info.param.name); });

class MethodNotFoundConstructors : public PlatformTest {};

TEST_F(MethodNotFoundConstructors, WithAMessageAndWithAReceiverAndAMessage) {
  runtime_double::answers.className = "system'Thing";
  runtime_double::answers.messageName = "draw[2]";
  // The identifier is that of write, while the double answers "draw[2]". The expected text can
  // therefore only come from the look-up, and the identifier passed to it is checked on its own.
  MessageObject missed{{&classes::Message}, message(names::write, 2)};
  Object* receiver = platform_test::newObject();

  Object* withMessage = send(ref(classes::MethodNotFoundException), message(names::new_, 2), &missed);
  EXPECT_EQ(textOfError(withMessage), "Method draw[2] not found");
  EXPECT_EQ(runtime_double::calls.messages.at(0), missed.id);
  // This is a count of look-ups: with no receiver given, no class name may be asked for.
  EXPECT_EQ(runtime_double::calls.className, 0);

  // Clears the recorded calls, so that at(0) below belongs to the second constructor; the answers
  // are then set again for it.
  runtime_double::reset();
  runtime_double::answers.className = "system'Thing";
  runtime_double::answers.messageName = "draw[2]";
  Object* withBoth = send(ref(classes::MethodNotFoundException), message(names::new_, 3), receiver, &missed);
  EXPECT_EQ(withBoth->vmt, &classes::MethodNotFoundException);
  EXPECT_EQ(textOfError(withBoth), "system'Thing : Method draw[2] not found");
  EXPECT_EQ(runtime_double::calls.classes.at(0), &classes::Object);
  EXPECT_EQ(runtime_double::calls.messages.at(0), missed.id);
}

TEST_F(MethodNotFoundConstructors, NewWithATextTakesTheTextVariantNotTheMessageOne) {
  static constexpr String kText = literal("no such thing");
  Object* error = send(ref(classes::MethodNotFoundException), message(names::new_, 2), ref(kText));
  EXPECT_EQ(static_cast<ExceptionObject*>(error)->text, &kText);
  // The variant that takes a message looks up a message name, as the test above shows, so no
  // look-ups means that it did not run.
  EXPECT_EQ(runtime_double::calls.lookUps(), 0);
}

}  // namespace
