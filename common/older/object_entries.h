// What every object of the older release answers, the truth values, and the
// class sides of Object and of the classes whose objects only the platform
// makes.
#pragma once

#include "core/method_rows.h"
#include "core/object.h"
#include "older/dispatch.h"
#include "older/messages.h"
#include "older/table.h"

namespace vessa::older {

// The identity comparison: true when the argument is the receiver itself.
Object* objectEqual(Object* self, MessageId, Object* const* args, unsigned);
// Its inverse: the identity comparison, then `inverted` of its answer.
Object* objectNotEqual(Object* self, MessageId, Object* const* args, unsigned);
// `to` of a verb and a target: the verb is asked to send itself to the target
// with the receiver as its one argument; `to&with` gives the target a third
// argument first, then the receiver.
Object* objectTo(Object* self, MessageId, Object* const* args, unsigned);
Object* objectToWith(Object* self, MessageId, Object* const* args, unsigned);

// What every object of the older release answers: Object's own table, and
// the rows that every other table takes over. Dispatch never looks at a
// parent, so each table holds them all.
inline constexpr MethodEntry kObjectEntries[] = {
    {kDispatch, &dispatch},
    {message(kCompare, subjects::equal, 1), &objectEqual},
    {message(kSend, subjects::notequal, 1), &objectNotEqual},
    {message(kSend, subjects::to, 2), &objectTo},
    {message(kSend, subjects::to_with, 3), &objectToWith},
};
static_assert(isSorted(kObjectEntries));

// The complete table of a class that writes the rows of its own messages,
// its own dispatcher or forwarding forms included, in `Own`.
template <const auto& Own>
constexpr auto withObjectEntries() {
  return mergeRows<kObjectEntries, Own>();
}

// The truth values.
extern const Object kTrue;
extern const Object kFalse;
inline Object* truth(bool b) { return const_cast<Object*>(b ? &kTrue : &kFalse); }

// The class side of Object: the allocator and `new`.
extern const MethodTable objectClass;
// The class side of the classes whose objects only the platform makes: it
// answers its dispatcher entry alone.
extern const MethodTable fixedClass;

}  // namespace vessa::older
