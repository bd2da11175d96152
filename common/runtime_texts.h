// The texts that the runtime library looks up, as String objects.
#pragma once

#include "object.h"
#include "text.h"

namespace vessa {

// The class name of `o`'s class (for a stateless singleton, `o` itself):
// "Unknown class" when the runtime library gives none.
String* className(const Object* o);

// The name of a message; the function flag is not part of a name.
String* messageName(MessageId m);

// The line of a code position, or null when the position has none.
String* positionLine(Word position);

}  // namespace vessa
