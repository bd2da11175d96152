#include "newer/text.h"

#include <cstring>
#include <iterator>

#include "newer/dispatch.h"
#include "core/heap.h"
#include "newer/object_methods.h"

namespace vessa {

// The bytes are stored right after the header, and a zero byte after them.
String* allocateString(Word length) {
  auto* s = static_cast<String*>(heap::allocate(sizeof(String) + length + 1, heap::Contents::Bytes));
  s->vmt = &classes::String;
  s->length = length;
  s->bytes = reinterpret_cast<char*>(s + 1);
  return s;
}

String* newString(const char* bytes, Word length) {
  String* s = allocateString(length);
  if (length != 0) std::memcpy(const_cast<char*>(s->bytes), bytes, length);
  return s;
}

String* concat(std::initializer_list<const String*> parts) {
  Word length = 0;
  for (const String* p : parts) length += p->length;
  String* s = allocateString(length);
  char* out = const_cast<char*>(s->bytes);
  for (const String* p : parts) {
    if (p->length != 0) std::memcpy(out, p->bytes, p->length);
    out += p->length;
  }
  return s;
}

namespace {
// A text's printable form is the text itself.
Object* stringToPrintable(Object* self, MessageId, Object* const*, unsigned) { return self; }

constexpr MethodEntry kStringRows[] = {
    {message(names::toPrintable, 1), &stringToPrintable},
};
constexpr auto kStringEntries = withObjectEntries<kStringRows>();
constexpr String kStringName = literal("'String");
constexpr String kWideStringName = literal("'WideString");
}  // namespace

// The class side of a text has no messages of its own: texts are made by the
// platform's routines, not by sends.
const MethodTable classes::String{
    {&classes::Object_class}, &kStringName, &classes::Object, std::size(kStringEntries), 0, kStringEntries.data()};

// Wide texts are not made by this platform; the class exists so that the
// console's wide forms have a type to name.
const MethodTable classes::WideString{
    {&classes::Object_class}, &kWideStringName, &classes::Object, std::size(kObjectEntries), 0, kObjectEntries};

}  // namespace vessa
