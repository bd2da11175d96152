#include "streams.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace harness {

namespace {

constexpr int kPatienceMs = 20000;

void closeOnce(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Appends what `fd` gives until `done` holds, its end, or `patienceMs` of
// silence; true when it stopped for silence.
template <typename Done>
bool readInto(std::string& text, int fd, int patienceMs, Done done) {
  while (!done()) {
    if (!readable(fd, patienceMs)) return true;
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;  // its end; a terminal whose every other side is closed gives an error
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return false;
}

}  // namespace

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

void Pipe::closeRead() { closeOnce(read); }
void Pipe::closeWrite() { closeOnce(write); }

Terminal::Terminal() {
  if (openpty(&master, &terminal, nullptr, nullptr, nullptr) != 0) {
    master = terminal = -1;
    return;
  }
  fcntl(master, F_SETFD, FD_CLOEXEC);
  fcntl(terminal, F_SETFD, FD_CLOEXEC);
}

Terminal::~Terminal() {
  closeOnce(master);
  closeTerminal();
}

void Terminal::closeTerminal() { closeOnce(terminal); }

bool readable(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, ms) == 1;
}

std::string readUntil(int fd, const std::string& stopAt, int patienceMs) {
  std::string text;
  readInto(text, fd, patienceMs, [&] { return !stopAt.empty() && text.find(stopAt) != std::string::npos; });
  return text;
}

std::string readAll(int fd) {
  std::string text;
  if (readInto(text, fd, kPatienceMs, [] { return false; }))
    ADD_FAILURE() << "nothing more to read after \"" << text << "\"";
  return text;
}

}  // namespace harness
