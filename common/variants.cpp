/*
 * Compares the argument count with the variant's arity first, so that the loop stays within the
 * signature's entries.
 */
#include "variants.h"

namespace vessa {

bool fits(MessageId variant, Object* const* args, unsigned count) {
  const VessaMessageName& entry = messageNames[nameOf(variant)];
  if (entry.arity != count) return false;
  for (unsigned i = 0; i < count; ++i)
    if (!isInstanceOf(args[i], static_cast<const MethodTable*>(entry.signature[i]))) return false;
  return true;
}

}  // namespace vessa
