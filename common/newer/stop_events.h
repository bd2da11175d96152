// The stop events: handlers registered with OnStop, run once when the
// program stops.
#pragma once

#include "newer/table.h"

namespace vessa {

// The stop-events object, created on first use and kept in its static-root
// slot.
Object* startUpEvents();

// Sends `system$$stopping` to the stop-events object.
void runStopEvents();

namespace classes {
extern const MethodTable StartUpEvents;
extern const MethodTable EventHandler;
}  // namespace classes

}  // namespace vessa
