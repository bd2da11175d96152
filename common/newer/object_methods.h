// What every object answers, and the truth values.
#pragma once

#include "newer/dispatch.h"
#include "newer/messages.h"
#include "core/method_rows.h"
#include "newer/table.h"

namespace vessa {

// `equal`: true when the argument is the receiver itself.
Object* objectEqual(Object* self, MessageId, Object* const* args, unsigned);
// `notequal`: the Inverted of the receiver's own `equal` answer.
Object* objectNotEqual(Object* self, MessageId, Object* const* args, unsigned);
// `toPrintable`: the name text of the receiver's class.
Object* objectToPrintable(Object* self, MessageId, Object* const*, unsigned);

// What every object answers: Object's own table, and the table of a class
// that adds nothing to it.
inline constexpr MethodEntry kObjectEntries[] = {
    {kDispatch, &dispatch},
    {message(names::equal, 2), &objectEqual},
    {message(names::notequal, 2), &objectNotEqual},
    {message(names::toPrintable, 1), &objectToPrintable},
};
static_assert(isSorted(kObjectEntries));

// The complete table of a class that writes the rows of its own messages,
// its own dispatcher or printable text included, in `Own`.
template <const auto& Own>
constexpr auto withObjectEntries() {
  return mergeRows<kObjectEntries, Own>();
}

extern const Object kTrue;
extern const Object kFalse;
inline Object* truth(bool b) { return const_cast<Object*>(b ? &kTrue : &kFalse); }

// The allocator of a class (slot 1 of its class side): a new instance with
// `Fields` zeroed words after its class pointer.
template <unsigned Fields, bool Bytes = false>
Object* allocateInstance(Object* klass, MessageId, Object* const*, unsigned);

}  // namespace vessa

#include "core/heap.h"

namespace vessa {

template <unsigned Fields, bool Bytes>
Object* allocateInstance(Object* klass, MessageId, Object* const*, unsigned) {
  auto* o = static_cast<Object*>(heap::allocate(sizeof(Object) + Fields * sizeof(Word),
                                                Bytes ? heap::Contents::Bytes : heap::Contents::References));
  o->vmt = static_cast<const MethodTable*>(klass);
  return o;
}

}  // namespace vessa
