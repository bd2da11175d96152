// The object heap.
//
// Objects are allocated one by one and reclaimed by a mark-and-sweep
// collector. Its roots are the static-root area and the machine stack, which
// is scanned conservatively: any word that points into an object keeps it.
// Objects are never moved. A collection runs when the bytes allocated since
// the last one exceed the budget.
#pragma once

#include <cstddef>

#include "core/object.h"

namespace vessa::heap {

enum class Contents { References, Bytes };

// A new zeroed object of `bytes` bytes. Objects with Contents::Bytes are not
// scanned for references. A request the memory manager cannot meet, or of
// kLargestObject bytes or more, ends the process through the exhaustion hook.
void* allocate(std::size_t bytes, Contents contents);

// Ends the process through the exhaustion hook: for any storage of the
// platform that cannot be had. The platform keeps no storage in C++
// containers, whose failure paths would link the C++ exception runtime:
// what it takes from the C library it checks and ends here.
[[noreturn]] void exhausted();

inline constexpr std::size_t kLargestObject = 0x800000;

struct Settings {
  Object** staticRoots;  // the static-root area
  std::size_t staticRootCount;
  std::size_t budget;      // bytes allocated between two collections
  const void* stackBase;   // the outermost end of the machine stack
  void (*exhausted)();     // called when a request cannot be met; does not return
};

// Set up before the first object is made.
void configure(const Settings& settings);

// Runs a collection now.
void collect();

// What the heap holds: for tests and benchmarks.
struct Statistics {
  std::size_t objects;
  std::size_t bytes;
  std::size_t collections;
};
Statistics statistics();

}  // namespace vessa::heap
