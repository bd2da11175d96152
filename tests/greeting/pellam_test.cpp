// pellam run as a user runs it: on pipes, on a file and on a terminal.
#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child.h"

namespace greeting_test {
namespace {

struct Outcome {
  std::string out;
  std::string err;
  int status;
};

// One run with `input` on a pipe that holds all of it before the program
// starts.
Outcome runOnPipes(const std::string& input) {
  Pipe in, out, err;
  EXPECT_EQ(write(in.write, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  in.closeWrite();
  const pid_t child = start({in.read, out.write, err.write});
  out.closeWrite();
  err.closeWrite();
  Outcome run;
  run.out = readAll(out.read);
  run.err = readAll(err.read);
  run.status = finish(child);
  return run;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// `output` is the greeting line, then the report of `text`: the text,
// "\nCall stack:\n", one line per position, each ended by a line feed, and
// the line feed of writeLine. The positions are those of the failing call,
// innermost first: the catch that built the error, the console's readChar,
// the program's function call, then the start-up.
void expectReport(const std::string& output, const std::string& text) {
  const std::string head = kGreetingLine + text + "\nCall stack:\n";
  ASSERT_EQ(output.substr(0, head.size()), head) << output;
  ASSERT_GE(output.size(), head.size() + 2);
  EXPECT_EQ(output.substr(output.size() - 2), "\n\n") << output;
  const std::vector<std::string> lines = linesOf(output.substr(head.size(), output.size() - head.size() - 2));
  ASSERT_FALSE(lines.empty()) << output;
  for (const std::string& line : lines) EXPECT_NE(line.find(" ("), std::string::npos) << line;
  std::size_t at = 0;
  for (const char* routine : {"inspectingCatch", "readChar", "pellam::", "startUp"}) {
    while (at < lines.size() && lines[at].find(routine) == std::string::npos) ++at;
    EXPECT_LT(at, lines.size()) << routine << " missing or out of order in\n" << output;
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
    const Outcome run = runOnPipes(input);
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
  const pid_t child = start({in.read, out.write, err.write});
  out.closeWrite();
  err.closeWrite();
  EXPECT_EQ(readUntil(out.read, kGreetingLine), kGreetingLine);
  int status;
  EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "the program did not wait for its input";
  ASSERT_EQ(write(in.write, "A", 1), 1);
  in.closeWrite();
  EXPECT_EQ(readAll(out.read), "");
  EXPECT_EQ(finish(child), 0);
}

TEST(Pellam, TheWholeReportIsInAFileAfterTheExitCall) {
  char path[] = "/tmp/pellam-outXXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  unlink(path);
  Pipe in, err;
  in.closeWrite();
  const pid_t child = start({in.read, file, err.write});
  err.closeWrite();
  EXPECT_EQ(finish(child), 255);
  EXPECT_EQ(readAll(err.read), "");
  ASSERT_EQ(lseek(file, 0, SEEK_SET), 0);
  expectReport(readAll(file), "An index is out of range");
  close(file);
}

// Everything the terminal has to give within a moment.
std::string drain(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while (readable(fd, 300) && (n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  return text;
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
    int master, terminal;
    ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
    termios mode;
    ASSERT_EQ(tcgetattr(terminal, &mode), 0);
    ASSERT_TRUE(mode.c_lflag & ICANON) << "the terminal is not in line mode";
    Pipe err;
    const pid_t child = start({terminal, terminal, err.write, true});
    err.closeWrite();
    // The user sees the greeting (the terminal ends its line with CR LF),
    // then types a line.
    const std::string greeting = kGreetingLine.substr(0, kGreetingLine.size() - 1) + "\r\n";
    EXPECT_NE(readUntil(master, greeting).find(greeting), std::string::npos);
    ASSERT_EQ(write(master, c.typed.data(), c.typed.size()), static_cast<ssize_t>(c.typed.size()));
    EXPECT_EQ(finish(child), c.status);
    const std::string shown = drain(master);
    EXPECT_EQ(shown.find("Invalid argument\r\nCall stack:\r\n") != std::string::npos, c.invalid) << shown;
    EXPECT_EQ(readAll(err.read), "");
    // The next reader's first line is the one typed after the run.
    Pipe next;
    const pid_t reader = start({terminal, next.write, next.write}, {"head", "-n", "1"});
    next.closeWrite();
    ASSERT_EQ(write(master, "next\n", 5), 5);
    EXPECT_EQ(readAll(next.read), "next\n");
    EXPECT_EQ(finish(reader), 0);
    EXPECT_FALSE(readable(terminal, 100));
    close(master);
    close(terminal);
  }
}

}  // namespace
}  // namespace greeting_test
