#include "transcript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace menu_test {

std::string transcript(const std::vector<std::string>& answers) {
  std::string text = "\n" + kMenu;
  for (const std::string& a : answers) text += a + "\n" + kMenu;
  return text;
}

namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> list;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    list.push_back(text.substr(start, end - start));
  return list;
}

// The report of the error, as the top-level handler writes it. The routine
// that failed is named in its call stack: the error was built over the
// failing call.
void expectReport(const std::string& rest, const std::string& text, const std::string& failingRoutine) {
  const std::string head = text + "\nCall stack:\n";
  ASSERT_EQ(rest.substr(0, head.size()), head) << rest;
  const std::string stack = rest.substr(head.size());
  ASSERT_GE(stack.size(), 2u);
  EXPECT_EQ(stack.substr(stack.size() - 2), "\n\n") << "the report ends with its last line and one more line end";
  const std::vector<std::string> positions = lines(stack.substr(0, stack.size() - 1));
  EXPECT_THAT(positions, testing::Each(testing::MatchesRegex(".+ \\(.+:[0-9]+\\)"))) << stack;
  EXPECT_THAT(positions, testing::Contains(testing::HasSubstr(failingRoutine))) << stack;
}

}  // namespace

void expectRun(const Outcome& r, const std::vector<std::string>& answers, Ending ending) {
  EXPECT_EQ(r.err, "");
  ASSERT_TRUE(r.exited) << "the program did not exit";
  const std::string expected = transcript(answers);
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
