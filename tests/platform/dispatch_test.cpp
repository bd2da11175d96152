// Dispatch: the bisection of one complete method table, and sends through
// slot 0 with their hits and misses.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "newer/catches.h"
#include "newer/classes.h"
#include "newer/convertor.h"
#include "newer/dispatch.h"
#include "core/message_object.h"
#include "newer/object_methods.h"
#include "support.h"

namespace {

using namespace vessa;
using platform_test::PlatformTest;

// Methods that a lookup answers but nothing calls: distinct values suffice.
Method fakeMethod(unsigned i) { return reinterpret_cast<Method>(static_cast<std::uintptr_t>(0x1000 + 16 * i)); }

// The table only points at the vector's storage, so the vector must outlive it and must not grow
// afterwards. An empty vector gives a null entries pointer, which makes a read of any entry fail
// visibly.
MethodTable tableOf(const std::vector<MethodEntry>& entries) {
  return MethodTable{{nullptr}, nullptr, nullptr, static_cast<Word>(entries.size()), 0,
                     entries.empty() ? nullptr : entries.data()};
}

// The reference for the bisection: it does not rely on the order of the entries, and a null result
// means a miss.
Method linearScan(const std::vector<MethodEntry>& entries, MessageId m) {
  for (const MethodEntry& e : entries)
    if (e.message == m) return e.method;
  return nullptr;
}

TEST(Lookup, ATableOfOneEntryFindsExactlyItsIdentifier) {
  const MessageId id = message(names::write, 2);
  const std::vector<MethodEntry> entries{{id, fakeMethod(1)}};
  const MethodTable table = tableOf(entries);
  EXPECT_EQ(lookup(&table, id), fakeMethod(1));

  struct Row {
    const char* what;
    MessageId id;
  };
  // Each row differs from the one entry in its kind, its argument count or its name, or lies at an
  // end of the identifier range. A table of one entry leaves the bisection nothing to narrow, so
  // the final comparison must reject them all.
  const Row misses[] = {
      {"the function kind", message(names::write, 2, kFunction)},
      {"the property kind", message(names::write, 2, kProperty)},
      {"the variadic kind", message(names::write, 2, kVariadic)},
      {"the direct kind", id | VessaDirectMessage},
      {"one argument fewer", message(names::write, 1)},
      {"one argument more", message(names::write, 3)},
      {"the next name", message(names::writeLine, 2)},
      {"the previous name", message(names::clear, 2)},
      {"zero", 0},
      {"all bits set", ~MessageId{0}},
  };
  for (const Row& row : misses) EXPECT_EQ(lookup(&table, row.id), nullptr) << row.what;
  // Flipping each of the 32 bits in turn shows that the comparison leaves no part of the
  // identifier out.
  for (int bit = 0; bit < 32; ++bit) EXPECT_EQ(lookup(&table, id ^ (MessageId{1} << bit)), nullptr) << "bit " << bit;
}

TEST(Lookup, ATableOfNoEntriesMissesEveryMessage) {
  const MethodTable table = tableOf({});  // no entries array at all: none may be read
  for (MessageId id : {MessageId{0}, kDispatch, message(names::write, 2), ~MessageId{0}})
    EXPECT_EQ(lookup(&table, id), nullptr) << id;
}

// Tables of 1 to 40 entries with identifiers spread over all 32 bits (the
// high bit included, so that a signed comparison would go wrong): every
// entry is found, and every identifier between, below and above them
// misses, as a linear scan of the same table says.
TEST(Lookup, BisectionAgreesWithALinearScanOnTablesOfOneToFortyEntries) {
  // The fixed seed gives the same tables and probes in every run, so a failure can be repeated.
  std::mt19937 random(20261221);
  for (Word n = 1; n <= 40; ++n) {
    std::vector<MessageId> ids;
    // Duplicates are drawn again until there are n distinct identifiers. With two equal ones the
    // bisection and the scan could rightly stop at different entries.
    while (ids.size() < n) {
      const MessageId id = random() & ~MessageId{1};  // even identifiers leave odd ones free between them
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    // Bisection needs ascending identifiers; they are sorted before the methods are attached, so
    // method i belongs to the i-th smallest.
    std::sort(ids.begin(), ids.end());
    std::vector<MethodEntry> entries;
    for (Word i = 0; i < n; ++i) entries.push_back({ids[i], fakeMethod(i)});
    const MethodTable table = tableOf(entries);

    // The fixed probes are both ends of the range and the two values on either side of the sign
    // bit.
    std::vector<MessageId> probes{0, ~MessageId{0}, 0x80000000u, 0x7FFFFFFFu};
    // Entries are even, so both neighbours are odd and must miss. For an identifier of 0 the lower
    // neighbour wraps to all bits set, which is odd too.
    for (MessageId id : ids) probes.insert(probes.end(), {id, id - 1, id + 1});
    for (int i = 0; i < 64; ++i) probes.push_back(random());
    int found = 0;
    for (MessageId probe : probes) {
      const Method expected = linearScan(entries, probe);
      found += expected != nullptr;
      ASSERT_EQ(lookup(&table, probe), expected) << "table of " << n << ", identifier " << probe;
    }
    // Guards the comparison itself: if lookup and scan both missed everything they would agree,
    // but each of the n entries was probed and has to be found.
    EXPECT_GE(found, static_cast<int>(n)) << "every entry was probed";
  }
}

// --- sends through slot 0 -------------------------------------------------

struct Received {
  Object* self;
  MessageId message;
  Object* const* args;
  unsigned count;
};
// A Method is a plain function pointer and cannot carry state, so the recording method leaves what
// it got in this global. Tests reset it before they send.
Received received;
// An object used for nothing else, so that getting its address back proves that the method's own
// answer came through.
Object kAnswer{&classes::Object};

Object* recordCall(Object* self, MessageId m, Object* const* args, unsigned count) {
  received = {self, m, args, count};
  return &kAnswer;
}

// The dispatch entry has to be in slot 0, where a send enters the table; from there the message is
// looked up among all the entries. The static_assert keeps the ascending order that the bisection
// needs.
constexpr MethodEntry kProbeEntries[] = {
    {kDispatch, &dispatch},
    {message(names::equal, 2), &recordCall},
    {message(names::toString, 1, kFunction), &recordCall},
    {message(names::readTo, 3), &recordCall},
};
static_assert(isSorted(kProbeEntries));
const MethodTable kProbe{{&classes::Object_class}, &kEmptyText, &classes::Object, std::size(kProbeEntries), 0,
                         kProbeEntries};

// What a catch found on top of the stack, copied before it cuts back.
std::vector<Object*> thrownValues;
// The thrown values lie on the stack only until dropCatch cuts it back, so they are copied first.
// Four are taken: the message on top, then its target and two arguments.
void copyThrown(Thrown thrown) {
  thrownValues.assign(thrown, thrown + 4);
  dropCatch(thrown);
}

class Send : public PlatformTest {};

TEST_F(Send, AHitEntersTheMethodWithTheSendersValuesUnchangedAndAnswersItsAnswer) {
  Object receiver{&kProbe};
  // The array has three slots but the send passes a count of 2, so the count received must be the
  // sender's and not one worked out from the array. Comparing the pointers shows that the
  // arguments are not copied on the way.
  Object* const args[] = {platform_test::newObject(), platform_test::newObject(), nullptr};
  received = {};
  Object* answer = send(&receiver, message(names::readTo, 3), args, 2);
  EXPECT_EQ(answer, &kAnswer);
  EXPECT_EQ(received.self, &receiver);
  EXPECT_EQ(received.message, message(names::readTo, 3));
  EXPECT_EQ(received.args, args);
  EXPECT_EQ(received.count, 2u);
}

TEST_F(Send, AMissRaisesTheDeferredErrorOfTheReceiverAndAMessageHoldingTheIdentifier) {
  Object receiver{&kProbe};
  // The probe has readTo with a count of 3 only, so a count of 2 misses although the name is
  // known.
  const MessageId missed = message(names::readTo, 2);
  thrownValues.clear();
  const platform_test::Outcome outcome = platform_test::underCatch(&copyThrown, [&] { return send(&receiver, missed); });
  ASSERT_TRUE(outcome.raised);
  ASSERT_EQ(thrownValues.size(), 4u);
  // What is raised is not a finished exception but the call that would make one: `new_` with a
  // count of 3, sent to the exception class with the receiver and the missed message. The flag is
  // checked before the casts below rely on it.
  ASSERT_TRUE(classOf(thrownValues[0])->flags & kMessageClass);
  EXPECT_EQ(static_cast<MessageObject*>(thrownValues[0])->id, message(names::new_, 3));
  EXPECT_EQ(thrownValues[1], &classes::MethodNotFoundException);
  EXPECT_EQ(thrownValues[2], &receiver);
  EXPECT_EQ(thrownValues[3]->vmt, &classes::Message);
  EXPECT_EQ(static_cast<MessageObject*>(thrownValues[3])->id, missed);
}

// A function message and a plain message of the same name and count are
// two messages: a table that holds one misses the other.
TEST_F(Send, AFunctionMessageAndAPlainMessageOfTheSameNameAreDifferent) {
  struct Row {
    const char* what;
    Object* receiver;
    MessageId defined;
    MessageId sent;
  };
  Object probe{&kProbe};
  const Row rows[] = {
      {"plain toString to convertorOp, which has the function", ref(convertorOp),
       message(names::toString, 1, kFunction), message(names::toString, 1)},
      {"function toString to the probe, which has the function", &probe, message(names::toString, 1, kFunction),
       message(names::toString, 1)},
      {"function equal to the probe, which has the plain one", &probe, message(names::equal, 2),
       message(names::equal, 2, kFunction)},
  };
  for (const Row& row : rows) {
    // Confirms that the receiver does hold the sibling message, so the miss that follows comes
    // from the kind alone and not from an unknown name.
    EXPECT_NE(lookup(classOf(row.receiver), row.defined), nullptr) << row.what;
    // One argument goes along in every row, even for toString with a count of 1; on a miss no
    // method of the receiver gets to see it.
    ExceptionObject* error = platform_test::errorFrom([&] { return send(row.receiver, row.sent, ref(kEmptyText)); });
    ASSERT_NE(error, nullptr) << row.what;
    EXPECT_EQ(error->vmt, &classes::MethodNotFoundException) << row.what;
    ASSERT_FALSE(runtime_double::calls.messages.empty());
    // The name is looked up by the identifier without its function bit, so both kinds ask for the
    // same name. For the plain toString row the mask changes nothing.
    EXPECT_EQ(runtime_double::calls.messages.back(), row.sent & ~MessageId{kFunction}) << row.what;
  }
}

}  // namespace
