// Whole runs of morvane, and what one run asks of the C library: the clock
// and calendar calls of each answer and the flushes of standard output.
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "run.h"
#include "transcript.h"

namespace menu_test {
namespace {

Environment winterInBerlin() {
  Environment environment;
  environment.zone = "Europe/Berlin";
  environment.clock = frozenAt("1734696309");  // 20.12.2024 13:05:09 local
  return environment;
}

TEST(WholeRun, SevenAloneGivesTheMenuAndAnEmptyLine) {
  const Outcome r = runMorvane("7\n", winterInBerlin());
  EXPECT_EQ(r.out, "\n" + kMenu + "\n");
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
}

TEST(WholeRun, AnswersEachLineThenStopsAtSeven) {
  expectRun(runMorvane("1\n3\n7\n1\n", winterInBerlin()), {"20.12.2024 13:05:09", "2024"}, Ending::Stop);
}

TEST(WholeRun, ALineThatIsNotANumberEndsItWithTheReport) {
  expectRun(runMorvane("3\nx\n7\n", winterInBerlin()), {"2024"}, Ending::Format);
}

TEST(WholeRun, TheEndOfInputEndsItWithTheReport) {
  expectRun(runMorvane("4\n", winterInBerlin()), {"13:05:09"}, Ending::EndOfInput);
}

// The flushes as the call log writes them: the bytes each one sends.
std::string flushed(const std::string& bytes) {
  std::string text;
  for (const char c : bytes) text += c == '\n' ? "\\n" : std::string(1, c);
  return "flush \"" + text + "\"";
}

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// One clock read per answer and only the calls of its conversion, in their
// order: gettimeofday on a zero timeval with no zone, then localtime; for
// the UTC answer gmtime, mktime with the daylight-saving flag -1, then
// localtime of what mktime gave. The first line flushes twice; each pass
// flushes after the menu, after the answer and after its line end. The
// dropped `initializing` and `greeting` never build an error: no name or
// position is looked up.
TEST(WholeRun, ClockCallsAndFlushesOfEachAnswer) {
  const std::string log = testing::TempDir() + "menu_call_log_" + std::to_string(getpid());
  unlink(log.c_str());
  Environment environment = winterInBerlin();
  environment.preload.push_back(CALL_LOG_LIBRARY);
  environment.extra.push_back("MENU_CALL_LOG=" + log);
  const Outcome r = runMorvane("1\n2\n3\n4\n7\n", environment);
  expectRun(r, {"20.12.2024 13:05:09", "20.12.2024 12:05:09", "2024", "13:05:09"}, Ending::Stop);

  const std::string clock = "gettimeofday tv=0,0 tz=null";
  const std::vector<std::string> expected = {
                                  flushed(""), flushed("\n"), flushed(kMenu),
                                  clock, "localtime 1734696309",
                                  flushed("20.12.2024 13:05:09"), flushed("\n"), flushed(kMenu),
                                  clock, "gmtime 1734696309", "mktime 2024-12-20 12:05:09 isdst=-1",
                                  "localtime 1734692709",
                                  flushed("20.12.2024 12:05:09"), flushed("\n"), flushed(kMenu),
                                  clock, "localtime 1734696309",
                                  flushed("2024"), flushed("\n"), flushed(kMenu),
                                  clock, "localtime 1734696309",
                                  flushed("13:05:09"), flushed("\n"), flushed(kMenu),
                                  flushed(""), flushed("\n"),
                              };
  EXPECT_EQ(readLines(log), expected);
  unlink(log.c_str());
}

}  // namespace
}  // namespace menu_test
