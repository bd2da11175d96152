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

}  // namespace vessa
