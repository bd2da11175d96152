// IntNumber: a signed 32-bit integer value.
#pragma once

#include <cstdint>

#include "newer/table.h"
#include "newer/text.h"

namespace vessa {

struct IntNumberObject : Object {
  std::int32_t value;
};

IntNumberObject* newIntNumber(std::int32_t value);

// The decimal text of a value: most significant digit first, no leading
// zeros, "0" for zero, a minus sign first when negative.
String* decimalText(std::int32_t value);

// The same decimal text written at `out`, which has room for the longest,
// "-2147483648"; answers the end of what was written. A text made of several
// numbers is so built in one allocation.
inline constexpr unsigned kLongestDecimal = 11;
char* writeDecimal(char* out, std::int32_t value);

}  // namespace vessa
