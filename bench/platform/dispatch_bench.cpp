// A dispatch hit on a table of the console's size, beside a C++ virtual call
// and beside the floor of the algorithm: a bare bisection of the same table
// followed by an indirect call.
#include <benchmark/benchmark.h>

#include "bench_table.h"
#include "newer/dispatch.h"

namespace {

using namespace vessa;

// Hides a value from the optimiser, so that each iteration computes anew.
template <class T>
inline void opaque(T& value) {
  asm volatile("" : "+r"(value));
}
inline void consume(Object* value) { asm volatile("" : : "r"(value) : "memory"); }

void VirtualCall(benchmark::State& state) {
  bench::Callee* callee = &bench::virtualCallee();
  Object* o = &bench::receiver;
  MessageId m = bench::identifiers[bench::identifierCount - 1];
  for (auto _ : state) {
    opaque(callee);
    opaque(o);
    opaque(m);
    consume(callee->call(o, m, nullptr, 0));
  }
}
BENCHMARK(VirtualCall);

void BisectionFloor_OneEntry(benchmark::State& state) {
  Object* o = &bench::receiver;
  MessageId m = bench::identifiers[bench::identifierCount - 1];
  for (auto _ : state) {
    opaque(o);
    opaque(m);
    consume(lookup(classOf(o), m)(o, m, nullptr, 0));
  }
}
BENCHMARK(BisectionFloor_OneEntry);

void Send_OneEntry(benchmark::State& state) {
  Object* o = &bench::receiver;
  MessageId m = bench::identifiers[bench::identifierCount - 1];
  for (auto _ : state) {
    opaque(o);
    opaque(m);
    consume(send(o, m, nullptr, 0));
  }
}
BENCHMARK(Send_OneEntry);

// Every entry in turn, so that no branch of the bisection is always taken.
void BisectionFloor_AllEntries(benchmark::State& state) {
  Object* o = &bench::receiver;
  unsigned i = 0;
  for (auto _ : state) {
    MessageId m = bench::identifiers[i];
    if (++i == bench::identifierCount) i = 0;
    opaque(o);
    consume(lookup(classOf(o), m)(o, m, nullptr, 0));
  }
}
BENCHMARK(BisectionFloor_AllEntries);

void Send_AllEntries(benchmark::State& state) {
  Object* o = &bench::receiver;
  unsigned i = 0;
  for (auto _ : state) {
    MessageId m = bench::identifiers[i];
    if (++i == bench::identifierCount) i = 0;
    opaque(o);
    consume(send(o, m, nullptr, 0));
  }
}
BENCHMARK(Send_AllEntries);

}  // namespace
