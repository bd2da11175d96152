// dateFormatterOp: texts of dates.
#pragma once

#include "newer/date.h"
#include "newer/table.h"
#include "newer/text.h"

namespace vessa {

extern const MethodTable dateFormatterOp;

// `toShortTimeString`: the local time of day of the date, HH:MM:SS.
String* toShortTimeString(const DateObject* date);

}  // namespace vessa
