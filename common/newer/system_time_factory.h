// systemTimeFactory: reads the clock into a SystemTime.
#pragma once

#include "newer/table.h"
#include "newer/system_time.h"

namespace vessa {

extern const MethodTable systemTimeFactory;

// `readNow`: overwrites the SystemTime with the current instant.
void readNow(SystemTimeObject* target);

// `readUtcNow`: overwrites the SystemTime with the instant whose local wall
// clock reads the current UTC wall clock.
void readUtcNow(SystemTimeObject* target);

}  // namespace vessa
