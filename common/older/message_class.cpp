// Message of the older release: one field, a message identifier. Its
// printable text is the message's name; as the verb of a forwarding form it
// sends itself to a target.
#include <iterator>

#include "core/class_name.h"
#include "older/classes.h"
#include "older/dispatch.h"
#include "older/literal.h"
#include "core/message_object.h"
#include "older/object_entries.h"
#include "core/runtime_texts.h"

namespace vessa::older {
namespace {

MessageId idOf(Object* self) { return static_cast<MessageObject*>(self)->id; }

Object* messageLiteral(Object* self, MessageId, Object* const*, unsigned) {
  return lookUpMessageName(idOf(self), &newLiteral);
}

// `sendTo` of a target and one argument; `sendTo&with` of a target and two.
Object* sendTo(Object* self, MessageId, Object* const* args, unsigned) {
  return send(args[0], idOf(self), args + 1, 1);
}
Object* sendToWith(Object* self, MessageId, Object* const* args, unsigned) {
  return send(args[0], idOf(self), args + 1, 2);
}

constexpr MethodEntry kEntries[] = {
    {kDispatch, &dispatch},
    {message(kCompare, subjects::equal, 1), &objectEqual},
    {message(kGet, subjects::literal, 0), &messageLiteral},
    VESSA_OLDER_FORWARDING_ENTRIES,
    {message(kSend, subjects::sendTo, 2), &sendTo},
    {message(kSend, subjects::sendTo_with, 3), &sendToWith},
};
static_assert(isSorted(kEntries));

VESSA_CLASS_FULL_NAME(kName, classes::Message, "system'Message");

}  // namespace

const MethodTable classes::Message{{&fixedClass}, std::size(kEntries), kMessageClass, kEntries};

}  // namespace vessa::older
