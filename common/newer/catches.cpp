#include "newer/catches.h"

#include "newer/dispatch.h"

namespace vessa {

namespace {
// Inlined into each catch that builds, so that the error's call stack names
// that catch.
[[gnu::always_inline]] inline Object* buildHere(Thrown thrown) {
  const ThrownError e(thrown);
  if (!e.isDeferred()) return e.error();
  return send(e.errorClass(), e.constructor(), e.arguments(), e.argumentCount());
}
}  // namespace

Object* build(Thrown thrown) { return buildHere(thrown); }

void dropCatch(Thrown) { cutBack(nullptr); }

void inspectingCatch(Thrown thrown) { cutBack(buildHere(thrown)); }

}  // namespace vessa
