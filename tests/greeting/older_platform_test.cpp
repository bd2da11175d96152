// The older release's dispatch, its errors' kind tests and `on`, and its
// handler state, on classes made for the tests.
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "core/class_name.h"
#include "core/frame.h"
#include "core/message_object.h"
#include "older/classes.h"
#include "older/dispatch.h"
#include "older/errors.h"
#include "older/handler_state.h"
#include "older/literal.h"
#include "older/object_entries.h"

namespace {

using namespace vessa::older;
using vessa::MessageId;
using vessa::MessageObject;
using vessa::MethodEntry;
using vessa::Object;
using vessa::Thrown;
using vessa::Word;

std::string textOf(const LiteralValue* text) { return std::string(text->bytes, lengthOf(text)); }

// --- what the fixtures' methods saw ------------------------------------------

struct Seen {
  std::vector<MessageId> messages;
  std::vector<Object*> arguments;
};
Seen seen;

Object* record(Object* self, MessageId m, Object* const* args, unsigned count) {
  seen.messages.push_back(m);
  seen.arguments.assign(args, args + count);
  return self;
}

constexpr MessageId kWrite = message(kSend, subjects::write, 1);
constexpr MessageId kRefresh = message(kSend, subjects::refresh, 0);

// A class with the common dispatcher, and one with the generic-form retry;
// both have a generic method with one argument.
constexpr MethodEntry kPlainEntries[] = {
    {kDispatch, &dispatch},
    {message(kSend, subjects::generic, 1), &record},
    {kWrite, &record},
};
constexpr MethodEntry kOwnEntries[] = {
    {kDispatch, &genericDispatch},
    {message(kSend, subjects::generic, 1), &record},
    {kWrite, &record},
};
static_assert(isSorted(kPlainEntries) && isSorted(kOwnEntries));

extern const MethodTable kPlain;
extern const MethodTable kOwn;
VESSA_CLASS_FULL_NAME(kPlainName, kPlain, "test'Plain");
VESSA_CLASS_FULL_NAME(kOwnName, kOwn, "test'Own");
const MethodTable kPlain{{&kPlain}, std::size(kPlainEntries), 0, kPlainEntries};
const MethodTable kOwn{{&kOwn}, std::size(kOwnEntries), 0, kOwnEntries};

// --- catching ---------------------------------------------------------------------

// What a catch that does not build saw on top of the stack.
std::vector<Object*> thrownTop;
void keepThrown(Thrown thrown) {
  thrownTop.assign(thrown, thrown + 4);
  cutBack(nullptr);
}

// Runs `body` in a try of the inspecting catch: what it raised, built, or
// null when it returned.
template <class Body>
[[gnu::noinline]] Object* caughtFrom(Body body) {
  Try t(&inspectingCatch);
  if (VESSA_TRY(t)) {
    body();
    t.close();
    return nullptr;
  }
  return t.caught();
}

std::string textOfError(Object* error) {
  return error == nullptr ? "(nothing raised)" : textOf(static_cast<ErrorObject*>(error)->text);
}

class OlderRelease : public ::testing::Test {
 protected:
  void SetUp() override {
    seen = {};
    thrownTop.clear();
  }
  Object* plain = ref(kPlain);
  Object* own = ref(kOwn);
};

TEST_F(OlderRelease, TheCommonDispatcherFindsOnlyTheExactIdentifierAndNeverTheGenericForm) {
  Object* arg = ref(kTrue);
  EXPECT_EQ(send(plain, kWrite, arg), plain);
  EXPECT_EQ(seen.messages, std::vector<MessageId>{kWrite});
  EXPECT_EQ(seen.arguments, std::vector<Object*>{arg});
  // Another verb, another count, another subject: each misses, the generic
  // method notwithstanding.
  for (MessageId missing : {message(kGet, subjects::write, 1), message(kSend, subjects::write, 2),
                            message(kSend, subjects::refresh, 1)}) {
    SCOPED_TRACE(missing);
    Object* error = caughtFrom([&] { send(plain, missing, arg); });
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(tableOf(error), &classes::MethodNotFoundException);
  }
  EXPECT_EQ(seen.messages.size(), 1u);
}

TEST_F(OlderRelease, AMissIsDeferredWithTheReceiverAndTheBareIdentifier) {
  const MessageId missing = message(kSend, subjects::write, 2);
  Try t(&keepThrown);
  if (VESSA_TRY(t)) {
    send(plain, missing, plain, plain);
    t.close();
  }
  ASSERT_EQ(thrownTop.size(), 4u);
  EXPECT_EQ(tableOf(thrownTop[0]), &classes::Message);
  EXPECT_EQ(static_cast<MessageObject*>(thrownTop[0])->id, message(kNew, subjects::object_mssg, 2));
  EXPECT_EQ(thrownTop[1], ref(classes::MethodNotFoundException));
  EXPECT_EQ(thrownTop[2], plain);
  EXPECT_EQ(reinterpret_cast<MessageId>(thrownTop[3]), missing);

  EXPECT_EQ(textOfError(caughtFrom([&] { send(plain, missing, plain, plain); })),
            "test'Plain : Method write[2] not found");
}

TEST_F(OlderRelease, AnOwnDispatcherRetriesWithTheGenericFormWhichGetsTheIdentifierThatMissed) {
  EXPECT_EQ(send(own, kWrite, own), own);
  const MessageId other = message(kSend, subjects::readChar, 1);
  EXPECT_EQ(send(own, other, plain), own);
  EXPECT_EQ(seen.messages, (std::vector<MessageId>{kWrite, other}));
  EXPECT_EQ(seen.arguments, std::vector<Object*>{plain});
  // No generic form of that verb and count: the error names the generic form.
  EXPECT_EQ(textOfError(caughtFrom([&] { send(own, kRefresh); })), "test'Own : Method #generic[0] not found");
  EXPECT_EQ(seen.messages.size(), 2u);
}

// --- errors: kind tests and `on` ----------------------------------------------

Object* outOfRange() {
  return caughtFrom([] { raiseDeferred(classes::OutOfRangeException); });
}

// A function of one argument that records its call; one that raises another
// error; one that sends a message its receiver lacks.
Object* raiseInvalid(Object*, MessageId, Object* const*, unsigned) {
  raiseDeferred(classes::InvalidArgumentException);
}
Object* sendMissing(Object* self, MessageId, Object* const*, unsigned) { return send(self, kRefresh); }

#define TEST_FUNCTION(Name, method)                                                                   \
  constexpr MethodEntry k##Name##Entries[] = {{kDispatch, &dispatch},                                 \
                                              {message(kCall, subjects::eval, 1), &method}};          \
  extern const MethodTable k##Name;                                                                   \
  const MethodTable k##Name{{&k##Name}, 2, 0, k##Name##Entries};

