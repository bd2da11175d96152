// What every object answers, and the truth values.
#pragma once

#include "object.h"

namespace vessa {

// `equal`: true when the argument is the receiver itself.
Object* objectEqual(Object* self, MessageId, Object* const* args, unsigned);
// `notequal`: the Inverted of the receiver's own `equal` answer.
Object* objectNotEqual(Object* self, MessageId, Object* const* args, unsigned);
// `toPrintable`: the name text of the receiver's class.
Object* objectToPrintable(Object* self, MessageId, Object* const*, unsigned);

// The four messages of Object, for classes that add nothing to them.
extern const MethodEntry kObjectEntries[4];

extern const Object kTrue;
extern const Object kFalse;
inline Object* truth(bool b) { return const_cast<Object*>(b ? &kTrue : &kFalse); }

// The allocator of a class (slot 1 of its class side): a new instance with
// `Fields` zeroed words after its class pointer.
template <unsigned Fields, bool Bytes = false>
Object* allocateInstance(Object* klass, MessageId, Object* const*, unsigned);

}  // namespace vessa

#include "heap.h"

namespace vessa {

template <unsigned Fields, bool Bytes>
Object* allocateInstance(Object* klass, MessageId, Object* const*, unsigned) {
  auto* o = static_cast<Object*>(heap::allocate(sizeof(Object) + Fields * sizeof(Word),
                                                Bytes ? heap::Contents::Bytes : heap::Contents::References));
  o->vmt = static_cast<const MethodTable*>(klass);
  return o;
}

}  // namespace vessa
