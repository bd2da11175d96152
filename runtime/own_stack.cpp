#include "own_stack.h"

#include <stddef.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>
#include <valgrind/memcheck.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace vessa::rt {

namespace {

// Room for libdw's line-table reader (over 100 KiB of arrays) and the
// demangler many times over; pages that are never touched cost nothing.
constexpr size_t kStackSize = 1024 * 1024;

char* stack;  // its lowest byte, above a guard page
void (*pendingWork)(void*);
void* pendingData;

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
  VALGRIND_STACK_REGISTER(stack, stack + kStackSize - 1);  // a stack, not a jump of the stack pointer
}

// Runs on the library's stack.
void runPending() {
  enteredOwnStack();
  pendingWork(pendingData);
  leavingOwnStack();
}

}  // namespace

}  // namespace vessa::rt

// Calls `routine` with the stack pointer at `top`, 16-byte aligned, and
// comes back on the caller's stack. The frame pointer links the two, so a
// walk of frames still reaches the caller. Written out, since a switch
// through the C library's contexts costs two system calls each way.
extern "C" void vessa_rt_call_on_stack(void (*routine)(), void* top);
asm(".pushsection .text\n"
    ".type vessa_rt_call_on_stack, @function\n"
    ".p2align 4\n"
    "vessa_rt_call_on_stack:\n"
    ".cfi_startproc\n"
    "pushl %ebp\n"
    ".cfi_adjust_cfa_offset 4\n"
    ".cfi_offset %ebp, -8\n"
    "movl %esp, %ebp\n"
    ".cfi_def_cfa_register %ebp\n"
    "movl 8(%ebp), %eax\n"
    "movl 12(%ebp), %esp\n"
    "call *%eax\n"
    "movl %ebp, %esp\n"
    "popl %ebp\n"
    ".cfi_def_cfa %esp, 4\n"
    "ret\n"
    ".cfi_endproc\n"
    ".size vessa_rt_call_on_stack, . - vessa_rt_call_on_stack\n"
    ".popsection\n");

namespace vessa::rt {

// The programs run on one thread and never look up a position from within
// a look-up: one stack and one pending work item are enough.
void runOnOwnStack(void (*work)(void*), void* data) {
  if (stack == nullptr) mapStack();
  pendingWork = work;
  pendingData = data;
  void* callerFakeStack = nullptr;
  leavingCaller(&callerFakeStack);
  // Memcheck takes what lies below a stack pointer for released frames;
  // the frames of the last look-up are released to it here, and the stack
  // is writable again for this one.
  VALGRIND_MAKE_MEM_UNDEFINED(stack, kStackSize);
  vessa_rt_call_on_stack(&runPending, stack + kStackSize);
  backInCaller(callerFakeStack);
}

}  // namespace vessa::rt
