#include "libc_trace.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/heap.h"
#include "runtime_double.h"

namespace libc_trace {
namespace {

Trace current;
bool recording = false;

void record(Event::Kind kind, const void* block, std::size_t size,
            runtime_double::LookUp lookUp = runtime_double::LookUp::ClassName) {
  if (!recording) return;
  // The trace's own vector allocates through operator new, which this
  // program does not wrap.
  current.events.push_back({kind, block, size, lookUp});
  // Free and LookUp events pass size 0, so they never raise this maximum.
  current.largestRequest = std::max(current.largestRequest, size);
}

void recordLookUp(runtime_double::LookUp which) { record(Event::LookUp, nullptr, 0, which); }

}  // namespace

int Trace::count(Event::Kind kind) const {
  return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.kind == kind; }));
}

// Pointers into the middle of an object count, its end does not: 16 bytes at 0x1000 hold 0x100F
// but not 0x1010. The earliest match is returned.
int Trace::allocationHolding(const void* p) const {
  const auto* byte = static_cast<const char*>(p);
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Event& e = events[i];
    const auto* start = static_cast<const char*>(e.block);
    if (e.kind == Event::HeapObject && byte >= start && byte < start + e.size)
      return static_cast<int>(i);
  }
  return -1;
}

// Compares addresses only, so a block freed and later handed out again still counts as freed.
bool Trace::freed(const void* block) const {
  return std::any_of(events.begin(), events.end(),
                     [&](const Event& e) { return e.kind == Event::Free && e.block == block; });
}

void start() {
  current = Trace{};
  recording = true;
  runtime_double::onLookUp = &recordLookUp;
}

void stop() {
  recording = false;
  runtime_double::onLookUp = nullptr;
}

const Trace& trace() { return current; }

}  // namespace libc_trace

using libc_trace::Event;

extern "C" {
int __real_fflush(FILE* stream);
void* __real_dlopen(const char* file, int mode);
void* __real_dlsym(void* handle, const char* name);
void* __real_malloc(std::size_t size);
void* __real_calloc(std::size_t count, std::size_t size);
void* __real_realloc(void* block, std::size_t size);
void __real_free(void* block);

int __wrap_fflush(FILE* stream) {
  // A call with a null stream, which flushes every output stream, is not counted.
  if (libc_trace::recording && stream == stdout) libc_trace::current.stdoutFlushes += 1;
  return __real_fflush(stream);
}

void* __wrap_dlopen(const char* file, int mode) {
  if (libc_trace::recording)
    libc_trace::current.dlopened.push_back(std::string(file != nullptr ? file : "(null)") + " " +
                                           std::to_string(mode));
  return __real_dlopen(file, mode);
}

void* __wrap_dlsym(void* handle, const char* name) {
  if (libc_trace::recording) libc_trace::current.dlsyms.push_back(name);
  return __real_dlsym(handle, name);
}

void* __wrap_malloc(std::size_t size) {
  void* block = __real_malloc(size);
  libc_trace::record(Event::Allocate, block, size);
  return block;
}

void* __wrap_calloc(std::size_t count, std::size_t size) {
  void* block = __real_calloc(count, size);
  libc_trace::record(Event::Allocate, block, count * size);
  return block;
}

void* __wrap_realloc(void* old, std::size_t size) {
  void* block = __real_realloc(old, size);
  // Only the resulting block is noted; a move does not record the old one as freed.
  libc_trace::record(Event::Reallocate, block, size);
  return block;
}

void __wrap_free(void* block) {
  libc_trace::record(Event::Free, block, 0);
  __real_free(block);
}

// vessa::heap::allocate, which the platform's other files call.
void* __real__ZN5vessa4heap8allocateEjNS0_8ContentsE(std::size_t bytes, vessa::heap::Contents contents);
// The wrapped name must be the mangled one, kept as it is by extern "C". Its `j` stands for
// unsigned int, so it matches only where std::size_t is that type.
void* __wrap__ZN5vessa4heap8allocateEjNS0_8ContentsE(std::size_t bytes, vessa::heap::Contents contents) {
  void* object = __real__ZN5vessa4heap8allocateEjNS0_8ContentsE(bytes, contents);
  libc_trace::record(Event::HeapObject, object, bytes);
  return object;
}
}
