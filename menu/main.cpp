// morvane: the date and time menu. The start-up runs the program loop
// around `control`.
#include "program_loop.h"
#include "startup.h"
#include "static_roots.h"

namespace vessa {
const unsigned kProgramLoopRoot = 0;
const unsigned kConsoleRoot = 1;
}  // namespace vessa

namespace {
constexpr vessa::Program kMorvane{&vessa::programLoop, nullptr};
}

int main() { vessa::startProgram(kMorvane); }
