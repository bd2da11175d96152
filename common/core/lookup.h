// The one bisection of a method table's entries.
#pragma once

#include "core/object.h"

namespace vessa {

// The method that the `n` sorted entries hold for `m`, or null. The range
// halves around its middle entry, index floor(n/2), until it is empty; only a
// match of all 32 bits finds a method. Both releases bisect with it, each on
// its own table layout.
[[gnu::always_inline]] inline Method lookup(const MethodEntry* first, Word n, MessageId m) {
  while (n != 0) {
    const Word half = n / 2;
    const MethodEntry* middle = first + half;
    if (m == middle->message) return middle->method;
    if (m < middle->message) {
      n = half;
    } else {
      first = middle + 1;
      n -= half + 1;
    }
  }
  return nullptr;
}

}  // namespace vessa
