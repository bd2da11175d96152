#include <iterator>
#include "convertor.h"

#include "class_name.h"
#include "classes.h"
#include "dispatch.h"
#include "object_methods.h"
#include "text.h"

namespace vessa {

Object* textOf(Object* value) {
  if (value->vmt == &classes::String) return value;
  return send(ref(convertorOp), message(names::toString, 1, kFunction), value);
}

namespace {

// `toString`: chooses the conversion by the class of the argument; a value
// without a conversion of its own gives its printable text.
Object* toString(Object*, MessageId, Object* const* args, unsigned) {
  return send(args[0], message(names::toPrintable, 1));
}

constexpr MethodEntry kEntries[] = {
    {kDispatch, &dispatch},
    {message(names::equal, 2), &objectEqual},
    {message(names::notequal, 2), &objectNotEqual},
    {message(names::toPrintable, 1), &objectToPrintable},
    {message(names::toString, 1, kFunction), &toString},
};
static_assert(isSorted(kEntries));

VESSA_CLASS_NAME(kName, convertorOp, "extensions", "'convertorOp");

}  // namespace

const MethodTable convertorOp{{&convertorOp}, &kName, &classes::Object, std::size(kEntries), kStateless, kEntries};

}  // namespace vessa
