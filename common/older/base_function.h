// BaseFunction: the older release's class of function objects. A class
// derived from it takes over BaseFunction's table and writes its own rows,
// its function call at least.
#pragma once

#include "core/method_rows.h"
#include "core/object.h"
#include "older/messages.h"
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

// BaseFunction's own rows; its forwarding forms replace those of every
// object.
inline constexpr MethodEntry kFunctionRows[] = {
    {message(kCall, subjects::eval, 0), &functionCall},
    {message(kGet, subjects::func, 0), &functionFunc},
    {message(kSend, subjects::if_, 1), &functionIf},
    {message(kSend, subjects::until, 1), &functionUntil},
    {message(kSend, subjects::to, 2), &functionTo},
    {message(kSend, subjects::to_with, 3), &functionToWith},
};

// BaseFunction's complete table.
inline constexpr auto kFunctionEntries = withObjectEntries<kFunctionRows>();

// The complete table of a class derived from BaseFunction that writes the
// rows of its own messages, its function call included, in `Own`.
template <const auto& Own>
constexpr auto withFunctionEntries() {
  return mergeRows<kFunctionEntries, Own>();
}

}  // namespace vessa::older
