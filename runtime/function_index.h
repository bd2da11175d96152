// The compiled functions of a compilation unit that are not nested in other
// functions, with their code's bounds, gathered in one walk over the unit's
// DIEs the first time a position in it is looked up: the positions of a
// report often share a unit, and each walk costs a few hundred instructions
// a DIE.
#pragma once

#include "dw_api.h"

namespace vessa::rt {

// The subprogram DIE of cu, below it or its namespaces and classes, whose
// code holds pc (relative to the module's debug information). False when
// none does, and false with errno ENOMEM when the unit's list could not be
// allocated.
bool outerFunctionAt(const dw::Api& a, dw::Die* cu, dw::Addr pc, dw::Die& found);

}  // namespace vessa::rt
