/*
 * Forks a child that runs the given function with its output sent to temporary files, which the
 * parent reads back once the child has ended.
 */
#include "child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace platform_test {
namespace {

std::string contents(std::FILE* file) {
  std::string bytes;
  char buffer[4096];
  ssize_t n;
  // pread keeps its own position, so the offset that the child's writes moved does not matter.
  for (off_t at = 0; (n = pread(fileno(file), buffer, sizeof buffer, at)) > 0; at += n) bytes.append(buffer, n);
  return bytes;
}

}  // namespace

ChildRun runInChild(void (*body)()) {
  ChildRun run;
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  if (out == nullptr || err == nullptr) return run;
  // Bytes still buffered at the fork would be copied into the child and could turn up in its
  // captured output.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child == 0) {
    dup2(fileno(out), 1);
    dup2(fileno(err), 2);
    body();
    _exit(100);
  }
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child) {
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  }
  run.out = contents(out);
  run.err = contents(err);
  std::fclose(out);
  std::fclose(err);
  return run;
}

}  // namespace platform_test
