// Calls of the C library's allocator made by the platform and the
// benchmarks, counted through the linker's --wrap of malloc, calloc and
// realloc.
#pragma once

#include <cstddef>

namespace malloc_count {

std::size_t calls();

}  // namespace malloc_count
