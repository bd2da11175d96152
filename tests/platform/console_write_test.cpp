// The console's output: the bytes that reach standard output, and one flush
// per console operation. Also its creation on first use.
#include <string>
#include <vector>

#include "newer/classes.h"
#include "newer/console.h"
#include "newer/dispatch.h"
#include "newer/int_number.h"
#include "libc_trace.h"
#include "newer/startup.h"
#include "core/static_roots.h"
#include "stdio_redirect.h"
#include "support.h"

namespace {

using namespace vessa;
using platform_test::PlatformTest;

// What one operation did to standard output. The byte text and the flush count are compared
// separately, since an empty write changes only the count.
struct Written {
  std::string bytes;  // what reached file descriptor 1, without any flush of the test's
  int flushes;        // fflush calls on stdout
};

// The capture is set up before the trace starts, and the trace stops before the bytes are
// collected, so only calls made by `op` itself are counted. The trace stays readable after the
// return, and a test may look at further parts of it until the next start.
template <class Op>
Written writtenBy(Op&& op) {
  StdoutCapture out;
  libc_trace::start();
  op();
  libc_trace::stop();
  return {out.written(), libc_trace::trace().stdoutFlushes};
}

class ConsoleOutput : public PlatformTest {
 protected:
  // Made while the fixture is constructed, before any test body runs, so creating the console does
  // not show up in the traces of the write tests.
  Object* c = console();
};

// The flush count is the number of values plus one for the line end: two texts give three flushes.
// An empty text is still written and flushed, hence two flushes for a single "\n".
TEST_F(ConsoleOutput, PrintLineWritesEachValueThenALineEndFlushingOncePerWrite) {
  static constexpr String kStart = literal("Start");
  static constexpr String kAb = literal("ab");
  static constexpr String kCd = literal("cd");
  struct Row {
    const char* what;
    std::vector<Object*> values;
    Written expected;
  };
  const Row rows[] = {
      {"no value", {}, {"\n", 1}},
      {"the empty text", {ref(kEmptyText)}, {"\n", 2}},
      {"Start", {ref(kStart)}, {"Start\n", 2}},
      {"two texts, nothing between them", {ref(kAb), ref(kCd)}, {"abcd\n", 3}},
      {"a number, by its decimal text", {newIntNumber(-42)}, {"-42\n", 2}},
  };
  for (const Row& row : rows) {
    Object* answer = nullptr;
    const Written w = writtenBy([&] {
      // The arguments stand in a braced list whose length is fixed in the source, so each size
      // needs its own call. The default branch passes exactly two values; a row with more needs
      // another case.
      switch (row.values.size()) {
        case 0: answer = printLine(c, {}); break;
        case 1: answer = printLine(c, {row.values[0]}); break;
        default: answer = printLine(c, {row.values[0], row.values[1]}); break;
      }
    });
    EXPECT_EQ(w.bytes, row.expected.bytes) << row.what;
    EXPECT_EQ(w.flushes, row.expected.flushes) << row.what;
    EXPECT_EQ(answer, c) << row.what << ": printLine answers its target";
  }
}

TEST_F(ConsoleOutput, EachWriteAndWriteLineWritesItsBytesAndFlushesOnce) {
  static constexpr String kText = literal("text");
  static constexpr String kAcute = literal("\xC3\xA9");  // U+00E9
  // The zero byte belongs to the text. The expected string below is given its length of 3
  // explicitly, because building it from the bare literal would stop after "a".
  static constexpr String kZero = literal("a\0b");
  struct Row {
    const char* what;
    MessageId m;
    Object* value;  // null: no argument
    std::string expected;
  };
  // Text and line end of writeLine go out under one flush, whereas printLine of a single text
  // takes two. Writing the empty text sends no bytes but flushes all the same.
  const Row rows[] = {
      {"writeLine of a text", message(names::writeLine, 2), ref(kText), "text\n"},
      {"writeLine of a String", message(names::writeLine_String, 2), ref(kText), "text\n"},
      {"writeLine without argument", message(names::writeLine, 1), nullptr, "\n"},
      {"write of a text", message(names::write, 2), ref(kText), "text"},
      {"write of a String", message(names::write_String, 2), ref(kText), "text"},
      {"write of U+00E9: its UTF-8 bytes", message(names::write, 2), ref(kAcute), "\xC3\xA9"},
      {"write of a zero byte", message(names::write, 2), ref(kZero), std::string("a\0b", 3)},
      {"write of the empty text", message(names::write, 2), ref(kEmptyText), ""},
      {"write of an object: its printable text", message(names::write, 2), platform_test::newObject(), "'Object"},
  };
  for (const Row& row : rows) {
    Object* answer = nullptr;
    const Written w = writtenBy([&] { answer = row.value ? send(c, row.m, row.value) : send(c, row.m); });
    EXPECT_EQ(w.bytes, row.expected) << row.what;
    EXPECT_EQ(w.flushes, 1) << row.what;
    EXPECT_EQ(answer, c) << row.what;
  }
}

TEST_F(ConsoleOutput, AMessageSentToTheAnswerOfPrintLineReachesTheConsole) {
  static constexpr String kMore = literal("more");
  const Written w = writtenBy([&] { send(printLine(c, {}), message(names::write, 2), ref(kMore)); });
  EXPECT_EQ(w.bytes, "\nmore");
}

// The console is made on first use, finding the stream once; making it
// writes nothing.
TEST_F(ConsoleOutput, TwoEvaluationsGiveTheSameConsoleAndLookTheStreamUpOnce) {
  // The fixture has already made a console. Clearing its static root brings back the state before
  // first use, so that the creation happens inside the trace.
  staticRoots[runningProgram->consoleRoot] = nullptr;
  Object* first = nullptr;
  Object* second = nullptr;
  const Written w = writtenBy([&] {
    first = console();
    second = console();
  });
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->vmt, &classes::Console);
  EXPECT_EQ(staticRoots[runningProgram->consoleRoot], first);
  // These expectations read the trace left by the block above and must stay ahead of the next
  // writtenBy, which starts tracing again. Two evaluations with one entry in each list show that
  // the second took the console from the root.
  EXPECT_EQ(libc_trace::trace().dlopened, std::vector<std::string>{"libc.so.6 1"});
  EXPECT_EQ(libc_trace::trace().dlsyms, std::vector<std::string>{"stdout"});
  EXPECT_EQ(w.bytes, "");
  EXPECT_EQ(w.flushes, 0);
  static constexpr String kText = literal("still stdout");
  // The new console was made under an earlier capture; this write checks that it still reaches
  // standard output under a fresh one.
  EXPECT_EQ(writtenBy([&] { send(first, message(names::writeLine, 2), ref(kText)); }).bytes, "still stdout\n");
}

TEST_F(ConsoleOutput, FailIsNotAConsoleMessage) {
  // The names in the error text come from the runtime double, so they are set before the send that
  // builds the text.
  runtime_double::answers.className = "system'$private'Console";
  runtime_double::answers.messageName = "fail[1]";
  ExceptionObject* error = platform_test::errorFrom([&] { return send(c, message(names::fail, 1)); });
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(platform_test::textOfError(error), "system'$private'Console : Method fail[1] not found");
  // Shows that the class name was asked for the receiver's own class, which the canned answer
  // alone would not prove.
  EXPECT_EQ(runtime_double::calls.classes.at(0), &classes::Console);
}

}  // namespace
