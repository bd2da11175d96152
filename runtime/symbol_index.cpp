#include "symbol_index.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

namespace vessa::rt {

namespace {

// Kept small, so that a pass over the whole table costs a few instructions
// an entry: for the handful of positions of a report that is less than
// sorting it would be. The symbols are this process's own, so their
// addresses fit its word, whatever width libdw's type gives them.
struct Entry {
  uintptr_t begin;
  uintptr_t end;
  const char* name;
  int rank;  // of its binding: higher is preferred
};

Entry* entries;
int entryCount;
bool built;

int bindingRank(unsigned char info) {
  switch (ELF64_ST_BIND(info)) {
    case STB_GLOBAL:
      return 3;
    case STB_GNU_UNIQUE:
    case STB_WEAK:
      return 2;
    default:
      return 1;
  }
}

// Symbols that can hold a code position: sized, defined, of code or no
// type (libdw's look-up also passes data symbols, which hold no code), and
// named. The name is looked at last: finding it costs the most.
bool mayHoldCode(const dw::Sym& symbol) {
  if (symbol.st_shndx == SHN_UNDEF || symbol.st_size == 0) return false;
  unsigned char type = ELF64_ST_TYPE(symbol.st_info);
  return type == STT_FUNC || type == STT_GNU_IFUNC || type == STT_NOTYPE;
}

bool named(const char* name) { return name != nullptr && name[0] != '\0'; }

void add(const dw::Sym& symbol, const char* name, dw::Addr address) {
  const auto begin = static_cast<uintptr_t>(address);
  entries[entryCount++] = Entry{begin, begin + static_cast<uintptr_t>(symbol.st_size), name, bindingRank(symbol.st_info)};
}

bool allocate(size_t count) {
  entries = static_cast<Entry*>(malloc(sizeof(Entry) * count));
  return entries != nullptr;
}

// Through libdwfl, which also finds a table that lives only in a separate
// debug file or in the dynamic symbols of a stripped program, at the price
// of looking up each symbol's section anew.
bool buildThroughModule(const dw::Api& a, dw::Module* module) {
  int count = a.moduleGetSymtab(module);
  if (count <= 0) return true;
  if (!allocate(static_cast<size_t>(count))) return false;
  for (int i = 1; i < count; ++i) {
    dw::Sym symbol;
    dw::Addr address = 0;
    uint32_t section = 0;
    dw::Elf* elf = nullptr;
    dw::Addr bias = 0;
    const char* name = a.moduleGetSymInfo(module, i, &symbol, &address, &section, &elf, &bias);
    if (mayHoldCode(symbol) && named(name)) add(symbol, name, address);
  }
  return true;
}

constexpr size_t kMaxSections = 256;

// The main file's own full symbol table, read straight from its section
// with the sections' flags looked up once. libdwfl takes the same table then,
// in the same order, and moves a symbol by the load bias when its section is
// loaded; it also adds a compressed table (.gnu_debugdata) when there is one,
// so a file that has one is left to it. `handled` is false when the file
// is not of that kind.
bool buildFromMainFile(const dw::Api& a, dw::Module* module, bool& handled) {
  handled = false;
  dw::Addr bias = 0;
  dw::Elf* elf = a.moduleGetElf(module, &bias);
  size_t sectionCount = 0;
  size_t namesIndex = 0;
  if (elf == nullptr || a.elfGetShdrNum(elf, &sectionCount) != 0 || sectionCount > kMaxSections ||
      a.elfGetShdrStrNdx(elf, &namesIndex) != 0)
    return true;
  bool loaded[kMaxSections] = {};
  dw::Scn* table = nullptr;
  dw::Shdr tableHeader{};
  size_t index = 0;
  for (dw::Scn* section = a.elfNextScn(elf, nullptr); section != nullptr; section = a.elfNextScn(elf, section)) {
    dw::Shdr header;
    if (++index >= sectionCount || a.gelfGetShdr(section, &header) == nullptr) return true;
    loaded[index] = (header.sh_flags & SHF_ALLOC) != 0;
    const char* name = a.elfStrPtr(elf, namesIndex, header.sh_name);
    if (name != nullptr && strcmp(name, ".gnu_debugdata") == 0) return true;
    if (header.sh_type == SHT_SYMTAB && table == nullptr) {
      table = section;
      tableHeader = header;
    }
  }
  if (table == nullptr || tableHeader.sh_entsize == 0) return true;
  handled = true;
  dw::Data* data = a.elfGetData(table, nullptr);
  if (data == nullptr) return true;
  size_t count = tableHeader.sh_size / tableHeader.sh_entsize;
  if (count <= 1) return true;
  if (!allocate(count)) return false;
  for (size_t i = 1; i < count; ++i) {
    dw::Sym symbol;
    if (a.gelfGetSym(data, static_cast<int>(i), &symbol) == nullptr || !mayHoldCode(symbol)) continue;
    const char* name = a.elfStrPtr(elf, tableHeader.sh_link, symbol.st_name);
    if (!named(name)) continue;
    bool moved = symbol.st_shndx < sectionCount && loaded[symbol.st_shndx];
    add(symbol, name, symbol.st_value + (moved ? bias : 0));
  }
  return true;
}

bool build(const dw::Api& a, dw::Module* module) {
  bool handled = false;
  bool built = buildFromMainFile(a, module, handled);
  return handled ? built : buildThroughModule(a, module);
}

}  // namespace

const char* symbolNameAt(const dw::Api& a, dw::Module* module, dw::Addr pc) {
  if (!built) {
    built = true;
    if (!build(a, module)) return nullptr;
  }
  // In table order, so that of two equal choices the first is taken.
  const Entry* best = nullptr;
  for (const Entry* e = entries; e != entries + entryCount; ++e) {
    if (pc < e->begin || pc >= e->end) continue;
    if (best == nullptr || e->rank > best->rank || (e->rank == best->rank && e->begin > best->begin)) best = e;
  }
  return best != nullptr ? best->name : nullptr;
}

}  // namespace vessa::rt
