#include "core/heap.h"

#include <valgrind/memcheck.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace vessa::heap {
namespace {

struct Header {
  Header* next;  // every object, newest first; in the pool, the next free block of the step
  std::size_t size;
  bool marked;
  bool inUse;  // false while the block waits in the pool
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

// Clears a pooled block for its next object. Such objects are a few words
// long, for which a call of memset costs more than the stores themselves;
// the loop is kept a loop, which the compiler would otherwise make that call.
void clearWords(void* start, std::size_t words) {
  auto* word = static_cast<std::uint32_t*>(start);
  for (std::size_t i = 0; i < words; ++i) {
    word[i] = 0;
    asm("" : "+r"(i));
  }
}

// A list of blocks that grows on the C library's realloc and never shrinks.
// The collector's own lists are kept so rather than in C++ containers,
// whose failure paths would link the C++ exception runtime into programs
// built without exceptions; running out here ends through the hook, as
// every other request of the heap does.
struct BlockList {
  Header** items = nullptr;
  std::size_t size = 0;
  std::size_t capacity = 0;

  void reserve(std::size_t wanted) {
    if (wanted <= capacity) return;
    std::size_t grown = capacity == 0 ? 64 : capacity;
    while (grown < wanted) grown *= 2;
    auto* moved = static_cast<Header**>(std::realloc(items, grown * sizeof(Header*)));
    if (moved == nullptr) exhausted();
    items = moved;
    capacity = grown;
  }
  void push(Header* h) {
    reserve(size + 1);
    items[size++] = h;
  }
  Header* pop() { return items[--size]; }
  Header** begin() const { return items; }
  Header** end() const { return items + size; }
  bool empty() const { return size == 0; }
};

// Every block that the heap holds, in use or in the pool, in address order,
// for the conservative look-ups. A block keeps its place while it goes
// through the pool, so a collection sorts only the blocks got from the C
// library since the last one (`fresh`), which in a steady run are none, and
// not every object.
BlockList blocks;
BlockList fresh;

// The marked objects whose fields are still to be read, and the blocks of a
// sweep that go back to the C library: both empty between collections.
BlockList pending;
BlockList released;

bool byAddress(const Header* a, const Header* b) { return a < b; }

// Merged from the back into the room that the list has grown by, so that
// no block is moved twice and no buffer is needed.
void admitFresh() {
  if (fresh.empty()) return;
  std::sort(fresh.begin(), fresh.end(), byAddress);
  blocks.reserve(blocks.size + fresh.size);
  Header** out = blocks.items + blocks.size + fresh.size;
  Header** old = blocks.end();
  Header** added = fresh.end();
  while (added != fresh.begin()) *--out = old != blocks.begin() && byAddress(added[-1], old[-1]) ? *--old : *--added;
  blocks.size += fresh.size;
  fresh.size = 0;
}

// The object in use that `word`, read as an address, points into, or null.
Header* objectAt(std::uintptr_t word) {
  // Most words of a stack or a field are no address in the heap at all:
  // they are refused before the bisection.
  if (blocks.empty() || word < reinterpret_cast<std::uintptr_t>(blocks.items[0]->start()) ||
      word >= reinterpret_cast<std::uintptr_t>(blocks.items[blocks.size - 1]->end()))
    return nullptr;
  auto after = std::upper_bound(blocks.begin(), blocks.end(), word, [](std::uintptr_t w, Header* h) {
    return w < reinterpret_cast<std::uintptr_t>(h->start());
  });
  if (after == blocks.begin()) return nullptr;
  Header* h = *(after - 1);
  return h->inUse && word < reinterpret_cast<std::uintptr_t>(h->end()) ? h : nullptr;
}

void markWord(std::uintptr_t word) {
  Header* h = objectAt(word);
  if (h != nullptr && !h->marked) {
    h->marked = true;
    pending.push(h);
  }
}

// The stack holds the frames of every routine in progress, raw data and
// return addresses among the references: it is read word by word, so the
// address sanitizer's red zones in it must not stop the read. Many of its
// words were never written, which is no fault here: under valgrind each
// word's copy is declared defined to memcheck, and the stack itself is left
// as it was, so that a routine that reads its own unset variable is still
// caught. Elsewhere the declaration, a dozen instructions a word, is skipped.
[[gnu::no_sanitize_address, gnu::noinline]] void markStack() {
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
    markWord(word);
  }
}

// Blocks too large for the pool go back to the C library once they have
// left the address list.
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
    h->inUse = false;
    const std::size_t step = stepOf(h->size);
    if (step < std::size(pool)) {
      h->next = pool[step];
      pool[step] = h;
    } else {
      released.push(h);
    }
  }
  if (released.empty()) return;
  std::sort(released.begin(), released.end(), byAddress);
  Header** kept = std::remove_if(blocks.begin(), blocks.end(), [](Header* h) {
    return std::binary_search(released.begin(), released.end(), h, byAddress);
  });
  blocks.size = static_cast<std::size_t>(kept - blocks.begin());
  for (Header* h : released) std::free(h);
  released.size = 0;
}

}  // namespace

void exhausted() {
  state.settings.exhausted();
  std::abort();  // a hook that returns leaves nothing to go on with
}

void configure(const Settings& settings) { state.settings = settings; }

void collect() {
  if (state.settings.stackBase == nullptr) return;  // nothing tells the live objects apart yet
  admitFresh();
  for (std::size_t i = 0; i < state.settings.staticRootCount; ++i)
    markWord(reinterpret_cast<std::uintptr_t>(state.settings.staticRoots[i]));
  markStack();
  while (!pending.empty()) {
    Header* h = pending.pop();
    if (h->contents == Contents::Bytes) continue;
    const std::size_t words = h->size / sizeof(std::uintptr_t);
    const std::uintptr_t* fields = reinterpret_cast<const std::uintptr_t*>(h->start());
    for (std::size_t i = 0; i < words; ++i) markWord(fields[i]);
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
    h->marked = false;
    clearWords(h->start(), (bytes + sizeof(std::uint32_t) - 1) / sizeof(std::uint32_t));
  } else {
    h = static_cast<Header*>(std::calloc(1, sizeof(Header) + (step < std::size(pool) ? step * kPoolStep : bytes)));
    if (h == nullptr) exhausted();
    fresh.push(h);
  }
  h->next = state.objects;
  h->size = bytes;
  h->inUse = true;
  h->contents = contents;
  state.objects = h;
  state.count += 1;
  state.bytes += bytes;
  state.sinceCollection += bytes;
  return h->start();
}

Statistics statistics() { return {state.count, state.bytes, state.collections}; }

}  // namespace vessa::heap
