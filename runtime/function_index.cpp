#include "function_index.h"

#include <stdlib.h>

namespace vessa::rt {

namespace {

struct Function {
  dw::Die die;
  dw::Addr low;
  dw::Addr high;
  bool ranged;  // its code lies in several ranges, which are asked for only when needed
};

struct Unit {
  dw::Word offset;
  Function* functions;
  int count;
  Unit* next;
};

Unit* units;

constexpr int kMaxDepth = 64;

bool append(Unit& unit, int& capacity, const Function& function) {
  if (unit.count == capacity) {
    int grown = capacity == 0 ? 32 : capacity * 2;
    void* more = realloc(unit.functions, sizeof(Function) * static_cast<size_t>(grown));
    if (more == nullptr) return false;
    unit.functions = static_cast<Function*>(more);
    capacity = grown;
  }
  unit.functions[unit.count++] = function;
  return true;
}

// Declarations and abstract instances of inlined routines hold no code;
// their abbreviation tells so, which is much cheaper than asking for a pc.
bool gather(const dw::Api& a, dw::Die* parent, Unit& unit, int& capacity, int depth) {
  if (depth > kMaxDepth) return true;
  dw::Die child;
  if (a.child(parent, &child) != 0) return true;
  for (;;) {
    switch (a.tag(&child)) {
      case DW_TAG_subprogram:
      case DW_TAG_entry_point: {
        Function function{child, 0, 0, false};
        if (a.hasAttr(&child, DW_AT_low_pc) == 1) {
          if (a.lowPc(&child, &function.low) == 0 && a.highPc(&child, &function.high) == 0 &&
              !append(unit, capacity, function))
            return false;
        } else if (a.hasAttr(&child, DW_AT_ranges) == 1) {
          function.ranged = true;
          if (!append(unit, capacity, function)) return false;
        }
        break;
      }
      case DW_TAG_namespace:
      case DW_TAG_class_type:
      case DW_TAG_structure_type:
      case DW_TAG_union_type:
      case DW_TAG_module:
        if (!gather(a, &child, unit, capacity, depth + 1)) return false;
        break;
      default:
        break;
    }
    dw::Die next;
    if (a.siblingOf(&child, &next) != 0) return true;
    child = next;
  }
}

const Unit* unitOf(const dw::Api& a, dw::Die* cu) {
  dw::Word offset = a.dieOffset(cu);
  for (const Unit* u = units; u != nullptr; u = u->next)
    if (u->offset == offset) return u;
  Unit* unit = static_cast<Unit*>(malloc(sizeof(Unit)));
  if (unit == nullptr) return nullptr;
  *unit = Unit{offset, nullptr, 0, units};
  int capacity = 0;
  if (!gather(a, cu, *unit, capacity, 0)) {
    free(unit->functions);
    free(unit);
    return nullptr;
  }
  units = unit;
  return unit;
}

}  // namespace

bool outerFunctionAt(const dw::Api& a, dw::Die* cu, dw::Addr pc, dw::Die& found) {
  const Unit* unit = unitOf(a, cu);
  if (unit == nullptr) return false;
  for (int i = 0; i < unit->count; ++i) {
    Function function = unit->functions[i];
    if (function.ranged ? a.hasPc(&function.die, pc) == 1 : pc >= function.low && pc < function.high) {
      found = function.die;
      return true;
    }
  }
  return false;
}

}  // namespace vessa::rt
