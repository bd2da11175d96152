// LoadAddressInfo: "<routine> (<file>:<line>)" for a return address in the
// main executable, from its debug information (libdw, loaded on first use).
// The routine is the compiled function that holds the position; when the
// position lies in code inlined into it, the line is that of the inlined
// call in the function's own source.
#include <errno.h>
#include <error.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "dw_api.h"
#include "exports.h"
#include "function_index.h"
#include "local_debuginfo.h"
#include "main_executable.h"
#include "own_stack.h"
#include "routine_name.h"
#include "symbol_index.h"
#include "text_out.h"

using namespace vessa::rt;

namespace {

bool opened;
const dw::Api* dwApi;
dw::Dwfl* session;  // the process's one Dwfl: the main executable at its load bias
bool abandoned;     // the session met memory exhaustion (kept: it is never ended)
dw::Callbacks callbacks;
char* debuginfoPath;

// libdwfl does not always undo what it half did when an allocation fails (a
// search tree can keep a key that lived on a stack long gone), so once an
// allocation has failed (malloc's ENOMEM) nothing more is asked of the
// session: that position and every later one go without a line. errno is
// cleared before each piece of work.
bool memoryExhausted() { return errno == ENOMEM; }

void openSession() {
  const dw::Api* a = dw::api();
  if (a == nullptr) return;
  callbacks = dw::Callbacks{a->buildIdFindElf, findLocalDebuginfo, a->offlineSectionAddress, &debuginfoPath};
  dw::Dwfl* dwfl = a->begin(&callbacks);
  if (dwfl == nullptr) return;
  // The real path names the module and lets a separate debug file be found
  // beside it; the descriptor reads the very file that was started.
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) {
    strcpy(path, "/proc/self/exe");
  } else {
    path[n] = '\0';
  }
  dw::Module* module = nullptr;
  int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    a->reportBegin(dwfl);
    module = a->reportElf(dwfl, path, path, fd, mainExecutableBias(), true);
    if (module == nullptr) close(fd);  // consumed only on success
    a->reportEnd(dwfl, nullptr, nullptr);
  }
  if (memoryExhausted()) {
    session = dwfl;
    abandoned = true;
    return;
  }
  if (module == nullptr) {
    a->end(dwfl);
    return;
  }
  dwApi = a;
  session = dwfl;
}

// What a position resolves to: the routine's linkage (or plain) name, and the
// source file and line.
struct Place {
  const char* routine = nullptr;
  const char* file = nullptr;
  int line = 0;
  const char* compDir = nullptr;  // what a relative file name was joined to
  bool exhausted = false;         // memory ran out: the rest is not to be trusted
};

// The linkage name of a routine's DIE (through DW_AT_abstract_origin or
// DW_AT_specification), or with `plain` its plain name.
const char* routineNameOf(dw::Die* die, bool plain) {
  static const unsigned int kLinkageNames[] = {DW_AT_linkage_name, DW_AT_MIPS_linkage_name, 0};
  static const unsigned int kPlainNames[] = {DW_AT_name, 0};
  dw::Attribute attribute;
  for (const unsigned int* name = plain ? kPlainNames : kLinkageNames; *name != 0; ++name) {
    if (dwApi->attrIntegrate(die, *name, &attribute) != nullptr) {
      const char* text = dwApi->formString(&attribute);
      if (text != nullptr) return text;
    }
  }
  return nullptr;
}

const char* stringAttribute(dw::Die* die, unsigned int name) {
  dw::Attribute attribute;
  return dwApi->attr(die, name, &attribute) != nullptr ? dwApi->formString(&attribute) : nullptr;
}

bool numberAttribute(dw::Die* die, unsigned int name, dw::Word& value) {
  dw::Attribute attribute;
  return dwApi->attr(die, name, &attribute) != nullptr && dwApi->formUdata(&attribute, &value) == 0;
}

constexpr int kMaxDepth = 64;

// The compiled function whose code contains pc: a subprogram DIE with that
// pc, searched below the CU through namespaces, classes and the DIEs of
// other functions (which hold those of local classes and lambdas).
bool findNestedFunction(dw::Die* parent, dw::Addr pc, dw::Die& found, int depth) {
  if (depth > kMaxDepth) return false;
  dw::Die child;
  if (dwApi->child(parent, &child) != 0) return false;
  for (;;) {
    switch (dwApi->tag(&child)) {
      case DW_TAG_subprogram:
      case DW_TAG_entry_point:
        if (dwApi->hasPc(&child, pc) == 1) {
          found = child;
          return true;
        }
        [[fallthrough]];
      case DW_TAG_namespace:
      case DW_TAG_class_type:
      case DW_TAG_structure_type:
      case DW_TAG_union_type:
      case DW_TAG_module:
        if (findNestedFunction(&child, pc, found, depth + 1)) return true;
        break;
      default:
        break;
    }
    dw::Die next;
    if (dwApi->siblingOf(&child, &next) != 0) return false;
    child = next;
  }
}

// The code of two compiled functions never overlaps, so the one that holds
// pc is the same in any search order: most functions are not nested in
// others, and the DIEs inside functions (mostly inlined calls) are many, so
// they are searched only when no outer function holds pc.
bool findFunction(dw::Die* cu, dw::Addr pc, dw::Die& found) {
  if (outerFunctionAt(*dwApi, cu, pc, found)) return true;
  return !memoryExhausted() && findNestedFunction(cu, pc, found, 0);
}

