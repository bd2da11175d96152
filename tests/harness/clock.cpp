/*
 * Describes a clock as strings and turns it into the environment entries that libfaketime reads.
 */
#include "clock.h"

#ifndef FAKETIME_LIBRARY
#error "FAKETIME_LIBRARY: the path of libfaketime"
#endif

namespace harness {

FakeClock frozenAt(const std::string& seconds) { return {seconds}; }
FakeClock steppingFrom(const std::string& seconds, const std::string& step) {
  // Seconds "100" and step "2" give "@100 i2"; the format stays "%s".
  return {"@" + seconds + " i" + step};
}
FakeClock frozenAtLocal(const std::string& dateAndTime) { return {dateAndTime, "%Y-%m-%d %H:%M:%S"}; }

std::vector<std::string> clockEntries(const FakeClock& clock) {
  if (clock.time.empty()) return {};
  return {"FAKETIME_FMT=" + clock.format, "FAKETIME=" + clock.time};
}

const char* fakeClockLibrary() { return FAKETIME_LIBRARY; }

}  // namespace harness
