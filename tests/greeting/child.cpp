/*
 * Forks a command onto the caller's descriptors, collects its output and turns its ending into one
 * number. The parent keeps its copies of those descriptors, so it must close its write ends before
 * readAll can meet the end of a pipe. Reads wait through poll, so a silent child fails the test
 * instead of blocking it.
 */
#include "child.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace greeting_test {

namespace {
constexpr int kTimeoutMs = 20000;
}

pid_t start(const Streams& streams, const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    if (streams.newSession) {
      setsid();
      // Only a session leader without a terminal can take one, hence setsid first.
      ioctl(streams.in, TIOCSCTTY, 0);
    }
    dup2(streams.in, 0);
    dup2(streams.out, 1);
    dup2(streams.err, 2);
    // A spare write end left open here would keep a pipe's reader from seeing its end.
    for (int fd = 3; fd < 256; ++fd) close(fd);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

int finish(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  // SIGKILL (9) gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

bool readable(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, ms) == 1;
}

std::string readUntil(int fd, const std::string& stopAt) {
  std::string text;
  while (stopAt.empty() || text.find(stopAt) == std::string::npos) {
    // The timeout starts afresh for each chunk.
    if (!readable(fd, kTimeoutMs)) {
      ADD_FAILURE() << "nothing more to read after \"" << text << "\"";
      break;
    }
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

std::string readAll(int fd) { return readUntil(fd, ""); }

Pipe::Pipe() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) == 0) {
    read = fds[0];
    write = fds[1];
  }
}

Pipe::~Pipe() {
  closeRead();
  closeWrite();
}

void Pipe::closeRead() {
  if (read >= 0) close(read);
  read = -1;
}

void Pipe::closeWrite() {
  if (write >= 0) close(write);
  write = -1;
}

}  // namespace greeting_test
