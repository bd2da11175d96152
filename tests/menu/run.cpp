#include "run.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace menu_test {

FakeClock frozenAt(const std::string& seconds) { return {seconds}; }
FakeClock steppingFrom(const std::string& seconds, const std::string& step) {
  return {"@" + seconds + " i" + step};
}
FakeClock frozenAtLocal(const std::string& dateAndTime) { return {dateAndTime, "%Y-%m-%d %H:%M:%S"}; }

std::vector<std::string> Environment::entries() const {
  std::vector<std::string> list = {"TZ=" + zone};
  std::vector<std::string> libraries = preload;
  // When the programs load the runtime library from an installation path,
  // the one just built stands in for it.
  if (std::string(VESSART_BUILT) != VESSART_PATH) libraries.push_back(VESSART_BUILT);
  if (!clock.time.empty()) {
    libraries.push_back(FAKETIME_LIBRARY);
    list.push_back("FAKETIME_FMT=" + clock.format);
    list.push_back("FAKETIME=" + clock.time);
  }
  if (!libraries.empty()) {
    std::string joined;
    for (const std::string& l : libraries) joined += (joined.empty() ? "" : ":") + l;
    list.push_back("LD_PRELOAD=" + joined);
    // A sanitizer build would refuse to start behind preloaded libraries.
    list.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
  }
  list.insert(list.end(), extra.begin(), extra.end());
  return list;
}

namespace {

// A file holding the input, opened for reading from its start.
int inputFile(const std::string& input) {
  FILE* f = std::tmpfile();
  if (f == nullptr) return -1;
  if (!input.empty() && std::fwrite(input.data(), 1, input.size(), f) != input.size()) return -1;
  std::fflush(f);
  const int fd = fcntl(fileno(f), F_DUPFD_CLOEXEC, 0);
  std::fclose(f);
  lseek(fd, 0, SEEK_SET);
  return fd;
}

// Reads both pipes until both are closed.
void drain(int outFd, int errFd, Outcome& r) {
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* sinks[2] = {&r.out, &r.err};
  int open = 2;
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

}  // namespace

Outcome run(const std::string& program, const std::string& input, const Environment& environment) {
  Outcome r;
  const int in = inputFile(input);
  int out[2], err[2];
  if (in < 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "cannot set up the child's standard streams";
    return r;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);

  std::vector<std::string> entries = environment.entries();
  std::vector<char*> envp;
  for (std::string& e : entries) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string path = program;
  char* argv[] = {path.data(), nullptr};

  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(in);
  close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << program;
    close(out[0]);
    close(err[0]);
    return r;
  }
  drain(out[0], err[0], r);
  int status = 0;
  waitpid(pid, &status, 0);
  r.exited = WIFEXITED(status);
  r.status = r.exited ? WEXITSTATUS(status) : -1;
  r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return r;
}

}  // namespace menu_test
