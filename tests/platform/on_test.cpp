// `on` of an error with a handler object: the handler's answer comes back;
// a handler without a method for the call lets the error go on unchanged;
// an error raised inside the handler goes on as it was raised.
#include "newer/catches.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "core/frame.h"
#include "newer/object_methods.h"
#include "support.h"
#include "newer/variants.h"

namespace {

using namespace vessa;
using platform_test::PlatformTest;

const MessageId kOn = message(names::on, 2);
const MessageId kInvoke = message(names::invoke, 1, kFunction);

Object kAnswer{&classes::Object};
Object kInner{&classes::Object};  // what a failing handler sends `fail` to
Object* handedOver;
MessageId handedMessage;

Object* answerIt(Object*, MessageId m, Object* const* args, unsigned) {
  handedOver = args[0];
  handedMessage = m;
  return &kAnswer;
}

[[gnu::noinline]] Object* failWithAFrame(Object*, MessageId, Object* const*, unsigned) {
  VESSA_FRAME();
  return send(&kInner, message(names::fail, 1));
}

// A handler method that keeps no frame of its own, as the top-level
// handler's cases do.
Object* failWithoutAFrame(Object*, MessageId, Object* const*, unsigned) {
  return send(&kInner, message(names::fail, 1));
}

Object* raiseFormatError(Object*, MessageId, Object* const*, unsigned) {
  VESSA_RAISE_DEFERRED(classes::FormatException);
}

constexpr MessageId kAbortOnlyVariants[] = {message(names::invoke_AbortException, 1, kFunction)};
constexpr VariantList kAbortOnly{kAbortOnlyVariants, 1, message(names::invoke_Object, 1, kFunction)};

}  // namespace

VESSA_VARIANT_RESOLVER(resolveAbortOnly, kAbortOnly);

namespace {

// A handler class whose `#invoke` of one argument is the given method.
template <Method M>
struct Handler {
  static constexpr MethodEntry entries[] = {
      {kDispatch, &dispatch},
      {message(names::invoke, 1, kFunction), M},
      {message(names::invoke_AbortException, 1, kFunction), &answerIt},
  };
  static_assert(isSorted(entries));
  static constexpr MethodTable table{{&classes::Object_class}, &kEmptyText, &classes::Object, std::size(entries), 0,
                                     entries};
  Object object{&table};
};

class On : public PlatformTest {
 protected:
  Object* error = send(ref(classes::FormatException), message(names::new_, 1));

  // What the catch around `on` received.
  platform_test::Outcome on(Object* handler) {
    return platform_test::underCatch(&inspectingCatch, [&] { return send(error, kOn, handler); });
  }
};

TEST_F(On, CallsTheHandlerWithTheErrorAndAnswersItsAnswer) {
  Handler<&answerIt> h;
  HandlerFrame* const before = handlers::head();
  const platform_test::Outcome outcome = on(&h.object);
  EXPECT_FALSE(outcome.raised);
  EXPECT_EQ(outcome.answer, &kAnswer);
  EXPECT_EQ(handedOver, error);
  EXPECT_EQ(handedMessage, kInvoke);
  EXPECT_EQ(handlers::head(), before) << "the try of `on` is closed";
}

TEST_F(On, AHandlerWithoutAMethodForTheCallLetsTheErrorGoOnUnchanged) {
  struct Row {
    const char* what;
    Object* handler;
  };
  Handler<&resolveAbortOnly> fallingBack;
  const Row rows[] = {
      {"no #invoke at all", platform_test::newObject()},
      {"a resolver with no case for the error", &fallingBack.object},
  };
  for (const Row& row : rows) {
    runtime_double::reset();
    const platform_test::Outcome outcome = on(row.handler);
    EXPECT_TRUE(outcome.raised) << row.what;
    EXPECT_EQ(outcome.caught, error) << row.what;
    EXPECT_EQ(runtime_double::calls.lookUps(), 0) << row.what << ": the handler's miss is never built";
  }
}

TEST_F(On, AnErrorRaisedInsideTheHandlerGoesOnAsItWasRaised) {
  struct Row {
    const char* what;
    Object* handler;
    const MethodTable* raised;
  };
  Handler<&failWithAFrame> framed;
  Handler<&failWithoutAFrame> frameless;
  Handler<&raiseFormatError> formatting;
  const Row rows[] = {
      {"a miss in a handler method with a frame", &framed.object, &classes::MethodNotFoundException},
      {"a miss in a handler method without a frame", &frameless.object, &classes::MethodNotFoundException},
      {"a deferred error of the handler's", &formatting.object, &classes::FormatException},
  };
  for (const Row& row : rows) {
    runtime_double::reset();
    const platform_test::Outcome outcome = on(row.handler);
    ASSERT_TRUE(outcome.raised) << row.what;
    EXPECT_NE(outcome.caught, error) << row.what;
    EXPECT_EQ(outcome.caught->vmt, row.raised) << row.what;
    if (row.raised == &classes::MethodNotFoundException) {
      EXPECT_EQ(runtime_double::calls.messages, std::vector<std::uint32_t>{message(names::fail, 1)}) << row.what;
    }
  }
}

}  // namespace
