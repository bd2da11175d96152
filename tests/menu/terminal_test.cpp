// morvane on a terminal: the menu and its ">" are on the screen before
// anything is typed, and each answer follows the line typed. The terminal
// is a pseudo-terminal with its usual settings: it echoes what is typed and
// shows each line feed as a carriage return and a line feed.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include <gtest/gtest.h>

#include "run.h"
#include "transcript.h"

namespace menu_test {
namespace {

std::string onScreen(const std::string& text) {
  std::string shown;
  for (const char c : text) shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return shown;
}

class Terminal {
 public:
  explicit Terminal(const Environment& environment) {
    std::vector<std::string> entries = environment.entries();
    std::vector<char*> envp;
    for (std::string& e : entries) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = MORVANE;
    char* argv[] = {path.data(), nullptr};
    pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      execve(path.c_str(), argv, envp.data());
      _exit(127);
    }
  }
  ~Terminal() {
    if (master_ >= 0) close(master_);
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool started() const { return pid_ > 0; }

  // What appears on the screen until it ends with `end`, or until nothing
  // more comes for the given time.
  std::string readUntil(const std::string& end, std::chrono::milliseconds patience) {
    std::string screen;
    while (screen.size() < end.size() || screen.compare(screen.size() - end.size(), end.size(), end) != 0) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(patience.count())) <= 0) break;
      char buffer[4096];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;  // the program has ended and closed the terminal
      screen.append(buffer, static_cast<size_t>(n));
    }
    return screen;
  }

  void type(const std::string& keys) { ASSERT_EQ(write(master_, keys.data(), keys.size()), ssize_t(keys.size())); }

  int exitStatus() {
    int status = 0;
    waitpid(pid_, &status, 0);
    reaped_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
  bool reaped_ = false;
};

TEST(OnATerminal, TheMenuWaitsForTheLineAndEachAnswerFollowsIt) {
  using namespace std::chrono_literals;
  Environment environment;
  environment.zone = "Europe/Berlin";
  environment.clock = frozenAt("1734696309");
  Terminal terminal(environment);
  ASSERT_TRUE(terminal.started());

  EXPECT_EQ(terminal.readUntil(onScreen("\n" + kMenu), 10s), onScreen("\n" + kMenu));
  EXPECT_EQ(terminal.readUntil("never", 300ms), "") << "the program waits for a line";

  terminal.type("1\n");
  EXPECT_EQ(terminal.readUntil(onScreen(kMenu), 10s), onScreen("1\n20.12.2024 13:05:09\n" + kMenu));
  terminal.type("4\n");
  EXPECT_EQ(terminal.readUntil(onScreen(kMenu), 10s), onScreen("4\n13:05:09\n" + kMenu));
  terminal.type("7\n");
  EXPECT_EQ(terminal.readUntil("never", 10s), onScreen("7\n\n"));
  EXPECT_EQ(terminal.exitStatus(), 0);
}

}  // namespace
}  // namespace menu_test
