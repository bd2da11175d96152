// Objects, method tables and the shape of a method.
//
// Every object begins with a pointer to its class's method table, and the
// table is itself an object: its first word is the table of the class's own
// messages (the class of the class). A class is an Object like any other, so
// the tables of class-side messages derive from Object. A stateless singleton is its method
// table, and the class of that class is the table itself.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vessa {

using Word = std::uint32_t;
using MessageId = std::uint32_t;

struct MethodTable;

struct Object {
  const MethodTable* vmt;
};

// Every method, the dispatcher in slot 0 included, has this one shape, so a
// dispatcher can hand its call on to the method it finds as a jump.
using Method = Object* (*)(Object* self, MessageId message, Object* const* args, unsigned count);

struct MethodEntry {
  MessageId message;
  Method method;
};

enum ClassFlags : Word {
  kMessageClass = 1,  // Message and ExtensionMessage: what lies on top of a deferred error
};

struct MethodTable : Object {
  const Object* name;  // the class's name text: a String, full name without the module
  const MethodTable* parent;
  Word count;
  Word flags;
  const MethodEntry* entries;  // sorted ascending by message; slot 0 is the dispatcher
};

inline const MethodTable* classOf(const Object* o) { return o->vmt; }

// True when `o` is an instance of `klass` or of a class derived from it. The
// empty reference is an instance of nothing.
inline bool isInstanceOf(const Object* o, const MethodTable* klass) {
  if (o == nullptr) return false;
  for (const MethodTable* c = o->vmt; c != nullptr; c = c->parent)
    if (c == klass) return true;
  return false;
}

// Method tables are written as constant data; their order is checked where
// they are written.
constexpr bool isSorted(const MethodEntry* entries, std::size_t n) {
  for (std::size_t i = 1; i < n; ++i)
    if (!(entries[i - 1].message < entries[i].message)) return false;
  return true;
}
template <std::size_t N>
constexpr bool isSorted(const MethodEntry (&entries)[N]) {
  return isSorted(entries, N);
}

}  // namespace vessa