TEST_FUNCTION(Recorder, record)
TEST_FUNCTION(InvalidRaiser, raiseInvalid)
TEST_FUNCTION(MissingSender, sendMissing)

// Handler objects whose getter for OutOfRangeError answers one of them, and
// one without getters.
Object* getRecorder(Object*, MessageId, Object* const*, unsigned) { return ref(kRecorder); }
Object* getInvalidRaiser(Object*, MessageId, Object* const*, unsigned) { return ref(kInvalidRaiser); }
Object* getMissingSender(Object*, MessageId, Object* const*, unsigned) { return ref(kMissingSender); }

#define TEST_HANDLER(Name, getter)                                                                    \
  constexpr MethodEntry k##Name##Entries[] = {{kDispatch, &dispatch},                                 \
                                              {message(kGet, subjects::OutOfRangeError, 0), &getter}}; \
  extern const MethodTable k##Name;                                                                   \
  const MethodTable k##Name{{&k##Name}, 2, 0, k##Name##Entries};

TEST_HANDLER(RecordingHandler, getRecorder)
TEST_HANDLER(RaisingHandler, getInvalidRaiser)
TEST_HANDLER(MissingHandler, getMissingSender)
constexpr MethodEntry kEmptyHandlerEntries[] = {{kDispatch, &dispatch}};
extern const MethodTable kEmptyHandler;
const MethodTable kEmptyHandler{{&kEmptyHandler}, 1, 0, kEmptyHandlerEntries};

