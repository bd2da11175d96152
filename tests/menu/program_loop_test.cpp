// The program loop around controls other than morvane's: what it does with
// the optional messages, the prompt and `stop`.
#include <gtest/gtest.h>

#include "run.h"

namespace menu_test {
namespace {

Outcome runLoop(const char* control, const std::string& input) {
  Environment environment;
  environment.extra.push_back(std::string("LOOP_CONTROL=") + control);
  return run(LOOP_FIXTURE, input, environment);
}

void expectNormalEnd(const Outcome& r) {
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
}

// `initializing` comes before the greeting; the prompt is asked for once
// and that first text stands before every read; the answer of the `proceed`
// that stopped the loop is printed, and nothing after it is read.
TEST(ProgramLoop, GreetsPromptsWithTheFirstPromptAndPrintsTheStoppingAnswer) {
  const Outcome r = runLoop("talkative", "one\ntwo\nstop\nthree\n");
  EXPECT_EQ(r.out, "Hello after initializing\nA>got one\nA>got two\nA>bye\n");
  expectNormalEnd(r);
}

// Failures of the optional messages are dropped: an empty first line, no
// prompt, and the dialogue runs as usual.
TEST(ProgramLoop, RunsOnWhenInitializingGreetingAndPromptFail) {
  const Outcome r = runLoop("failing", "one\nstop\n");
  EXPECT_EQ(r.out, "\ngot one\nbye\n");
  expectNormalEnd(r);
}

TEST(ProgramLoop, EmptyAnswersToGreetingAndPromptGiveTheEmptyText) {
  const Outcome r = runLoop("empty", "one\nstop\n");
  EXPECT_EQ(r.out, "\ngot one\nbye\n");
  expectNormalEnd(r);
}

}  // namespace
}  // namespace menu_test
