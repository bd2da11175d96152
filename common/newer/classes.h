// The classes of the platform. Each is its method table; `X_class` is the
// table of X's class-side messages.
#pragma once

#include "newer/table.h"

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

#define ERROR_BASE(Name, Parent) extern const MethodTable Name;
#define ERROR_CLASS(Name, Parent, text, constructors) extern const MethodTable Name;
#include "newer/error_classes.def"
#undef ERROR_BASE
#undef ERROR_CLASS

}  // namespace vessa::classes
