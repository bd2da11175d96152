// The parent's side of a child's streams: pipes, a pseudo-terminal, and
// reading what the child writes while it runs.
#pragma once

#include <string>

namespace harness {

// A pipe whose ends are closed when it goes.
struct Pipe {
  Pipe();
  ~Pipe();
  void closeRead();
  void closeWrite();
  int read = -1;
  int write = -1;
};

// A pseudo-terminal with its usual settings; both sides are closed when it
// goes. A child's output reaches the end of `master` only once every copy
// of `terminal` is closed, the parent's too.
struct Terminal {
  Terminal();
  ~Terminal();
  void closeTerminal();
  int master = -1;
  int terminal = -1;
};

// True when `fd` has something to read (or its end) within `ms` milliseconds.
bool readable(int fd, int ms);

// What `fd` gives until it holds `stopAt` (empty: no such text), reaches its
// end, or gives nothing more for `patienceMs`.
std::string readUntil(int fd, const std::string& stopAt, int patienceMs);

// Everything up to the end of `fd`; fails the test if nothing more comes for
// twenty seconds before the end.
std::string readAll(int fd);

}  // namespace harness
