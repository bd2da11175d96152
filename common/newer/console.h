// The console: the process-wide object through which programs write to the
// C library's standard output and read standard input.
//
// Every console operation flushes the stream before it returns, so its
// output has reached standard output by then.
#pragma once

#include <initializer_list>

#include "newer/table.h"
#include "newer/text.h"

namespace vessa {

// The console, created on its first use and kept in its static-root slot.
Object* console();

// `printLine` of outputOp: sends `write` with the text of each value to the
// target, then `writeLine` without argument; answers the target.
Object* printLine(Object* target, std::initializer_list<Object*> values);

namespace classes {
extern const MethodTable Console;
}

}  // namespace vessa
