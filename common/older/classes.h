// The classes of the older release. Each is its method table.
#pragma once

#include "table.h"

namespace vessa::older::classes {

extern const MethodTable Object;
extern const MethodTable BaseFunction;
extern const MethodTable True;
extern const MethodTable False;
extern const MethodTable CharValue;
extern const MethodTable LiteralValue;
extern const MethodTable Message;
extern const MethodTable CallStack;

extern const MethodTable MethodNotFoundException;
extern const MethodTable OutOfRangeException;
extern const MethodTable InvalidArgumentException;
extern const MethodTable FormatException;
extern const MethodTable NotSupportedException;

}  // namespace vessa::older::classes
