/*
 * Implements Date on both its sides. The class side allocates a Date and fills the SystemTime
 * embedded in it from the clock; the instance side converts that instant to local broken-down time
 * on every request and derives the text or the year from it, caching nothing. The table entries
 * are thin wrappers around the typed functions, or the reverse for the two clock readers, so sends
 * and direct C++ calls give the same results.
 */
#include "newer/date.h"

#include <iterator>

#include "newer/base_value.h"
#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "newer/object_methods.h"
#include "newer/system_time_factory.h"

namespace vessa {
namespace {

// The allocator: the SystemTime inside starts as the zero instant.
Object* allocateDate(Object* klass, MessageId, Object* const*, unsigned) {
  auto* date = static_cast<DateObject*>(heap::allocate(sizeof(DateObject), heap::Contents::Bytes));
  date->vmt = static_cast<const MethodTable*>(klass);
  // The embedded SystemTime is an object in its own right, so it needs its own method table;
  // setting the outer one does not cover it.
  date->time.vmt = &classes::SystemTime;
  return date;
}

DateObject* newDate() {
  // Calls the allocator directly instead of sending; the zero message and null arguments are fine
  // because allocateDate reads only the class.
  return static_cast<DateObject*>(allocateDate(ref(classes::Date), 0, nullptr, 0));
}

// The class properties `Now` and `UtcNow`.
Object* nowProperty(Object*, MessageId, Object* const*, unsigned) {
  DateObject* date = newDate();
  readNow(&date->time);
  return date;
}

Object* utcNowProperty(Object*, MessageId, Object* const*, unsigned) {
  DateObject* date = newDate();
  readUtcNow(&date->time);
  return date;
}

}  // namespace

DateObject* now() { return static_cast<DateObject*>(nowProperty(ref(classes::Date), 0, nullptr, 0)); }

DateObject* utcNow() { return static_cast<DateObject*>(utcNowProperty(ref(classes::Date), 0, nullptr, 0)); }

TimeStructObject toTimeStruct(const DateObject* date) { return localTimeStruct(&date->time); }

// Both halves are written into one buffer and the text made once from it.
String* toPrintable(const DateObject* date) {
  const TimeStructObject local = toTimeStruct(date);
  // Room for two halves of at most kShortTextBytes each and the space between them; the length is
  // passed on, so no terminator is needed.
  char text[2 * kShortTextBytes + 1];
  char* end = writeShortDate(text, &local);
  *end++ = ' ';
  end = writeShortTime(end, &local);
  return newString(text, static_cast<Word>(end - text));
}

// The C library counts tm_year from 1900, so 124 gives 2024.
IntNumberObject* year(const DateObject* date) { return newIntNumber(toTimeStruct(date).tm.tm_year + 1900); }

namespace {

const DateObject* self(Object* o) { return static_cast<DateObject*>(o); }

Object* toPrintableMethod(Object* o, MessageId, Object* const*, unsigned) { return toPrintable(self(o)); }
Object* yearProperty(Object* o, MessageId, Object* const*, unsigned) { return year(self(o)); }

constexpr MethodEntry kRows[] = {
    {message(names::toPrintable, 1), &toPrintableMethod},
    {message(names::Year, 1, kProperty), &yearProperty},
};
constexpr auto kEntries = withObjectEntries<kRows>();
constexpr MethodEntry kClassEntries[] = {
    {kDispatch, &dispatch},
    {message(names::constructor, 1), &allocateDate},
    {message(names::Now, 1, kProperty), &nowProperty},
    {message(names::UtcNow, 1, kProperty), &utcNowProperty},
};
// These rows are ordered by hand, not merged by withObjectEntries, and lookup bisects them: a row
// out of order could be missed.
static_assert(isSorted(kClassEntries));

VESSA_CLASS_NAME(kName, classes::Date, "system'calendar", "'Date");
constexpr String kClassName = literal("'Date#class");
extern const MethodTable kClass;
// The class-side table is its own class, which ends the chain from instance to class.
const MethodTable kClass{{&kClass}, &kClassName, &classes::Object, std::size(kClassEntries), 0, kClassEntries};

}  // namespace

const MethodTable classes::Date{{&kClass}, &kName, &classes::BaseValue, std::size(kEntries), 0, kEntries.data()};

}  // namespace vessa
