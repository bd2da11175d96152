/*
 * Defines the method table of CharValue, which derives from BaseValue and adds no messages to
 * those every object answers.
 */
#include "newer/char_value.h"

#include <iterator>

#include "newer/base_value.h"
#include "newer/class_name.h"
#include "newer/object_methods.h"

namespace vessa {
namespace {
VESSA_CLASS_NAME(kName, classes::CharValue, "system", "'CharValue");
}

const MethodTable classes::CharValue{{&classes::Object_class},  &kName, &classes::BaseValue,
                                     std::size(kObjectEntries), 0,      kObjectEntries};

}  // namespace vessa
