#include "newer/int_number.h"

#include <iterator>

#include "newer/class_name.h"
#include "newer/classes.h"
#include "core/heap.h"
#include "newer/object_methods.h"
#include "newer/text.h"

namespace vessa {

IntNumberObject* newIntNumber(std::int32_t value) {
  auto* n = static_cast<IntNumberObject*>(heap::allocate(sizeof(IntNumberObject), heap::Contents::Bytes));
  n->vmt = &classes::IntNumber;
  n->value = value;
  return n;
}

namespace {

// The texts of 0 to 99, made once: a number of a date or a time is given its
// text without a new object.
struct SmallDigits {
  char bytes[100][3];  // each text's digits and its terminating zero
};

constexpr SmallDigits smallDigits() {
  SmallDigits d{};
  for (int n = 0; n < 100; ++n) {
    if (n < 10) {
      d.bytes[n][0] = static_cast<char>('0' + n);
    } else {
      d.bytes[n][0] = static_cast<char>('0' + n / 10);
      d.bytes[n][1] = static_cast<char>('0' + n % 10);
    }
  }
  return d;
}

constexpr SmallDigits kSmallDigits = smallDigits();

struct SmallTexts {
  String texts[100];
};

constexpr SmallTexts smallTexts() {
  SmallTexts t{};
  for (int n = 0; n < 100; ++n) t.texts[n] = String{{&classes::String}, n < 10 ? 1u : 2u, kSmallDigits.bytes[n]};
  return t;
}

constexpr SmallTexts kSmallTexts = smallTexts();

}  // namespace

char* writeDecimal(char* out, std::int32_t value) {
  if (value >= 0 && value < 100) {
    const String& small = kSmallTexts.texts[value];
    for (Word i = 0; i < small.length; ++i) *out++ = small.bytes[i];
    return out;
  }
  char digits[kLongestDecimal];
  char* const end = digits + sizeof digits;
  char* first = end;
  // The magnitude is taken unsigned, so that the most negative value has one.
  std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  do {
    *--first = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--first = '-';
  while (first != end) *out++ = *first++;
  return out;
}

String* decimalText(std::int32_t value) {
  if (value >= 0 && value < 100) return const_cast<String*>(&kSmallTexts.texts[value]);
  char text[kLongestDecimal];
  return newString(text, static_cast<Word>(writeDecimal(text, value) - text));
}

namespace {
VESSA_CLASS_NAME(kName, classes::IntNumber, "system", "'IntNumber");
}

const MethodTable classes::IntNumber{{&classes::Object_class},  &kName, &classes::Object,
                                     std::size(kObjectEntries), 0,      kObjectEntries};

}  // namespace vessa
