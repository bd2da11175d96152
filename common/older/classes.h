// The classes of the older release. Each is its method table.
#pragma once

#include "older/table.h"

namespace vessa::older::classes {

extern const MethodTable Object;
extern const MethodTable BaseFunction;
extern const MethodTable True;
extern const MethodTable False;
extern const MethodTable CharValue;
extern const MethodTable LiteralValue;
extern const MethodTable Message;
extern const MethodTable CallStack;

#define ERROR_CLASS(Name, Kind, text, constructors) extern const MethodTable Name;
#include "older/error_classes.def"
#undef ERROR_CLASS

}  // namespace vessa::older::classes
