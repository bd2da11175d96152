// The call stack of every error road of the three programs: each position
// names the routine that was running and the line of the call or check in
// progress there. A position is checked by the text of the source line it
// names, so a report that names another check of the same routine (two
// raises that a compiler merged, say) fails, and so does one that shows a
// dispatcher, a send or a helper that the optimiser happened to keep.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "process.h"
#include "report.h"

namespace {

struct Position {
  std::string routine;  // as the report names it
  std::string source;   // a piece of the source line that it names
};

struct Road {
  const char* name;
  const char* program;
  std::string input;
  const char* text;  // the report's first line
  std::vector<Position> positions;
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

// The positions that every report of the newer release starts with, below
// the constructor that the error's class adds.
const Position kExceptionNewText{"vessa::(anonymous namespace)::exceptionNewText", "newCallStack("};
const Position kDerivedNewText{"vessa::(anonymous namespace)::derivedNewText", "exceptionNewText("};
const Position kCatch{"vessa::inspectingCatch", "cutBack(buildHere(thrown))"};
const Position kEntryInvoke{"vessa::(anonymous namespace)::entryInvoke", "send(runningProgram->object()"};
const Position kStartUp{"vessa::startUp", "entryInvoke("};

Position derivedNew(const std::string& textName) {
  return {"vessa::(anonymous namespace)::derivedNew<vessa::(anonymous namespace)::" + textName + ">",
          "newWithText(klass, &Text)"};
}

// The menu's roads below the check that failed.
const Position kToInt{"vessa::(anonymous namespace)::toInt", ""};
const Position kProceed{"morvane::(anonymous namespace)::proceed", "names::toInt"};
const Position kLoopProceed{"vessa::(anonymous namespace)::invoke", "kProceed"};
const Position kLoopReadLine{"vessa::(anonymous namespace)::invoke", "kReadLine"};

std::vector<Position> formatRoad(const char* check) {
  Position toInt = kToInt;
  toInt.source = check;
  return {kExceptionNewText, kDerivedNewText, derivedNew("kFormatExceptionText"), kCatch, toInt,
          kProceed,          kLoopProceed,    kEntryInvoke,                        kStartUp};
}

std::vector<Position> readLineRoad(const char* check) {
  return {kExceptionNewText, kDerivedNewText, derivedNew("kOutOfRangeExceptionText"), kCatch,
          {"vessa::(anonymous namespace)::readerReadLine", check},
          kLoopReadLine,     kEntryInvoke,    kStartUp};
}

std::vector<Position> readCharRoad(const std::string& textName) {
  return {{"vessa::older::(anonymous namespace)::newWithText", "newCallStack("},
          {"vessa::older::(anonymous namespace)::newWithoutArguments<vessa::older::(anonymous namespace)::" +
               textName + ">",
           "newWithText(klass, &Text)"},
          {"vessa::older::inspectingCatch", "cutBack(send(e.errorClass()"},
          {"vessa::older::(anonymous namespace)::readChar", "subjects::char_"},
          {"pellam::(anonymous namespace)::call", "subjects::readChar"},
          {"vessa::older::(anonymous namespace)::start", "subjects::eval"},
          {"vessa::older::startUp", "subjects::start"},
          {"vessa::older::runProgram", "startUp()"}};
}

const std::string kOverLongLine = std::string(1 << 20, '1') + "\n";

const Road kRoads[] = {
    {"UnnamedFail",
     UNNAMED,
     "",
     "system'$private'Console : Method fail[1] not found",
     {kExceptionNewText,
      kDerivedNewText,
      {"vessa::(anonymous namespace)::notFoundNewObjectMessage", "newWithText(klass, concat("},
      kCatch,
      {"unnamed::(anonymous namespace)::invoke", "names::fail"},
      kEntryInvoke,
      kStartUp}},
    {"MorvaneLetterAfterDigits", MORVANE, "12a\n", "A number is not in the correct format", formatRoad("digit > 9")},
    {"MorvaneEmptyLine", MORVANE, "\n", "A number is not in the correct format", formatRoad("p == end")},
    {"MorvaneSignOnly", MORVANE, "-\n", "A number is not in the correct format", formatRoad("p == end")},
    {"MorvaneEndOfInput", MORVANE, "", "An index is out of range", readLineRoad("readByte(line)")},
    {"MorvaneEndOfInputInALine", MORVANE, "12", "An index is out of range", readLineRoad("readByte(line)")},
    {"MorvaneOverLongLine", MORVANE, kOverLongLine, "An index is out of range",
     readLineRoad("VESSA_RAISE_DEFERRED(classes::OutOfRangeException)")},
    {"PellamEndOfInput", PELLAM, "", "An index is out of range", readCharRoad("kOutOfRangeExceptionText")},
    {"PellamByteAbove7F", PELLAM, "\x80", "Invalid argument", readCharRoad("kInvalidArgumentExceptionText")},
};

class Reports : public testing::TestWithParam<Road> {};

TEST_P(Reports, NameEachCallInProgressAndTheCheckThatFailed) {
  const Road& road = GetParam();
  const harness::Outcome r = harness::run({.argv = {road.program}, .env = {"TZ=UTC"}}, road.input);
  EXPECT_EQ(r.err, "");
  const std::optional<harness::Report> report = harness::reportIn(r.out);
  ASSERT_TRUE(report.has_value()) << r.out;
  EXPECT_NE(report->text.find(road.text), std::string::npos) << report->text;

  EXPECT_TRUE(report->ended) << "the report ends with an empty line";
  ASSERT_EQ(report->lines.size(), road.positions.size()) << r.out.substr(r.out.find("Call stack:"));
  for (std::size_t i = 0; i < report->lines.size(); ++i) {
    const Position& expected = road.positions[i];
    SCOPED_TRACE("position " + std::to_string(i) + ": " + report->lines[i]);
    const std::optional<harness::Position> position = harness::positionOf(report->lines[i]);
    ASSERT_TRUE(position.has_value());
    EXPECT_EQ(position->routine, expected.routine);
    const std::string source = harness::sourceLineOf(*position);
    EXPECT_NE(source.find(expected.source), std::string::npos)
        << position->file << ":" << position->line << " is \"" << source << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, Reports, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace
