// The whole-process measure of morvane: how many lines per second it
// answers from a long input, beside the C loop that makes the same C library
// calls and writes per line, and its peak memory for a short and a long
// input. Prints figures; sets no limits.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Measure {
  double seconds = 0;     // wall-clock time of the whole process
  double cpuSeconds = 0;  // its user and system time
  long peakKiB = 0;       // its peak resident set, as the probe saw it
  int status = -1;
};

// A file of `lines` copies of the line, then "7" to end the run normally.
std::string inputFile(const std::string& line, long lines) {
  char path[] = "/tmp/menu_bench_XXXXXX";
  const int fd = mkstemp(path);
  std::string block;
  for (int i = 0; i < 4096; ++i) block += line + "\n";
  std::string text;
  for (long i = 0; i < lines; i += 4096) {
    const long n = std::min<long>(4096, lines - i);
    text.assign(block, 0, static_cast<size_t>(n) * (line.size() + 1));
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
  }
  if (write(fd, "7\n", 2) != 2) std::abort();
  close(fd);
  return path;
}

constexpr char kBerlin[] = "Europe/Berlin";

constexpr char kPeakFile[] = "/tmp/menu_bench_peak";

// The peak resident set that the probe wrote as the last run ended.
long probedPeak() {
  FILE* f = std::fopen(kPeakFile, "r");
  long kib = -1;
  if (f != nullptr) {
    if (std::fscanf(f, "%ld", &kib) != 1) kib = -1;
    std::fclose(f);
  }
  unlink(kPeakFile);
  return kib;
}

// `zone` is the TZ of the run; null leaves TZ unset, for the system's zone.
// Without the probe for measures of start-up, which its loading would swell.
Measure runOnce(const char* program, const std::string& input, const char* output, const char* zone, bool probed) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  char* argv[] = {const_cast<char*>(program), nullptr};
  std::string probe = std::string("LD_PRELOAD=") + PEAK_PROBE;
  std::string peakFile = std::string("MENU_PEAK_FILE=") + kPeakFile;
  std::string tz = zone != nullptr ? std::string("TZ=") + zone : std::string();
  std::vector<char*> envp;
  if (probed) {
    envp.push_back(probe.data());
    envp.push_back(peakFile.data());
  }
  if (zone != nullptr) envp.push_back(tz.data());
  envp.push_back(nullptr);
  Measure m;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, program, &actions, nullptr, argv, envp.data()) != 0) std::abort();
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  m.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  m.peakKiB = probed ? probedPeak() : -1;
  m.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return m;
}

