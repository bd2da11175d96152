// Date: a value holding one instant. It carries no zone: every text of it
// is a rendering in the local zone (the C library's, TZ or the system's).
#pragma once

#include "newer/int_number.h"
#include "newer/table.h"
#include "newer/system_time.h"
#include "newer/text.h"
#include "newer/time_struct.h"

namespace vessa {

struct DateObject : Object {
  SystemTimeObject time;  // held by value
};

// `now`: a new Date of the current instant; every use reads the clock.
DateObject* now();

// `utcNow`: a new Date whose local wall clock shows the current UTC time;
// every use reads the clock.
DateObject* utcNow();

// The conversion of a Date to a TimeStruct: the local broken-down time.
TimeStructObject toTimeStruct(const DateObject* date);

// `toPrintable`: the short date, " ", the short time, both of one local
// broken-down time.
String* toPrintable(const DateObject* date);

// `Year`: the year of the local calendar date.
IntNumberObject* year(const DateObject* date);

namespace classes {
extern const MethodTable Date;
}

}  // namespace vessa
