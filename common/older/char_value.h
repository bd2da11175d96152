// CharValue: a character held as its 32-bit code.
#pragma once

#include "core/object.h"

namespace vessa::older {

struct CharValueObject : Object {
  Word code;
};

CharValueObject* newCharValue(Word code);

// `newLine` (system'text'newLine): the line feed, code 10.
extern const CharValueObject kNewLine;

}  // namespace vessa::older
