// The program loop: runs a program's control object as a read-and-answer
// dialogue on the console.
#pragma once

#include "object.h"

namespace vessa {

// The program's control symbol. A program that runs the loop defines it; the
// loop is bound to it when the program is built.
Object* control();

// `programLoop`: the loop of the process around the control, created on
// first use and kept in its static-root slot.
Object* programLoop();

// Which static-root slot holds the loop: the program's choice.
extern const unsigned kProgramLoopRoot;

namespace classes {
extern const MethodTable ProgramLoop;
}

}  // namespace vessa
