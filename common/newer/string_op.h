// stringOp: operations on texts.
#pragma once

#include "newer/char_value.h"
#include "newer/int_number.h"
#include "newer/table.h"
#include "newer/text.h"

namespace vessa {

extern const MethodTable stringOp;

// `padLeft`: when the text is shorter in bytes than the width, (width minus
// length) copies of the fill character and then the text; otherwise the text
// itself, never shortened.
String* padLeft(String* text, const CharValueObject* fill, const IntNumberObject* width);

}  // namespace vessa
