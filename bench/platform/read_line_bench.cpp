// A readLine of the longest text (1,048,574 bytes, about 1 MiB) from a file
// on standard input, beside the same line read with getchar into a buffer
// that doubles.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "newer/console.h"
#include "newer/dispatch.h"
#include "newer/text.h"

namespace {

using namespace vessa;

void ReadLine_Console(benchmark::State& state) {
  Object* c = console();
  for (auto _ : state) {
    std::rewind(stdin);
    Object* line = send(c, message(names::readLine, 1));
    if (asString(line)->length != kLongestText) state.SkipWithError("not the whole line");
    asm volatile("" : : "r"(line) : "memory");
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * (kLongestText + 1));
}
BENCHMARK(ReadLine_Console)->Unit(benchmark::kMillisecond);

void ReadLine_DoublingBuffer(benchmark::State& state) {
  for (auto _ : state) {
    std::rewind(stdin);
    char* line = nullptr;
    std::size_t length = 0;
    std::size_t capacity = 0;
    for (int c; (c = std::getchar()) != '\n' && c != EOF;) {
      if (length == capacity) {
        capacity = capacity == 0 ? 128 : 2 * capacity;
        line = static_cast<char*>(std::realloc(line, capacity));
      }
      line[length++] = static_cast<char>(c);
    }
    if (length != kLongestText) state.SkipWithError("not the whole line");
    asm volatile("" : : "r"(line) : "memory");
    std::free(line);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * (kLongestText + 1));
}
BENCHMARK(ReadLine_DoublingBuffer)->Unit(benchmark::kMillisecond);

}  // namespace
