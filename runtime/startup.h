// What the start-up operations remember for the rest of the library.
#pragma once

namespace vessa::rt {

// The pointer given to PrepareEM (null before it was called).
void* initialStackPointer();

}  // namespace vessa::rt
