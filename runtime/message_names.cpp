// Message names in the program's release layout: LoadMessageName and its
// inverse LoadMessage.
//
//   newer release: "fail[1]", typed variant "new<system'Object,system'Message>[3]"
//   older release: the subject's dictionary text, "writeLine[1]"
#include <string.h>

#include "exports.h"
#include "program_metadata.h"
#include "text_out.h"

using namespace vessa::rt;

namespace {

// The newer release's name (without the count) of a name number; false when
// the number is outside the table or its entry is malformed.
bool appendNewerName(const VessaMetadata& m, uint32_t number, TextOut& out) {
  if (m.messages == nullptr || number >= m.messageCount) return false;
  const VessaMessageName& entry = m.messages[number];
  if (entry.name != nullptr) {
    out.append(entry.name);
    return true;
  }
  // A typed variant: its base entry's name and the classes of its signature.
  if (entry.base >= m.messageCount || m.messages[entry.base].name == nullptr) return false;
  out.append(m.messages[entry.base].name);
  out.put('<');
  for (uint32_t i = 0; i < entry.arity; ++i) {
    if (i != 0) out.put(',');
    const char* name = entry.signature != nullptr ? classNameOf(m, entry.signature[i]) : nullptr;
    out.append(name != nullptr ? name : "?");
  }
  out.put('>');
  return true;
}

bool appendOlderName(const VessaMetadata& m, uint32_t subject, TextOut& out) {
  if (m.subjects == nullptr || subject >= m.subjectCount || m.subjects[subject] == nullptr) return false;
  out.append(m.subjects[subject]);
  return true;
}

}  // namespace

int32_t LoadMessageName(uint32_t message, char* buffer, int32_t capacity) {
  const VessaMetadata* m = programMetadata();
  if (m == nullptr) return 0;
  TextOut out(buffer, capacity);
  uint32_t count;
  if (m->release == VessaNewerRelease) {
    if (!appendNewerName(*m, message >> VessaNameShift, out)) return 0;
    count = message & VessaCountMask;
  } else if (m->release == VessaOlderRelease) {
    if (!appendOlderName(*m, (message >> VessaSubjectShift) & VessaSubjectMask, out)) return 0;
    count = message & VessaOlderCountMask;
  } else {
    return 0;
  }
  out.put('[');
  out.appendDecimal(count);
  out.put(']');
  return out.count();
}

uint32_t LoadMessage(const char* name) {
  const VessaMetadata* m = programMetadata();
  if (m == nullptr || m->release != VessaNewerRelease || m->messages == nullptr || name == nullptr) return 0;
  // "<name>[<count>]": the count in decimal, at most VessaCountMask.
  size_t length = strlen(name);
  if (length < 3 || name[length - 1] != ']') return 0;
  size_t open = length - 1;
  while (open > 0 && name[open - 1] >= '0' && name[open - 1] <= '9') --open;
  if (open == 0 || name[open - 1] != '[') return 0;
  size_t digits = length - 1 - open;
  if (digits == 0 || digits > 2 || (digits == 2 && name[open] == '0')) return 0;
  uint32_t count = 0;
  for (size_t i = open; i < length - 1; ++i) count = count * 10 + static_cast<uint32_t>(name[i] - '0');
  if (count > VessaCountMask) return 0;
  size_t nameLength = open - 1;
  if (nameLength == 0) return 0;
  uint32_t limit = m->messageCount < (1u << (32 - VessaNameShift)) ? m->messageCount : (1u << (32 - VessaNameShift));
  for (uint32_t i = 0; i < limit; ++i) {
    const char* entry = m->messages[i].name;
    if (entry != nullptr && strncmp(entry, name, nameLength) == 0 && entry[nameLength] == '\0')
      return (i << VessaNameShift) | count;
  }
  return 0;
}
