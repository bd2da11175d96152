// The program's own metadata: the object it exports as `vessa_metadata`.
#pragma once

#include <vessa/metadata.h>

namespace vessa::rt {

// The executable's exported `vessa_metadata`, looked up once; null when the
// program exports none.
const VessaMetadata* programMetadata();

// The full name of a class from the metadata's class list; null when the
// class is not listed or has no name.
const char* classNameOf(const VessaMetadata& metadata, const void* klass);

}  // namespace vessa::rt
