// One line of input after the menu, and what morvane makes of it: the
// answer, and whether the menu comes again, the run stops, or the run ends
// with a report. The clock is frozen at 13:05:09 on 20 December 2024 in
// Central European time (12:05:09 UTC).
#include <gtest/gtest.h>

#include "run.h"
#include "transcript.h"

namespace menu_test {
namespace {

enum class Then { MenuAgain, Stops, Fails };

struct LineCase {
  const char* name;
  std::string line;
  std::string answer;  // for MenuAgain
  Then then;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class Lines : public testing::TestWithParam<LineCase> {};

// After a line that keeps the menu going comes "7"; after one that stops or
// fails comes "1", which must stay unread.
TEST_P(Lines, AnswerAndWhatFollows) {
  const LineCase& c = GetParam();
  Environment environment;
  environment.zone = "Europe/Berlin";
  environment.clock = frozenAt("1734696309");
  const std::string next = c.then == Then::MenuAgain ? "7\n" : "1\n";
  const Outcome r = runMorvane(c.line + "\n" + next, environment);
  switch (c.then) {
    case Then::MenuAgain:
      expectRun(r, {c.answer}, Ending::Stop);
      break;
    case Then::Stops:
      expectRun(r, {}, Ending::Stop);
      break;
    case Then::Fails:
      expectRun(r, {}, Ending::Format);
      break;
  }
}

const LineCase kLines[] = {
    {"LocalDateAndTime", "1", "20.12.2024 13:05:09", Then::MenuAgain},
    {"UtcDateAndTime", "2", "20.12.2024 12:05:09", Then::MenuAgain},
    {"Year", "3", "2024", Then::MenuAgain},
    {"LocalTime", "4", "13:05:09", Then::MenuAgain},
    {"Exit", "7", "", Then::Stops},
    {"ExitWithLeadingZeros", "0007", "", Then::Stops},
    {"Zero", "0", "Invalid choice", Then::MenuAgain},
    {"Five", "5", "Invalid choice", Then::MenuAgain},
    {"Six", "6", "Invalid choice", Then::MenuAgain},
    {"Eight", "8", "Invalid choice", Then::MenuAgain},
    {"MinusOne", "-1", "Invalid choice", Then::MenuAgain},
    {"MinusZero", "-0", "Invalid choice", Then::MenuAgain},
    {"MinusSeven", "-7", "Invalid choice", Then::MenuAgain},
    {"TwoToThe32PlusOneIsOne", "4294967297", "20.12.2024 13:05:09", Then::MenuAgain},
    {"TwoToThe32PlusSevenIsSeven", "4294967303", "", Then::Stops},
    {"MinusTwoToThe32MinusSevenIsSeven", "-4294967289", "", Then::Stops},
    {"TwoToThe31IsNegative", "2147483648", "Invalid choice", Then::MenuAgain},
    {"EmptyLine", "", "", Then::Fails},
    {"LoneMinus", "-", "", Then::Fails},
    {"TwoMinuses", "--1", "", Then::Fails},
    {"Letters", "abc", "", Then::Fails},
    {"Letter", "A", "", Then::Fails},
    {"Colon", ":", "", Then::Fails},
    {"PromptCharacter", ">", "", Then::Fails},
    {"LeadingSpace", " 1", "", Then::Fails},
    {"TrailingSpace", "1 ", "", Then::Fails},
    {"PlusSign", "+1", "", Then::Fails},
    {"CarriageReturnBeforeLineFeed", "1\r", "", Then::Fails},
};

INSTANTIATE_TEST_SUITE_P(Menu, Lines, testing::ValuesIn(kLines),
                         [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace menu_test
