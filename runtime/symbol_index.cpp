#include "symbol_index.h"

#include <stdlib.h>

namespace vessa::rt {

namespace {

// Kept small, so that a pass over the whole table costs a few instructions
// an entry: for the handful of positions of a report that is less than
// sorting it would be.
struct Entry {
  dw::Addr begin;
  dw::Addr end;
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
// type (libdw's look-up also passes data symbols, which hold no code).
bool holdsCode(const dw::Sym& symbol, const char* name) {
  if (name == nullptr || name[0] == '\0' || symbol.st_shndx == SHN_UNDEF || symbol.st_size == 0) return false;
  unsigned char type = ELF64_ST_TYPE(symbol.st_info);
  return type == STT_FUNC || type == STT_GNU_IFUNC || type == STT_NOTYPE;
}

bool build(const dw::Api& a, dw::Module* module) {
  int count = a.moduleGetSymtab(module);
  if (count <= 0) return true;
  entries = static_cast<Entry*>(malloc(sizeof(Entry) * static_cast<size_t>(count)));
  if (entries == nullptr) return false;
  for (int i = 1; i < count; ++i) {
    dw::Sym symbol;
    dw::Addr address = 0;
    uint32_t section = 0;
    dw::Elf* elf = nullptr;
    dw::Addr bias = 0;
    const char* name = a.moduleGetSymInfo(module, i, &symbol, &address, &section, &elf, &bias);
    if (!holdsCode(symbol, name)) continue;
    entries[entryCount++] = Entry{address, address + symbol.st_size, name, bindingRank(symbol.st_info)};
  }
  return true;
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
