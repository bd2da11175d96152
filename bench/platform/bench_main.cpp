// The platform's benchmarks: Google Benchmark's figures (the median of
// seven repetitions, interleaved at random, unless the command line says
// otherwise), then each goal beside its ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/heap.h"
#include "newer/startup.h"
#include "core/static_roots.h"
#include "newer/text.h"

extern "C" void* __libc_stack_end;

namespace {

// The record that the platform reads while the benchmarks run.
constexpr vessa::Program kBenchmarks{.object = nullptr, .stopping = nullptr, .consoleRoot = 0};

class GoalReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      counters_[run.run_name.function_name] = run.counters;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nGoals\n");
    ratio("send / bisection floor, one entry", "Send_OneEntry", "BisectionFloor_OneEntry", "at most 1.3");
    ratio("send / bisection floor, every entry", "Send_AllEntries", "BisectionFloor_AllEntries", "at most 1.3");
    ratio("send / C++ virtual call", "Send_OneEntry", "VirtualCall", nullptr);
    ratio("miss / hit inside the same try", "Miss_DroppedByANonInspectingCatch", "Hit_InsideTheSameTry", nullptr);
    const auto miss = counters_.find("Miss_DroppedByANonInspectingCatch");
    if (miss != counters_.end())
      std::printf("  %-40s %g heap objects, %g malloc calls  (goal: 0)\n", "a miss dropped by a non-inspecting catch",
                  miss->second["heap_objects"].value, miss->second["malloc_calls"].value);
    ratio("readLine of 1 MiB / doubling buffer", "ReadLine_Console", "ReadLine_DoublingBuffer", "at most 1.5");
  }

 private:
  void ratio(const char* what, const std::string& measured, const std::string& floor, const char* goal) {
    if (!times_.count(measured) || !times_.count(floor)) return;
    std::printf("  %-40s %.2f", what, times_[measured] / times_[floor]);
    if (goal != nullptr) std::printf("  (goal: %s)", goal);
    std::printf("\n");
  }

  std::map<std::string, double> times_;
  std::map<std::string, benchmark::UserCounters> counters_;
};

// Standard input: a file holding one line of the longest text and its line
// feed, read again from its start by each iteration.
void feedStandardInput() {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) std::abort();
  for (vessa::Word i = 0; i < vessa::kLongestText; ++i) std::fputc('x', file);
  std::fputc('\n', file);
  std::fflush(file);
  dup2(fileno(file), 0);
}

}  // namespace

int main(int argc, char** argv) {
  // Repetitions, interleaved so that a busy spell of the machine falls on
  // all benchmarks alike, steady the figures; the command line, read after
  // these, may say otherwise.
  std::vector<char*> args{argv[0], const_cast<char*>("--benchmark_repetitions=7"),
                          const_cast<char*>("--benchmark_enable_random_interleaving=true"),
                          const_cast<char*>("--benchmark_report_aggregates_only=true")};
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  feedStandardInput();
  vessa::runningProgram = &kBenchmarks;
  // The heap as a started program has it; the stack below main is its root.
  vessa::heap::configure({vessa::staticRoots, vessa::kStaticRootSlots, 0x15000, __libc_stack_end, &std::abort});
  benchmark::Initialize(&count, args.data());
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
