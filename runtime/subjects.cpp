// The subject dictionary of the older release: LoadSubject, LoadSubjectName.
#include <string.h>

#include "exports.h"
#include "program_metadata.h"
#include "text_out.h"

using namespace vessa::rt;

uint32_t LoadSubject(const char* name) {
  const VessaMetadata* m = programMetadata();
  if (m == nullptr || m->subjects == nullptr || name == nullptr) return 0;
  // Linear search by exact bytes; with duplicate names the lowest number wins.
  for (uint32_t i = 0; i < m->subjectCount; ++i)
    if (m->subjects[i] != nullptr && strcmp(m->subjects[i], name) == 0) return i;
  return 0;
}

int32_t LoadSubjectName(uint32_t subject, char* buffer, int32_t capacity) {
  const VessaMetadata* m = programMetadata();
  if (m == nullptr || m->subjects == nullptr || subject >= m->subjectCount) return 0;
  TextOut out(buffer, capacity);
  // A null slot appends nothing, so a number in range but without a name also gives 0. A name
  // longer than the capacity is cut.
  out.append(m->subjects[subject]);
  return out.count();
}
