// Typed variants of a message.
//
// A class with typed variants of a message keeps, under the untyped message,
// a resolver: a dispatcher that hands the call on to the first variant whose
// signature the arguments fit, with the arguments unchanged, through the
// receiver's own dispatcher. When none fits it sends the variant typed all
// Object, which the class does not define, so the call ends in the
// method-not-found error for that variant.
#pragma once

#include "newer/dispatch.h"
#include "newer/messages.h"

namespace vessa {

struct VariantList {
  const MessageId* variants;
  unsigned count;
  MessageId fallback;
};

// True when every argument is an instance of the class that the variant's
// signature names at its place.
bool fits(MessageId variant, Object* const* args, unsigned count);

// The choice of a resolver over `list`: never null.
Method chooseVariant(const VariantList& list, Call& call);

}  // namespace vessa

// Declares and defines `name`, the resolver of the variants in `list`, at
// namespace scope outside any unnamed namespace (see dispatcher.h).
#define VESSA_VARIANT_RESOLVER(name, list)                                                          \
  ::vessa::Object* name(::vessa::Object*, ::vessa::MessageId, ::vessa::Object* const*, unsigned) \
      VESSA_ASM_NAME(vessa_##name);                                                        \
  static ::vessa::Method name##_choice(::vessa::Call& call) { return ::vessa::chooseVariant(list, call); } \
  VESSA_DISPATCHER(vessa_##name, name##_choice, vessa_dispatch_miss)
