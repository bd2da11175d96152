#include <iterator>
#include "call_stack.h"

#include <cstring>

#include "class_name.h"
#include "classes.h"
#include "dispatch.h"
#include "frame.h"
#include "heap.h"
#include "object_methods.h"
#include "runtime_texts.h"

namespace vessa {

CallStackObject* newCallStack() {
  VESSA_FRAME();
  Word positions[kCallStackDepth];
  Word count = 0;
  for (const Frame* f = frames::top; f != nullptr && count < kCallStackDepth; f = f->link)
    if (f->returnPoint != nullptr) positions[count++] = reinterpret_cast<Word>(f->returnPoint);

  auto* stack = static_cast<CallStackObject*>(
      heap::allocate(sizeof(CallStackObject) + count * sizeof(Word), heap::Contents::Bytes));
  stack->vmt = &classes::CallStack;
  stack->count = count;
  std::memcpy(stack->positions, positions, count * sizeof(Word));
  return stack;
}

String* callStackText(const CallStackObject* stack) {
  constexpr String kLineFeed = literal("\n");
  const String* text = &kEmptyText;
  for (Word i = 0; i < stack->count; ++i)
    if (const String* line = positionLine(stack->positions[i])) text = concat({text, line, &kLineFeed});
  return const_cast<String*>(text);
}

namespace {
Object* callStackToPrintable(Object* self, MessageId, Object* const*, unsigned) {
  return callStackText(static_cast<CallStackObject*>(self));
}

constexpr MethodEntry kEntries[] = {
    {kDispatch, &dispatch},
    {message(names::equal, 2), &objectEqual},
    {message(names::notequal, 2), &objectNotEqual},
    {message(names::toPrintable, 1), &callStackToPrintable},
};
static_assert(isSorted(kEntries));

VESSA_CLASS_NAME(kName, classes::CallStack, "system", "'CallStack");
}  // namespace

// Call stacks are made by error constructors only, bound directly.
const MethodTable classes::CallStack{{&classes::Object_class}, &kName, &classes::Object, std::size(kEntries), 0, kEntries};

}  // namespace vessa
