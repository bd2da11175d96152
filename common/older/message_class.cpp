// Message of the older release: one field, a message identifier. Its
// printable text is the message's name; as the verb of a forwarding form it
// sends itself to a target.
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

constexpr MethodEntry kRows[] = {
    {message(kGet, subjects::literal, 0), &messageLiteral},
    {message(kSend, subjects::sendTo, 2), &sendTo},
    {message(kSend, subjects::sendTo_with, 3), &sendToWith},
};
constexpr auto kEntries = withObjectEntries<kRows>();

VESSA_CLASS_FULL_NAME(kName, classes::Message, "system'Message");

}  // namespace

const MethodTable classes::Message{{&fixedClass}, kEntries.size(), kMessageClass, kEntries.data()};

}  // namespace vessa::older
