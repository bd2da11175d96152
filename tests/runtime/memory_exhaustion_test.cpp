// LoadAddressInfo when memory runs out: the fixture's look-up under a
// preloaded shim that fails every allocation after the Nth, for every N up
// to where the look-up no longer meets a failure. (Failures before it, at
// start-up, may pass unnoticed: in the sanitizer build there are many.) Each run answers in full,
// leaves the position out, or ends by SIGABRT with nothing more written;
// none crashes or writes to standard error.
#include <signal.h>

#include <string>

#include <gtest/gtest.h>

#include "process.h"

#ifndef VESSA_FIXTURE
#error "VESSA_FIXTURE: the fixture program"
#endif
#ifndef VESSA_FAILING_ALLOCATION
#error "VESSA_FAILING_ALLOCATION: the shim that fails allocations"
#endif

namespace {

harness::Outcome lookUpFailingAfter(int allocations) {
  return harness::run({.argv = {VESSA_FIXTURE, "exhaust"},
                       .env = {"VESSA_ALLOCATIONS_MET=" + std::to_string(allocations)},
                       .preload = {VESSA_FAILING_ALLOCATION}});
}

TEST(MemoryExhaustion, ALookUpAnswersLeavesItsPositionOutOrAbortsSilently) {
  harness::Outcome full = harness::run({.argv = {VESSA_FIXTURE, "exhaust"}});
  ASSERT_EQ(full.status, 0);
  const std::string before = "prepare 0\n";
  const size_t info = full.out.find("info ");
  ASSERT_NE(full.out.find("fixture::reportCaller ("), std::string::npos) << full.out;
  const std::string leftOut = full.out.substr(0, info) + "info 0 \n";
  // The dynamic loader's own end when dlopen cannot get thread-local memory.
  const std::string loaderEnd = "cannot allocate memory for thread-local data: ABORT\n";

  int leftOutRuns = 0;
  int abortedRuns = 0;
  int fullRunsInARow = 0;
  for (int n = 0; leftOutRuns + abortedRuns == 0 || fullRunsInARow < 20; ++n) {
    ASSERT_LT(n, 3000) << "no failed allocation reached the look-up";
    harness::Outcome r = lookUpFailingAfter(n);
    if (r.status == 0 && r.out == full.out && r.err.empty()) {
      ++fullRunsInARow;
      continue;
    }
    fullRunsInARow = 0;
    if (r.status == 0 && r.out == leftOut && r.err.empty()) {
      ++leftOutRuns;
    } else if (r.signal == SIGABRT && r.out == before && r.err.empty()) {
      ++abortedRuns;
    } else if (!(r.status == 127 && r.err == loaderEnd)) {
      ADD_FAILURE() << "after " << n << " allocations: status " << r.status << ", signal " << r.signal << "\n"
                    << r.out << "standard error: " << r.err;
    }
  }
  // The failures reached the look-up both where libdw reports them and
  // where it gives up.
  EXPECT_GT(leftOutRuns, 0);
  EXPECT_GT(abortedRuns, 0);
}

}  // namespace
