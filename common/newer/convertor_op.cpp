#include <iterator>

#include "newer/convertor.h"

#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "newer/errors.h"
#include "core/frame.h"
#include "newer/int_number.h"
#include "newer/object_methods.h"
#include "newer/text.h"

namespace vessa {

Object* textOf(Object* value) {
  if (value->vmt == &classes::String) return value;
  return send(ref(convertorOp), message(names::toString, 1, kFunction), value);
}

namespace {

// `toString`: chooses the conversion by the class of the argument and its
// bases: an integer gives its decimal text; a value without a conversion of
// its own gives its printable text (a Date, for one, overrides that).
Object* toString(Object*, MessageId, Object* const* args, unsigned) {
  if (isInstanceOf(args[0], &classes::IntNumber)) return decimalText(static_cast<IntNumberObject*>(args[0])->value);
  return send(args[0], message(names::toPrintable, 1));
}

// `toInt`: the text of the value as a whole number. An optional minus sign
// as the first byte, then at least one digit and nothing but digits: nothing
// is trimmed. The value is kept modulo 2^32 with no overflow check, and its
// 32 bits are read as a signed number. Anything else is a format error.
[[gnu::noinline]] Object* toInt(Object*, MessageId, Object* const* args, unsigned) {
  VESSA_FRAME();
  const String* text = asString(textOf(args[0]));
  const char* p = text->bytes;
  const char* const end = p + text->length;
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  if (p == end) VESSA_RAISE_DEFERRED(classes::FormatException);
  std::uint32_t value = 0;
  for (; p != end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9) VESSA_RAISE_DEFERRED(classes::FormatException);
    value = value * 10 + digit;
  }
  if (negative) value = 0u - value;
  return newIntNumber(static_cast<std::int32_t>(value));
}

constexpr MethodEntry kRows[] = {
    {message(names::toString, 1, kFunction), &toString},
    {message(names::toInt, 1, kFunction), &toInt},
};
constexpr auto kEntries = withObjectEntries<kRows>();

VESSA_CLASS_NAME(kName, convertorOp, "extensions", "'convertorOp");

}  // namespace

const MethodTable convertorOp{{&convertorOp}, &kName, &classes::Object, std::size(kEntries), 0, kEntries.data()};

}  // namespace vessa
