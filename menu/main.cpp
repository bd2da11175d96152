// morvane: the date and time menu. The start-up runs the program loop
// around `control`.
#include "menu/control.h"
#include "newer/program_loop.h"
#include "newer/startup.h"

namespace {
constexpr vessa::Program kMorvane{
    .object = &vessa::programLoop,
    .stopping = nullptr,
    .consoleRoot = 1,
    .programLoopRoot = 0,
    .control = &morvane::control,
};
}  // namespace

int main() { vessa::startProgram(kMorvane); }
