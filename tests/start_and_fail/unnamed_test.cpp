// unnamed, run as a user runs it: standard output on a pipe or a file,
// standard input closed, empty or full, with arguments and environment
// variables. Every run writes "Start" and the method-not-found report of the
// console's `fail`, writes nothing on standard error, reads nothing, and
// ends with status 255.
#include <regex.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "process.h"
#include "report.h"

#ifndef UNNAMED
#error "UNNAMED: the path of the built program"
#endif

namespace {

using harness::Input;
using harness::Sink;

struct Invocation {
  const char* name;
  Sink output;
  Input input;
  std::vector<std::string> args;
  std::vector<std::string> env;
};

void PrintTo(const Invocation& how, std::ostream* os) { *os << how.name; }

const std::string kInputBytes("7\nfail\n\xC3\xA9\0\n", 10);

harness::Outcome run(const Invocation& how) {
  std::vector<std::string> argv{UNNAMED};
  argv.insert(argv.end(), how.args.begin(), how.args.end());
  const std::string input = how.input == Input::Pipe ? kInputBytes : std::string(200000, 'x');
  return harness::run({.argv = argv, .env = how.env}, input, {.in = how.input, .out = how.output, .err = Sink::File});
}

bool matches(const std::string& line, const std::string& pattern) {
  regex_t re;
  if (regcomp(&re, pattern.c_str(), REG_EXTENDED | REG_ICASE | REG_NOSUB) != 0) return false;
  const bool found = regexec(&re, line.c_str(), 0, nullptr, 0) == 0;
  regfree(&re);
  return found;
}

class Unnamed : public ::testing::TestWithParam<Invocation> {};

TEST_P(Unnamed, WritesStartThenTheReportOfFailAndEndsWith255) {
  const harness::Outcome r = run(GetParam());
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.err, "");

  // "Start", the report's text, "Call stack:", seven positions, and the
  // line end of writeLine after the last position's own.
  const std::optional<harness::Report> report = harness::reportIn(r.out);
  ASSERT_TRUE(report.has_value()) << r.out;
  EXPECT_EQ(report->before, "Start\n");
  EXPECT_EQ(report->text, "system'$private'Console : Method fail[1] not found");
  EXPECT_TRUE(report->ended) << r.out;
  ASSERT_EQ(report->lines.size(), 7u) << r.out;
  // Innermost first; each line names a routine and its file and line.
  const char* const positions[] = {
      "exception.*new.*text.* \\(common/newer/errors\\.cpp:[0-9]+\\)$",     // Exception's new of a text
      "new.*text.* \\(common/newer/errors\\.cpp:[0-9]+\\)$",                // MethodNotFoundException's new of a text
      "new.*object.*message.* \\(common/newer/errors\\.cpp:[0-9]+\\)$",     // its new of an object and a Message
      "catch.* \\(common/newer/[a-z_]+\\.cpp:[0-9]+\\)$",                   // the top-level handler's catch
      "^unnamed::.*invoke.* \\(start_and_fail/program\\.cpp:[0-9]+\\)$",  // the program object's #invoke
      "invoke.* \\(common/newer/startup\\.cpp:[0-9]+\\)$",                  // the start-up object's #invoke
      "(^|::)startup \\(common/newer/startup\\.cpp:[0-9]+\\)$",            // startUp
  };
  for (int i = 0; i < 7; ++i)
    EXPECT_TRUE(matches(report->lines[i], positions[i])) << "position " << i << ": " << report->lines[i];
  // The program object's position is the line of its send of `fail`.
  const std::optional<harness::Position> program = harness::positionOf(report->lines[4]);
  ASSERT_TRUE(program.has_value()) << report->lines[4];
  EXPECT_NE(harness::sourceLineOf(*program).find("names::fail"), std::string::npos)
      << program->file << ":" << program->line << " is \"" << harness::sourceLineOf(*program) << "\"";

  // Nothing of standard input is read.
  if (GetParam().input == Input::Pipe) {
    EXPECT_EQ(r.unreadInput, kInputBytes);
  }
  if (GetParam().input == Input::File) {
    EXPECT_EQ(r.inputOffset, 0);
  }
}

TEST(UnnamedRuns, AreTheSameByteForByteWhateverTheirInputArgumentsAndEnvironment) {
  const harness::Outcome first = run({"plain", Sink::Pipe, Input::Null, {}, {}});
  const Invocation others[] = {
      {"file", Sink::File, Input::Closed, {"a", "b"}, {"TZ=Asia/Tokyo"}},
      {"full", Sink::Pipe, Input::Pipe, {}, {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8"}},
  };
  for (const Invocation& how : others) EXPECT_EQ(run(how).out, first.out) << how.name;
}

const Invocation kInvocations[] = {
    {"PipeStdinClosed", Sink::Pipe, Input::Closed, {}, {}},
    {"PipeStdinEmpty", Sink::Pipe, Input::Null, {}, {}},
    {"PipeStdinFullPipe", Sink::Pipe, Input::Pipe, {}, {}},
    {"PipeStdinFullFile", Sink::Pipe, Input::File, {}, {}},
    {"FileStdinClosed", Sink::File, Input::Closed, {}, {}},
    {"FileStdinEmpty", Sink::File, Input::Null, {}, {}},
    {"FileStdinFullPipe", Sink::File, Input::Pipe, {}, {}},
    {"FileStdinFullFile", Sink::File, Input::File, {}, {}},
    {"Arguments", Sink::Pipe, Input::Pipe, {"fail", "--help", "-", "", "\xC3\xA9", "7"}, {}},
    {"Environment",
     Sink::File,
     Input::Null,
     {},
     {"PATH=/usr/bin:/bin", "HOME=/nonexistent", "LANG=de_DE.UTF-8", "LC_ALL=C", "TZ=Pacific/Kiritimati",
      "TERM=dumb", "COLUMNS=3", "POSIXLY_CORRECT=1", "MALLOC_PERTURB_=165", "VESSA=fail"}},
};

INSTANTIATE_TEST_SUITE_P(Runs, Unnamed, ::testing::ValuesIn(kInvocations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
