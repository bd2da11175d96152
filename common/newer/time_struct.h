// TimeStruct: the C library's broken-down time, followed by the
// microseconds of the instant it was made from.
#pragma once

#include <cstdint>
#include <ctime>

#include "newer/int_number.h"
#include "newer/system_time.h"
#include "newer/table.h"
#include "newer/text.h"

namespace vessa {

struct TimeStructObject : Object {
  std::tm tm;
  std::int32_t microseconds;
};

// The record is copied from the C library's as it is.
static_assert(sizeof(std::tm) == 44);

// A zeroed TimeStruct held by value. The conversions keep their records on
// the stack, as values; the class-side `new` makes one on the heap.
TimeStructObject emptyTimeStruct();

// The local broken-down time of the instant: what the class-side `new` of a
// SystemTime makes.
TimeStructObject localTimeStruct(const SystemTimeObject* time);

// `system$$writeUTC`: overwrites the record with the UTC broken-down time of
// the instant.
void writeUtc(TimeStructObject* self, const SystemTimeObject* time);

// `readTo`: writes back the instant that the record denotes when read as
// local time, with the daylight-saving flag left for mktime to decide.
void readTo(TimeStructObject* self, SystemTimeObject* time);

// `toShortDate`: day, month and year, two digits at least each, joined by ".".
String* toShortDate(const TimeStructObject* self);

// `toShortTime`: hour (0 to 23), minute and second, two digits each, joined
// by ":".
String* toShortTime(const TimeStructObject* self);

// The same two texts written at `out`, which has room for kShortTextBytes;
// each answers the end of what it wrote.
inline constexpr unsigned kShortTextBytes = 3 * kLongestDecimal + 2;
char* writeShortDate(char* out, const TimeStructObject* self);
char* writeShortTime(char* out, const TimeStructObject* self);

namespace classes {
extern const MethodTable TimeStruct;
}

}  // namespace vessa
