// Sending a message, and making an object through its class: the same in
// both releases, each over its own table layout (`tableOf` reads an
// object's first word as the release's table).
//
// A send goes through slot 0 of the receiver's table, whichever dispatcher
// the class has. It is always written into the sender, so the sender is the
// routine that a call stack shows. A new object comes from slot 1 of its
// class's class side, the allocator.
#pragma once

#include "core/object.h"

namespace vessa {

template <auto tableOf>
struct Sender {
  [[gnu::always_inline]] Object* operator()(Object* receiver, MessageId m, Object* const* args,
                                            unsigned count) const {
    return tableOf(receiver)->entries[0].method(receiver, m, args, count);
  }

  template <class... Args>
  [[gnu::always_inline]] Object* operator()(Object* receiver, MessageId m, Args*... args) const {
    Object* const list[sizeof...(Args) + 1] = {args..., nullptr};
    return (*this)(receiver, m, list, sizeof...(Args));
  }
};

// A new, zeroed instance of `klass`; `allocator` is the message that the
// release's allocators answer.
template <auto tableOf>
[[gnu::always_inline]] inline Object* allocateThrough(Object* klass, MessageId allocator) {
  return tableOf(klass)->entries[1].method(klass, allocator, nullptr, 0);
}

// Constants are objects too; sends and fields take them as plain references.
inline Object* ref(const Object& o) { return const_cast<Object*>(&o); }

}  // namespace vessa
