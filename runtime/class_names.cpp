// LoadClassName: the full name of a class from the program's class list.
#include "exports.h"
#include "program_metadata.h"
#include "text_out.h"

using namespace vessa::rt;

int32_t LoadClassName(const void* klass, char* buffer, int32_t capacity) {
  const VessaMetadata* m = programMetadata();
  if (m == nullptr || klass == nullptr) return 0;
  const char* name = classNameOf(*m, klass);
  if (name == nullptr) return 0;
  TextOut out(buffer, capacity);
  out.append(name);
  return out.count();
}
