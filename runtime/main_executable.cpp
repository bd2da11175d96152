#include "main_executable.h"

#include <link.h>

namespace vessa::rt {

namespace {

struct Segment {
  uintptr_t begin;
  uintptr_t end;
};

constexpr int kMaxSegments = 16;

bool found;
uintptr_t bias;
Segment segments[kMaxSegments];
int segmentCount;

// The first object that dl_iterate_phdr reports is the main program.
int recordMainProgram(dl_phdr_info* info, size_t, void*) {
  bias = info->dlpi_addr;
  for (ElfW(Half) i = 0; i < info->dlpi_phnum && segmentCount < kMaxSegments; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD) continue;
    uintptr_t begin = info->dlpi_addr + ph.p_vaddr;
    segments[segmentCount++] = Segment{begin, begin + ph.p_memsz};
  }
  return 1;
}

// The programs run on one thread: a flag is enough to do this once.
void find() {
  if (found) return;
  found = true;
  dl_iterate_phdr(recordMainProgram, nullptr);
}

}  // namespace

bool inMainExecutable(uintptr_t address) {
  find();
  for (int i = 0; i < segmentCount; ++i)
    if (address >= segments[i].begin && address < segments[i].end) return true;
  return false;
}

uintptr_t mainExecutableBias() {
  find();
  return bias;
}

}  // namespace vessa::rt
