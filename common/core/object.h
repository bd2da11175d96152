// Objects, method entries and the shape of a method: what both releases
// share.
//
// Every object begins with a pointer to its class's method table, and the
// table is itself an object: its first word is the table of the class's own
// messages (the class of the class). A stateless singleton is its method
// table. A table's entries are sorted by message; what else a table holds is
// the release's to say.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vessa {

using Word = std::uint32_t;
using MessageId = std::uint32_t;

// An object's first word is its class's method table. How a table is laid
// out is each release's own, so here it is only an address.
struct Object {
  const void* vmt;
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
