// CharValue: one character, held as its UTF-8 bytes.
#pragma once

#include "newer/table.h"

namespace vessa {

struct CharValueObject : Object {
  Word length;    // 1 to 4
  char bytes[4];  // the character's UTF-8 encoding
};

namespace classes {
extern const MethodTable CharValue;
}

}  // namespace vessa
