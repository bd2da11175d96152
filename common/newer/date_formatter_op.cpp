/*
 * Offers the local time of day of a Date as text, both as a C++ function and as a message to the
 * dateFormatterOp object.
 */
#include "newer/date_formatter_op.h"

#include <iterator>

#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "newer/object_methods.h"

namespace vessa {

String* toShortTimeString(const DateObject* date) {
  const TimeStructObject local = toTimeStruct(date);
  return toShortTime(&local);
}

namespace {

Object* toShortTimeStringMethod(Object*, MessageId, Object* const* args, unsigned) {
  return toShortTimeString(static_cast<DateObject*>(args[0]));
}

// With kFunction, the count of 1 is the date argument alone; Date's toPrintable also has 1, but
// there it counts the receiver.
constexpr MethodEntry kRows[] = {
    {message(names::toShortTimeString, 1, kFunction), &toShortTimeStringMethod},
};
constexpr auto kEntries = withObjectEntries<kRows>();

VESSA_CLASS_NAME(kName, dateFormatterOp, "extensions", "'dateFormatterOp");

}  // namespace

const MethodTable dateFormatterOp{{&dateFormatterOp}, &kName, &classes::Object, std::size(kEntries), 0,
                                  kEntries.data()};

}  // namespace vessa
