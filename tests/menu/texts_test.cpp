// The texts of values, in the process, through the method tables as a
// sender sees them: decimal texts of integers, padLeft, and the short date
// and time of instants that no controlled clock gives (the ends of the
// 32-bit seconds count, seconds before 1970, the last microsecond).
#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "newer/char_value.h"
#include "newer/convertor.h"
#include "newer/dispatch.h"
#include "newer/int_number.h"
#include "newer/string_op.h"
#include "newer/system_time.h"
#include "newer/text.h"
#include "newer/time_struct.h"

namespace menu_test {
namespace {

using namespace vessa;

// The length comes from the String object and not from a terminator, so a zero byte inside a text
// would take part in the comparison.
std::string textOfString(const Object* o) {
  const String* s = asString(o);
  return std::string(s->bytes, s->length);
}

struct Decimal {
  std::int32_t value;
  const char* text;
};

class DecimalTexts : public testing::TestWithParam<Decimal> {};

// The count 1 in the message is the receiver alone: the number itself is the target and no
// argument follows it.
TEST_P(DecimalTexts, ToStringOfAnIntNumber) {
  Object* text = send(ref(convertorOp), message(names::toString, 1, kFunction), newIntNumber(GetParam().value));
  EXPECT_EQ(textOfString(text), GetParam().text);
}

// The rows cover zero, one to four digits, the sign, and both ends of the 32-bit range. The lowest
// value has no positive counterpart in 32 bits, so a conversion that simply negated it would
// overflow.
INSTANTIATE_TEST_SUITE_P(Menu, DecimalTexts,
                         testing::Values(Decimal{0, "0"}, Decimal{7, "7"}, Decimal{10, "10"}, Decimal{99, "99"},
                                         Decimal{100, "100"}, Decimal{2024, "2024"}, Decimal{-1, "-1"},
                                         Decimal{-42, "-42"}, Decimal{2147483647, "2147483647"},
                                         Decimal{-2147483647 - 1, "-2147483648"}));

struct Padding {
  const char* text;
  CharValueObject fill;
  std::int32_t width;
  const char* padded;
};

class PadLeft : public testing::TestWithParam<Padding> {};

TEST_P(PadLeft, FillsUpToTheWidthAndNeverShortens) {
  const Padding& p = GetParam();
  String* text = newString(p.text, static_cast<Word>(std::char_traits<char>::length(p.text)));
  IntNumberObject* width = newIntNumber(p.width);
  Object* padded = send(ref(stringOp), message(names::padLeft, 3, kFunction), text, ref(p.fill), width);
  EXPECT_EQ(textOfString(padded), p.padded);
  // Equal contents mean that nothing was filled in, and then the answer has to be the same object,
  // not a copy with the same bytes.
  if (std::string(p.text) == p.padded) {
    EXPECT_EQ(padded, text) << "a text long enough comes back itself";
  }
}

constexpr CharValueObject kZero{{&classes::CharValue}, 1, {'0'}};
// One character of two bytes, which tells a width counted in characters from one counted in bytes.
constexpr CharValueObject kEAcute{{&classes::CharValue}, 2, {'\xc3', '\xa9'}};

// The width counts characters: "7" filled to 3 with the two-byte character takes two fills and
// ends up five bytes long. Widths of 0 and -3 are already met and leave the text alone. The last
// literal is split because a hex escape would otherwise run on into the 7.
INSTANTIATE_TEST_SUITE_P(Menu, PadLeft,
                         testing::Values(Padding{"7", kZero, 2, "07"}, Padding{"", kZero, 2, "00"},
                                         Padding{"12", kZero, 2, "12"}, Padding{"2024", kZero, 2, "2024"},
                                         Padding{"7", kZero, 0, "7"}, Padding{"7", kZero, -3, "7"},
                                         Padding{"7", kEAcute, 3, "\xc3\xa9\xc3\xa9" "7"}));

struct Instant {
  const char* zone;
  std::int32_t seconds;
  std::int32_t microseconds;
  const char* date;
  const char* time;
};

class ShortTexts : public testing::TestWithParam<Instant> {};

// A TimeStruct made by its class from a SystemTime, asked for its texts.
TEST_P(ShortTexts, OfTheLocalBrokenDownTime) {
  const Instant& i = GetParam();
  // The zone is a setting of the whole process, so each row sets its own. It has to be in place
  // before the TimeStruct is made, since that is when the instant is broken down into local
  // fields.
  setenv("TZ", i.zone, 1);
  tzset();
  SystemTimeObject time{{&classes::SystemTime}, i.seconds, i.microseconds};
  Object* local = send(ref(classes::TimeStruct), message(names::new_, 2), ref(time));
  EXPECT_EQ(textOfString(send(local, message(names::toShortDate, 1))), i.date);
  EXPECT_EQ(textOfString(send(local, message(names::toShortTime, 1))), i.time);
}

// Microseconds must not round up: 999999 of them still give 13:05:09. One second before 1970
// belongs to the previous day. The Berlin row is 06:08:09 UTC plus one hour and needs a leading
// zero in every field but the year.
INSTANTIATE_TEST_SUITE_P(
    Menu, ShortTexts,
    testing::Values(Instant{"UTC", -2147483647 - 1, 0, "13.12.1901", "20:45:52"},
                    Instant{"UTC", 2147483647, 999999, "19.01.2038", "03:14:07"},
                    Instant{"UTC", -1, 0, "31.12.1969", "23:59:59"},
                    Instant{"UTC", 1734699909, 999999, "20.12.2024", "13:05:09"},
                    Instant{"Europe/Berlin", 1709618889, 0, "05.03.2024", "07:08:09"},
                    Instant{"America/New_York", 0, 0, "31.12.1969", "19:00:00"}));

}  // namespace
}  // namespace menu_test