constexpr MessageId kOn = message(kSend, subjects::on, 1);

TEST_F(OlderRelease, AKindTestCallsItsArgumentForTheOwnKindAndRaisesTheErrorForAnyOther) {
  Object* error = outOfRange();
  ASSERT_EQ(textOfError(error), "An index is out of range");
  EXPECT_EQ(send(error, message(kTest, subjects::OutOfRangeError, 1), ref(kRecorder)), ref(kRecorder));
  EXPECT_EQ(seen.arguments, std::vector<Object*>{error});
  for (Word other : {Word{subjects::MethodNotFoundError}, Word{subjects::FormatError}, Word{subjects::InvalidArgumentError}}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(caughtFrom([&] { send(error, message(kTest, other, 1), ref(kRecorder)); }), error);
  }
  EXPECT_EQ(seen.messages.size(), 1u);
}

TEST_F(OlderRelease, OnCallsWhatTheKindGetterAnswersWithTheErrorAndAnswersTheError) {
  Object* error = outOfRange();
  EXPECT_EQ(send(error, kOn, ref(kRecordingHandler)), error);
  EXPECT_EQ(seen.messages, std::vector<MessageId>{message(kCall, subjects::eval, 1)});
  EXPECT_EQ(seen.arguments, std::vector<Object*>{error});
}

TEST_F(OlderRelease, OnRaisesTheErrorAgainWhenAMethodIsNotFoundAndAnyOtherErrorAsItIs) {
  Object* error = outOfRange();
  // The handler has no getter for the kind; its function sends a message
  // that is not found: the error that `on` was sent to goes on.
  EXPECT_EQ(caughtFrom([&] { send(error, kOn, ref(kEmptyHandler)); }), error);
  EXPECT_EQ(caughtFrom([&] { send(error, kOn, ref(kMissingHandler)); }), error);
  // An error of another kind raised by the function goes on instead.
  Object* other = caughtFrom([&] { send(error, kOn, ref(kRaisingHandler)); });
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(tableOf(other), &classes::InvalidArgumentException);
}

// --- the handler state ----------------------------------------------------------

TEST_F(OlderRelease, ATryPutsBackTheThreeWordsInForceWhenItClosesAndWhenItCatches) {
  const HandlerWords before = handlerWords;
  {
    Try t(&inspectingCatch);
    if (VESSA_TRY(t)) {
      EXPECT_EQ(handlerWords.code, &inspectingCatch);
      EXPECT_NE(handlerWords.stack, before.stack);
      t.close();
    }
  }
  EXPECT_EQ(handlerWords.code, before.code);
  EXPECT_EQ(handlerWords.stack, before.stack);
  EXPECT_EQ(handlerWords.frame, before.frame);

  vessa::Frame* const atTry = vessa::frames::top;
  EXPECT_NE(caughtFrom([] {
              vessa::FrameScope inner(nullptr);
              raiseDeferred(classes::FormatException);
            }),
            nullptr);
  EXPECT_EQ(vessa::frames::top, atTry);
  EXPECT_EQ(handlerWords.code, before.code);
  EXPECT_EQ(handlerWords.stack, before.stack);
}

TEST_F(OlderRelease, ACatchHandlesAndRaisesWithTheStateOfBeforeItsTry) {
  // The inner try's handling raises again: the outer catch takes it, and
  // the inner catch is not entered twice.
  int innerCatches = 0;
  Object* outer = caughtFrom([&] {
    Try inner(&inspectingCatch);
    if (VESSA_TRY(inner)) raiseDeferred(classes::NotSupportedException);
    ++innerCatches;
    raise(inner.caught());
  });
  EXPECT_EQ(innerCatches, 1);
  EXPECT_EQ(textOfError(outer), "Operation is not supported");
}

}  // namespace
