// unnamed, run as a user runs it: standard output on a pipe or a file,
// standard input closed, empty or full, with arguments and environment
// variables. Every run writes "Start" and the method-not-found report of the
// console's `fail`, writes nothing on standard error, reads nothing, and
// ends with status 255.
#include <fcntl.h>
#include <regex.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifndef UNNAMED
#error "UNNAMED: the path of the built program"
#endif
#ifndef UNNAMED_SOURCE
#error "UNNAMED_SOURCE: the path of its program object's source"
#endif

namespace {

enum class Output { Pipe, File };
enum class Input { Closed, Empty, Pipe, File };

struct Invocation {
  const char* name;
  Output output;
  Input input;
  std::vector<std::string> args;
  std::vector<std::string> env;
};

void PrintTo(const Invocation& how, std::ostream* os) { *os << how.name; }

struct Outcome {
  int status = -1;  // the exit status, or -1 when the program did not exit
  std::string out;
  std::string err;
  std::string unreadInput;  // what the program left of a pipe
  off_t inputOffset = -1;   // where it left a file
};

const std::string kInputBytes("7\nfail\n\xC3\xA9\0\n", 10);

std::string contents(int fd) {
  std::string bytes;
  char buffer[4096];
  ssize_t n;
  for (off_t at = 0; (n = pread(fd, buffer, sizeof buffer, at)) > 0; at += n) bytes.append(buffer, n);
  return bytes;
}

std::string readAll(int fd) {
  std::string bytes;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, n);
  return bytes;
}

int temporaryFile() {
  char name[] = "/tmp/unnamed_test_XXXXXX";
  const int fd = mkstemp(name);
  unlink(name);
  return fd;
}

Outcome run(const Invocation& how) {
  Outcome result;
  std::vector<std::string> env = how.env;
  if (const char* preload = std::getenv("LD_PRELOAD")) env.push_back(std::string("LD_PRELOAD=") + preload);
  std::vector<char*> argv{const_cast<char*>(UNNAMED)};
  for (const std::string& a : how.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  int outPipe[2] = {-1, -1};
  const int outFile = how.output == Output::File ? temporaryFile() : -1;
  if (how.output == Output::Pipe && pipe(outPipe) != 0) return result;
  const int errFile = temporaryFile();
  int inPipe[2] = {-1, -1};
  int inFile = -1;
  if (how.input == Input::Pipe) {
    if (pipe(inPipe) != 0 || write(inPipe[1], kInputBytes.data(), kInputBytes.size()) != ssize_t(kInputBytes.size()))
      return result;
    close(inPipe[1]);
  }
  if (how.input == Input::File) {
    inFile = temporaryFile();
    const std::string many(200000, 'x');
    if (write(inFile, many.data(), many.size()) != ssize_t(many.size())) return result;
    lseek(inFile, 0, SEEK_SET);
  }

  const pid_t child = fork();
  if (child == 0) {
    switch (how.input) {
      case Input::Closed: close(0); break;
      case Input::Empty: dup2(open("/dev/null", O_RDONLY), 0); break;
      case Input::Pipe: dup2(inPipe[0], 0); break;
      case Input::File: dup2(inFile, 0); break;
    }
    dup2(how.output == Output::Pipe ? outPipe[1] : outFile, 1);
    dup2(errFile, 2);
    execve(UNNAMED, argv.data(), envp.data());
    _exit(127);
  }
  if (how.output == Output::Pipe) {
    close(outPipe[1]);
    result.out = readAll(outPipe[0]);
    close(outPipe[0]);
  }
  int status = 0;
  if (waitpid(child, &status, 0) == child && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  if (how.output == Output::File) {
    result.out = contents(outFile);
    close(outFile);
  }
  result.err = contents(errFile);
  close(errFile);
  if (how.input == Input::Pipe) {
    fcntl(inPipe[0], F_SETFL, O_NONBLOCK);
    result.unreadInput = readAll(inPipe[0]);
    close(inPipe[0]);
  }
  if (how.input == Input::File) {
    result.inputOffset = lseek(inFile, 0, SEEK_CUR);
    close(inFile);
  }
  return result;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start != text.size()) lines.push_back(text.substr(start));
  return lines;
}

bool matches(const std::string& line, const std::string& pattern) {
  regex_t re;
  if (regcomp(&re, pattern.c_str(), REG_EXTENDED | REG_ICASE | REG_NOSUB) != 0) return false;
  const bool found = regexec(&re, line.c_str(), 0, nullptr, 0) == 0;
  regfree(&re);
  return found;
}

// The line of the program object's source that sends `fail`.
int failLine() {
  std::ifstream source(UNNAMED_SOURCE);
  std::string line;
  for (int number = 1; std::getline(source, line); ++number)
    if (line.find("names::fail") != std::string::npos) return number;
  return -1;
}

class Unnamed : public ::testing::TestWithParam<Invocation> {};

TEST_P(Unnamed, WritesStartThenTheReportOfFailAndEndsWith255) {
  const Outcome r = run(GetParam());
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.err, "");

  // "Start", the report's text, "Call stack:", seven positions, and the
  // line end of writeLine after the last position's own.
  const std::vector<std::string> lines = linesOf(r.out);
  ASSERT_GE(r.out.size(), 2u);
  EXPECT_EQ(r.out.substr(r.out.size() - 2), "\n\n") << r.out;
  ASSERT_EQ(lines.size(), 11u) << r.out;
  EXPECT_EQ(lines[0], "Start");
  EXPECT_EQ(lines[1], "system'$private'Console : Method fail[1] not found");
  EXPECT_EQ(lines[2], "Call stack:");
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
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(matches(lines[3 + i], positions[i])) << "position " << i << ": " << lines[3 + i];
  EXPECT_EQ(lines[10], "");
  // The program object's position is the point after its send of `fail`.
  const std::string failAt = std::string(":").append(std::to_string(failLine())).append(")");
  EXPECT_EQ(lines[7].substr(lines[7].size() - failAt.size()), failAt) << lines[7];

  // Nothing of standard input is read.
  if (GetParam().input == Input::Pipe) {
    EXPECT_EQ(r.unreadInput, kInputBytes);
  }
  if (GetParam().input == Input::File) {
    EXPECT_EQ(r.inputOffset, 0);
  }
}

