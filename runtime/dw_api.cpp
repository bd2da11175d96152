#include "dw_api.h"

#include <dlfcn.h>

namespace vessa::rt::dw {

namespace {

bool tried;
Api table;
const Api* loaded;

template <typename F>
bool resolve(void* library, const char* name, F& function) {
  // F is deduced from the Api field passed in, so the field's declaration alone decides the type
  // through which the symbol is called.
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

// A function whose signature changed: the version that has this signature.
template <typename F>
bool resolve(void* library, const char* name, const char* version, F& function) {
  function = reinterpret_cast<F>(dlvsym(library, name, version));
  return function != nullptr;
}

// libdw needs zlib and libelf itself, so their functions are found among
// libdw's dependencies.
void load() {
  void* library = dlopen("libdw.so.1", RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) return;
  Api& a = table;
  bool ok = resolve(library, "dwfl_begin", a.begin) && resolve(library, "dwfl_end", a.end) && resolve(library, "dwfl_report_begin", a.reportBegin) &&
            resolve(library, "dwfl_report_elf", "ELFUTILS_0.156", a.reportElf) && resolve(library, "dwfl_report_end", a.reportEnd) &&
            resolve(library, "dwfl_addrmodule", a.addrModule) &&
            resolve(library, "dwfl_module_getsrc", a.moduleGetSrc) &&
            resolve(library, "dwfl_lineinfo", a.lineInfo) &&
            resolve(library, "dwfl_line_comp_dir", a.lineCompDir) &&
            resolve(library, "dwfl_module_addrdie", a.moduleAddrDie) &&
            resolve(library, "dwfl_module_getsymtab", a.moduleGetSymtab) &&
            resolve(library, "dwfl_module_getsym_info", a.moduleGetSymInfo) &&
            resolve(library, "dwfl_module_getelf", a.moduleGetElf) &&
            resolve(library, "elf_getshdrnum", a.elfGetShdrNum) &&
            resolve(library, "elf_getshdrstrndx", a.elfGetShdrStrNdx) &&
            resolve(library, "elf_nextscn", a.elfNextScn) && resolve(library, "gelf_getshdr", a.gelfGetShdr) &&
            resolve(library, "elf_strptr", a.elfStrPtr) && resolve(library, "elf_getdata", a.elfGetData) &&
            resolve(library, "gelf_getsym", a.gelfGetSym) &&
            resolve(library, "dwarf_child", a.child) &&
            resolve(library, "dwarf_siblingof", a.siblingOf) && resolve(library, "dwarf_haspc", a.hasPc) &&
            resolve(library, "dwarf_lowpc", a.lowPc) && resolve(library, "dwarf_highpc", a.highPc) &&
            resolve(library, "dwarf_dieoffset", a.dieOffset) && resolve(library, "dwarf_tag", a.tag) &&
            resolve(library, "dwarf_hasattr", a.hasAttr) &&
            resolve(library, "dwarf_attr", a.attr) && resolve(library, "dwarf_attr_integrate", a.attrIntegrate) &&
            resolve(library, "dwarf_formstring", a.formString) && resolve(library, "dwarf_formudata", a.formUdata) &&
            resolve(library, "dwarf_getsrcfiles", a.getSrcFiles) && resolve(library, "dwarf_filesrc", a.fileSrc) &&
            resolve(library, "dwfl_build_id_find_elf", a.buildIdFindElf) &&
            resolve(library, "dwfl_build_id_find_debuginfo", a.buildIdFindDebuginfo) &&
            resolve(library, "dwfl_offline_section_address", a.offlineSectionAddress) &&
            resolve(library, "crc32", a.crc32);
  if (!ok) {
    dlclose(library);
    return;
  }
  loaded = &table;
}

}  // namespace

// The programs run on one thread: a flag is enough to load libdw once.
const Api* api() {
  if (!tried) {
    tried = true;
    load();
  }
  return loaded;
}

}  // namespace vessa::rt::dw
