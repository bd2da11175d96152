// LiteralValue, the text of the older release: UTF-8 bytes stored with a
// terminating zero byte, which the size field counts. The zero byte is never
// written out.
#pragma once

#include <initializer_list>

#include "older/classes.h"
#include "core/object.h"

namespace vessa::older {

struct LiteralValue : Object {
  Word size;  // the bytes and the terminating zero
  const char* bytes;
};

inline Word lengthOf(const LiteralValue* text) { return text->size - 1; }

// A constant text: `const LiteralValue kStart = VESSA_LITERAL("Start");`
#define VESSA_LITERAL(text) \
  ::vessa::older::LiteralValue { {&::vessa::older::classes::LiteralValue}, sizeof(text), text }

// A new text holding a copy of the bytes; as a text maker for the look-ups
// of the core.
Object* newLiteral(const char* bytes, Word length);

// A new text: the bytes of each part in order.
LiteralValue* concat(std::initializer_list<const LiteralValue*> parts);

// The printable text of an object: what it answers to `literal$`.
LiteralValue* literalOf(Object* value);

}  // namespace vessa::older
