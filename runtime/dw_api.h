// The part of elfutils' libdw/libdwfl that LoadAddressInfo uses, loaded with
// dlopen("libdw.so.1") on first use, and zlib's crc32, which libdw needs
// itself. The declarations mirror the public ABI of <elfutils/libdwfl.h>,
// <elfutils/libdw.h> (every function used is there since elfutils 0.158) and
// <zlib.h>, so building the library needs no development files;
// tests/runtime/dw_api_test.cpp checks them against those headers where they
// are installed.
#pragma once

#include <elf.h>
#include <stddef.h>
#include <stdint.h>

namespace vessa::rt::dw {

using Addr = uint64_t;  // Dwarf_Addr, GElf_Addr
using Word = uint64_t;  // Dwarf_Word
using Sym = Elf64_Sym;  // GElf_Sym
using Shdr = Elf64_Shdr;

struct Dwfl;
struct Module;
struct Line;
struct Elf;
struct CU;
struct Abbrev;
struct Files;

struct Die {
  void* addr;
  CU* cu;
  Abbrev* abbrev;
  long padding;
};

struct Attribute {
  unsigned int code;
  unsigned int form;
  unsigned char* valp;
  CU* cu;
};

using FindElf = int (*)(Module*, void**, const char*, Addr, char**, Elf**);
using FindDebuginfo = int (*)(Module*, void**, const char*, Addr, const char*, const char*, uint32_t, char**);
using SectionAddress = int (*)(Module*, void**, const char*, Addr, const char*, uint32_t, const Shdr*, Addr*);

struct Callbacks {
  FindElf findElf;
  FindDebuginfo findDebuginfo;
  SectionAddress sectionAddress;
  char** debuginfoPath;
};

enum : int {
  TagClass = 0x02,
  TagEntryPoint = 0x03,
  TagLexicalBlock = 0x0b,
  TagStructure = 0x13,
  TagUnion = 0x17,
  TagInlinedSubroutine = 0x1d,
  TagModule = 0x1e,
  TagTryBlock = 0x32,
  TagCatchBlock = 0x25,
  TagSubprogram = 0x2e,
  TagNamespace = 0x39,
  AtName = 0x03,
  AtCompDir = 0x1b,
  AtCallFile = 0x58,
  AtCallLine = 0x59,
  AtLinkageName = 0x6e,
  AtMipsLinkageName = 0x2007,
};

// The functions, resolved with dlsym from the loaded libdw.
struct Api {
  Dwfl* (*begin)(const Callbacks*);
  void (*end)(Dwfl*);
  void (*reportBegin)(Dwfl*);
  Module* (*reportElf)(Dwfl*, const char* name, const char* fileName, int fd, Addr base, bool addPVaddr);
  int (*reportEnd)(Dwfl*, int (*removed)(Module*, void*, const char*, Addr, void*), void*);
  Module* (*addrModule)(Dwfl*, Addr);
  Line* (*moduleGetSrc)(Module*, Addr);
  const char* (*lineInfo)(Line*, Addr*, int* line, int* column, Word* mtime, Word* length);
  const char* (*lineCompDir)(Line*);
  Die* (*moduleAddrDie)(Module*, Addr, Addr* bias);
  int (*moduleGetSymtab)(Module*);
  const char* (*moduleGetSymInfo)(Module*, int index, Sym*, Addr* address, uint32_t* shndx, Elf**, Addr* bias);
  int (*child)(Die*, Die* result);
  int (*siblingOf)(Die*, Die* result);
  int (*hasPc)(Die*, Addr pc);
  int (*tag)(Die*);
  Attribute* (*attr)(Die*, unsigned int name, Attribute* result);
  Attribute* (*attrIntegrate)(Die*, unsigned int name, Attribute* result);
  const char* (*formString)(Attribute*);
  int (*formUdata)(Attribute*, Word* value);
  int (*getSrcFiles)(Die* cuDie, Files** files, size_t* count);
  const char* (*fileSrc)(Files*, size_t index, Word* mtime, Word* length);
  FindElf buildIdFindElf;
  FindDebuginfo buildIdFindDebuginfo;
  SectionAddress offlineSectionAddress;
  unsigned long (*crc32)(unsigned long crc, const unsigned char* bytes, unsigned int length);
};

// libdw's functions, loading the library on the first call (once per
// process); null when libdw.so.1 or one of the functions is missing.
const Api* api();

}  // namespace vessa::rt::dw
