// The stop events: handlers registered with OnStop run once each, in the
// order of registration, when system$$stopping is sent.
#include <string>

#include "newer/classes.h"
#include "newer/dispatch.h"
#include "newer/object_methods.h"
#include "newer/startup.h"
#include "core/static_roots.h"
#include "newer/stop_events.h"
#include "support.h"

namespace {

using namespace vessa;
using platform_test::PlatformTest;

// Drives a StartUpEvents object by message: kOnStop hands it a handler and kStopping makes it run
// the handlers it holds. The handlers are Noting objects, whose invoke appends a letter to the
// shared string `ran`, so that string shows both which handlers ran and in what order. It outlives
// a single test, which is why SetUp clears it. The last test turns to startUpEvents and the
// static-root slot behind it.
const MessageId kOnStop = message(names::OnStop, 2, kProperty);
// The count takes in the receiver: 1 here for no argument, 2 in kOnStop for one handler. A
// kFunction message leaves the receiver out, so invoke without arguments counts 0.
const MessageId kStopping = message(names::stopping, 1);

std::string ran;

// A Func that notes its letter when it is invoked.
template <char Letter>
struct Noting {
  static Object* invoke(Object* self, MessageId, Object* const*, unsigned) {
    ran += Letter;
    return self;
  }
  static constexpr MethodEntry entries[] = {
      {kDispatch, &dispatch},
      {message(names::invoke, 0, kFunction), &invoke},
      {message(names::equal, 2), &objectEqual},
      {message(names::notequal, 2), &objectNotEqual},
      {message(names::toPrintable, 1), &objectToPrintable},
  };
  static_assert(isSorted(entries));
  static constexpr MethodTable table{{&classes::Object_class}, &kEmptyText, &classes::Func, std::size(entries), 0,
                                     entries};
  Object object{&table};
};

// Not a Func, but converts to one.
Noting<'C'> converted;
// Answers the same object whatever the receiver, so a C in `ran` shows that the conversion was
// invoked and not the object handed to OnStop.
Object* toFunc(Object*, MessageId, Object* const*, unsigned) { return &converted.object; }
constexpr MethodEntry kConvertibleEntries[] = {
    {kDispatch, &dispatch},
    {message(names::cast_Func, 1), &toFunc},
};
static_assert(isSorted(kConvertibleEntries));
const MethodTable kConvertible{{&classes::Object_class}, &kEmptyText, &classes::Object,
                               std::size(kConvertibleEntries), 0, kConvertibleEntries};

class StopEvents : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    ran.clear();
  }
  // Made while the fixture is constructed, before SetUp resets the runtime double, so the
  // constructor message is not among the calls a test body sees.
  Object* events = send(ref(classes::StartUpEvents), message(names::constructor, 1));
};

TEST_F(StopEvents, RunEachHandlerOnceInTheOrderOfRegistration) {
  Noting<'A'> a;
  Noting<'B'> b;
  EXPECT_EQ(send(events, kOnStop, &a.object), &a.object);
  EXPECT_EQ(send(events, kOnStop, &b.object), &b.object);
  EXPECT_EQ(ran, "") << "registering runs nothing";
  EXPECT_EQ(send(events, kStopping), events);
  EXPECT_EQ(ran, "AB");
}

TEST_F(StopEvents, WithNoHandlerStoppingDoesNothingAndAnswersTheObject) {
  EXPECT_EQ(send(events, kStopping), events);
  EXPECT_EQ(ran, "");
}

TEST_F(StopEvents, AHandlerRegisteredTwiceRunsTwice) {
  Noting<'A'> a;
  Noting<'B'> b;
  send(events, kOnStop, &a.object);
  send(events, kOnStop, &b.object);
  send(events, kOnStop, &a.object);
  send(events, kStopping);
  EXPECT_EQ(ran, "ABA");
}

TEST_F(StopEvents, AnObjectThatIsNoFuncIsRegisteredAsItsConversionToFunc) {
  Object convertible{&kConvertible};
  EXPECT_EQ(send(events, kOnStop, &convertible), &convertible);
  send(events, kStopping);
  EXPECT_EQ(ran, "C");

  Object* inconvertible = platform_test::newObject();
  ExceptionObject* error = platform_test::errorFrom([&] { return send(events, kOnStop, inconvertible); });
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->vmt, &classes::MethodNotFoundException);
  // The miss is of the conversion, not of OnStop: registering sent cast_Func to an object that
  // does not define it.
  EXPECT_EQ(runtime_double::calls.messages.at(0), message(names::cast_Func, 1));
}

TEST_F(StopEvents, TheStopEventsObjectIsMadeOnceAndKeptInItsSlot) {
  staticRoots[runningProgram->startUpEventsRoot] = nullptr;
  Object* first = startUpEvents();
  EXPECT_EQ(first->vmt, &classes::StartUpEvents);
  EXPECT_EQ(startUpEvents(), first);
  EXPECT_EQ(staticRoots[runningProgram->startUpEventsRoot], first);
}

}  // namespace
