#include "launch.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

extern char** environ;

namespace runtime_test {

namespace {

// What the child is to do; set just before the fork.
std::vector<char*> childArgv;
std::vector<char*> childEnv;
int childInput = -1;
long childStackKiB = 0;

std::string nameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

std::vector<std::string> environmentFor(const Launch& how) {
  std::vector<std::string> entries = how.env;
  std::string preload;
  for (const std::string& library : how.preload) preload.append(preload.empty() ? "" : ":").append(library);
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry = *e;
    bool replaced = false;
    for (const std::string& own : how.env) replaced = replaced || nameOf(own) == nameOf(entry);
    // The library that stands in for an installed runtime stays preloaded.
    if (nameOf(entry) == "LD_PRELOAD" && !preload.empty()) {
      preload.append(":").append(entry, entry.find('=') + 1);
      replaced = true;
    }
    if (!replaced) entries.push_back(entry);
  }
  if (!preload.empty()) {
    entries.push_back("LD_PRELOAD=" + preload);
    // A sanitizer build would refuse to start behind preloaded libraries.
    entries.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
  }
  return entries;
}

void startChild() {
  if (childStackKiB > 0) {
    rlimit limit;
    getrlimit(RLIMIT_STACK, &limit);
    limit.rlim_cur = static_cast<rlim_t>(childStackKiB) * 1024;
    if (setrlimit(RLIMIT_STACK, &limit) != 0) _exit(120);
  }
  dup2(childInput, 0);
  alarm(30);
  execve(childArgv[0], childArgv.data(), childEnv.data());
  _exit(127);
}

}  // namespace

platform_test::ChildRun launch(const Launch& how) {
  std::FILE* input = std::tmpfile();
  if (input == nullptr || std::fwrite(how.input.data(), 1, how.input.size(), input) != how.input.size() ||
      std::fflush(input) != 0)
    return {};
  lseek(fileno(input), 0, SEEK_SET);
  std::vector<std::string> argv = how.argv;
  std::vector<std::string> env = environmentFor(how);
  childArgv.clear();
  for (std::string& a : argv) childArgv.push_back(a.data());
  childArgv.push_back(nullptr);
  childEnv.clear();
  for (std::string& e : env) childEnv.push_back(e.data());
  childEnv.push_back(nullptr);
  childInput = fileno(input);
  childStackKiB = how.stackKiB;
  platform_test::ChildRun run = platform_test::runInChild(startChild);
  std::fclose(input);
  return run;
}

}  // namespace runtime_test
