#include "newer/string_op.h"

#include <iterator>
#include <string>

#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "newer/object_methods.h"

namespace vessa {

String* padLeft(String* text, const CharValueObject* fill, const IntNumberObject* width) {
  if (width->value <= 0 || static_cast<Word>(width->value) <= text->length) return text;
  const Word copies = static_cast<Word>(width->value) - text->length;
  std::string bytes;
  bytes.reserve(copies * fill->length + text->length);
  for (Word i = 0; i < copies; ++i) bytes.append(fill->bytes, fill->length);
  bytes.append(text->bytes, text->length);
  return newString(bytes.data(), static_cast<Word>(bytes.size()));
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
