// Method tables of the older release, and sending messages to its objects.
//
// A table holds its entry count, its class flags and its entries; its first
// word, as of every object, is its class (the table of the class-side
// messages). Unlike the newer release's, it names neither the class nor its
// parent. A table that takes rows over is merged from them at compile time
// (mergeRows).
#pragma once

#include "core/heap.h"
#include "older/messages.h"
#include "core/method_rows.h"
#include "core/object.h"
#include "core/send.h"

namespace vessa::older {

struct MethodTable : Object {
  Word count;
  Word flags;  // ClassFlags
  const MethodEntry* entries;  // sorted ascending by identifier; slot 0 is the dispatcher
};

inline const MethodTable* tableOf(const Object* o) { return static_cast<const MethodTable*>(o->vmt); }

// Sends (core/send.h).
inline constexpr Sender<&tableOf> send{};

// A new object of `klass` with `Fields` zeroed words after its class.
template <unsigned Fields, heap::Contents Contents = heap::Contents::References>
Object* newObject(const MethodTable& klass) {
  auto* o = static_cast<Object*>(heap::allocate(sizeof(Object) + Fields * sizeof(Word), Contents));
  o->vmt = &klass;
  return o;
}

// The allocator of a class, slot 1 of its class side: `self` is the class.
template <unsigned Fields>
Object* allocate(Object* self, MessageId, Object* const*, unsigned) {
  return newObject<Fields>(*static_cast<const MethodTable*>(self));
}

}  // namespace vessa::older
