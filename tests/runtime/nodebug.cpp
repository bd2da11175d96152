// Compiled without debug information: LoadAddressInfo finds only the symbol.
#include "nodebug.h"

#include "call_site.h"

namespace nodebug {

__attribute__((noinline, noclone)) uint32_t positionInside() {
  uint32_t position = call_site::returnAddress();
  asm volatile("" ::: "memory");
  return position;
}

}  // namespace nodebug
