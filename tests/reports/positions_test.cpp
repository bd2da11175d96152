// The call stack of every error road of the three programs: each position
// names the routine that was running and the line of the call or check in
// progress there. A position is checked by the text of the source line it
// names, so a report that names another check of the same routine (two
// raises that a compiler merged, say) fails, and so does one that shows a
// dispatcher, a send or a helper that the optimiser happened to keep.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run.h"

namespace {

using menu_test::Outcome;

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

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Line `number` of a source file of the project, or empty.
std::string sourceLine(const std::string& file, int number) {
  std::ifstream in(std::string(SOURCE_DIR) + "/" + file);
  std::string line;
  for (int i = 0; i < number && std::getline(in, line); ++i) {
  }
  return in ? line : "";
}

class Reports : public testing::TestWithParam<Road> {};

TEST_P(Reports, NameEachCallInProgressAndTheCheckThatFailed) {
  const Road& road = GetParam();
  const Outcome r = menu_test::run(road.program, road.input);
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> lines = linesOf(r.out);
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != "Call stack:") ++at;
  ASSERT_LT(at, lines.size()) << r.out;
  ASSERT_GE(at, 1u);
  EXPECT_NE(lines[at - 1].find(road.text), std::string::npos) << lines[at - 1];

  std::vector<std::string> positions(lines.begin() + static_cast<long>(at) + 1, lines.end());
  ASSERT_FALSE(positions.empty());
  EXPECT_EQ(positions.back(), "") << "the report ends with an empty line";
  positions.pop_back();
  ASSERT_EQ(positions.size(), road.positions.size()) << r.out.substr(r.out.find("Call stack:"));
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const std::string& line = positions[i];
    const Position& expected = road.positions[i];
    SCOPED_TRACE("position " + std::to_string(i) + ": " + line);
    const std::size_t open = line.rfind(" (");
    const std::size_t colon = line.rfind(':');
    ASSERT_TRUE(open != std::string::npos && colon != std::string::npos && colon > open && line.back() == ')');
    EXPECT_EQ(line.substr(0, open), expected.routine);
    const std::string file = line.substr(open + 2, colon - open - 2);
    const int number = std::stoi(line.substr(colon + 1));
    EXPECT_NE(sourceLine(file, number).find(expected.source), std::string::npos)
        << file << ":" << number << " is \"" << sourceLine(file, number) << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, Reports, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace
