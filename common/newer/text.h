// String: an immutable sequence of bytes with a stored length, UTF-8 by
// convention. A zero byte inside a text is an ordinary byte.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>

#include "newer/classes.h"
#include "newer/table.h"

namespace vessa {

struct String : Object {
  Word length;
  const char* bytes;  // length bytes, then a terminating zero
};

// The longest text: its size field is 20 bits wide and counts the
// terminating zero.
inline constexpr Word kLongestText = 0xFFFFF - 1;

// A constant text: `literal("Start")`.
template <std::size_t N>
constexpr String literal(const char (&text)[N]) {
  return String{{&classes::String}, N - 1, text};
}

// A new text of `length` bytes, for the caller to fill before anyone else
// sees it.
String* allocateString(Word length);

// A new text holding a copy of the bytes.
String* newString(const char* bytes, Word length);

// A new text: the bytes of each part in order.
String* concat(std::initializer_list<const String*> parts);

inline const String* asString(const Object* o) { return static_cast<const String*>(o); }

inline constexpr String kEmptyText = literal("");

}  // namespace vessa
