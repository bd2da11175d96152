/*
 * Builds the output expected before a run's end and compares a finished run with it, so that the
 * bytes left over show how the run ended. For an error ending, expectRun hands those bytes to
 * expectReport, which has the harness parse them. A failed ASSERT in expectReport returns from
 * that helper alone, so the exit status is still checked afterwards.
 */
#include "transcript.h"

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "report.h"

namespace menu_test {

std::string transcript(const std::vector<std::string>& answers) {
  std::string text = "\n" + kMenu;
  for (const std::string& a : answers) text += a + "\n" + kMenu;
  return text;
}

namespace {

// The report of the error, as the top-level handler writes it. The routine
// that failed is named in its call stack: the error was built over the
// failing call.
void expectReport(const std::string& rest, const std::string& text, const std::string& failingRoutine) {
  const std::optional<harness::Report> report = harness::reportIn(rest);
  ASSERT_TRUE(report.has_value()) << rest;
  ASSERT_EQ(report->before, "") << rest;
  ASSERT_EQ(report->text, text) << rest;
  EXPECT_TRUE(report->ended) << "the report ends with its last line and one more line end";
  ASSERT_FALSE(report->lines.empty()) << rest;
  for (const std::string& line : report->lines) EXPECT_TRUE(harness::positionOf(line).has_value()) << line;
  EXPECT_THAT(report->lines, testing::Contains(testing::HasSubstr(failingRoutine))) << rest;
}

}  // namespace

void expectRun(const Outcome& r, const std::vector<std::string>& answers, Ending ending) {
  EXPECT_EQ(r.err, "");
  ASSERT_TRUE(r.exited) << "the program did not exit";
  const std::string expected = transcript(answers);
  // An output shorter than the transcript fails here as a mismatch, because substr clamps its
  // length. The ASSERT then returns before the next substr, which would throw on a start beyond
  // the end.
  ASSERT_EQ(r.out.substr(0, expected.size()), expected);
  const std::string rest = r.out.substr(expected.size());
  switch (ending) {
    case Ending::Stop:
      EXPECT_EQ(rest, "\n");
      EXPECT_EQ(r.status, 0);
      break;
    case Ending::Format:
      expectReport(rest, kFormatError, "::proceed (menu/control.cpp:");
      EXPECT_EQ(r.status, 255);
      break;
    case Ending::EndOfInput:
      expectReport(rest, kEndOfInput, "(common/newer/program_loop.cpp:");
      EXPECT_EQ(r.status, 255);
      break;
  }
}

}  // namespace menu_test
