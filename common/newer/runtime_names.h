// The runtime library's texts in this release: Strings.
#pragma once

#include "core/call_stack.h"
#include "core/runtime_texts.h"
#include "newer/messages.h"
#include "newer/text.h"

namespace vessa {

inline Object* makeString(const char* bytes, Word length) { return newString(bytes, length); }

inline String* className(const Object* o) { return static_cast<String*>(lookUpClassName(o, &makeString)); }

// The name of a message; the function flag is not part of a name.
inline String* messageName(MessageId m) {
  return static_cast<String*>(lookUpMessageName(m & ~Word{kFunction}, &makeString));
}

inline String* callStackText(const CallStackObject* stack) {
  return static_cast<String*>(callStackText(stack, &makeString));
}

}  // namespace vessa
