// The routine names of the main executable's symbol table, for positions
// whose debug information gives a routine no linkage name (functions of
// internal linkage). libdw's own look-up by address scans the whole table on
// every call, reading each symbol anew; the table is read once here into
// a compact list of ranges and names.
#pragma once

#include "dw_api.h"

namespace vessa::rt {

// The name of the sized symbol that holds pc, chosen as libdw's look-up
// chooses among symbols that hold an address: global before weak before
// local, then the closest below pc. The index is built on the first call for
// the module given (the session has one); null when no symbol holds pc, and
// null with errno ENOMEM when the index could not be allocated.
const char* symbolNameAt(const dw::Api& a, dw::Module* module, dw::Addr pc);

}  // namespace vessa::rt
