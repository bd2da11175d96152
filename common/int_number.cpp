#include "int_number.h"

#include "class_name.h"
#include "classes.h"
#include "heap.h"
#include "object_methods.h"

namespace vessa {

IntNumberObject* newIntNumber(std::int32_t value) {
  auto* n = static_cast<IntNumberObject*>(heap::allocate(sizeof(IntNumberObject), heap::Contents::Bytes));
  n->vmt = &classes::IntNumber;
  n->value = value;
  return n;
}

namespace {
VESSA_CLASS_NAME(kName, classes::IntNumber, "system", "'IntNumber");
}

const MethodTable classes::IntNumber{{&classes::Object_class}, &kName, &classes::Object, 4, 0, kObjectEntries};

}  // namespace vessa
