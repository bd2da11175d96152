/*
 * Points descriptor 1 or 0 at a temporary file for an object's lifetime: the constructor keeps a
 * duplicate of the original, and the destructor puts it back.
 */
#include "stdio_redirect.h"

#include <stdio_ext.h>
#include <unistd.h>

#include <cstdlib>

namespace {

std::FILE* temporary() {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) std::abort();
  return file;
}

// Forgets what the stream has buffered and any end or error it has met, so
// that it reads from its descriptor afresh.
void forget(std::FILE* stream) {
  __fpurge(stream);
  std::clearerr(stream);
}

}  // namespace

StdoutCapture::StdoutCapture() : file_(temporary()), saved_(dup(1)) {
  // Sends text buffered earlier to the old output; otherwise it would land in the capture.
  std::fflush(stdout);
  dup2(fileno(file_), 1);
}

StdoutCapture::~StdoutCapture() {
  std::fflush(stdout);
  dup2(saved_, 1);
  close(saved_);
  std::fclose(file_);
}

std::string StdoutCapture::written() const {
  std::string bytes;
  char buffer[4096];
  ssize_t n;
  // pread leaves the file offset alone, which descriptor 1 shares, so later output still appends.
  for (off_t at = 0; (n = pread(fileno(file_), buffer, sizeof buffer, at)) > 0; at += n) bytes.append(buffer, n);
  return bytes;
}

StdinFeed::StdinFeed(std::string_view bytes) : file_(temporary()), saved_(dup(0)) {
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) std::abort();
  std::fflush(file_);
  // The duplicated descriptor shares this offset; without the rewind, reading would start at the
  // end.
  lseek(fileno(file_), 0, SEEK_SET);
  dup2(fileno(file_), 0);
  forget(stdin);
}

StdinFeed::~StdinFeed() {
  dup2(saved_, 0);
  close(saved_);
  std::fclose(file_);
  forget(stdin);
}
