// morvane and the loop fixture, run through the harness in an environment
// of the zone, the clock, libraries to preload and further entries.
#pragma once

#include <string>
#include <vector>

#include "clock.h"
#include "process.h"

namespace menu_test {

using harness::FakeClock;
using harness::frozenAt;
using harness::frozenAtLocal;
using harness::Outcome;
using harness::steppingFrom;

struct Environment {
  std::string zone = "UTC";
  FakeClock clock;
  std::vector<std::string> preload;
  std::vector<std::string> extra;  // further NAME=value entries

  harness::Command command(const std::string& program) const;
};

// A run with the input in a file.
Outcome run(const std::string& program, const std::string& input, const Environment& environment = {});
inline Outcome runMorvane(const std::string& input, const Environment& environment = {}) {
  return run(MORVANE, input, environment);
}

}  // namespace menu_test
