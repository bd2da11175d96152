#include "core/call_stack.h"

#include <vessa/runtime.h>

#include <cstdlib>
#include <cstring>

#include "core/frame.h"
#include "core/heap.h"

namespace vessa {

CallStackObject* newCallStack(const void* klass) {
  VESSA_FRAME();
  Word positions[kCallStackDepth];
  Word count = 0;
  for (const Frame* f = frames::top; f != nullptr && count < kCallStackDepth; f = f->link)
    if (f->returnPoint != nullptr) positions[count++] = reinterpret_cast<Word>(f->returnPoint);

  auto* stack = static_cast<CallStackObject*>(
      heap::allocate(sizeof(CallStackObject) + count * sizeof(Word), heap::Contents::Bytes));
  stack->vmt = klass;
  stack->count = count;
  std::memcpy(stack->positions, positions, count * sizeof(Word));
  return stack;
}

// The lines are gathered in one buffer of the longest text they can make:
// at most kCallStackDepth of them, each at most kLineCapacity bytes and its
// line end.
Object* callStackText(const CallStackObject* stack, MakeText make) {
  constexpr Word kLineCapacity = 512;
  char* text = static_cast<char*>(std::malloc(stack->count * (kLineCapacity + 1) + 1));
  if (text == nullptr) heap::exhausted();
  Word length = 0;
  for (Word i = 0; i < stack->count; ++i) {
    const int32_t n = LoadAddressInfo(stack->positions[i], text + length, kLineCapacity);
    if (n <= 0) continue;
    length += static_cast<Word>(n);
    text[length++] = '\n';
  }
  Object* made = make(text, length);
  std::free(text);
  return made;
}

}  // namespace vessa
