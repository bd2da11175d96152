// A clock under libfaketime for a program run by the harness: the time it
// gives (empty: the real clock) and the format that time is written in.
#pragma once

#include <string>
#include <vector>

namespace harness {

struct FakeClock {
  std::string time{};
  std::string format = "%s";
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

// The environment entries that set the clock; empty for the real clock.
std::vector<std::string> clockEntries(const FakeClock& clock);

// The library that gives the clock.
const char* fakeClockLibrary();

}  // namespace harness
