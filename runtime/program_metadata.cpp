#include "program_metadata.h"

#include <dlfcn.h>

namespace vessa::rt {

namespace {

// 0: not looked up yet; 1: looked up. A race between two first uses is
// harmless: both find the same object.
int lookedUp;
const VessaMetadata* metadata;

}  // namespace

const VessaMetadata* programMetadata() {
  if (__atomic_load_n(&lookedUp, __ATOMIC_ACQUIRE) == 0) {
    __atomic_store_n(&metadata, static_cast<const VessaMetadata*>(dlsym(RTLD_DEFAULT, "vessa_metadata")),
                     __ATOMIC_RELAXED);
    __atomic_store_n(&lookedUp, 1, __ATOMIC_RELEASE);
  }
  return __atomic_load_n(&metadata, __ATOMIC_RELAXED);
}

const char* classNameOf(const VessaMetadata& m, const void* klass) {
  if (m.classesBegin == nullptr || m.classesEnd == nullptr) return nullptr;
  for (const VessaClassName* c = m.classesBegin; c < m.classesEnd; ++c)
    if (c->klass == klass) return c->name;
  return nullptr;
}

}  // namespace vessa::rt