TEST(UnnamedRuns, AreTheSameByteForByteWhateverTheirInputArgumentsAndEnvironment) {
  const Outcome first = run({"plain", Output::Pipe, Input::Empty, {}, {}});
  const Invocation others[] = {
      {"file", Output::File, Input::Closed, {"a", "b"}, {"TZ=Asia/Tokyo"}},
      {"full", Output::Pipe, Input::Pipe, {}, {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8"}},
  };
  for (const Invocation& how : others) EXPECT_EQ(run(how).out, first.out) << how.name;
}

const Invocation kInvocations[] = {
    {"PipeStdinClosed", Output::Pipe, Input::Closed, {}, {}},
    {"PipeStdinEmpty", Output::Pipe, Input::Empty, {}, {}},
    {"PipeStdinFullPipe", Output::Pipe, Input::Pipe, {}, {}},
    {"PipeStdinFullFile", Output::Pipe, Input::File, {}, {}},
    {"FileStdinClosed", Output::File, Input::Closed, {}, {}},
    {"FileStdinEmpty", Output::File, Input::Empty, {}, {}},
    {"FileStdinFullPipe", Output::File, Input::Pipe, {}, {}},
    {"FileStdinFullFile", Output::File, Input::File, {}, {}},
    {"Arguments", Output::Pipe, Input::Pipe, {"fail", "--help", "-", "", "\xC3\xA9", "7"}, {}},
    {"Environment",
     Output::File,
     Input::Empty,
     {},
     {"PATH=/usr/bin:/bin", "HOME=/nonexistent", "LANG=de_DE.UTF-8", "LC_ALL=C", "TZ=Pacific/Kiritimati",
      "TERM=dumb", "COLUMNS=3", "POSIXLY_CORRECT=1", "MALLOC_PERTURB_=165", "VESSA=fail"}},
};

INSTANTIATE_TEST_SUITE_P(Runs, Unnamed, ::testing::ValuesIn(kInvocations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
