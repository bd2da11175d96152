// The operations of the language runtime library (libvessart.so).
//
// Every argument and result is a 32-bit word. Texts are UTF-8 and are
// written into the caller's buffer without a terminating zero; the result
// of a look-up is the number of bytes written.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Remembers the initial stack pointer of the process (the address of its
// argument count). Returns 0.
int32_t PrepareEM(void* initialStackPointer);

// Prepares what the start-up record describes, runs the entry routine once
// through the record's invoker routine and then the exit routine. Never
// returns.
__attribute__((noreturn)) void InitializeSTA(const uint32_t* startUpRecord, void (*exitRoutine)(),
                                             int32_t (*faultHandler)(void*, void*, void*),
                                             void (*entryRoutine)());

// Ends the process with the code (-1 gives status 255).
__attribute__((noreturn)) void Exit(int32_t code);

// The text line for a code position (a return address): the routine it lies
// in and its source file and line. 0 when the position has no line.
int32_t LoadAddressInfo(uint32_t position, char* buffer, int32_t capacity);

// The full name of a class (its method table); 0 when the class has no name.
int32_t LoadClassName(const void* klass, char* buffer, int32_t capacity);

// The name of a message identifier, in the program's own release layout.
int32_t LoadMessageName(uint32_t message, char* buffer, int32_t capacity);

// A name as LoadMessageName writes it, back to its message identifier; 0 when
// the program has no such message.
uint32_t LoadMessage(const char* name);

// A subject name of the older release to its subject number; 0 when unknown.
uint32_t LoadSubject(const char* name);

// The name of a subject of the older release.
int32_t LoadSubjectName(uint32_t subject, char* buffer, int32_t capacity);

#ifdef __cplusplus
}
#endif
