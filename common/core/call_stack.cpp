#include "core/call_stack.h"

#include <vessa/runtime.h>

#include <cstring>
#include <string>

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

Object* callStackText(const CallStackObject* stack, MakeText make) {
  std::string text;
  for (Word i = 0; i < stack->count; ++i) {
    char line[512];
    const int32_t n = LoadAddressInfo(stack->positions[i], line, 512);
    if (n <= 0) continue;
    text.append(line, static_cast<std::size_t>(n));
    text.push_back('\n');
  }
  return make(text.data(), static_cast<Word>(text.size()));
}

}  // namespace vessa
