// What every object answers: equal, notequal and toPrintable.
#include "newer/classes.h"
#include "newer/console.h"
#include "newer/dispatch.h"
#include "newer/object_methods.h"
#include "support.h"

namespace {

using namespace vessa;
using platform_test::PlatformTest;

// The count given to message includes the receiver: 2 stands for a receiver and one argument, 1
// for the receiver alone.
const MessageId kEqual = message(names::equal, 2);
const MessageId kNotEqual = message(names::notequal, 2);
const MessageId kToPrintable = message(names::toPrintable, 1);

class ObjectMessages : public PlatformTest {};

TEST_F(ObjectMessages, EqualIsIdentityAndNotEqualItsInverse) {
  Object* receivers[] = {platform_test::newObject(), send(ref(classes::FormatException), message(names::new_, 1)),
                         truth(true), truth(false), ref(kEmptyText)};
  // A second plain object, distinct from receivers[0]. Comparing those two must still answer
  // false, which shows that identity decides and not the class.
  Object* other = platform_test::newObject();
  for (Object* r : receivers) {
    EXPECT_EQ(send(r, kEqual, r), truth(true));
    EXPECT_EQ(send(r, kEqual, other), truth(false));
    EXPECT_EQ(send(r, kNotEqual, r), truth(false));
    EXPECT_EQ(send(r, kNotEqual, other), truth(true));
  }
}

// notequal asks the receiver's own equal and inverts its answer.
Object* alwaysEqual(Object*, MessageId, Object* const*, unsigned) { return truth(true); }
// Only equal is replaced; notequal stays the ordinary objectNotEqual, so its answer shows which
// equal it asked. A new row has to go in its sorted place, or the static_assert below stops the
// build.
constexpr MethodEntry kAlwaysEqualEntries[] = {
    {kDispatch, &dispatch},
    {message(names::equal, 2), &alwaysEqual},
    {message(names::notequal, 2), &objectNotEqual},
};
static_assert(isSorted(kAlwaysEqualEntries));
const MethodTable kAlwaysEqual{{&classes::Object_class}, &kEmptyText, &classes::Object,
                               std::size(kAlwaysEqualEntries), 0, kAlwaysEqualEntries};

TEST_F(ObjectMessages, NotEqualInvertsTheReceiversOwnEqual) {
  Object r{&kAlwaysEqual};
  // By identity these two objects differ and notequal would answer true. The receiver's own equal
  // answers true for anything, so the inverse has to be false.
  EXPECT_EQ(send(&r, kNotEqual, platform_test::newObject()), truth(false));
}

TEST_F(ObjectMessages, ToPrintableIsTheNameTextOfTheReceiversClass) {
  struct Row {
    Object* receiver;
    const char* expected;
  };
  const Row rows[] = {
      {platform_test::newObject(), "'Object"},
      {truth(true), "'BoolValue"},
      {console(), "'$private'Console"},
  };
  for (const Row& row : rows) {
    Object* text = send(row.receiver, kToPrintable);
    EXPECT_EQ(text, classOf(row.receiver)->name);
    EXPECT_EQ(platform_test::bytes(text), row.expected);
  }
  EXPECT_EQ(runtime_double::calls.lookUps(), 0) << "the name text is the table's own";
}

}  // namespace
