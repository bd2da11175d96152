// The table the dispatch benchmarks send through: the console's own message
// identifiers (19 entries), each answered by a method that answers its
// receiver, with the common dispatcher in slot 0.
#pragma once

#include "newer/table.h"

namespace bench {

extern vessa::Object receiver;  // an instance of that table

// Every identifier but the dispatcher's, in table order; the last, #cast, is
// found after four comparisons.
extern const vessa::MessageId* identifiers;
extern unsigned identifierCount;

// A C++ object with one virtual method that answers its receiver, defined
// out of the optimiser's sight so that a call of it stays a virtual call.
struct Callee {
  virtual vessa::Object* call(vessa::Object* self, vessa::MessageId m, vessa::Object* const* args,
                              unsigned count) = 0;
};
Callee& virtualCallee();

}  // namespace bench
