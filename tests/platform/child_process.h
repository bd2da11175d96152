// Runs code of the test program itself that ends the process in a forked
// child, and reports how the child ended and what it wrote. A built program
// is run through tests/harness instead; this is for the platform's own
// start-up and exit paths, linked into the test.
#pragma once

#include <string>

namespace platform_test {

struct ChildRun {
  int status = -1;  // the exit status, or -1 when the child did not exit
  int signal = 0;   // the signal that ended it, if one did
  std::string out;  // standard output
  std::string err;  // standard error
};

// `body` runs in a child whose standard output and standard error are
// temporary files; should it return, the child exits with status 100.
ChildRun runInChild(void (*body)());

}  // namespace platform_test
