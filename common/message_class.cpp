// Message: its printable text is the message's name.
#include <iterator>

#include "class_name.h"
#include "classes.h"
#include "dispatch.h"
#include "message_object.h"
#include "object_methods.h"
#include "runtime_texts.h"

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

// This table carries kMessageClass in the field where IntNumber's has 0.
const MethodTable classes::Message{{&classes::Object_class}, &kName, &classes::Object, std::size(kEntries),
                                   kMessageClass, kEntries.data()};

}  // namespace vessa
