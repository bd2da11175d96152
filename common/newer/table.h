// The method tables of the newer release.
//
// A table names its class and its parent besides its entries. A class is an
// Object like any other, so the tables of class-side messages derive from
// Object.
#pragma once

#include "core/object.h"

namespace vessa {

struct MethodTable : Object {
  const Object* name;  // the class's name text: a String, full name without the module
  const MethodTable* parent;
  Word count;
  Word flags;  // ClassFlags
  const MethodEntry* entries;  // sorted ascending by message; slot 0 is the dispatcher
};

inline const MethodTable* classOf(const Object* o) { return static_cast<const MethodTable*>(o->vmt); }

// True when `o` is an instance of `klass` or of a class derived from it. The
// empty reference is an instance of nothing.
inline bool isInstanceOf(const Object* o, const MethodTable* klass) {
  if (o == nullptr) return false;
  for (const MethodTable* c = classOf(o); c != nullptr; c = c->parent)
    if (c == klass) return true;
  return false;
}

}  // namespace vessa
