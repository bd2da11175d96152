// The message name table, built from message_names.def.
#include <iterator>

#include "newer/classes.h"
#include "newer/messages.h"

namespace vessa {
namespace {

#define VESSA_CLASS_REF(c) &classes::c
#define VESSA_SIGNATURE_1(a) VESSA_CLASS_REF(a)
#define VESSA_SIGNATURE_2(a, b) VESSA_CLASS_REF(a), VESSA_CLASS_REF(b)
#define VESSA_PICK(_1, _2, name, ...) name
#define VESSA_SIGNATURE(...) VESSA_PICK(__VA_ARGS__, VESSA_SIGNATURE_2, VESSA_SIGNATURE_1)(__VA_ARGS__)

#define NAME(symbol, text)
#define VARIANT(symbol, base, ...) constexpr const void* kSignature_##symbol[] = {VESSA_SIGNATURE(__VA_ARGS__)};
#include "newer/message_names.def"
#undef NAME
#undef VARIANT

}  // namespace

const VessaMessageName messageNames[names::count_] = {
    {nullptr, 0, nullptr, 0},
#define NAME(symbol, text) {text, 0, nullptr, 0},
#define VARIANT(symbol, base, ...) \
  {nullptr, names::base, kSignature_##symbol, std::size(kSignature_##symbol)},
#include "newer/message_names.def"
#undef NAME
#undef VARIANT
};

}  // namespace vessa
