// Start-up and the top-level handler, in forked children since every path
// ends the process: a normal return and an AbortException end with 0 and
// write nothing; any other error is reported and ends with -1. Also the
// start-up record and the fault handler.
#include <unistd.h>

#include <cstring>
#include <string>

#include "child_process.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "core/frame.h"
#include "newer/object_methods.h"
#include "newer/raise.h"
#include "newer/startup.h"
#include "core/static_roots.h"
#include "support.h"

namespace {

using namespace vessa;
using platform_test::ChildRun;
using platform_test::PlatformTest;

enum class Path { Return, Abort, Miss, OutOfRange, MissGettingTheProgram, Record };
Path path;

[[gnu::noinline]] Object* programInvoke(Object* self, MessageId, Object* const*, unsigned) {
  VESSA_FRAME();
  switch (path) {
    case Path::Abort:
      send(ref(classes::AbortException), message(names::raise, 1));
      break;
    case Path::Miss:
      send(platform_test::newObject(), message(names::fail, 1));
      break;
    case Path::OutOfRange:
      VESSA_RAISE_DEFERRED(classes::OutOfRangeException);
    case Path::Record: {
      // What InitializeSTA was given, and where the handler chain's head is.
      Word words[10];
      std::memcpy(words, runtime_double::calls.startUpRecord, 9 * sizeof(Word));
      words[9] = reinterpret_cast<Word>(handlers::headWord);
      if (write(1, words, sizeof words) != sizeof words) _exit(101);
      break;
    }
    default:
      break;
  }
  return self;
}

constexpr MethodEntry kProgramEntries[] = {
    {kDispatch, &dispatch},
    {message(names::invoke, 0, kFunction), &programInvoke},
};
static_assert(isSorted(kProgramEntries));
extern const MethodTable kProgram;
const MethodTable kProgram{{&kProgram}, &kEmptyText, &classes::Object, std::size(kProgramEntries), 0,
                           kProgramEntries};

Object* program() {
  if (path == Path::MissGettingTheProgram) send(platform_test::newObject(), message(names::fail, 1));
  return ref(kProgram);
}

// The stop events of these programs: a mark on standard output.
void stopping() {
  if (write(1, "[stop]", 6) != 6) _exit(102);
}

void start() {
  static const Program kTestProgram{
      .object = &program, .stopping = &stopping, .consoleRoot = 0, .startUpEventsRoot = 1};
  runtime_double::answers.className = "Cls";
  runtime_double::answers.messageName = "fail[1]";
  startProgram(kTestProgram);
}

ChildRun runPath(Path p) {
  path = p;
  return platform_test::runInChild(&start);
}

// The report after the stop events' mark: the text, "Call stack:", one line
// per position (the double names each "at 0x" and eight hexadecimal digits),
// and the line end of writeLine.
::testing::AssertionResult isReport(const std::string& out, const std::string& text, int positions) {
  const std::string head = "[stop]" + text + "\nCall stack:\n";
  const std::size_t lines = static_cast<std::size_t>(positions) * 14;
  if (out.size() != head.size() + lines + 1 || out.compare(0, head.size(), head) != 0 || out.back() != '\n')
    return ::testing::AssertionFailure() << "not a report of " << positions << " positions:\n" << out;
  for (std::size_t at = head.size(); at < head.size() + lines; at += 14) {
    const std::string line = out.substr(at, 14);
    if (line.compare(0, 5, "at 0x") != 0 || line[13] != '\n' ||
        line.find_first_not_of("0123456789abcdef", 5) != 13)
      return ::testing::AssertionFailure() << "line \"" << line << "\" in:\n" << out;
  }
  return ::testing::AssertionSuccess();
}

class TopLevelHandler : public PlatformTest {};

TEST_F(TopLevelHandler, ANormalReturnWritesNothingRunsTheStopEventsOnceAndEndsWithZero) {
  const ChildRun run = runPath(Path::Return);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "[stop]");
  EXPECT_EQ(run.err, "");
}

