// The typed variant resolver: the first variant whose signature the
// arguments fit gets the call unchanged; none fitting ends in the
// method-not-found error of the variant typed all Object.
#include <string>

#include "newer/classes.h"
#include "newer/convertor.h"
#include "newer/dispatch.h"
#include "core/message_object.h"
#include "newer/object_methods.h"
#include "support.h"
#include "newer/variants.h"

namespace {

using namespace vessa;
using platform_test::PlatformTest;

std::string taken;
Object* const* takenArgs;
unsigned takenCount;

template <char Case>
Object* recordCase(Object* self, MessageId, Object* const* args, unsigned count) {
  taken = Case;
  takenArgs = args;
  takenCount = count;
  return self;
}

// The cases of an error handler (abort before any error), and the two-argument
// `new` of a receiver and a Message; neither class defines its fallback.
constexpr MessageId kCaseVariants[] = {message(names::invoke_AbortException, 1, kFunction),
                                       message(names::invoke_Exception, 1, kFunction)};
constexpr VariantList kCases{kCaseVariants, 2, message(names::invoke_Object, 1, kFunction)};
constexpr MessageId kPairVariants[] = {message(names::new_Object_Message, 3)};
constexpr VariantList kPair{kPairVariants, 1, message(names::new_Object_Object, 3)};

}  // namespace

VESSA_VARIANT_RESOLVER(resolveTestCases, kCases);
VESSA_VARIANT_RESOLVER(resolveTestPair, kPair);

namespace {

constexpr MethodEntry kEntries[] = {
    {kDispatch, &dispatch},
    {message(names::invoke, 1, kFunction), &resolveTestCases},
    {message(names::new_, 3), &resolveTestPair},
    {message(names::new_Object_Message, 3), &recordCase<'P'>},
    {message(names::invoke_AbortException, 1, kFunction), &recordCase<'A'>},
    {message(names::invoke_Exception, 1, kFunction), &recordCase<'E'>},
};
static_assert(isSorted(kEntries));
const MethodTable kResolving{{&classes::Object_class}, &kEmptyText, &classes::Object, std::size(kEntries), 0,
                             kEntries};

Object* newError(const MethodTable& klass) { return send(ref(klass), message(names::new_, 1)); }

class Variants : public PlatformTest {
 protected:
  Object resolving{&kResolving};
  MessageObject aMessage{{&classes::Message}, message(names::fail, 1)};
};

TEST_F(Variants, TheFirstVariantThatTheArgumentFitsGetsTheCallWithTheArgumentsUnchanged) {
  struct Row {
    const char* what;
    Object* argument;
    const char* expected;
  };
  const Row rows[] = {
      {"an AbortException fits both cases: the first is taken", newError(classes::AbortException), "A"},
      {"an Exception fits the second", newError(classes::Exception), "E"},
      {"a subclass of Exception fits it", newError(classes::OutOfRangeException), "E"},
      {"a MethodNotFoundException fits it", newError(classes::MethodNotFoundException), "E"},
  };
  for (const Row& row : rows) {
    taken.clear();
    Object* const args[] = {row.argument};
    EXPECT_EQ(send(&resolving, message(names::invoke, 1, kFunction), args, 1), &resolving) << row.what;
    EXPECT_EQ(taken, row.expected) << row.what;
    EXPECT_EQ(takenArgs, args) << row.what;
    EXPECT_EQ(takenCount, 1u) << row.what;
  }
}

// Anything but the empty reference is an Object: an instance, a text, a
// class object.
TEST_F(Variants, EveryArgumentMustFitItsPlaceAndEveryObjectIsAnObject) {
  for (Object* first : {platform_test::newObject(), ref(kEmptyText), ref(classes::Exception), ref(convertorOp)}) {
    Object* const fitting[] = {first, &aMessage};
    taken.clear();
    send(&resolving, message(names::new_, 3), fitting, 2);
    EXPECT_EQ(taken, "P");
    EXPECT_EQ(takenArgs, fitting);
    EXPECT_EQ(takenCount, 2u);
  }
}

// When nothing fits, the resolver sends the variant typed all Object, which
// the class does not define: the method-not-found error for that variant,
// with the resolving object as its receiver.
TEST_F(Variants, WhenNoVariantFitsTheCallEndsInTheMissOfTheAllObjectVariant) {
  struct Row {
    const char* what;
    MessageId sent;
    Object* first;
    Object* second;
    MessageId fallback;
  };
  const Row rows[] = {
      {"a plain object fits no error case", message(names::invoke, 1, kFunction), platform_test::newObject(), nullptr,
       message(names::invoke_Object, 1, kFunction)},
      {"the empty reference fits no class", message(names::invoke, 1, kFunction), nullptr, nullptr,
       message(names::invoke_Object, 1, kFunction)},
      {"a text where a Message belongs", message(names::new_, 3), platform_test::newObject(), ref(kEmptyText),
       message(names::new_Object_Object, 3)},
      {"the empty reference where an Object belongs", message(names::new_, 3), nullptr, &aMessage,
       message(names::new_Object_Object, 3)},
  };
  for (const Row& row : rows) {
    runtime_double::reset();
    taken.clear();
    Object* const args[] = {row.first, row.second};
    ExceptionObject* error =
        platform_test::errorFrom([&] { return send(&resolving, row.sent, args, countOf(row.sent) == 1 ? 1 : 2); });
    ASSERT_NE(error, nullptr) << row.what;
    EXPECT_EQ(taken, "") << row.what;
    EXPECT_EQ(error->vmt, &classes::MethodNotFoundException) << row.what;
    ASSERT_EQ(runtime_double::calls.classes.size(), 1u) << row.what;
    EXPECT_EQ(runtime_double::calls.classes[0], &kResolving) << row.what;
    ASSERT_EQ(runtime_double::calls.messages.size(), 1u) << row.what;
    EXPECT_EQ(runtime_double::calls.messages[0], row.fallback & ~MessageId{kFunction}) << row.what;
  }
}

}  // namespace
