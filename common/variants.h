// Typed variants of a message.
//
// A class with typed variants of a message keeps, under the untyped message,
// a resolver that hands the call to the first variant whose signature the
// arguments fit, with the arguments unchanged. When none fits it sends the
// variant typed all Object, which the class does not define, so the call ends
// in the method-not-found error for that variant.
#pragma once

#include "dispatch.h"
#include "messages.h"

namespace vessa {

struct VariantList {
  const MessageId* variants;
  unsigned count;
  MessageId fallback;
};

// True when every argument is an instance of the class that the variant's
// signature names at its place.
bool fits(MessageId variant, Object* const* args, unsigned count);

template <const VariantList& List>
Object* resolveVariant(Object* self, MessageId, Object* const* args, unsigned count) {
  for (unsigned i = 0; i < List.count; ++i)
    if (fits(List.variants[i], args, count)) return send(self, List.variants[i], args, count);
  return send(self, List.fallback, args, count);
}

}  // namespace vessa
