// Message identifiers of this release and the message name table.
//
// An identifier packs a name number (bits 9-31), kind flags (bits 5-8) and an
// argument count (bits 0-4). The count covers the receiver for plain,
// property and variadic messages, and only the arguments for a function
// message, whose receiver is the function being called.
#pragma once

#include <vessa/metadata.h>

#include "newer/table.h"

namespace vessa {

namespace names {
enum : Word {
  none_ = 0,
#define NAME(symbol, text) symbol,
#define VARIANT(symbol, base, ...) symbol,
#include "newer/message_names.def"
#undef NAME
#undef VARIANT
  count_
};
}  // namespace names

enum MessageKind : Word {
  kPlain = 0,
  kFunction = VessaFunctionMessage,
  kProperty = VessaPropertyMessage,
  kVariadic = VessaVariadicMessage,
};

constexpr MessageId message(Word name, Word count, Word kind = kPlain) {
  return name << VessaNameShift | kind | count;
}
constexpr Word nameOf(MessageId m) { return m >> VessaNameShift; }
constexpr Word countOf(MessageId m) { return m & VessaCountMask; }

// The table that the runtime library reads message names from, by name
// number; typed variants carry their argument classes.
extern const VessaMessageName messageNames[names::count_];

// The dispatcher's own identifier: the smallest of every table.
inline constexpr MessageId kDispatch = message(names::dispatch, 0);

}  // namespace vessa
