// CallStack of the newer release: its printable text is the call-stack text.
#include <iterator>

#include "newer/runtime_names.h"
#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "newer/object_methods.h"

namespace vessa {
namespace {
Object* callStackToPrintable(Object* self, MessageId, Object* const*, unsigned) {
  return callStackText(static_cast<CallStackObject*>(self));
}

constexpr MethodEntry kRows[] = {
    {message(names::toPrintable, 1), &callStackToPrintable},
};
constexpr auto kEntries = withObjectEntries<kRows>();

VESSA_CLASS_NAME(kName, classes::CallStack, "system", "'CallStack");
}  // namespace

// Call stacks are made by error constructors only, bound directly.
const MethodTable classes::CallStack{{&classes::Object_class}, &kName, &classes::Object,
                                     std::size(kEntries),      0,      kEntries.data()};

}  // namespace vessa
