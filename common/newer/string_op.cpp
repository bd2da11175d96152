#include "newer/string_op.h"

#include <cstdint>
#include <cstring>
#include <iterator>

#include "core/heap.h"
#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "newer/object_methods.h"

namespace vessa {

// The length is reckoned in 64 bits, as a width and a fill of several bytes
// can make more than a word holds; any text that long is more than the heap
// gives.
String* padLeft(String* text, const CharValueObject* fill, const IntNumberObject* width) {
  if (width->value <= 0 || static_cast<Word>(width->value) <= text->length) return text;
  const Word copies = static_cast<Word>(width->value) - text->length;
  const std::uint64_t length = std::uint64_t{copies} * fill->length + text->length;
  if (length >= heap::kLargestObject) heap::exhausted();
  String* padded = allocateString(static_cast<Word>(length));
  char* out = const_cast<char*>(padded->bytes);
  for (Word i = 0; i < copies; ++i, out += fill->length) std::memcpy(out, fill->bytes, fill->length);
  std::memcpy(out, text->bytes, text->length);
  return padded;
}

namespace {

Object* padLeftMethod(Object*, MessageId, Object* const* args, unsigned) {
  return padLeft(static_cast<String*>(args[0]), static_cast<const CharValueObject*>(args[1]),
                 static_cast<const IntNumberObject*>(args[2]));
}

constexpr MethodEntry kRows[] = {
    {message(names::padLeft, 3, kFunction), &padLeftMethod},
};
constexpr auto kEntries = withObjectEntries<kRows>();

VESSA_CLASS_NAME(kName, stringOp, "system", "'stringOp");

}  // namespace

const MethodTable stringOp{{&stringOp}, &kName, &classes::Object, std::size(kEntries), 0, kEntries.data()};

}  // namespace vessa