// The outermost routine inlined into a function whose code contains pc.
bool findInlined(dw::Die* parent, dw::Addr pc, dw::Die& found, int depth) {
  if (depth > kMaxDepth) return false;
  dw::Die child;
  if (dwApi->child(parent, &child) != 0) return false;
  for (;;) {
    int tag = dwApi->tag(&child);
    if ((tag == DW_TAG_inlined_subroutine || tag == DW_TAG_lexical_block || tag == DW_TAG_try_block ||
         tag == DW_TAG_catch_block) &&
        dwApi->hasPc(&child, pc) == 1) {
      if (tag != DW_TAG_inlined_subroutine) return findInlined(&child, pc, found, depth + 1);
      found = child;
      return true;
    }
    dw::Die next;
    if (dwApi->siblingOf(&child, &next) != 0) return false;
    child = next;
  }
}

// The place in its caller's source where an inlined routine was written.
void callSiteOf(dw::Die* cu, dw::Die* inlined, Place& place) {
  dw::Word fileIndex = 0;
  dw::Word line = 0;
  if (!numberAttribute(inlined, DW_AT_call_file, fileIndex) || !numberAttribute(inlined, DW_AT_call_line, line))
    return;
  dw::Files* files = nullptr;
  size_t count = 0;
  if (dwApi->getSrcFiles(cu, &files, &count) != 0 || fileIndex >= count) return;
  const char* file = dwApi->fileSrc(files, static_cast<size_t>(fileIndex), nullptr, nullptr);
  if (file == nullptr || line == 0 || line > 0x7FFFFFFF) return;
  place.file = file;
  place.line = static_cast<int>(line);
  place.compDir = stringAttribute(cu, DW_AT_comp_dir);
}

// The routine is the function that was compiled, not one inlined into it, so
// the line is the one in that function's own source where the inlined code
// (a send, say) was written. Its name is the qualified one: the linkage name
// in the debug information, else the symbol (functions of internal linkage
// may have no linkage name), else the plain name.
Place resolve(dw::Module* module, dw::Addr pc) {
  Place place;
  const char* plainName = nullptr;
  dw::Addr bias = 0;
  if (dw::Die* cu = dwApi->moduleAddrDie(module, pc, &bias)) {
    dw::Die function;
    if (findFunction(cu, pc - bias, function)) {
      place.routine = routineNameOf(&function, false);
      plainName = routineNameOf(&function, true);
      dw::Die inlined;
      if (findInlined(&function, pc - bias, inlined, 0)) callSiteOf(cu, &inlined, place);
    }
  }
  if ((place.exhausted = memoryExhausted())) return place;
  if (place.file == nullptr) {
    if (dw::Line* record = dwApi->moduleGetSrc(module, pc)) {
      place.file = dwApi->lineInfo(record, nullptr, &place.line, nullptr, nullptr, nullptr);
      place.compDir = dwApi->lineCompDir(record);
    }
  }
  if ((place.exhausted = memoryExhausted())) return place;
  if (place.routine == nullptr) {
    place.routine = symbolNameAt(*dwApi, module, pc);
  }
  place.exhausted = memoryExhausted();
  if (place.routine == nullptr) place.routine = plainName;
  return place;
}

// The file as the debug information records it: libdw puts the compilation
// directory before a name recorded relative to it; that is taken off again.
const char* recordedFile(const char* file, const char* compDir) {
  if (compDir == nullptr || compDir[0] == '\0') return file;
  size_t n = strlen(compDir);
  if (strncmp(file, compDir, n) == 0 && file[n] == '/') return file + n + 1;
  return file;
}

int32_t describe(dw::Addr pc, char* buffer, int32_t capacity) {
  dw::Module* module = dwApi->addrModule(session, pc);
  abandoned = memoryExhausted();
  if (module == nullptr || abandoned) return 0;
  Place place = resolve(module, pc);
  if (place.exhausted) {
    abandoned = true;
    return 0;
  }
  bool hasLine = place.file != nullptr && place.line > 0;
  if (place.routine == nullptr && !hasLine) return 0;
  TextOut out(buffer, capacity);
  if (place.routine != nullptr) {
    appendRoutineName(place.routine, out);
  } else {
    out.put('?');
  }
  if (hasLine) {
    out.append(" (");
    out.append(recordedFile(place.file, place.compDir));
    out.put(':');
    out.appendDecimal(static_cast<uint32_t>(place.line));
    out.put(')');
  }
  return out.count();
}

// libdw ends the process through error() when it cannot get memory: a
// message on standard error and exit status 1. The programs end by abort()
// when memory is exhausted, with nothing written; error() calls this hook
// before it writes anything.
[[noreturn]] void outOfMemory() { abort(); }

struct LookUp {
  dw::Addr pc;
  char* buffer;
  int32_t capacity;
  int32_t count;
};

void lookUp(void* data) {
  LookUp& l = *static_cast<LookUp*>(data);
  void (*programsHook)() = error_print_progname;
  int programsErrno = errno;
  error_print_progname = outOfMemory;
  errno = 0;
  // The programs run on one thread: a flag is enough to open the session once.
  if (!opened) {
    opened = true;
    openSession();
  }
  if (session != nullptr && !abandoned) l.count = describe(l.pc, l.buffer, l.capacity);
  error_print_progname = programsHook;
  errno = programsErrno;
}

}  // namespace

int32_t LoadAddressInfo(uint32_t position, char* buffer, int32_t capacity) {
  // A return address: the call lies just before it.
  if (position == 0 || !inMainExecutable(position - 1)) return 0;
  LookUp l{position - 1, buffer, capacity, 0};
  runOnOwnStack(lookUp, &l);
  return l.count;
}
