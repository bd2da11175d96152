// Running a built program as a child process, as a user runs it: its
// arguments, exactly the environment given, libraries preloaded into it
// alone, and its standard streams on files, pipes or a terminal. Every child
// still running after a minute is ended by SIGALRM, so that a hang shows as
// a failed run.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "clock.h"

namespace harness {

struct Command {
  std::vector<std::string> argv{};   // the program first; a bare name is looked up in PATH
  std::vector<std::string> env{};    // the child's whole environment: NAME=value entries
  std::vector<std::string> preload{};// libraries preloaded into the program alone
  FakeClock clock{};                 // empty: the real clock
  long stackKiB = 0;                 // a stack limit as `ulimit -s` sets it; 0: the test's own
  // A tool of the machine rather than a program built here: nothing is
  // preloaded into it, not even the runtime library's stand-in.
  bool tool = false;
};

// How a child ended.
struct Termination {
  bool exited = false;  // ended through exit, not by a signal
  int status = -1;      // the exit status when exited
  int signal = 0;       // the signal that ended it, if one did
};

// The child's three standard descriptors, each dup2'ed into place; the
// parent's copies stay open.
struct Streams {
  int in;
  int out;
  int err;
  bool terminal = false;  // a session of its own, with `in` as its controlling terminal
};

// Starts the command; -1 when it cannot. A child that cannot exec ends with 127.
pid_t start(const Command& command, const Streams& streams);
Termination finish(pid_t child);

enum class Input {
  File,    // a file holding the input, read from its start
  Pipe,    // a pipe that holds all of the input before the program starts
  Closed,  // no descriptor 0 at all
  Null,    // /dev/null
};
enum class Sink { Pipe, File };

struct Redirection {
  Input in = Input::File;
  Sink out = Sink::Pipe;
  Sink err = Sink::Pipe;
};

struct Outcome : Termination {
  std::string out;
  std::string err;
  std::string unreadInput;  // what the program left of an input pipe
  off_t inputOffset = -1;   // where it left an input file
};

// One whole run: the input given, both outputs read to their end.
Outcome run(const Command& command, const std::string& input = "", const Redirection& how = {});

}  // namespace harness
