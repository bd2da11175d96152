// Running the built programs as child processes: standard input from a
// file, standard output and standard error through pipes, the environment
// given and nothing else.
#pragma once

#include <string>
#include <vector>

namespace menu_test {

struct Outcome {
  std::string out;
  std::string err;
  bool exited = false;  // ended through exit, not by a signal
  int status = -1;      // the exit status when exited
  int signal = 0;       // the signal that ended it, if one did
};

// What the child's environment holds: the zone, a clock under libfaketime
// (empty: the real clock), libraries to preload, and further NAME=value
// entries.
struct Environment {
  std::string zone = "UTC";
  std::string clock;
  std::vector<std::string> preload;
  std::vector<std::string> extra;

  std::vector<std::string> entries() const;
};

// A frozen clock at the given seconds (with an optional fraction:
// "1734696309.999999"), and a clock that starts there and steps by the
// given seconds on every read.
std::string frozenAt(const std::string& seconds);
std::string steppingFrom(const std::string& seconds, const std::string& step);

Outcome run(const std::string& program, const std::string& input, const Environment& environment = {});
inline Outcome runMorvane(const std::string& input, const Environment& environment = {}) {
  return run(MORVANE, input, environment);
}

}  // namespace menu_test
