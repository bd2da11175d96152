// The texts that the runtime library looks up, as text objects.
//
// The look-ups themselves belong to no release: each hands its bytes to the
// release's own maker of texts. The newer release's texts are Strings.
#pragma once

#include "messages.h"
#include "object.h"
#include "text.h"

namespace vessa {

// A new text object of `length` bytes, as a release makes its texts.
using MakeText = Object* (*)(const char* bytes, Word length);

// The class name of `o`'s class (for a stateless singleton, `o` itself):
// "Unknown class" when the runtime library gives none.
Object* lookUpClassName(const Object* o, MakeText make);

// The name of a message identifier, passed on unchanged; empty when the
// runtime library gives none.
Object* lookUpMessageName(MessageId m, MakeText make);

inline Object* makeString(const char* bytes, Word length) { return newString(bytes, length); }

inline String* className(const Object* o) { return static_cast<String*>(lookUpClassName(o, &makeString)); }

// The name of a message; the function flag is not part of a name.
inline String* messageName(MessageId m) {
  return static_cast<String*>(lookUpMessageName(m & ~Word{kFunction}, &makeString));
}

}  // namespace vessa
