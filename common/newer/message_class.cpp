// Message: its printable text is the message's name.
#include <iterator>

#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "core/message_object.h"
#include "newer/object_methods.h"
#include "newer/runtime_names.h"

namespace vessa {
namespace {

Object* messageToPrintable(Object* self, MessageId, Object* const*, unsigned) {
  return messageName(static_cast<MessageObject*>(self)->id);
}

constexpr MethodEntry kRows[] = {
    {message(names::toPrintable, 1), &messageToPrintable},
};
constexpr auto kEntries = withObjectEntries<kRows>();

VESSA_CLASS_NAME(kName, classes::Message, "system", "'Message");

}  // namespace

const MethodTable classes::Message{{&classes::Object_class}, &kName, &classes::Object, std::size(kEntries),
                                   kMessageClass, kEntries.data()};

}  // namespace vessa
