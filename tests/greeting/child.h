// Running pellam, or a program that reads after it, as a child process, with
// its standard streams on the pipes, files or terminal that a test gives it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#ifndef PELLAM
#error "PELLAM: the path of the built program"
#endif

namespace greeting_test {

// The child's three standard descriptors; each is dup2'ed into place.
struct Streams {
  int in;
  int out;
  int err;
  bool newSession = false;  // a session of its own, with `in` as its terminal
};

// Starts pellam, or the command given (looked up in PATH); the parent's
// copies of the descriptors stay open.
pid_t start(const Streams& streams, const std::vector<std::string>& command = {PELLAM});

// Waits for the child; its exit status, or 128 + the signal that ended it.
int finish(pid_t child);

// Reads `fd` until its end, or, with `stopAt`, until it holds that text;
// fails the test if nothing more comes within the timeout.
std::string readAll(int fd);
std::string readUntil(int fd, const std::string& stopAt);

// True when `fd` has something to read (or its end) within `ms` milliseconds.
bool readable(int fd, int ms);

// A pipe whose ends are closed when it goes.
struct Pipe {
  Pipe();
  ~Pipe();
  void closeRead();
  void closeWrite();
  int read = -1;
  int write = -1;
};

// The greeting line: 50 bytes and a line feed.
inline const std::string kGreetingLine = "Hello World - Привет Мир - 你好世界!!\n";

}  // namespace greeting_test
