// Dispatchers: routines that hand a call on to the method they choose, as a
// jump.
//
// A dispatcher is entered with a call's four arguments and leaves them on
// the stack as they came, so the method it chooses returns straight to the
// sender. A method that keeps a frame therefore records the sender's return
// point, whichever dispatchers lie between: a call stack shows the routines
// that sent, never the dispatchers. The jump is written out below, since a
// compiler makes a tail call a jump only when it optimises.
//
// What differs between dispatchers is the choice: a routine that looks at
// the call, may change its message (to a typed variant, say), and answers
// the method to run. It runs as a call of its own, finished before the jump.
#pragma once

#include "core/object.h"

namespace vessa {

// The arguments of a call as they lie on the stack, receiver first.
struct Call {
  Object* self;
  MessageId message;
  Object* const* args;
  unsigned count;
};

}  // namespace vessa

// The assembler name of a routine that a dispatcher's stub names: the
// dispatcher itself, or the method it falls back on. Given where the routine
// is declared:
//   Object* dispatch(Object*, MessageId, Object* const*, unsigned) VESSA_ASM_NAME(vessa_dispatch);
#define VESSA_ASM_NAME(symbol) asm(#symbol)

// Defines the dispatcher `symbol` whose choice is `choose`, a
// `Method (Call&)`; when the choice answers null, the call goes to the method
// whose assembler name is `otherwise` (the dispatcher's miss). The dispatcher
// is declared with VESSA_ASM_NAME outside any unnamed namespace, since
// its code is not the compiler's; its symbol is one of the program's. The
// stub keeps the stack aligned as the compiler expects, gets the choice and
// jumps with the call's arguments untouched.
#define VESSA_DISPATCHER(symbol, choose, otherwise)                                        \
  [[gnu::used, gnu::regparm(1)]] static ::vessa::Method symbol##_choice(::vessa::Call* call) \
      asm(#symbol "_choice");                                                               \
  ::vessa::Method symbol##_choice(::vessa::Call* call) { return choose(*call); }           \
  asm(".pushsection .text\n"                                                                \
      ".globl " #symbol "\n"                                                                \
      ".type " #symbol ", @function\n"                                                      \
      ".p2align 4\n" #symbol ":\n"                                                          \
      ".cfi_startproc\n"                                                                    \
      "subl $12, %esp\n"                                                                    \
      ".cfi_adjust_cfa_offset 12\n"                                                         \
      "leal 16(%esp), %eax\n"                                                               \
      "call " #symbol "_choice\n"                                                           \
      "addl $12, %esp\n"                                                                    \
      ".cfi_adjust_cfa_offset -12\n"                                                        \
      "testl %eax, %eax\n"                                                                  \
      "jz " #otherwise "\n"                                                                 \
      "jmp *%eax\n"                                                                         \
      ".cfi_endproc\n"                                                                      \
      ".size " #symbol ", . - " #symbol "\n"                                                \
      ".popsection\n")
