// Where a program's report finds its debug information: in the program, in
// a separate debug file on this machine, or nowhere; never from a debug-info
// server. DEBUGINFOD_URLS names a server that accepts and never answers:
// the report comes out at once and no connection is made.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "process.h"

#ifndef UNNAMED
#error "UNNAMED: the path of the built program"
#endif
#ifndef VESSA_STRIP
#error "VESSA_STRIP, VESSA_OBJCOPY: the binary tools"
#endif

namespace {

namespace fs = std::filesystem;

// A server that takes connections into its backlog and never answers.
class SilentServer {
 public:
  SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd_, 16) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      ADD_FAILURE() << "cannot listen on the loopback";
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    fcntl(fd_, F_SETFL, O_NONBLOCK);
  }
  ~SilentServer() { close(fd_); }

  const std::string& url() const { return url_; }
  // Takes the connections made so far; how many there were.
  int connections() {
    int count = 0;
    for (int c; (c = accept(fd_, nullptr, nullptr)) >= 0; ++count) close(c);
    return count;
  }

 private:
  int fd_ = -1;
  std::string url_;
};

void tool(std::vector<std::string> argv) {
  // The 64-bit tools get no preloaded library of the programs.
  const harness::Outcome r = harness::run({.argv = argv, .tool = true});
  ASSERT_EQ(r.status, 0) << argv[0] << " " << argv.back() << ": " << r.err;
}

// The program as packaging leaves it, in a directory of its own.
enum class Form { DebugLink, DebugLinkInDotDebug, DebugLinkWrongChecksum, DebugStripped, Stripped };

struct Case {
  const char* name;
  Form form;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LocalDebugInfo : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    char name[] = "/tmp/vessart_debuginfo_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The program in the form; its path.
  std::string make(Form form) {
    std::string program = dir_ + "/unnamed";
    std::string debugFile = dir_ + "/unnamed.debug";
    if (form == Form::DebugLinkInDotDebug) {
      fs::create_directory(dir_ + "/.debug");
      debugFile = dir_ + "/.debug/unnamed.debug";
    }
    switch (form) {
      case Form::DebugLink:
      case Form::DebugLinkInDotDebug:
      case Form::DebugLinkWrongChecksum:
        tool({VESSA_OBJCOPY, "--only-keep-debug", UNNAMED, debugFile});
        tool({VESSA_OBJCOPY, "--strip-debug", "--add-gnu-debuglink=" + debugFile, UNNAMED, program});
        if (form == Form::DebugLinkWrongChecksum) std::ofstream(debugFile, std::ios::app) << '\0';
        break;
      case Form::DebugStripped:
        tool({VESSA_STRIP, "--strip-debug", "-o", program, UNNAMED});
        break;
      case Form::Stripped:
        tool({VESSA_STRIP, "-o", program, UNNAMED});
        break;
    }
    return program;
  }

  std::string dir_;
};

const std::string kCallStack = "Call stack:\n";

// The report with routine names alone: each line without its " (file:line)".
std::string namesOnly(const std::string& report) {
  std::string result;
  for (size_t at = 0; at < report.size();) {
    size_t end = report.find('\n', at);
    if (end == std::string::npos) end = report.size();
    std::string line = report.substr(at, end - at);
    size_t open = line.rfind(" (");
    if (open != std::string::npos && line.back() == ')' && line.find(':', open) != std::string::npos) line.erase(open);
    result += line + (end < report.size() ? "\n" : "");
    at = end + 1;
  }
  return result;
}

// The report without any position.
std::string noPositions(const std::string& report) {
  return report.substr(0, report.find(kCallStack) + kCallStack.size()) + "\n";
}

std::string expected(Form form, const std::string& full) {
  switch (form) {
    case Form::DebugLink:
    case Form::DebugLinkInDotDebug:
      return full;
    case Form::DebugLinkWrongChecksum:
    case Form::DebugStripped:
      return namesOnly(full);
    case Form::Stripped:
      return noPositions(full);
  }
  return "";
}

TEST_P(LocalDebugInfo, ReportNamesWhatTheMachineHoldsAndAsksNoServer) {
  harness::Outcome full = harness::run({.argv = {UNNAMED}});
  ASSERT_EQ(full.status, 255);
  ASSERT_NE(full.out.find(kCallStack + "vessa::"), std::string::npos) << full.out;
  ASSERT_NE(namesOnly(full.out), full.out);

  std::string program = make(GetParam().form);
  SilentServer server;
  harness::Outcome r =
      harness::run({.argv = {program}, .env = {"DEBUGINFOD_URLS=" + server.url()}});
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.out, expected(GetParam().form, full.out));
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(server.connections(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, LocalDebugInfo,
    ::testing::Values(Case{"SeparateDebugFileByDebugLink", Form::DebugLink},
                      Case{"DebugFileInTheDotDebugDirectory", Form::DebugLinkInDotDebug},
                      Case{"DebugFileWithAnotherChecksumIsNotUsed", Form::DebugLinkWrongChecksum},
                      Case{"DebugInformationStripped", Form::DebugStripped},
                      Case{"Stripped", Form::Stripped}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
