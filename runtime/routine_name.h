// The name of a routine as an error report shows it: demangled, qualified,
// without return type, parameter list or qualifiers ("vessa::Console::write").
#pragma once

#include <stddef.h>

#include "text_out.h"

namespace vessa::rt {

struct Span {
  size_t begin;
  size_t end;
};

// The part of a demangled function name that names the routine: without the
// return type (of a function template), the parameter list, the cv- and
// ref-qualifiers after it and " [clone .xxx]" suffixes. A text that is no
// function signature is kept whole.
Span routineSpan(const char* demangled, size_t length);

// Appends the routine name for a linkage or symbol name: a mangled name is
// demangled (with the demangler linked into the library) and cut to its
// routineSpan; a plain name is kept up to a compiler suffix (".cold").
void appendRoutineName(const char* symbol, TextOut& out);

}  // namespace vessa::rt
