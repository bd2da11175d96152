#include "older/literal.h"

#include <cstring>

#include "core/class_name.h"
#include "older/dispatch.h"
#include "core/heap.h"
#include "older/object_entries.h"

namespace vessa::older {

namespace {
// A new text of `length` bytes, to be filled by the caller; the bytes are
// stored right after the header, and a zero byte after them.
LiteralValue* allocateLiteral(Word length) {
  auto* s = static_cast<LiteralValue*>(heap::allocate(sizeof(LiteralValue) + length + 1, heap::Contents::Bytes));
  s->vmt = &classes::LiteralValue;
  s->size = length + 1;
  s->bytes = reinterpret_cast<char*>(s + 1);
  return s;
}
}  // namespace

Object* newLiteral(const char* bytes, Word length) {
  LiteralValue* s = allocateLiteral(length);
  if (length != 0) std::memcpy(const_cast<char*>(s->bytes), bytes, length);
  return s;
}

LiteralValue* concat(std::initializer_list<const LiteralValue*> parts) {
  Word length = 0;
  for (const LiteralValue* p : parts) length += lengthOf(p);
  LiteralValue* s = allocateLiteral(length);
  char* out = const_cast<char*>(s->bytes);
  for (const LiteralValue* p : parts) {
    if (lengthOf(p) != 0) std::memcpy(out, p->bytes, lengthOf(p));
    out += lengthOf(p);
  }
  return s;
}

LiteralValue* literalOf(Object* value) {
  return static_cast<LiteralValue*>(send(value, message(kGet, subjects::literal, 0)));
}

namespace {
// A text's printable form is the text itself.
Object* literalLiteral(Object* self, MessageId, Object* const*, unsigned) { return self; }

constexpr MethodEntry kRows[] = {
    {message(kGet, subjects::literal, 0), &literalLiteral},
};
constexpr auto kEntries = withObjectEntries<kRows>();

VESSA_CLASS_FULL_NAME(kName, classes::LiteralValue, "system'LiteralValue");
}  // namespace

const MethodTable classes::LiteralValue{{&fixedClass}, kEntries.size(), 0, kEntries.data()};

}  // namespace vessa::older
