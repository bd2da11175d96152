// morvane's control: what its program loop runs.
#pragma once

#include "newer/table.h"

namespace morvane {

vessa::Object* control();

}  // namespace morvane
