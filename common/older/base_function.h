// BaseFunction: the older release's class of function objects. A class
// derived from it lists these methods in its own complete table.
#pragma once

#include <array>

#include "older/dispatch.h"
#include "core/object.h"
#include "older/object_entries.h"

namespace vessa::older {

// The function call without argument: BaseFunction's does nothing and answers
// the object.
Object* functionCall(Object* self, MessageId, Object* const*, unsigned);
// `func$`: the object itself.
Object* functionFunc(Object* self, MessageId, Object* const*, unsigned);
// `if` of a truth value: asks it, again and again, to run this function
// (`when`) and stops at the first empty answer; answers the object.
Object* functionIf(Object* self, MessageId, Object* const* args, unsigned);
// `until` of a truth value: runs this function, then asks the argument for
// `bool$`, and repeats until that is true; answers the object.
Object* functionUntil(Object* self, MessageId, Object* const* args, unsigned);
// The forwarding forms, with this object typed as a function (`func$`) as the
// argument that the target gets last.
Object* functionTo(Object* self, MessageId, Object* const* args, unsigned);
Object* functionToWith(Object* self, MessageId, Object* const* args, unsigned);

// The complete table of a class derived from BaseFunction: every entry is
// BaseFunction's but the function call, which is the class's own.
constexpr std::array<MethodEntry, 9> functionEntries(Method call) {
  return {{
      {kDispatch, &dispatch},
      {message(kCompare, subjects::equal, 1), &objectEqual},
      {message(kCall, subjects::eval, 0), call},
      {message(kGet, subjects::func, 0), &functionFunc},
      {message(kSend, subjects::if_, 1), &functionIf},
      {message(kSend, subjects::until, 1), &functionUntil},
      {message(kSend, subjects::notequal, 1), &objectNotEqual},
      {message(kSend, subjects::to, 2), &functionTo},
      {message(kSend, subjects::to_with, 3), &functionToWith},
  }};
}
static_assert(isSorted(functionEntries(nullptr).data(), 9));

}  // namespace vessa::older
