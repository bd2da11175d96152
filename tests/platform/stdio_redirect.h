// Standard output and standard input of this process on temporary files,
// for the console's tests: what reached file descriptor 1, and the bytes that
// getchar reads.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// While it lives, file descriptor 1 is a temporary file.
class StdoutCapture {
 public:
  StdoutCapture();
  ~StdoutCapture();
  StdoutCapture(const StdoutCapture&) = delete;
  StdoutCapture& operator=(const StdoutCapture&) = delete;

  // The bytes that have reached the file descriptor so far. Nothing is
  // flushed here: bytes still in the stream's buffer are not among them.
  std::string written() const;

 private:
  std::FILE* file_;
  int saved_;
};

// While it lives, standard input reads the given bytes from a temporary file
// and then meets its end.
class StdinFeed {
 public:
  explicit StdinFeed(std::string_view bytes);
  ~StdinFeed();
  StdinFeed(const StdinFeed&) = delete;
  StdinFeed& operator=(const StdinFeed&) = delete;

 private:
  std::FILE* file_;
  int saved_;
};
