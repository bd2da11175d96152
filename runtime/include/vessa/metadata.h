// What a program tells the runtime library about itself.
//
// A program exports one object of type VessaMetadata under the dynamic symbol
// `vessa_metadata`; the look-ups of the runtime library answer from it, so
// every name in an error report is the program's own.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum VessaRelease { VessaOlderRelease = 1, VessaNewerRelease = 2 };

// One class and its full name ("system'$private'Console"), zero-terminated.
struct VessaClassName {
  const void* klass;
  const char* name;
};

// One entry of the message name table (newer release), indexed by name number.
// A named entry has a name; a typed variant has none and instead refers to the
// named entry it refines together with the classes of its arguments.
struct VessaMessageName {
  const char* name;
  uint32_t base;
  const void* const* signature;
  uint32_t arity;
};

struct VessaMetadata {
  uint32_t release;
  const struct VessaClassName* classesBegin;
  const struct VessaClassName* classesEnd;
  const struct VessaMessageName* messages;  // newer release: by name number
  uint32_t messageCount;
  const char* const* subjects;              // older release: by subject number
  uint32_t subjectCount;
};

// Message identifiers, newer release: name number in bits 9-31, kind flags in
// bits 5-8, argument count in bits 0-4.
enum {
  VessaNameShift = 9,
  VessaFunctionMessage = 0x20,
  VessaPropertyMessage = 0x40,
  VessaVariadicMessage = 0x80,
  VessaDirectMessage = 0x100,
  VessaKindMask = 0x1E0,
  VessaCountMask = 0x1F,
};

// Message identifiers, older release: verb in bits 24-31, subject in bits
// 4-23, argument count (receiver not counted) in bits 0-3.
enum {
  VessaVerbShift = 24,
  VessaSubjectShift = 4,
  VessaSubjectMask = 0xFFFFF,
  VessaOlderCountMask = 0xF,
};

// The collector table that a program hands to InitializeSTA; the runtime
// library fills it before it runs the entry routine.
enum VessaCollectorWord {
  VessaHeapSize = 0,          // initial heap size from the start-up record
  VessaYoungSize = 1,         // young-generation size: the allocation budget between collections
  VessaStaticRootSize = 2,    // size of the static-root area in bytes
  VessaStaticRoots = 3,       // address of the static-root area
  VessaHandlerChain = 11,     // head of the handler-frame chain
  VessaCollectorTableWords = 12,
};

// The start-up record: nine words, in this order.
enum VessaStartUpWord {
  VessaRecordStaticRootSize = 0,
  VessaRecordStaticRoots = 1,
  VessaRecordCollectorTable = 2,
  VessaRecordRuntimeWord = 3,
  VessaRecordCollectorTableAgain = 4,
  VessaRecordInvoker = 5,
  VessaRecordHeapSize = 6,
  VessaRecordYoungSize = 7,
  VessaRecordZero = 8,
  VessaStartUpRecordWords = 9,
};

// The invoker routine of a program: opens a marker frame whose link is its
// first argument and calls the routine given as its second.
typedef void (*VessaInvoker)(uint32_t link, void (*routine)(void));

#ifdef __cplusplus
}
#endif
