#include "newer/base_value.h"

#include <iterator>

#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/object_methods.h"

namespace vessa {
namespace {
VESSA_CLASS_NAME(kName, classes::BaseValue, "system", "'BaseValue");
}

// Values answer what every object answers; the classes derived from it add
// their own messages.
const MethodTable classes::BaseValue{{&classes::Object_class},  &kName, &classes::Object,
                                     std::size(kObjectEntries), 0,      kObjectEntries};

}  // namespace vessa
