// A bounded writer into a caller's buffer: writes at most `capacity` bytes,
// no terminating zero, and counts what it wrote.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace vessa::rt {

class TextOut {
 public:
  TextOut(char* buffer, int32_t capacity)
      : buffer_(buffer), capacity_(buffer != nullptr && capacity > 0 ? capacity : 0) {}

  void put(char c) {
    if (count_ < capacity_) buffer_[count_++] = c;
  }
  void append(const char* text, size_t length) {
    for (size_t i = 0; i < length && count_ < capacity_; ++i) buffer_[count_++] = text[i];
  }
  void append(const char* text) {
    if (text == nullptr) return;
    while (*text != '\0' && count_ < capacity_) buffer_[count_++] = *text++;
  }
  void appendDecimal(uint32_t value) {
    char digits[10];
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    while (n > 0) put(digits[--n]);
  }

  int32_t count() const { return count_; }

 private:
  char* buffer_;
  int32_t capacity_;
  int32_t count_ = 0;
};

}  // namespace vessa::rt
