#include "core/heap.h"

#include <valgrind/memcheck.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

namespace vessa::heap {
namespace {

struct Header {
  Header* next;  // every object, newest first
  std::size_t size;
  bool marked;
  Contents contents;

  char* start() { return reinterpret_cast<char*>(this + 1); }
  char* end() { return start() + size; }
};

struct State {
  Settings settings{nullptr, 0, 0x15000, nullptr, &std::abort};
  Header* objects = nullptr;
  std::size_t count = 0;
  std::size_t bytes = 0;
  std::size_t sinceCollection = 0;
  std::size_t collections = 0;
};

State state;

// Freed blocks of up to kPooledBytes are kept, by size in steps of
// kPoolStep, and given to later objects of the same step: a program that
// makes many small objects of a short life does not hand each one back to
// the C library and ask for it again.
constexpr std::size_t kPoolStep = 8;
constexpr std::size_t kPooledBytes = 256;
Header* pool[kPooledBytes / kPoolStep + 1];  // linked through `next`

std::size_t stepOf(std::size_t bytes) { return (bytes + kPoolStep - 1) / kPoolStep; }

// The object that `word`, read as an address, points into, or null. `sorted`
// holds every object in address order.
Header* objectAt(const std::vector<Header*>& sorted, std::uintptr_t word) {
  auto after = std::upper_bound(sorted.begin(), sorted.end(), word, [](std::uintptr_t w, Header* h) {
    return w < reinterpret_cast<std::uintptr_t>(h->start());
  });
  if (after == sorted.begin()) return nullptr;
  Header* h = *(after - 1);
  return word < reinterpret_cast<std::uintptr_t>(h->end()) ? h : nullptr;
}

void markWord(const std::vector<Header*>& sorted, std::vector<Header*>& pending, std::uintptr_t word) {
  Header* h = objectAt(sorted, word);
  if (h != nullptr && !h->marked) {
    h->marked = true;
    pending.push_back(h);
  }
}

// The stack holds the frames of every routine in progress, raw data and
// return addresses among the references: it is read word by word, so the
// address sanitizer's red zones in it must not stop the read. Many of its
// words were never written, which is no fault here: under valgrind each
// word's copy is declared defined to memcheck, and the stack itself is left
// as it was, so that a routine that reads its own unset variable is still
// caught. Elsewhere the declaration, a dozen instructions a word, is skipped.
[[gnu::no_sanitize_address, gnu::noinline]] void markStack(const std::vector<Header*>& sorted,
                                                           std::vector<Header*>& pending) {
  // Callee-saved registers may hold the only reference to an object: this
  // routine saves them all in its frame, which the scan starts below.
  __builtin_unwind_init();
  volatile std::uintptr_t lowest = 0;
  const std::uintptr_t* low = const_cast<const std::uintptr_t*>(&lowest);
  const std::uintptr_t* high = static_cast<const std::uintptr_t*>(state.settings.stackBase);
  const bool underValgrind = RUNNING_ON_VALGRIND != 0;
  for (const std::uintptr_t* p = low; p < high; ++p) {
    std::uintptr_t word = *p;
    if (underValgrind) VALGRIND_MAKE_MEM_DEFINED(&word, sizeof word);
    markWord(sorted, pending, word);
  }
}

// Sorts the objects by address: a radix sort of the addresses, eight bits a
// pass, so that a collection costs time in proportion to the objects. A
// pass whose eight bits are the same in every address (the high ones, as a
// rule) moves nothing and is left out.
void sortByAddress(std::vector<Header*>& objects) {
  std::vector<Header*> other(objects.size());
  for (unsigned shift = 0; shift < 8 * sizeof(std::uintptr_t); shift += 8) {
    std::size_t starts[257] = {};
    for (Header* h : objects) ++starts[((reinterpret_cast<std::uintptr_t>(h) >> shift) & 0xFF) + 1];
    if (std::find(std::begin(starts), std::end(starts), objects.size()) != std::end(starts)) continue;
    for (unsigned digit = 0; digit < 256; ++digit) starts[digit + 1] += starts[digit];
    for (Header* h : objects) other[starts[(reinterpret_cast<std::uintptr_t>(h) >> shift) & 0xFF]++] = h;
    objects.swap(other);
  }
}

void sweep() {
  Header** link = &state.objects;
  while (Header* h = *link) {
    if (h->marked) {
      h->marked = false;
      link = &h->next;
      continue;
    }
    *link = h->next;
    state.count -= 1;
    state.bytes -= h->size;
    const std::size_t step = stepOf(h->size);
    if (step < std::size(pool)) {
      h->next = pool[step];
      pool[step] = h;
    } else {
      std::free(h);
    }
  }
}

}  // namespace

void exhausted() {
  state.settings.exhausted();
  std::abort();  // a hook that returns leaves nothing to go on with
}

void configure(const Settings& settings) {
  state.settings = settings;
  std::set_new_handler(&exhausted);
}

void collect() {
  if (state.settings.stackBase == nullptr) return;  // nothing tells the live objects apart yet
  std::vector<Header*> sorted;
  sorted.reserve(state.count);
  for (Header* h = state.objects; h != nullptr; h = h->next) sorted.push_back(h);
  sortByAddress(sorted);

  std::vector<Header*> pending;
  for (std::size_t i = 0; i < state.settings.staticRootCount; ++i)
    markWord(sorted, pending, reinterpret_cast<std::uintptr_t>(state.settings.staticRoots[i]));
  markStack(sorted, pending);
  while (!pending.empty()) {
    Header* h = pending.back();
    pending.pop_back();
    if (h->contents == Contents::Bytes) continue;
    const std::size_t words = h->size / sizeof(std::uintptr_t);
    const std::uintptr_t* fields = reinterpret_cast<const std::uintptr_t*>(h->start());
    for (std::size_t i = 0; i < words; ++i) markWord(sorted, pending, fields[i]);
  }
  sweep();
  state.sinceCollection = 0;
  state.collections += 1;
}

void* allocate(std::size_t bytes, Contents contents) {
  if (bytes >= kLargestObject) exhausted();
  if (state.sinceCollection + bytes > state.settings.budget) collect();
  const std::size_t step = stepOf(bytes);
  Header* h;
  if (step < std::size(pool) && pool[step] != nullptr) {
    h = pool[step];
    pool[step] = h->next;
    std::memset(h, 0, sizeof(Header) + bytes);
  } else {
    h = static_cast<Header*>(std::calloc(1, sizeof(Header) + (step < std::size(pool) ? step * kPoolStep : bytes)));
    if (h == nullptr) exhausted();
  }
  h->next = state.objects;
  h->size = bytes;
  h->contents = contents;
  state.objects = h;
  state.count += 1;
  state.bytes += bytes;
  state.sinceCollection += bytes;
  return h->start();
}

Statistics statistics() { return {state.count, state.bytes, state.collections}; }

}  // namespace vessa::heap
