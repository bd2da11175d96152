#include "core/runtime_texts.h"

#include <vessa/runtime.h>

namespace vessa {

Object* lookUpClassName(const Object* o, MakeText make) {
  char buffer[256];
  const int32_t n = LoadClassName(o->vmt, buffer, 255);
  if (n == 0) return make("Unknown class", 13);
  return make(buffer, static_cast<Word>(n));
}

Object* lookUpMessageName(MessageId m, MakeText make) {
  char buffer[256];
  const int32_t n = LoadMessageName(m, buffer, 255);
  return make(buffer, n > 0 ? static_cast<Word>(n) : 0);
}

}  // namespace vessa
