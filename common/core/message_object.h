// Message: an object that holds one message identifier.
#pragma once

#include "core/object.h"

namespace vessa {

struct MessageObject : Object {
  MessageId id;
};

}  // namespace vessa
