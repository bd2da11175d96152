#include "symbol_index.h"

#include <stdlib.h>

#include <algorithm>

namespace vessa::rt {

namespace {

struct Entry {
  dw::Addr begin;
  dw::Addr end;
  const char* name;
  int rank;   // of its binding: higher is preferred
  int order;  // in the table: among equals, the first is taken
};

Entry* entries;
int entryCount;
dw::Addr longest;  // no entry spans more: bounds the search below pc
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
    entries[entryCount++] = Entry{address, address + symbol.st_size, name, bindingRank(symbol.st_info), i};
    if (symbol.st_size > longest) longest = symbol.st_size;
  }
  std::sort(entries, entries + entryCount, [](const Entry& x, const Entry& y) {
    return x.begin != y.begin ? x.begin < y.begin : x.order < y.order;
  });
  return true;
}

// A better choice than `best` for a position both hold.
bool better(const Entry& candidate, const Entry* best) {
  if (best == nullptr) return true;
  if (candidate.rank != best->rank) return candidate.rank > best->rank;
  if (candidate.begin != best->begin) return candidate.begin > best->begin;
  return candidate.order < best->order;
}

}  // namespace

const char* symbolNameAt(const dw::Api& a, dw::Module* module, dw::Addr pc) {
  if (!built) {
    built = true;
    if (!build(a, module)) return nullptr;
  }
  // The first entry that begins above pc; those below it that may hold pc
  // begin no further than the longest entry's length below it.
  int low = 0;
  int high = entryCount;
  while (low < high) {
    int middle = low + (high - low) / 2;
    if (entries[middle].begin <= pc) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  const Entry* best = nullptr;
  for (int i = low; i > 0 && pc - entries[i - 1].begin < longest; --i) {
    const Entry& e = entries[i - 1];
    if (pc < e.end && better(e, best)) best = &e;
  }
  return best != nullptr ? best->name : nullptr;
}

}  // namespace vessa::rt
