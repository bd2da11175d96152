// pellam run as a user runs it: on pipes, on a file and on a terminal.
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "process.h"
#include "report.h"
#include "streams.h"

#ifndef PELLAM
#error "PELLAM: the path of the built program"
#endif

namespace {

using harness::Pipe;
using harness::readable;
using harness::readAll;
using harness::Sink;

// The greeting line: 50 bytes and a line feed.
const std::string kGreetingLine = "Hello World - Привет Мир - 你好世界!!\n";

const harness::Command kPellam{.argv = {PELLAM}};
constexpr int kPatienceMs = 20000;

// One run with `input` on a pipe that holds all of it before the program
// starts.
harness::Outcome runOnPipes(const std::string& input) {
  return harness::run(kPellam, input, {.in = harness::Input::Pipe});
}

// `output` is the greeting line, then the report of `text`: the text,
// "\nCall stack:\n", one line per position, each ended by a line feed, and
// the line feed of writeLine. The positions are those of the failing call,
// innermost first: the catch that built the error, the console's readChar,
// the program's function call, then the start-up.
void expectReport(const std::string& output, const std::string& text) {
  const std::optional<harness::Report> report = harness::reportIn(output);
  ASSERT_TRUE(report.has_value()) << output;
  ASSERT_EQ(report->before, kGreetingLine) << output;
  ASSERT_EQ(report->text, text) << output;
  EXPECT_TRUE(report->ended) << output;
  ASSERT_FALSE(report->lines.empty()) << output;
  for (const std::string& line : report->lines) EXPECT_TRUE(harness::positionOf(line).has_value()) << line;
  std::size_t at = 0;
  for (const char* routine : {"inspectingCatch", "readChar", "pellam::", "startUp"}) {
    while (at < report->lines.size() && report->lines[at].find(routine) == std::string::npos) ++at;
    EXPECT_LT(at, report->lines.size()) << routine << " missing or out of order in\n" << output;
  }
}

// Only the first byte counts: the rest, a line and a byte outside ASCII,
// changes neither the output nor the status, whatever of it the C library
// has read ahead.
TEST(Pellam, EveryFirstByteAndTheEmptyInput) {
  const std::string rest = "rest\n\xC3\xA9";
  for (int first = -1; first < 256; ++first) {
    SCOPED_TRACE(first < 0 ? std::string("empty input") : "first byte " + std::to_string(first));
    const std::string input = first < 0 ? "" : std::string(1, static_cast<char>(first)) + rest;
    const harness::Outcome run = runOnPipes(input);
    if (first < 0) {
      expectReport(run.out, "An index is out of range");
      EXPECT_EQ(run.status, 255);
    } else if (first >= 0x80) {
      expectReport(run.out, "Invalid argument");
      EXPECT_EQ(run.status, 255);
    } else {
      EXPECT_EQ(run.out, kGreetingLine);
      EXPECT_EQ(run.status, 0);
    }
    EXPECT_EQ(run.err, "");
    if (HasFailure()) break;
  }
}

TEST(Pellam, TheGreetingReachesAPipeBeforeTheProgramReads) {
  Pipe in, out, err;
  const pid_t child = harness::start(kPellam, {in.read, out.write, err.write});
  out.closeWrite();
  err.closeWrite();
  EXPECT_EQ(harness::readUntil(out.read, kGreetingLine, kPatienceMs), kGreetingLine);
  int status;
  EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "the program did not wait for its input";
  ASSERT_EQ(write(in.write, "A", 1), 1);
  in.closeWrite();
  EXPECT_EQ(readAll(out.read), "");
  EXPECT_EQ(harness::finish(child).status, 0);
}

TEST(Pellam, TheWholeReportIsInAFileAfterTheExitCall) {
  const harness::Outcome run = harness::run(kPellam, "", {.in = harness::Input::Pipe, .out = Sink::File});
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, "");
  expectReport(run.out, "An index is out of range");
}

// The program acts on the first byte of the typed line and takes the whole
// line with it: a reader started on the terminal afterwards, as a shell is,
// gets only what is typed after the run.
TEST(Pellam, OnATerminalTakesTheWholeTypedLineAndActsOnItsFirstByte) {
  struct Case {
    std::string typed;
    int status;
    bool invalid;
  };
  const Case cases[] = {
      {"xls\n", 0, false},
      {"\n", 0, false},
      {"\xC3\xA9t\xC3\xA9\n", 255, true},
      {"\xE4\xBD\xA0\n", 255, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typed \"" + c.typed + "\"");
    harness::Terminal pty;
    ASSERT_GE(pty.master, 0) << "no pseudo-terminal";
    const int master = pty.master, terminal = pty.terminal;
    termios mode;
    ASSERT_EQ(tcgetattr(terminal, &mode), 0);
    ASSERT_TRUE(mode.c_lflag & ICANON) << "the terminal is not in line mode";
    Pipe err;
    const pid_t child = harness::start(kPellam, {terminal, terminal, err.write, true});
    err.closeWrite();
    // The user sees the greeting (the terminal ends its line with CR LF),
    // then types a line.
    const std::string greeting = kGreetingLine.substr(0, kGreetingLine.size() - 1) + "\r\n";
    EXPECT_NE(harness::readUntil(master, greeting, kPatienceMs).find(greeting), std::string::npos);
    ASSERT_EQ(write(master, c.typed.data(), c.typed.size()), static_cast<ssize_t>(c.typed.size()));
    EXPECT_EQ(harness::finish(child).status, c.status);
    // Everything the terminal has to give within a moment.
    const std::string shown = harness::readUntil(master, "", 300);
    EXPECT_EQ(shown.find("Invalid argument\r\nCall stack:\r\n") != std::string::npos, c.invalid) << shown;
    EXPECT_EQ(readAll(err.read), "");
    // The next reader's first line is the one typed after the run.
    Pipe next;
    const pid_t reader = harness::start({.argv = {"head", "-n", "1"}, .tool = true}, {terminal, next.write, next.write});
    next.closeWrite();
    ASSERT_EQ(write(master, "next\n", 5), 5);
    EXPECT_EQ(readAll(next.read), "next\n");
    EXPECT_EQ(harness::finish(reader).status, 0);
    EXPECT_FALSE(readable(terminal, 100));
  }
}

}  // namespace
