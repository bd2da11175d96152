#include "newer/time_struct.h"

#include <cstring>
#include <iterator>

#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "newer/int_number.h"
#include "newer/object_methods.h"

namespace vessa {

TimeStructObject emptyTimeStruct() {
  TimeStructObject value{};
  value.vmt = &classes::TimeStruct;
  return value;
}

// localtime and gmtime answer a record that the C library shares between
// calls: it is copied before anything else is called.
TimeStructObject localTimeStruct(const SystemTimeObject* time) {
  TimeStructObject value = emptyTimeStruct();
  std::memcpy(&value.tm, std::localtime(asTimeT(time)), sizeof value.tm);
  value.microseconds = time->microseconds;
  return value;
}

void writeUtc(TimeStructObject* self, const SystemTimeObject* time) {
  std::memcpy(&self->tm, std::gmtime(asTimeT(time)), sizeof self->tm);
  self->microseconds = time->microseconds;
}

// mktime's result is taken as it is, its failure value -1 included.
void readTo(TimeStructObject* self, SystemTimeObject* time) {
  self->tm.tm_isdst = -1;
  time->seconds = static_cast<std::int32_t>(std::mktime(&self->tm));
  time->microseconds = self->microseconds;
}

namespace {

// The two-digit field: the decimal text of the number with a "0" before it
// when that text is a single digit, as padLeft with "0" to the width 2 has
// it; a longer number stays whole. It is written in place, so that a text of
// several fields is one allocation.
char* writeTwoDigits(char* out, int number) {
  if (number >= 0 && number < 10) *out++ = '0';
  return writeDecimal(out, number);
}

String* stringOf(const char* bytes, const char* end) { return newString(bytes, static_cast<Word>(end - bytes)); }

}  // namespace

char* writeShortDate(char* out, const TimeStructObject* self) {
  out = writeTwoDigits(out, self->tm.tm_mday);
  *out++ = '.';
  out = writeTwoDigits(out, self->tm.tm_mon + 1);
  *out++ = '.';
  return writeTwoDigits(out, self->tm.tm_year + 1900);
}

char* writeShortTime(char* out, const TimeStructObject* self) {
  out = writeTwoDigits(out, self->tm.tm_hour);
  *out++ = ':';
  out = writeTwoDigits(out, self->tm.tm_min);
  *out++ = ':';
  return writeTwoDigits(out, self->tm.tm_sec);
}

String* toShortDate(const TimeStructObject* self) {
  char text[kShortTextBytes];
  return stringOf(text, writeShortDate(text, self));
}

String* toShortTime(const TimeStructObject* self) {
  char text[kShortTextBytes];
  return stringOf(text, writeShortTime(text, self));
}

namespace {

TimeStructObject* self(Object* o) { return static_cast<TimeStructObject*>(o); }
SystemTimeObject* timeOf(Object* o) { return static_cast<SystemTimeObject*>(o); }

Object* writeUtcMethod(Object* o, MessageId, Object* const* args, unsigned) {
  writeUtc(self(o), timeOf(args[0]));
  return o;
}
Object* readToMethod(Object* o, MessageId, Object* const* args, unsigned) {
  readTo(self(o), timeOf(args[0]));
  return o;
}
Object* toShortDateMethod(Object* o, MessageId, Object* const*, unsigned) { return toShortDate(self(o)); }
Object* toShortTimeMethod(Object* o, MessageId, Object* const*, unsigned) { return toShortTime(self(o)); }
Object* newMethod(Object* klass, MessageId, Object* const* args, unsigned) {
  TimeStructObject* made = self(newInstance(klass));
  *made = localTimeStruct(timeOf(args[0]));
  return made;
}

constexpr MethodEntry kRows[] = {
    {message(names::writeUTC, 2), &writeUtcMethod},
    {message(names::readTo, 2), &readToMethod},
    {message(names::toShortDate, 1), &toShortDateMethod},
    {message(names::toShortTime, 1), &toShortTimeMethod},
};
constexpr auto kEntries = withObjectEntries<kRows>();
constexpr MethodEntry kClassEntries[] = {
    {kDispatch, &dispatch},
    {message(names::constructor, 1), &allocateInstance<12, true>},
    {message(names::new_, 2), &newMethod},
};
static_assert(isSorted(kClassEntries));
static_assert(sizeof(TimeStructObject) == sizeof(Object) + 12 * sizeof(Word));

VESSA_CLASS_NAME(kName, classes::TimeStruct, "system'calendar", "'TimeStruct");
constexpr String kClassName = literal("'TimeStruct#class");
extern const MethodTable kClass;
const MethodTable kClass{{&kClass}, &kClassName, &classes::Object, std::size(kClassEntries), 0, kClassEntries};

}  // namespace

const MethodTable classes::TimeStruct{{&kClass}, &kName, &classes::Object, std::size(kEntries), 0, kEntries.data()};

}  // namespace vessa
