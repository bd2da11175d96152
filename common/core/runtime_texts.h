// The texts that the runtime library looks up, as text objects.
//
// The look-ups themselves belong to no release: each hands its bytes to the
// release's own maker of texts.
#pragma once

#include "core/object.h"

namespace vessa {

// A new text object of `length` bytes, as a release makes its texts.
using MakeText = Object* (*)(const char* bytes, Word length);

// The class name of `o`'s class (for a stateless singleton, `o` itself):
// "Unknown class" when the runtime library gives none.
Object* lookUpClassName(const Object* o, MakeText make);

// The name of a message identifier, passed on unchanged; empty when the
// runtime library gives none.
Object* lookUpMessageName(MessageId m, MakeText make);

}  // namespace vessa
