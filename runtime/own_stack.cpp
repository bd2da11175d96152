#include "own_stack.h"

#include <stddef.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace vessa::rt {

namespace {

// Room for libdw's line-table reader (over 100 KiB of arrays) and the
// demangler many times over; pages that are never touched cost nothing.
constexpr size_t kStackSize = 1024 * 1024;

char* stack;  // its lowest byte, above a guard page
ucontext_t callerContext;
ucontext_t workContext;
void (*pendingWork)(void*);
void* pendingData;
// Kept outside the caller's frame, which getcontext's second return restores
// from registers saved before they were set.
bool working;
void* callerFakeStack;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer follows a change of stacks only when it is told of it.
const void* callerStackBottom;
size_t callerStackSize;

void leavingCaller(void** fakeStack) { __sanitizer_start_switch_fiber(fakeStack, stack, kStackSize); }
void enteredOwnStack() { __sanitizer_finish_switch_fiber(nullptr, &callerStackBottom, &callerStackSize); }
void leavingOwnStack() { __sanitizer_start_switch_fiber(nullptr, callerStackBottom, callerStackSize); }
void backInCaller(void* fakeStack) { __sanitizer_finish_switch_fiber(fakeStack, nullptr, nullptr); }
#else
void leavingCaller(void**) {}
void enteredOwnStack() {}
void leavingOwnStack() {}
void backInCaller(void*) {}
#endif

void mapStack() {
  size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  void* mapped = mmap(nullptr, page + kStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK,
                      -1, 0);
  if (mapped == MAP_FAILED || mprotect(mapped, page, PROT_NONE) != 0) abort();
  stack = static_cast<char*>(mapped) + page;
}

// Returns to callerContext through uc_link.
void runPending() {
  enteredOwnStack();
  pendingWork(pendingData);
  leavingOwnStack();
}

}  // namespace

// The programs run on one thread and never look up a position from within
// a look-up: one stack and one pending work item are enough. The switch is
// made with getcontext and setcontext: AddressSanitizer warns on standard
// error at the first swapcontext.
void runOnOwnStack(void (*work)(void*), void* data) {
  if (stack == nullptr) mapStack();
  pendingWork = work;
  pendingData = data;
  if (getcontext(&workContext) != 0) abort();
  workContext.uc_stack.ss_sp = stack;
  workContext.uc_stack.ss_size = kStackSize;
  workContext.uc_link = &callerContext;
  makecontext(&workContext, runPending, 0);
  working = false;
  // Returns a second time when the work is done.
  if (getcontext(&callerContext) != 0) abort();
  if (!working) {
    working = true;
    leavingCaller(&callerFakeStack);
    setcontext(&workContext);
    abort();
  }
  backInCaller(callerFakeStack);
}

}  // namespace vessa::rt
