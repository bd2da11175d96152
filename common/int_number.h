// IntNumber: a signed 32-bit integer value.
#pragma once

#include <cstdint>

#include "object.h"

namespace vessa {

struct IntNumberObject : Object {
  std::int32_t value;
};

IntNumberObject* newIntNumber(std::int32_t value);

}  // namespace vessa
