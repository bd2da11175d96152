// The library's own view of its C API: the operations declared in
// <vessa/runtime.h> are the only symbols it exports (everything else is
// compiled with hidden visibility).
#pragma once

#pragma GCC visibility push(default)
#include <vessa/runtime.h>
#pragma GCC visibility pop
