// Memory that runs out at any point of a run. Each program runs once for
// every N from 0 up to the number of allocations that the whole run makes,
// with every allocation after the Nth failing (see fail_allocation.c), so
// that memory runs out once at each allocation of the start-up, of the
// dialogue, of a long line and of the error report. Each such run ends as
// the run without failure does, or with an error report of the same status
// (whose look-ups may name fewer lines), or the way memory exhaustion ends:
// killed by signal 6 with nothing written after what was written before.
// Nothing is ever written on standard error, but for the one fatal message
// of the dynamic loader when it cannot get thread-local storage for a
// library that it opens.
#include <signal.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "process.h"
#include "report.h"

namespace {

using harness::Outcome;

struct Case {
  const char* name;
  const char* program;
  std::string input;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::string kLongLine = std::string(300, '1') + "\n";

const Case kCases[] = {
    {"MorvaneThroughALongLineToAReport", MORVANE, "1\n2\n3\n4\n" + kLongLine + "x\n"},
    {"MorvaneThroughALongLineToItsEnd", MORVANE, "1\n3\n" + kLongLine + "7\n"},
    {"Unnamed", UNNAMED, ""},
    {"PellamAtTheEndOfInput", PELLAM, ""},
};

const std::string kLoaderOutOfMemory = "cannot allocate memory for thread-local data: ABORT\n";
constexpr int kLoaderFatalStatus = 127;

// Gives up on a program that seems never to reach its last allocation.
constexpr long kMostAllocations = 20000;

bool startsWith(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }

// The clock goes on between two runs, and the answers of morvane with it:
// outputs are compared with their digits masked. (A frozen clock would need
// libfaketime, whose own allocations would fail too.)
std::string masked(std::string text) {
  for (char& c : text)
    if (c >= '0' && c <= '9') c = '#';
  return text;
}

// True when `report` is the report that `full` ends with, but for call-stack
// lines that it leaves out: what was written before it and the text of the
// error are the same, and its lines are some of `full`'s, in their order.
bool isReportOf(const std::string& report, const std::string& full) {
  const std::optional<harness::Report> given = harness::reportIn(report);
  const std::optional<harness::Report> whole = harness::reportIn(full);
  if (!given || !whole || given->before != whole->before || given->text != whole->text || !given->ended)
    return false;
  std::size_t at = 0;
  for (const std::string& line : given->lines) {
    while (at < whole->lines.size() && whole->lines[at] != line) ++at;
    if (at++ == whole->lines.size()) return false;
  }
  return true;
}

// What is wrong with `r`, a run in which memory ran out, next to `whole`,
// the run without failure; empty when nothing is.
std::string fault(const Outcome& r, const Outcome& whole) {
  const std::string out = masked(r.out);
  const std::string expected = masked(whole.out);
  if (r.signal == SIGABRT) {
    if (!r.err.empty()) return "aborted with \"" + r.err + "\" on standard error";
    if (!startsWith(expected, out)) return "aborted after writing \"" + r.out + "\"";
    return "";
  }
  if (!r.exited) return "killed by signal " + std::to_string(r.signal);
  if (r.status == kLoaderFatalStatus && r.err == kLoaderOutOfMemory && startsWith(expected, out)) return "";
  if (!r.err.empty()) return "exit status " + std::to_string(r.status) + ", \"" + r.err + "\" on standard error";
  if (r.status != whole.status) return "exit status " + std::to_string(r.status);
  if (out != expected && !isReportOf(out, expected)) return "wrote \"" + r.out + "\"";
  return "";
}

class Exhaustion : public testing::TestWithParam<Case> {};

TEST_P(Exhaustion, EveryAllocationThatFailsEndsTheRunAsSpecified) {
  const Case& c = GetParam();
  const std::string mark = testing::TempDir() + "exhaustion-" + c.name + "-" + std::to_string(getpid());
  harness::Command command{
      .argv = {c.program}, .env = {"TZ=UTC", "VESSA_FAILED_MARK=" + mark}, .preload = {FAIL_ALLOCATION_LIBRARY}};
  const Outcome whole = harness::run(command, c.input);
  ASSERT_TRUE(whole.exited);
  ASSERT_EQ(whole.err, "");

  command.env.emplace_back();
  long n = 0;
  for (; n < kMostAllocations; ++n) {
    unlink(mark.c_str());
    command.env.back() = "VESSA_ALLOCATIONS_MET=" + std::to_string(n);
    const Outcome r = harness::run(command, c.input);
    if (access(mark.c_str(), F_OK) != 0) {
      EXPECT_TRUE(r.exited && r.status == whole.status && masked(r.out) == masked(whole.out) && r.err.empty())
          << "with " << n << " allocations and no failure the run differs from the one without the limit";
      break;
    }
    const std::string wrong = fault(r, whole);
    EXPECT_EQ(wrong, "") << "memory ran out after " << n << " allocations";
  }
  unlink(mark.c_str());
  EXPECT_LT(n, kMostAllocations) << "memory still ran out after " << n << " allocations";
  EXPECT_GT(n, 0);
}

INSTANTIATE_TEST_SUITE_P(, Exhaustion, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
