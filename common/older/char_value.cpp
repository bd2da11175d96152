#include "older/char_value.h"

#include "core/class_name.h"
#include "older/classes.h"
#include "older/dispatch.h"
#include "older/literal.h"
#include "older/object_entries.h"

namespace vessa::older {

CharValueObject* newCharValue(Word code) {
  // The one word is a number, so Contents::Bytes keeps the collector from scanning it as a
  // reference.
  auto* c = static_cast<CharValueObject*>(newObject<1, heap::Contents::Bytes>(classes::CharValue));
  c->code = code;
  return c;
}

const CharValueObject kNewLine{{&classes::CharValue}, 10};

namespace {

// A character turned into text: its UTF-8 form.
Object* charLiteral(Object* self, MessageId, Object* const*, unsigned) {
  const Word code = static_cast<CharValueObject*>(self)->code;
  // No terminating zero is stored; n alone tells newLiteral how many bytes are filled.
  char bytes[4];
  Word n;
  if (code < 0x80) {
    bytes[0] = static_cast<char>(code);
    n = 1;
  } else if (code < 0x800) {
    // Code 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    bytes[0] = static_cast<char>(0xC0 | code >> 6);
    bytes[1] = static_cast<char>(0x80 | (code & 0x3F));
    n = 2;
  } else if (code < 0x10000) {
    // Code 0x20AC gives 0xE2, 0x82, 0xAC: the top four bits, then two groups of six.
    bytes[0] = static_cast<char>(0xE0 | code >> 12);
    bytes[1] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
    bytes[2] = static_cast<char>(0x80 | (code & 0x3F));
    n = 3;
  } else {
    bytes[0] = static_cast<char>(0xF0 | code >> 18);
    bytes[1] = static_cast<char>(0x80 | (code >> 12 & 0x3F));
    bytes[2] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
    bytes[3] = static_cast<char>(0x80 | (code & 0x3F));
    n = 4;
  }
  return newLiteral(bytes, n);
}

constexpr MethodEntry kRows[] = {
    {message(kGet, subjects::literal, 0), &charLiteral},
};
constexpr auto kEntries = withObjectEntries<kRows>();

VESSA_CLASS_FULL_NAME(kName, classes::CharValue, "system'CharValue");
VESSA_CLASS_FULL_NAME(kNewLineName, kNewLine, "system'text'newLine");

}  // namespace

const MethodTable classes::CharValue{{&fixedClass}, kEntries.size(), 0, kEntries.data()};

}  // namespace vessa::older
