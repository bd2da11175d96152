// Input that is not a menu choice, or not a line at all: each ends the run
// as the loop and the choice conversion say, with nothing on standard error.
#include <gtest/gtest.h>

#include "run.h"
#include "transcript.h"

namespace menu_test {
namespace {

struct BadInput {
  const char* name;
  std::string input;
  std::vector<std::string> answers;
  Ending ending;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

// 10^199 is a multiple of 2^32: kept modulo 2^32, this 200-digit number is 7.
const std::string k200Digits = [] {
  std::string digits(200, '0');
  digits.front() = '1';
  digits.back() = '7';
  return digits;
}();
// Longer than the longest text the console reads; all digits, so only its
// length can end the run.
const std::string kTwoMebibyteLine(2 << 20, '1');

const BadInput kInputs[] = {
    {"NoInputAtAll", "", {}, Ending::EndOfInput},
    {"ALastLineWithoutLineFeedIsNotHandled", "7", {}, Ending::EndOfInput},
    {"EndOfInputAfterAnAnswer", "3\n12", {"1970"}, Ending::EndOfInput},
    {"EmptyLine", "\n7\n", {}, Ending::Format},
    {"SignsOnly", "-\n7\n", {}, Ending::Format},
    {"MinusAfterTheDigits", "1-\n7\n", {}, Ending::Format},
    {"PlusSign", "+7\n", {}, Ending::Format},
    {"SpaceBetweenDigits", "1 1\n", {}, Ending::Format},
    {"TabBeforeTheDigit", "\t1\n", {}, Ending::Format},
    {"CarriageReturnBeforeLineFeed", "7\r\n", {}, Ending::Format},
    {"LoneCarriageReturn", "\r\n", {}, Ending::Format},
    {"TwoByteCharacter", "\xc3\xa9\n", {}, Ending::Format},
    {"ByteFFAfterADigit", "1\xff\n", {}, Ending::Format},
    {"FullwidthDigitSeven", "\xef\xbc\x97\n", {}, Ending::Format},
    {"ZeroByteAfterADigit", std::string("7\0\n", 3), {}, Ending::Format},
    {"ZeroByteAlone", std::string("\0\n", 2), {}, Ending::Format},
    {"DecimalPoint", "7.0\n", {}, Ending::Format},
    {"TwoHundredDigitsWrapToSeven", k200Digits + "\n1\n", {}, Ending::Stop},
    {"TwoMebibyteLine", kTwoMebibyteLine + "\n7\n", {}, Ending::EndOfInput},
};

class BadInputs : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, EndAsTheLoopSays) {
  const BadInput& c = GetParam();
  Environment environment;
  environment.clock = frozenAt("0");
  expectRun(runMorvane(c.input, environment), c.answers, c.ending);
}

INSTANTIATE_TEST_SUITE_P(Menu, BadInputs, testing::ValuesIn(kInputs),
                         [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace menu_test
