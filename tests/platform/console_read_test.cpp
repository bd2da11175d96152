// The console's readLine: the next line of standard input without its line
// feed, byte for byte; the end of input is an OutOfRangeException, and so is
// a line longer than the longest text.
#include <optional>
#include <string>

#include "newer/catches.h"
#include "newer/classes.h"
#include "newer/console.h"
#include "newer/dispatch.h"
#include "libc_trace.h"
#include "stdio_redirect.h"
#include "support.h"

namespace {

using namespace vessa;
using platform_test::PlatformTest;

const MessageId kReadLine = message(names::readLine, 1);

class ReadLine : public PlatformTest {
 protected:
  Object* c = console();

  // The line that readLine answers, or none when it raised; then `error`
  // holds what an inspecting catch built.
  std::optional<std::string> readLine() {
    const platform_test::Outcome outcome = platform_test::underCatch(&inspectingCatch, [&] { return send(c, kReadLine); });
    error = static_cast<ExceptionObject*>(outcome.caught);
    if (outcome.raised) return std::nullopt;
    EXPECT_EQ(outcome.answer->vmt, &classes::String);
    return platform_test::bytes(outcome.answer);
  }
  void expectOutOfRange(const char* what) {
    ASSERT_NE(error, nullptr) << what;
    EXPECT_EQ(error->vmt, &classes::OutOfRangeException) << what;
    EXPECT_EQ(platform_test::textOfError(error), "An index is out of range") << what;
  }

  ExceptionObject* error = nullptr;
};

TEST_F(ReadLine, AnswersTheBytesBeforeTheLineFeedExactlyAsRead) {
  struct Row {
    const char* what;
    std::string input;
    std::string line;
  };
  const Row rows[] = {
      {"a digit", "1\n", "1"},
      {"a lone line feed", "\n", ""},
      {"a carriage return stays", "1\r\n", "1\r"},
      {"126 bytes", std::string(126, 'a') + "\n", std::string(126, 'a')},
      {"127 bytes: the second chunk is the line feed alone", std::string(127, 'b') + "\n", std::string(127, 'b')},
      {"128 bytes", std::string(128, 'c') + "\n", std::string(128, 'c')},
      {"300 bytes", std::string(299, 'd') + "e\n", std::string(299, 'd') + "e"},
      {"invalid UTF-8 stays", "\xC3\x28\n", "\xC3\x28"},
      {"a zero byte stays", std::string("a\0b\n", 4), std::string("a\0b", 3)},
      {"bytes from 0x80 up stay", "\x80\xFF\xFE\n", "\x80\xFF\xFE"},
  };
  for (const Row& row : rows) {
    StdinFeed feed(row.input);
    EXPECT_EQ(readLine(), row.line) << row.what;
  }
}

TEST_F(ReadLine, ReadsNoFurtherThanTheLineFeed) {
  StdinFeed feed(std::string(200, 'x') + "\nsecond\n\nlast\n");
  EXPECT_EQ(readLine(), std::string(200, 'x'));
  EXPECT_EQ(readLine(), "second");
  EXPECT_EQ(readLine(), "");
  EXPECT_EQ(readLine(), "last");
  EXPECT_EQ(readLine(), std::nullopt);
  expectOutOfRange("after the last line");
}

TEST_F(ReadLine, TheEndOfInputRaisesOutOfRangeAndWhatWasReadIsLost) {
  struct Row {
    const char* what;
    std::string input;
  };
  const Row rows[] = {
      {"no input at all", ""},
      {"two digits and no line feed", "12"},
      {"a chunk and more without a line feed", std::string(130, 'z')},
  };
  for (const Row& row : rows) {
    StdinFeed feed(row.input);
    EXPECT_EQ(readLine(), std::nullopt) << row.what;
    expectOutOfRange(row.what);
  }
}

// The longest text is 1,048,574 bytes. A longer line ends like the end of
// input, and no more than the longest text of it is ever held.
TEST_F(ReadLine, ALineLongerThanTheLongestTextEndsAsTheEndOfInputDoes) {
  constexpr std::size_t kLongest = 1048574;
  {
    StdinFeed feed(std::string(kLongest, 'L') + "\n");
    const std::optional<std::string> line = readLine();
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->size(), kLongest);
    EXPECT_EQ(line->find_first_not_of('L'), std::string::npos);
  }
  for (const std::size_t length : {kLongest + 1, 3 * kLongest}) {
    StdinFeed feed(std::string(length, 'M') + "\n");
    libc_trace::start();
    EXPECT_EQ(readLine(), std::nullopt) << length;
    libc_trace::stop();
    expectOutOfRange("a line too long");
    EXPECT_LE(libc_trace::trace().largestRequest, std::size_t{1} << 20) << length;
  }
}

}  // namespace
