/*
 * Chooses the first typed variant whose signature fits the arguments and readies the call for it.
 */
#include "newer/variants.h"

namespace vessa {

bool fits(MessageId variant, Object* const* args, unsigned count) {
  const VessaMessageName& entry = messageNames[nameOf(variant)];
  if (entry.arity != count) return false;
  // A null argument fits no class, so it rules the variant out.
  for (unsigned i = 0; i < count; ++i)
    if (!isInstanceOf(args[i], static_cast<const MethodTable*>(entry.signature[i]))) return false;
  return true;
}

Method chooseVariant(const VariantList& list, Call& call) {
  call.message = list.fallback;
  for (unsigned i = 0; i < list.count; ++i)
    if (fits(list.variants[i], call.args, call.count)) {
      call.message = list.variants[i];
      break;
    }
  // The receiver's slot 0 dispatcher, given the rewritten message.
  return classOf(call.self)->entries[0].method;
}

}  // namespace vessa
