/*
 * Each wrapped allocator call adds one to a shared count, failed calls included, then goes on to
 * the C library's function.
 */
#include "malloc_count.h"

namespace malloc_count {
namespace {
std::size_t count = 0;
}

std::size_t calls() { return count; }

}  // namespace malloc_count

extern "C" {
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t n, std::size_t size);
void* __real_realloc(void* block, std::size_t size);

void* __wrap_malloc(std::size_t size) {
  ++malloc_count::count;
  return __real_malloc(size);
}
void* __wrap_calloc(std::size_t n, std::size_t size) {
  ++malloc_count::count;
  return __real_calloc(n, size);
}
// Counts once, whether the block moves or not.
void* __wrap_realloc(void* block, std::size_t size) {
  ++malloc_count::count;
  return __real_realloc(block, size);
}
}
