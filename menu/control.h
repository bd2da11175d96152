// morvane's control: what its program loop runs.
#pragma once

#include "object.h"

namespace morvane {

vessa::Object* control();

}  // namespace morvane