TEST_F(TopLevelHandler, AnAbortExceptionIsDroppedSilentlyAndEndsWithZero) {
  const ChildRun run = runPath(Path::Abort);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "[stop]") << "the stop events run once, and nothing is written";
  EXPECT_EQ(run.err, "");
}

TEST_F(TopLevelHandler, AnyOtherErrorIsReportedAfterTheStopEventsAndEndsWithMinusOne) {
  // Three constructors, the top-level handler's catch, then the failing
  // call: the send in the program object, or the point in it where a
  // deferred error was raised; then the start-up object and startUp.
  struct Row {
    const char* what;
    Path path;
    std::string text;
    int positions;
  };
  const Row rows[] = {
      {"a miss in the program object", Path::Miss, "Cls : Method fail[1] not found", 7},
      {"a deferred error raised by the program object", Path::OutOfRange, "An index is out of range", 7},
  };
  for (const Row& row : rows) {
    const ChildRun run = runPath(row.path);
    EXPECT_EQ(run.status, 255) << row.what;
    EXPECT_TRUE(isReport(run.out, row.text, row.positions)) << row.what;
    EXPECT_EQ(run.err, "") << row.what;
  }
}

// Getting the program object happens inside the top-level handler. The
// getter keeps no frame, so the program object's position is missing.
TEST_F(TopLevelHandler, AnErrorRaisedWhileTheProgramObjectIsGotIsReportedLikeAnyOther) {
  const ChildRun run = runPath(Path::MissGettingTheProgram);
  EXPECT_EQ(run.status, 255);
  EXPECT_TRUE(isReport(run.out, "Cls : Method fail[1] not found", 6));
}

TEST_F(TopLevelHandler, TheStartUpRecordHasItsNineWordsAndTheChainHeadIsTheCollectorTablesTwelfthWord) {
  const ChildRun run = runPath(Path::Record);
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.out.size(), 10 * sizeof(Word) + 6);
  Word words[10];
  std::memcpy(words, run.out.data(), sizeof words);
  EXPECT_EQ(run.out.substr(sizeof words), "[stop]");
  const Word table = reinterpret_cast<Word>(&collectorTable);
  EXPECT_EQ(words[0], 8u);
  EXPECT_EQ(words[1], reinterpret_cast<Word>(&staticRoots));
  EXPECT_EQ(words[2], table);
  EXPECT_NE(words[3], 0u) << "the runtime word";
  EXPECT_NE(words[3], table);
  EXPECT_NE(words[3], words[1]);
  EXPECT_EQ(words[4], table);
  EXPECT_EQ(words[5], reinterpret_cast<Word>(&invoker));
  EXPECT_EQ(words[6], 0x54000u);
  EXPECT_EQ(words[7], 0x15000u);
  EXPECT_EQ(words[8], 0u);
  EXPECT_EQ(words[9], reinterpret_cast<Word>(&collectorTable[11]));
}

// --- the fault handler ------------------------------------------------------

TEST(FaultHandler, LeavesFaultsThatCannotContinueAloneAndResumesTheOthersAtTheResumeWord) {
  struct Row {
    const char* what;
    bool record;
    Word flags;
    int32_t result;
  };
  const Row rows[] = {
      {"no fault record", false, 0, 1},
      {"cannot be continued", true, 1, 1},
      {"the stack is being unwound", true, 2, 1},
      {"both", true, 3, 1},
      {"neither", true, 0, 0},
      {"other flags only", true, 0xFFFFFFFCu, 0},
  };
  faultResumeWord = 0x13572468;
  for (const Row& row : rows) {
    Word record[2] = {0xC0000005, row.flags};
    unsigned char context[512];
    std::memset(context, 0xA5, sizeof context);
    unsigned char expected[512];
    std::memcpy(expected, context, sizeof expected);
    if (row.result == 0) std::memcpy(expected + 184, &faultResumeWord, sizeof(Word));

    EXPECT_EQ(faultHandler(row.record ? record : nullptr, nullptr, context), row.result) << row.what;
    EXPECT_EQ(std::memcmp(context, expected, sizeof context), 0) << row.what;
    EXPECT_EQ(record[1], row.flags) << row.what;
  }
}

}  // namespace
