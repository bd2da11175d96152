// morvane on a terminal: the menu and its ">" are on the screen before
// anything is typed, and each answer follows the line typed. The terminal
// is a pseudo-terminal with its usual settings: it echoes what is typed and
// shows each line feed as a carriage return and a line feed.
#include <signal.h>
#include <unistd.h>

#include <chrono>

#include <gtest/gtest.h>

#include "run.h"
#include "streams.h"
#include "transcript.h"

namespace menu_test {
namespace {

std::string onScreen(const std::string& text) {
  std::string shown;
  for (const char c : text) shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return shown;
}

// morvane with the terminal as all three of its standard streams, as a
// shell starts it; the test keeps only the terminal's other side.
class OnTerminal {
 public:
  explicit OnTerminal(const Environment& environment) {
    pid_ = harness::start(environment.command(MORVANE),
                          {terminal_.terminal, terminal_.terminal, terminal_.terminal, true});
    terminal_.closeTerminal();
  }
  ~OnTerminal() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      harness::finish(pid_);
    }
  }

  bool started() const { return terminal_.master >= 0 && pid_ > 0; }

  // What appears on the screen until it shows `end`, or until nothing more
  // comes for the given time.
  std::string readUntil(const std::string& end, std::chrono::milliseconds patience) {
    return harness::readUntil(terminal_.master, end, static_cast<int>(patience.count()));
  }

  void type(const std::string& keys) {
    ASSERT_EQ(write(terminal_.master, keys.data(), keys.size()), ssize_t(keys.size()));
  }

  int exitStatus() {
    reaped_ = true;
    return harness::finish(pid_).status;
  }

 private:
  harness::Terminal terminal_;
  pid_t pid_ = -1;
  bool reaped_ = false;
};

TEST(OnATerminal, TheMenuWaitsForTheLineAndEachAnswerFollowsIt) {
  using namespace std::chrono_literals;
  Environment environment;
  environment.zone = "Europe/Berlin";
  environment.clock = frozenAt("1734696309");
  OnTerminal terminal(environment);
  ASSERT_TRUE(terminal.started());

  EXPECT_EQ(terminal.readUntil(onScreen("\n" + kMenu), 10s), onScreen("\n" + kMenu));
  EXPECT_EQ(terminal.readUntil("", 300ms), "") << "the program waits for a line";

  terminal.type("1\n");
  EXPECT_EQ(terminal.readUntil(onScreen(kMenu), 10s), onScreen("1\n20.12.2024 13:05:09\n" + kMenu));
  terminal.type("4\n");
  EXPECT_EQ(terminal.readUntil(onScreen(kMenu), 10s), onScreen("4\n13:05:09\n" + kMenu));
  terminal.type("7\n");
  EXPECT_EQ(terminal.readUntil("", 10s), onScreen("7\n\n"));
  EXPECT_EQ(terminal.exitStatus(), 0);
}

}  // namespace
}  // namespace menu_test
