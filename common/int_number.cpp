/*
 * Makes boxed signed 32-bit integers on the heap and renders such values as decimal text, without
 * going through any locale or formatting library.
 */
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

String* decimalText(std::int32_t value) {
  char digits[11];  // "-2147483648" is the longest
  char* const end = digits + sizeof digits;
  char* first = end;
  // The magnitude is taken unsigned, so that the most negative value has one.
  std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  // The lowest digit comes first, so the buffer fills backwards from its end: -120 stores 0, 2, 1,
  // then the sign. Testing after the body lets 0 still yield one digit.
  do {
    *--first = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--first = '-';
  return newString(first, static_cast<Word>(end - first));
}

namespace {
VESSA_CLASS_NAME(kName, classes::IntNumber, "system", "'IntNumber");
}

const MethodTable classes::IntNumber{{&classes::Object_class}, &kName, &classes::Object, 4, 0, kObjectEntries};

}  // namespace vessa
