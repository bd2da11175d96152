// dateFormatterOp: texts of dates.
#pragma once

#include "date.h"
#include "object.h"
#include "text.h"

namespace vessa {

extern const MethodTable dateFormatterOp;

// `toShortTimeString`: the local time of day of the date, HH:MM:SS.
String* toShortTimeString(const DateObject* date);

}  // namespace vessa
