// Runs a built program as a child process: its arguments, its standard input
// from a file, further environment entries on top of the test's own, and a
// stack limit as `ulimit -s` sets it.
#pragma once

#include <string>
#include <vector>

#include "../platform/child_process.h"

namespace runtime_test {

struct Launch {
  std::vector<std::string> argv{};  // the program first
  std::string input{};
  std::vector<std::string> env{};      // NAME=value entries added or replaced
  std::vector<std::string> preload{};  // libraries preloaded into the program alone
  long stackKiB = 0;                 // 0: the test's own stack limit
};

// The run; a child still running after 30 seconds is ended by SIGALRM.
platform_test::ChildRun launch(const Launch& how);

}  // namespace runtime_test
