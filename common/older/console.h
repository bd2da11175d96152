// The console of the older release, `$Console`: the process-wide object
// through which a program writes lines to the C library's standard output
// and reads characters from its standard input.
//
// Every write flushes the stream before it returns.
#pragma once

#include "core/object.h"
#include "older/table.h"

namespace vessa::older {

// The console (`system'console`), created on its first use and kept in its
// static-root slot.
Object* console();

namespace classes {
extern const MethodTable Console;
}

}  // namespace vessa::older
