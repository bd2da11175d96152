// The fixture programs, run as child processes: start-up, exit status, the
// line of a return address, the look-ups with and without exported metadata,
// and libdw loaded only on demand.
#include <stdio.h>

#include <string>

#include <gtest/gtest.h>

#include "process.h"

#ifndef VESSA_FIXTURE
#error "VESSA_FIXTURE: the fixture program that exports vessa_metadata"
#endif
#ifndef VESSA_FIXTURE_BARE
#error "VESSA_FIXTURE_BARE: the fixture program that exports no metadata"
#endif
#ifndef VESSA_TEST_DIR
#error "VESSA_TEST_DIR: the directory of the fixture's source as its debug information records it"
#endif

namespace {

// The fixture in the mode given; it writes nothing on standard error.
harness::Outcome run(const char* program, const char* mode) {
  harness::Outcome r = harness::run({.argv = {program, mode}});
  // A non-fatal check, so the outcome still reaches the caller and its own checks on output and
  // status run too; the mode labels the failure.
  EXPECT_EQ(r.err, "") << mode;
  return r;
}

TEST(InitializeSTA, FillsTheCollectorTableRunsTheEntryThroughTheInvokerThenTheExitRoutine) {
  const harness::Outcome r = run(VESSA_FIXTURE, "start");
  // The whole output is compared as one string, so the order of the lines is checked too: the
  // invoker's line precedes the entry's, and the exit routine's comes last.
  EXPECT_EQ(r.out,
            "prepare 0\n"
            "invoker link=0\n"
            "entry heap=2097152 young=262144 rootsize=16 roots=ok chain=0 rest=a5a5a5a5\n"
            "exit routine\n");
  EXPECT_EQ(r.status, 0);
}

TEST(InitializeSTA, TheExitRoutineEndsTheProcessWithItsCode) {
  const harness::Outcome r = run(VESSA_FIXTURE, "start-exit");
  EXPECT_EQ(r.out,
            "prepare 0\n"
            "invoker link=0\n"
            "entry heap=2097152 young=262144 rootsize=16 roots=ok chain=0 rest=a5a5a5a5\n"
            "exit routine\n");
  // The output equals that of the "start" mode, so only the status tells the two endings apart: 3
  // here, 0 there.
  EXPECT_EQ(r.status, 3);
}

TEST(Exit, MinusOneGivesStatus255) {
  const harness::Outcome r = run(VESSA_FIXTURE, "exit");
  EXPECT_EQ(r.out, "prepare 0\nbefore exit\n");
  // A parent sees only the low eight bits of an exit code, so -1 arrives as 255.
  EXPECT_EQ(r.status, 255);
}

TEST(LoadAddressInfo, NamesTheFixturesCallingRoutineFileAndLine) {
  const harness::Outcome r = run(VESSA_FIXTURE, "address");
  ASSERT_EQ(r.status, 0) << r.out;
  int line = 0;
  // The expected line number is taken from the fixture's own output, so edits that shift lines in
  // fixture.cpp don't break the test. Without a number there is nothing to compare, hence the
  // fatal check.
  ASSERT_EQ(sscanf(r.out.c_str(), "prepare 0\nline %d\n", &line), 1) << r.out;
  std::string info = "fixture::reportCaller (" VESSA_TEST_DIR "/fixture.cpp:" + std::to_string(line) + ")";
  // The number after "info" is the text's length in bytes, without the line end.
  EXPECT_EQ(r.out, "prepare 0\nline " + std::to_string(line) + "\ninfo " + std::to_string(info.size()) + " " +
                          info + "\n");
}

TEST(LoadAddressInfo, LoadsLibdwOnlyForAPositionInTheProgram) {
  const harness::Outcome r = run(VESSA_FIXTURE, "lazy");
  EXPECT_EQ(r.out, "prepare 0\nat start 0\nlibc code 1\nafter other look-ups 0\nafter LoadAddressInfo 1 1\n");
  EXPECT_EQ(r.status, 0);
}

TEST(LookUps, AnswerFromTheProgramsExportedMetadata) {
  const harness::Outcome r = run(VESSA_FIXTURE, "lookups");
  // Numbers before a text are its length: "fail[1]" has 7 characters, and
  // "new<system'Object,system'Message>[3]" has 36.
  EXPECT_EQ(r.out,
            "prepare 0\n"
            "class 23 system'$private'Console\n"
            "message 7 fail[1]\n"
            "typed 36 new<system'Object,system'Message>[3]\n"
            "identifier 1026\n"
            "subject 3\n"
            "subject-name 4 fail\n");
  EXPECT_EQ(r.status, 0);
}

TEST(LookUps, AnswerZeroWhenTheProgramExportsNoMetadata) {
  const harness::Outcome r = run(VESSA_FIXTURE_BARE, "lookups");
  // An empty text still leaves the space after its 0, so the trailing spaces here matter.
  EXPECT_EQ(r.out,
            "prepare 0\n"
            "class 0 \n"
            "message 0 \n"
            "typed 0 \n"
            "identifier 0\n"
            "subject 0\n"
            "subject-name 0 \n");
  EXPECT_EQ(r.status, 0);
}

}  // namespace
