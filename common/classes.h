// The classes of the platform. Each is its method table; `X_class` is the
// table of X's class-side messages.
#pragma once

#include "object.h"

namespace vessa::classes {

extern const MethodTable Object;
extern const MethodTable Object_class;
extern const MethodTable BoolValue;
extern const MethodTable String;
extern const MethodTable WideString;
extern const MethodTable IntNumber;
extern const MethodTable Message;
extern const MethodTable Func;
extern const MethodTable CallStack;

extern const MethodTable Exception;
extern const MethodTable FormatException;
extern const MethodTable OutOfRangeException;
extern const MethodTable InvalidArgumentException;
extern const MethodTable MethodNotFoundException;
extern const MethodTable AbortException;
extern const MethodTable NotSupportedException;

}  // namespace vessa::classes
