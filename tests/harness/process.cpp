#include "process.h"

#include <fcntl.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#ifndef VESSART_BUILT
#error "VESSART_BUILT, VESSART_PATH: the runtime library built and the path the programs load it from"
#endif

namespace harness {

namespace {

constexpr unsigned kSecondsToLive = 60;

std::vector<std::string> environmentOf(const Command& command) {
  std::vector<std::string> entries = command.env;
  for (const std::string& entry : clockEntries(command.clock)) entries.push_back(entry);
  if (command.tool) return entries;
  std::vector<std::string> libraries = command.preload;
  // When the programs load the runtime library from an installation path,
  // the one just built stands in for it: a preloaded library whose SONAME is
  // the path in DT_NEEDED satisfies it.
  if (std::string(VESSART_BUILT) != VESSART_PATH) libraries.push_back(VESSART_BUILT);
  if (!command.clock.time.empty()) libraries.push_back(fakeClockLibrary());
  if (!libraries.empty()) {
    std::string joined;
    for (const std::string& l : libraries) joined += (joined.empty() ? "" : ":") + l;
    entries.push_back("LD_PRELOAD=" + joined);
    // A sanitizer build would refuse to start behind preloaded libraries.
    entries.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
  }
  return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& w : words) pointers.push_back(w.data());
  pointers.push_back(nullptr);
  return pointers;
}

// An unnamed file, empty or holding `bytes`, at its start.
int temporaryFile(const std::string& bytes = "") {
  char name[] = "/tmp/vessa_test_XXXXXX";
  const int fd = mkostemp(name, O_CLOEXEC);
  if (fd < 0) return -1;
  unlink(name);
  if (!bytes.empty() && write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    close(fd);
    return -1;
  }
  lseek(fd, 0, SEEK_SET);
  return fd;
}

std::string contents(int fd) {
  std::string bytes;
  char buffer[65536];
  ssize_t n;
  for (off_t at = 0; (n = pread(fd, buffer, sizeof buffer, at)) > 0; at += n) bytes.append(buffer, n);
  return bytes;
}

// Reads the pipes given (-1: none) until each is closed.
void drain(int outFd, int errFd, Outcome& r) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* sinks[2] = {&r.out, &r.err};
  int open = (outFd >= 0) + (errFd >= 0);
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

// Where one output goes: the child's end and the parent's.
struct Output {
  explicit Output(Sink sink) {
    if (sink == Sink::File) {
      child = parent = temporaryFile();
      return;
    }
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) == 0) {
      parent = ends[0];
      child = ends[1];
    }
  }
  bool pipe() const { return child != parent; }
  int child = -1;
  int parent = -1;
};

// The descriptor of the child's input; the parent keeps its own copy, to
// see what the program left of a pipe or where it left a file.
int inputFor(Input in, const std::string& bytes) {
  switch (in) {
    case Input::File: return temporaryFile(bytes);
    case Input::Null: return open("/dev/null", O_RDONLY | O_CLOEXEC);
    case Input::Closed: return -1;
    case Input::Pipe: break;
  }
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return -1;
  fcntl(ends[1], F_SETFL, O_NONBLOCK);
  const bool whole = write(ends[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  close(ends[1]);
  if (whole) return ends[0];
  ADD_FAILURE() << "the input does not fit in a pipe";
  close(ends[0]);
  return -1;
}

}  // namespace

pid_t start(const Command& command, const Streams& streams) {
  std::vector<std::string> argv = command.argv;
  std::vector<std::string> env = environmentOf(command);
  std::vector<char*> argvp = pointersTo(argv);
  std::vector<char*> envp = pointersTo(env);
  rlimit stack{};
  getrlimit(RLIMIT_STACK, &stack);
  stack.rlim_cur = static_cast<rlim_t>(command.stackKiB) * 1024;
  // Only what is safe between fork and exec from here on.
  const pid_t child = fork();
  if (child != 0) return child;
  if (streams.terminal) {
    setsid();
    ioctl(streams.in, TIOCSCTTY, 0);
  }
  if (streams.in < 0) {
    close(0);
  } else {
    dup2(streams.in, 0);
  }
  dup2(streams.out, 1);
  dup2(streams.err, 2);
  close_range(3, ~0U, 0);
  if (command.stackKiB > 0 && setrlimit(RLIMIT_STACK, &stack) != 0) _exit(120);
  alarm(kSecondsToLive);
  execvpe(argvp[0], argvp.data(), envp.data());
  _exit(127);
}

namespace {

// libfaketime's start-at clock keeps a shared-memory object and a semaphore
// named after the process, and removes them only when the process exits
// through the C library. A child that ends otherwise leaves them behind, and
// a later process that gets the same number then finds them taken and runs
// on the real clock: they are removed here, whatever the ending.
void removeClockState(pid_t child) {
  const std::string id = std::to_string(child);
  shm_unlink(("/faketime_shm_" + id).c_str());
  sem_unlink(("/faketime_sem_" + id).c_str());
}

}  // namespace

Termination finish(pid_t child) {
  Termination t;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return t;
  removeClockState(child);
  t.exited = WIFEXITED(status);
  if (t.exited) t.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) t.signal = WTERMSIG(status);
  return t;
}

Outcome run(const Command& command, const std::string& input, const Redirection& how) {
  Outcome r;
  const int in = inputFor(how.in, input);
  Output out(how.out), err(how.err);
  if ((in < 0 && how.in != Input::Closed) || out.child < 0 || err.child < 0) {
    ADD_FAILURE() << "cannot set up the child's standard streams";
    return r;
  }
  const pid_t child = start(command, {in, out.child, err.child});
  if (out.pipe()) close(out.child);
  if (err.pipe()) close(err.child);
  if (child < 0) ADD_FAILURE() << "cannot start " << command.argv[0];
  drain(out.pipe() ? out.parent : -1, err.pipe() ? err.parent : -1, r);
  if (child > 0) static_cast<Termination&>(r) = finish(child);
  if (!out.pipe()) r.out = contents(out.parent);
  if (!err.pipe()) r.err = contents(err.parent);
  if (!out.pipe()) close(out.parent);
  if (!err.pipe()) close(err.parent);
  if (how.in == Input::Pipe) {
    fcntl(in, F_SETFL, O_NONBLOCK);
    char buffer[4096];
    for (ssize_t n; (n = read(in, buffer, sizeof buffer)) > 0;) r.unreadInput.append(buffer, n);
  }
  if (how.in == Input::File) r.inputOffset = lseek(in, 0, SEEK_CUR);
  if (in >= 0) close(in);
  return r;
}

}  // namespace harness
