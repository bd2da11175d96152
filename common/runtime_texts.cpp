/*
 * Each look-up has the runtime library fill a stack buffer, then makes a new String of the length
 * it reports.
 */
#include "runtime_texts.h"

#include <vessa/runtime.h>

#include "messages.h"

namespace vessa {

String* className(const Object* o) {
  char buffer[256];
  const int32_t n = LoadClassName(o->vmt, buffer, 255);
  if (n == 0) return newString("Unknown class", 13);
  return newString(buffer, static_cast<Word>(n));
}

String* messageName(MessageId m) {
  char buffer[256];
  const int32_t n = LoadMessageName(m & ~Word{kFunction}, buffer, 255);
  return newString(buffer, n > 0 ? static_cast<Word>(n) : 0);
}

String* positionLine(Word position) {
  char buffer[512];
  const int32_t n = LoadAddressInfo(position, buffer, 512);
  // Null, not an empty text, means that nothing was found, so callers must test for it.
  return n > 0 ? newString(buffer, static_cast<Word>(n)) : nullptr;
}

}  // namespace vessa
