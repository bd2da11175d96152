// Object, the root class of the older release, and the truth values.
#include <array>
#include <iterator>

#include "core/class_name.h"
#include "older/classes.h"
#include "older/dispatch.h"
#include "older/object_entries.h"

namespace vessa::older {

Object* objectEqual(Object* self, MessageId, Object* const* args, unsigned) { return truth(args[0] == self); }

Object* objectNotEqual(Object* self, MessageId, Object* const* args, unsigned) {
  // The comparison is sent, not called directly, so a class whose table has its own `equal` row
  // gets a matching `notequal` without writing one. Whatever that row answers must itself answer
  // `inverted`, as both truth values do.
  return send(send(self, message(kCompare, subjects::equal, 1), args[0]), message(kGet, subjects::inverted, 0));
}

// With a Message as the verb, `to` of (verb, target) on x becomes `sendTo` of (target, x) on the
// verb, which then sends its identifier to the target with x as argument.
Object* objectTo(Object* self, MessageId, Object* const* args, unsigned) {
  return send(args[0], message(kSend, subjects::sendTo, 2), args[1], self);
}

// The arguments are verb, target and extra; the target finally receives (extra, self), so the
// receiver comes last.
Object* objectToWith(Object* self, MessageId, Object* const* args, unsigned) {
  return send(args[0], message(kSend, subjects::sendTo_with, 3), args[1], args[2], self);
}

namespace {

// `new` of Object: an object without fields.
Object* objectNew(Object* self, MessageId, Object* const*, unsigned) {
  return allocateThrough<&tableOf>(self, kAllocate);
}

// Ascending order is required: the verb fills the top bits, so both kSystem entries precede the
// kNew one, and the allocator lands in slot 1.
constexpr MethodEntry kObjectClassEntries[] = {
    {kDispatch, &dispatch},
    {kAllocate, &allocate<0>},
    {message(kNew, subjects::new_, 0), &objectNew},
};
static_assert(isSorted(kObjectClassEntries));

// With neither allocator nor constructor here, no message to the class makes a second true or
// false.
constexpr MethodEntry kFixedClassEntries[] = {{kDispatch, &dispatch}};

// --- the truth values ---------------------------------------------------------

Object* isTrue(Object* self, MessageId, Object* const*, unsigned) { return self; }
Object* invertTrue(Object*, MessageId, Object* const*, unsigned) { return truth(false); }
Object* invertFalse(Object*, MessageId, Object* const*, unsigned) { return truth(true); }

// `when` of a function: true runs it and answers its answer; false answers
// nothing.
Object* trueWhen(Object*, MessageId, Object* const* args, unsigned) {
  return send(args[0], message(kCall, subjects::eval, 0));
}
// The function in args[0] is never run, and the answer is null rather than an object.
Object* falseWhen(Object*, MessageId, Object* const*, unsigned) { return nullptr; }

// The rows of a truth value: `bool$` answers the value itself.
constexpr std::array<MethodEntry, 3> truthRows(Method invert, Method run) {
  return {{
      {message(kGet, subjects::bool_, 0), &isTrue},
      {message(kGet, subjects::inverted, 0), invert},
      {message(kSend, subjects::when, 1), run},
  }};
}
constexpr auto kTrueRows = truthRows(&invertTrue, &trueWhen);
constexpr auto kFalseRows = truthRows(&invertFalse, &falseWhen);
constexpr auto kTrueEntries = withObjectEntries<kTrueRows>();
constexpr auto kFalseEntries = withObjectEntries<kFalseRows>();

VESSA_CLASS_FULL_NAME(kObjectName, classes::Object, "system'Object");
VESSA_CLASS_FULL_NAME(kTrueName, classes::True, "system'true");
VESSA_CLASS_FULL_NAME(kFalseName, classes::False, "system'false");

}  // namespace

// The class side is its own class, which ends the chain of class words.
const MethodTable objectClass{{&objectClass}, std::size(kObjectClassEntries), 0,
                              kObjectClassEntries};
const MethodTable fixedClass{{&fixedClass}, std::size(kFixedClassEntries), 0, kFixedClassEntries};

const MethodTable classes::Object{{&objectClass}, std::size(kObjectEntries), 0, kObjectEntries};
const MethodTable classes::True{{&fixedClass}, kTrueEntries.size(), 0, kTrueEntries.data()};
const MethodTable classes::False{{&fixedClass}, kFalseEntries.size(), 0, kFalseEntries.data()};

// One constant object stands for each truth value, so the identity comparison is enough to compare
// them.
const Object kTrue{&classes::True};
const Object kFalse{&classes::False};

}  // namespace vessa::older
