// A dispatch miss caught by a catch that does not inspect it: its time, and
// the heap objects and C allocator calls it makes.
#include <benchmark/benchmark.h>

#include "bench_table.h"
#include "newer/dispatch.h"
#include "core/heap.h"
#include "malloc_count.h"
#include "newer/catches.h"

namespace {

using namespace vessa;

void Miss_DroppedByANonInspectingCatch(benchmark::State& state) {
  Object* o = &bench::receiver;
  const MessageId fail = message(names::fail, 1);
  const heap::Statistics heapBefore = heap::statistics();
  const std::size_t mallocsBefore = malloc_count::calls();
  for (auto _ : state) {
    Object* caught = nullptr;
    Try t(&dropCatch);
    if (VESSA_TRY(t)) {
      caught = send(o, fail, nullptr, 0);
      t.close();
    } else {
      caught = t.caught();
    }
    asm volatile("" : : "r"(caught) : "memory");
  }
  const heap::Statistics heapAfter = heap::statistics();
  // A collection would free objects and hide those made; none runs unless
  // something is allocated.
  state.counters["heap_objects"] = benchmark::Counter(
      double(heapAfter.objects) - double(heapBefore.objects), benchmark::Counter::kAvgIterations);
  state.counters["collections"] = double(heapAfter.collections - heapBefore.collections);
  state.counters["malloc_calls"] =
      benchmark::Counter(double(malloc_count::calls() - mallocsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Miss_DroppedByANonInspectingCatch);

// The same try around a hit: what the try itself costs.
void Hit_InsideTheSameTry(benchmark::State& state) {
  Object* o = &bench::receiver;
  const MessageId hit = bench::identifiers[bench::identifierCount - 1];
  for (auto _ : state) {
    Object* answer = nullptr;
    Try t(&dropCatch);
    if (VESSA_TRY(t)) {
      answer = send(o, hit, nullptr, 0);
      t.close();
    } else {
      answer = t.caught();
    }
    asm volatile("" : : "r"(answer) : "memory");
  }
}
BENCHMARK(Hit_InsideTheSameTry);

}  // namespace
