// Return addresses of known calls, for the LoadAddressInfo tests.
#pragma once

#include <stdint.h>

namespace call_site {

struct Call {
  uint32_t position;  // the return address of the call
  int line;           // the line of the call
};

// Its own return address: a position in the routine that called it.
__attribute__((noinline, noclone)) inline uint32_t returnAddress() {
  uint32_t position = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(__builtin_return_address(0)));
  asm volatile("" : "+r"(position));
  return position;
}

}  // namespace call_site

// A call whose position and line are taken in the routine it is written in.
#define CALL_SITE_HERE(call)                                     \
  do {                                                           \
    (call).position = ::call_site::returnAddress(); (call).line = __LINE__; \
    asm volatile("" ::: "memory");                               \
  } while (0)
