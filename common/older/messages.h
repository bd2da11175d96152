// Message identifiers of the older release.
//
// An identifier packs a verb (bits 24-31), a subject (bits 4-23: its number
// in the subject dictionary, which names it) and the number of arguments, the
// receiver not counted (bits 0-3). The verb tells apart messages of one
// subject and count: a getter, a function call, a constructor, a kind test.
// The program keeps no names for verbs.
#pragma once

#include <vessa/metadata.h>

#include "core/object.h"

namespace vessa::older {

namespace subjects {
enum : Word {
  none_ = 0,
#define SUBJECT(symbol, text) symbol,
#include "older/subjects.def"
#undef SUBJECT
  count_
};
}  // namespace subjects

// The subject dictionary that the runtime library names messages from.
extern const char* const subjectNames[subjects::count_];

// The verbs, in the order in which they sort.
enum Verb : Word {
  kSystem = 0,  // the dispatcher entry and the allocator of a class
  kCompare,     // the identity comparison
  kCall,        // a function call
  kGet,         // a getter, or a conversion to another kind of value
  kSend,        // a message that its subject alone names
  kTest,        // a kind test of an error
  kNew,         // a constructor, sent to a class
};

constexpr MessageId message(Word verb, Word subject, Word count) {
  return verb << VessaVerbShift | subject << VessaSubjectShift | count;
}
constexpr Word verbOf(MessageId m) { return m >> VessaVerbShift; }
constexpr Word subjectOf(MessageId m) { return m >> VessaSubjectShift & VessaSubjectMask; }
constexpr Word countOf(MessageId m) { return m & VessaOlderCountMask; }

// The generic form of a message: subject `#generic`, verb and count kept.
constexpr MessageId genericOf(MessageId m) { return message(verbOf(m), subjects::generic, countOf(m)); }

// The dispatcher entry, the smallest identifier of every table, and the
// allocator, slot 1 of every class-side table.
inline constexpr MessageId kDispatch = message(kSystem, subjects::none_, 0);
inline constexpr MessageId kAllocate = message(kSystem, subjects::constructor, 0);

}  // namespace vessa::older
