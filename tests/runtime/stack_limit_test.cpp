// The programs' error reports under small stack limits (ulimit -s): the
// look-ups of code positions need far more stack than the programs do, and
// the report keeps every position it has under the test's own limit. Each
// program writes something (its first line, menu or greeting) before any
// look-up: a run that dies having written nothing did not survive its own
// start, which in the sanitizer build can need more than 16 KiB.
#include <string>

#include <gtest/gtest.h>

#include "process.h"

#ifndef VESSA_PROGRAMS
#error "VESSA_PROGRAMS: UNNAMED, MORVANE and PELLAM, the paths of the built programs"
#endif

namespace {

struct Program {
  const char* name;
  const char* path;
  const char* input;  // what makes it write a report
};

const Program kPrograms[] = {{"unnamed", UNNAMED, ""}, {"morvane", MORVANE, "x\n"}, {"pellam", PELLAM, ""}};
struct Limit {
  long kiB;
  bool mayStopTheStart;  // may be less than the program's own start needs
};

const Limit kLimits[] = {{16, true}, {32, true}, {64, false}, {8192, false}};

harness::Outcome run(const Program& program, long stackKiB) {
  return harness::run({.argv = {program.path}, .stackKiB = stackKiB}, program.input);
}

TEST(SmallStack, TheReportKeepsItsPositions) {
  for (const Program& program : kPrograms) {
    harness::Outcome normal = run(program, 0);
    ASSERT_EQ(normal.status, 255) << program.name;
    ASSERT_NE(normal.out.find(" (common/"), std::string::npos) << program.name << ": " << normal.out;
    for (const Limit& limit : kLimits) {
      const long stackKiB = limit.kiB;
      harness::Outcome small = run(program, stackKiB);
      if (limit.mayStopTheStart && small.out.empty()) continue;
      EXPECT_EQ(small.signal, 0) << program.name << " at " << stackKiB << " KiB";
      EXPECT_EQ(small.status, 255) << program.name << " at " << stackKiB << " KiB";
      EXPECT_EQ(small.out, normal.out) << program.name << " at " << stackKiB << " KiB";
      EXPECT_EQ(small.err, "") << program.name << " at " << stackKiB << " KiB";
    }
  }
}

}  // namespace