// Runs of the two programs in pairs, in turns (the order swapped from one
// pair to the next), so that the two runs of a pair meet the same load of
// the machine: the ratio of a pair is little disturbed by other work, and
// the median of the ratios is reported, beside the best time of each.
struct Comparison {
  Measure morvane, loop;  // the best times of the program and of its yardstick
  double ratio = 0;       // the median of the program's time over the yardstick's
  double cpuRatio = 0;    // the same for the CPU times
  bool normal = true;     // every run ended with status 0
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

Comparison compare(const std::string& input, const char* output, const char* zone, int pairs, bool probed = true,
                   const char* program = MORVANE, const char* yardstick = C_LOOP) {
  Comparison c;
  c.morvane.seconds = c.morvane.cpuSeconds = c.loop.seconds = c.loop.cpuSeconds = 1e9;
  std::vector<double> ratios, cpuRatios;
  for (int i = 0; i < pairs; ++i) {
    Measure m, l;
    if (i % 2 == 0) {
      m = runOnce(program, input, output, zone, probed);
      l = runOnce(yardstick, input, output, zone, probed);
    } else {
      l = runOnce(yardstick, input, output, zone, probed);
      m = runOnce(program, input, output, zone, probed);
    }
    c.normal = c.normal && m.status == 0 && l.status == 0;
    ratios.push_back(m.seconds / l.seconds);
    cpuRatios.push_back(m.cpuSeconds / l.cpuSeconds);
    c.morvane.seconds = std::min(c.morvane.seconds, m.seconds);
    c.morvane.cpuSeconds = std::min(c.morvane.cpuSeconds, m.cpuSeconds);
    c.loop.seconds = std::min(c.loop.seconds, l.seconds);
    c.loop.cpuSeconds = std::min(c.loop.cpuSeconds, l.cpuSeconds);
  }
  c.ratio = median(ratios);
  c.cpuRatio = median(cpuRatios);
  return c;
}

void speed(const char* line, const char* output, const char* outputName, const char* zone) {
  constexpr long kLines = 100000;
  const std::string input = inputFile(line, kLines);
  const Comparison c = compare(input, output, zone, 21);
  unlink(input.c_str());
  if (!c.normal) {
    std::printf("line \"%s\": a run did not end normally\n", line);
    return;
  }
  const double lines = kLines + 1;
  std::printf("%-13s %-4s \"%s\"  morvane %7.0f lines/s (%4.2f us/line)   C loop %7.0f lines/s (%4.2f us/line)   "
              "morvane/C loop per line: time %.2f, CPU %.2f\n",
              zone != nullptr ? zone : "TZ unset", outputName, line, lines / c.morvane.seconds, c.morvane.seconds / lines * 1e6, lines / c.loop.seconds,
              c.loop.seconds / lines * 1e6, c.ratio, c.cpuRatio);
}

void memory(const char* line) {
  std::printf("peak memory, lines of \"%s\":", line);
  for (const long lines : {1000L, 100000L, 1000000L}) {
    const std::string input = inputFile(line, lines);
    const Measure morvane = runOnce(MORVANE, input, "/dev/null", kBerlin, true);
    const Measure loop = runOnce(C_LOOP, input, "/dev/null", kBerlin, true);
    unlink(input.c_str());
    std::printf("  %ld lines: morvane %ld KiB, C loop %ld KiB;", lines, morvane.peakKiB, loop.peakKiB);
  }
  std::printf("\n");
}

// The whole run for the input "7" alone: start-up and end. Beside it, the
// C loop linked to the runtime library, which it never calls: what loading
// the library alone costs, a share of the ratio that no work of morvane's
// own can take away.
void startUp() {
  const std::string input = inputFile("", 0);
  const Comparison c = compare(input, "/dev/null", kBerlin, 401, false);
  const Comparison linked = compare(input, "/dev/null", kBerlin, 401, false, C_LOOP_LINKED, C_LOOP);
  unlink(input.c_str());
  if (!c.normal || !linked.normal) {
    std::printf("start-up: a run did not end normally\n");
    return;
  }
  std::printf("start-up, input \"7\", 401 pairs: morvane %.3f ms, C loop %.3f ms (best); "
              "morvane/C loop: time %.2f, CPU %.2f (goal: at most 1.10)\n",
              c.morvane.seconds * 1e3, c.loop.seconds * 1e3, c.ratio, c.cpuRatio);
  std::printf("  the C loop linked to the runtime library / the C loop: time %.2f, CPU %.2f\n", linked.ratio,
              linked.cpuRatio);
}

}  // namespace

int main() {
  startUp();
  std::printf("100,000 lines and a last \"7\", TZ unset or Europe/Berlin, output to /dev/null or a file;\n"
              "21 pairs of runs: best lines/s of each, median ratio of the pairs:\n");
  // Without TZ the C library checks the system's zone file again at every
  // conversion, with it only at the first: the two cost differently per line.
  for (const char* zone : {static_cast<const char*>(nullptr), kBerlin})
    for (const char* line : {"3", "1"}) speed(line, "/dev/null", "null", zone);
  for (const char* line : {"3", "1"}) speed(line, "/tmp/menu_bench_output", "file", kBerlin);
  unlink("/tmp/menu_bench_output");
  for (const char* line : {"1", "3"}) memory(line);
}
