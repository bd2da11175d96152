// Where the look-ups find a program's separate debug information: on this
// machine only.
#pragma once

#include <stdint.h>

#include "dw_api.h"

namespace vessa::rt {

// libdwfl's find_debuginfo callback: the debug file by build id under the
// debug directories (libdwfl's own search), else the file that the debug link
// names, beside the program, in its .debug directory or under /usr/lib/debug,
// when its checksum is the link's. libdwfl's standard search would go on to
// ask the debug-info servers named in DEBUGINFOD_URLS, which tells them the
// program's build id and can keep an error report waiting for minutes.
int findLocalDebuginfo(dw::Module* module, void** userData, const char* moduleName, dw::Addr base,
                       const char* fileName, const char* debugLink, uint32_t debugLinkCrc, char** debugFileName);

}  // namespace vessa::rt
