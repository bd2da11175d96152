// The part of elfutils' libdw/libdwfl and libelf that LoadAddressInfo uses,
// and zlib's crc32, which libdw needs itself. The library is loaded with
// dlopen("libdw.so.1") on first use, so that a program that never reports an
// error does not load it; its own headers give every type and signature.
#pragma once

#include <dwarf.h>
#include <elfutils/libdw.h>
#include <elfutils/libdwfl.h>
#include <zlib.h>

namespace vessa::rt::dw {

using Addr = Dwarf_Addr;
using Word = Dwarf_Word;
using Sym = GElf_Sym;
using Dwfl = ::Dwfl;
using Module = ::Dwfl_Module;
using Line = ::Dwfl_Line;
using Elf = ::Elf;
using Scn = ::Elf_Scn;
using Shdr = GElf_Shdr;
using Data = ::Elf_Data;
using Die = ::Dwarf_Die;
using Attribute = ::Dwarf_Attribute;
using Files = ::Dwarf_Files;
using Callbacks = ::Dwfl_Callbacks;

// The functions, resolved with dlsym from the loaded libdw.
struct Api {
  decltype(&::dwfl_begin) begin;
  decltype(&::dwfl_end) end;
  decltype(&::dwfl_report_begin) reportBegin;
  decltype(&::dwfl_report_elf) reportElf;
  decltype(&::dwfl_report_end) reportEnd;
  decltype(&::dwfl_addrmodule) addrModule;
  decltype(&::dwfl_module_getsrc) moduleGetSrc;
  decltype(&::dwfl_lineinfo) lineInfo;
  decltype(&::dwfl_line_comp_dir) lineCompDir;
  decltype(&::dwfl_module_addrdie) moduleAddrDie;
  decltype(&::dwfl_module_getsymtab) moduleGetSymtab;
  decltype(&::dwfl_module_getsym_info) moduleGetSymInfo;
  decltype(&::dwfl_module_getelf) moduleGetElf;
  decltype(&::elf_getshdrnum) elfGetShdrNum;
  decltype(&::elf_getshdrstrndx) elfGetShdrStrNdx;
  decltype(&::elf_nextscn) elfNextScn;
  decltype(&::gelf_getshdr) gelfGetShdr;
  decltype(&::elf_strptr) elfStrPtr;
  decltype(&::elf_getdata) elfGetData;
  decltype(&::gelf_getsym) gelfGetSym;
  decltype(&::dwarf_child) child;
  decltype(&::dwarf_siblingof) siblingOf;
  decltype(&::dwarf_haspc) hasPc;
  decltype(&::dwarf_lowpc) lowPc;
  decltype(&::dwarf_highpc) highPc;
  decltype(&::dwarf_dieoffset) dieOffset;
  decltype(&::dwarf_tag) tag;
  decltype(&::dwarf_hasattr) hasAttr;
  decltype(&::dwarf_attr) attr;
  decltype(&::dwarf_attr_integrate) attrIntegrate;
  decltype(&::dwarf_formstring) formString;
  decltype(&::dwarf_formudata) formUdata;
  decltype(&::dwarf_getsrcfiles) getSrcFiles;
  decltype(&::dwarf_filesrc) fileSrc;
  decltype(&::dwfl_build_id_find_elf) buildIdFindElf;
  decltype(&::dwfl_build_id_find_debuginfo) buildIdFindDebuginfo;
  decltype(&::dwfl_offline_section_address) offlineSectionAddress;
  decltype(&::crc32) crc32;
};

// libdw's functions, loading the library on the first call (once per
// process); null when libdw.so.1 or one of the functions is missing.
const Api* api();

}  // namespace vessa::rt::dw
