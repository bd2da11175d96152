// What the platform's unit tests share: the fixture that resets the runtime
// double, running code under a catch, and reading texts.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "newer/errors.h"
#include "newer/catches.h"
#include "runtime_double.h"
#include "newer/text.h"

namespace platform_test {

// Every test starts with the runtime double's default answers and no counts.
class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override { runtime_double::reset(); }
};

// The bytes of a String.
inline std::string bytes(const vessa::Object* text) {
  const auto* s = vessa::asString(text);
  return std::string(s->bytes, s->length);
}

inline std::string textOfError(const vessa::Object* error) {
  return bytes(static_cast<const vessa::ExceptionObject*>(error)->text);
}

// How running a body under a try ended.
struct Outcome {
  bool raised = false;
  vessa::Object* caught = nullptr;  // what the catch handed over
  vessa::Object* answer = nullptr;  // what the body answered, when nothing was raised
};

template <class Body>
Outcome underCatch(vessa::CatchCode code, Body&& body) {
  Outcome outcome;
  vessa::Try t(code);
  if (VESSA_TRY(t)) {
    outcome.answer = body();
    t.close();
  } else {
    outcome.raised = true;
    outcome.caught = t.caught();
  }
  return outcome;
}

// The error that an inspecting catch built from what `body` raised; null
// (and a test failure) when nothing was raised.
template <class Body>
vessa::ExceptionObject* errorFrom(Body&& body) {
  const Outcome outcome = underCatch(&vessa::inspectingCatch, body);
  EXPECT_TRUE(outcome.raised) << "nothing was raised";
  return static_cast<vessa::ExceptionObject*>(outcome.caught);
}

// A new instance of Object.
vessa::Object* newObject();

}  // namespace platform_test
