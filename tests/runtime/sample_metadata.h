// The metadata that the runtime tests' programs export as `vessa_metadata`:
// a small class list, a message name table with typed variants and a subject
// dictionary (the older release's), all in one object so a test can switch
// the release.
#pragma once

#include <vessa/metadata.h>

extern "C" VessaMetadata vessa_metadata;

namespace sample {

// Classes: stand-ins for method tables, told apart by their addresses.
extern const int objectClass;     // "system'Object"
extern const int messageClass;    // "system'Message"
extern const int consoleClass;    // "system'$private'Console"
extern const int namelessClass;   // listed with no name
extern const int unlistedClass;   // not in the list

// Name numbers of the message name table.
enum : unsigned {
  kFail = 0,             // "fail"
  kNew = 1,              // "new"
  kWriteLine = 2,        // "writeLine"
  kNewTyped = 3,         // new<system'Object,system'Message>
  kWriteLineTyped = 4,   // writeLine<system'$private'Console,?> (second class unlisted)
  kBadBase = 5,          // a typed variant whose base is outside the table
  kNameCount = 6,
};

// Subject numbers of the dictionary.
enum : unsigned {
  kSubjectNone = 0,      // ""
  kSubjectWriteLine = 1, // "writeLine"
  kSubjectFail = 2,      // "fail"
  kSubjectNew = 3,       // "new"
  kSubjectCount = 4,
};

}  // namespace sample
