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

// A clock under libfaketime: the time it gives (empty: the real clock) and
// the format that time is written in.
struct FakeClock {
  std::string time;
  std::string format = "%s";
};

// What the child's environment holds: the zone, the clock, libraries to
// preload, and further NAME=value entries.
struct Environment {
  std::string zone = "UTC";
  FakeClock clock;
  std::vector<std::string> preload;
  std::vector<std::string> extra;

  std::vector<std::string> entries() const;
};

// A frozen clock at the given seconds (with an optional fraction:
// "1734696309.999999"), and a clock that starts there and steps by the
// given seconds on every read.
FakeClock frozenAt(const std::string& seconds);
FakeClock steppingFrom(const std::string& seconds, const std::string& step);

// A frozen clock at a local date and time of the run's zone, such as
// "1945-05-24 05:30:00": the seconds form cannot write an instant before
// 1970. The time must be one that the zone neither skips nor repeats.
FakeClock frozenAtLocal(const std::string& dateAndTime);

Outcome run(const std::string& program, const std::string& input, const Environment& environment = {});
inline Outcome runMorvane(const std::string& input, const Environment& environment = {}) {
  return run(MORVANE, input, environment);
}

}  // namespace menu_test
