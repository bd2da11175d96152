/*
 * Ties constant tables of classes, messages and subjects together into the one metadata object
 * that the test programs export.
 */
#include "sample_metadata.h"

namespace sample {

// The header's extern declarations give these constants external linkage; without them they would
// be local to this file.
const int objectClass = 1;
const int messageClass = 2;
const int consoleClass = 3;
const int namelessClass = 4;
const int unlistedClass = 5;

namespace {

const VessaClassName classes[] = {
    {&objectClass, "system'Object"},
    {&messageClass, "system'Message"},
    {&consoleClass, "system'$private'Console"},
    {&namelessClass, nullptr},
};

const void* const newSignature[] = {&objectClass, &messageClass};
const void* const writeLineSignature[] = {&consoleClass, &unlistedClass};

// A row's position is its name number, so the order must follow the header's enum. Base 99 lies
// outside the six rows.
const VessaMessageName messages[kNameCount] = {
    {"fail", 0, nullptr, 0},
    {"new", 0, nullptr, 0},
    {"writeLine", 0, nullptr, 0},
    {nullptr, kNew, newSignature, 2},
    {nullptr, kWriteLine, writeLineSignature, 2},
    {nullptr, 99, newSignature, 2},
};

const char* const subjects[kSubjectCount] = {"", "writeLine", "fail", "new"};

}  // namespace

}  // namespace sample

extern "C" {
// The class list is passed as begin and end pointers, the other tables with a count.
VessaMetadata vessa_metadata = {
    VessaNewerRelease,
    sample::classes,
    sample::classes + sizeof sample::classes / sizeof sample::classes[0],
    sample::messages,
    sample::kNameCount,
    sample::subjects,
    sample::kSubjectCount,
};
}
