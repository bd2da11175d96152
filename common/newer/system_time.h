// SystemTime: an instant as the C library's clock gives it, two signed
// 32-bit integers: the seconds since 1 January 1970 00:00:00 UTC and the
// microseconds within that second. A new one is zero in both.
#pragma once

#include <sys/time.h>

#include <cstddef>
#include <cstdint>
#include <ctime>

#include "newer/table.h"

namespace vessa {

struct SystemTimeObject : Object {
  std::int32_t seconds;
  std::int32_t microseconds;
};

// The two fields are the C library's timeval, and the first is its time_t:
// the C library is handed them in place.
static_assert(sizeof(std::time_t) == sizeof(std::int32_t));
static_assert(sizeof(timeval) == 2 * sizeof(std::int32_t) && offsetof(timeval, tv_usec) == sizeof(std::int32_t));

inline timeval* asTimeval(SystemTimeObject* t) { return reinterpret_cast<timeval*>(&t->seconds); }
inline const std::time_t* asTimeT(const SystemTimeObject* t) {
  return reinterpret_cast<const std::time_t*>(&t->seconds);
}

namespace classes {
extern const MethodTable SystemTime;
}

}  // namespace vessa
