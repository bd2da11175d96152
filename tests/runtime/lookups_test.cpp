// The look-ups of the metadata that this test program exports itself.
#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <vessa/metadata.h>
#include <vessa/runtime.h>

#include "sample_metadata.h"

namespace {

using namespace sample;

// Checks the look-ups from numbers to names, and LoadMessage and LoadSubject in the other
// direction, against the tables of sample_metadata.h. newer and older pack a message number in the
// layouts of the two releases, and text runs a look-up into a local buffer and makes a string of
// the characters counted. The release in force is a field of the shared vessa_metadata, so tests
// that change it must put it back before the next one runs. Many tests of an answer of 0 call the
// look-up directly, with a buffer of their own.
constexpr uint32_t newer(uint32_t number, uint32_t count, uint32_t kind = 0) {
  return (number << VessaNameShift) | kind | count;
}

// Verb and subject have a field each, where the newer layout has a single name number. Nothing is
// masked, so a value too large for its field would spill into the next.
constexpr uint32_t older(uint32_t verb, uint32_t subject, uint32_t count) {
  return (verb << VessaVerbShift) | (subject << VessaSubjectShift) | count;
}

// The capacity is passed on as given and must not exceed the 256 bytes of the buffer; a smaller
// one tests truncation.
template <typename Lookup>
std::string text(Lookup lookup, int32_t capacity = 256) {
  char buffer[256];
  int32_t count = lookup(buffer, capacity);
  EXPECT_GE(count, 0);
  EXPECT_LE(count, capacity);
  return std::string(buffer, count);
}

std::string className(const void* klass, int32_t capacity = 256) {
  return text([&](char* b, int32_t c) { return LoadClassName(klass, b, c); }, capacity);
}

std::string messageName(uint32_t message, int32_t capacity = 256) {
  return text([&](char* b, int32_t c) { return LoadMessageName(message, b, c); }, capacity);
}

std::string subjectName(uint32_t subject, int32_t capacity = 256) {
  return text([&](char* b, int32_t c) { return LoadSubjectName(subject, b, c); }, capacity);
}

TEST(LoadClassName, FindsTheFullNameInTheClassList) {
  EXPECT_EQ(className(&objectClass), "system'Object");
  EXPECT_EQ(className(&consoleClass), "system'$private'Console");
}

TEST(LoadClassName, AnswersZeroForAClassWithoutName) {
  EXPECT_EQ(LoadClassName(&unlistedClass, nullptr, 0), 0);
  char buffer[8] = "xxxxxxx";
  EXPECT_EQ(LoadClassName(&unlistedClass, buffer, sizeof buffer), 0);
  EXPECT_EQ(LoadClassName(&namelessClass, buffer, sizeof buffer), 0);
  EXPECT_EQ(LoadClassName(nullptr, buffer, sizeof buffer), 0);
  // None of the calls that answered 0 wrote anything, so the x's are still there.
  EXPECT_STREQ(buffer, "xxxxxxx");
}

TEST(LoadClassName, WritesAtMostTheCapacityAndNoTerminatingZero) {
  char buffer[16];
  memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(LoadClassName(&objectClass, buffer, 6), 6);
  // Six characters are just the word system; the seventh byte keeps its # because no zero is
  // written after the text.
  EXPECT_EQ(std::string(buffer, 7), "system#");
  EXPECT_EQ(LoadClassName(&objectClass, buffer, 0), 0);
  EXPECT_EQ(LoadClassName(&objectClass, buffer, -1), 0);
  EXPECT_EQ(LoadClassName(&objectClass, nullptr, 10), 0);
  // Zero or negative capacity and a null buffer answer 0, and the s written by the first call is
  // still in place.
  EXPECT_EQ(buffer[0], 's');
  EXPECT_EQ(LoadClassName(&objectClass, buffer, 13), 13);  // exactly the name
  // The name has 6 + 1 + 6 = 13 characters, so the fourteenth byte is the first one left alone.
  EXPECT_EQ(std::string(buffer, 14), "system'Object#");
}

TEST(LoadMessageName, NamedEntryWithItsArgumentCount) {
  EXPECT_EQ(messageName(newer(kFail, 1)), "fail[1]");
  EXPECT_EQ(messageName(newer(kWriteLine, 0)), "writeLine[0]");
  EXPECT_EQ(messageName(newer(kNew, 31)), "new[31]");
}

TEST(LoadMessageName, KindBitsDoNotChangeTheName) {
  EXPECT_EQ(messageName(newer(kFail, 2, VessaFunctionMessage)), "fail[2]");
  EXPECT_EQ(messageName(newer(kNew, 1, VessaPropertyMessage | VessaDirectMessage)), "new[1]");
  EXPECT_EQ(messageName(newer(kWriteLine, 3, VessaVariadicMessage)), "writeLine[3]");
}

TEST(LoadMessageName, TypedVariantNamesItsSignatureClasses) {
  // The number in brackets is the count of the message, not the number of classes: new lists two
  // classes with a count of 3, and writeLine lists two with a count of 2.
  EXPECT_EQ(messageName(newer(kNewTyped, 3)), "new<system'Object,system'Message>[3]");
  EXPECT_EQ(messageName(newer(kWriteLineTyped, 2)), "writeLine<system'$private'Console,?>[2]");
}

TEST(LoadMessageName, NameNumberOutsideTheTableAnswersZero) {
  EXPECT_EQ(LoadMessageName(newer(kNameCount, 1), nullptr, 0), 0);
  char buffer[32];
  // kNameCount is the first number past the table, so this tests the boundary itself; the next
  // line goes far beyond it.
  EXPECT_EQ(LoadMessageName(newer(kNameCount, 1), buffer, sizeof buffer), 0);
  EXPECT_EQ(LoadMessageName(newer(0x7FFFFF, 1), buffer, sizeof buffer), 0);
  EXPECT_EQ(LoadMessageName(newer(kBadBase, 2), buffer, sizeof buffer), 0);
}

TEST(LoadMessageName, TruncatesToTheCapacity) {
  EXPECT_EQ(messageName(newer(kNewTyped, 3), 7), "new<sys");
  EXPECT_EQ(messageName(newer(kFail, 1), 5), "fail[");
  EXPECT_EQ(messageName(newer(kFail, 1), 7), "fail[1]");
  // The cut may fall anywhere: fail[12] has 8 characters, so 7 lose the closing bracket, while
  // fail[1] above fits exactly.
  EXPECT_EQ(messageName(newer(kFail, 12), 7), "fail[12");
  char buffer[8];
  memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(LoadMessageName(newer(kFail, 1), buffer, 7), 7);
  EXPECT_EQ(buffer[7], '#');
}

TEST(LoadMessage, IsTheInverseForNamedEntries) {
  EXPECT_EQ(LoadMessage("fail[1]"), newer(kFail, 1));
  EXPECT_EQ(LoadMessage("new[3]"), newer(kNew, 3));
  EXPECT_EQ(LoadMessage("writeLine[31]"), newer(kWriteLine, 31));
  // Sends each number to its name and back. Counts 9 and 10 lie on either side of the step from
  // one digit to two, and 31 is the largest count accepted.
  for (uint32_t number : {kFail, kNew, kWriteLine})
    for (uint32_t count : {0u, 1u, 9u, 10u, 31u}) EXPECT_EQ(LoadMessage(messageName(newer(number, count)).c_str()), newer(number, count));
}

TEST(LoadMessage, AnswersZeroForUnknownOrMalformedNames) {
  // The form is strict: fail[32] is one past the largest count, and fail[01] has a leading zero.
  // The typed name is refused although LoadMessageName produces it, so the two are inverses for
  // untyped names only.
  for (const char* name : {"", "fail", "fail[", "fail[]", "fail[x]", "fail[-1]", "fail[32]", "fail[100]", "fail[01]", "[1]",
                           "fail[1]x", "fail [1]", "fai[1]", "faill[1]", "nothing[0]",
                           "new<system'Object,system'Message>[3]"})
    EXPECT_EQ(LoadMessage(name), 0u) << name;
  EXPECT_EQ(LoadMessage(nullptr), 0u);
}

// The same metadata read as the older release's.
class OlderRelease : public ::testing::Test {
 protected:
  void SetUp() override { vessa_metadata.release = VessaOlderRelease; }
  // TearDown runs even when a test fails, so the newer release is back in force for the tests that
  // follow.
  void TearDown() override { vessa_metadata.release = VessaNewerRelease; }
};

TEST_F(OlderRelease, MessageNameIsTheSubjectWithItsCount) {
  EXPECT_EQ(messageName(older(0, kSubjectWriteLine, 1)), "writeLine[1]");
  // The verb leaves no trace in the name: 0x85 here, like 0, 0xFF and 1 in the other checks, gives
  // only subject and count.
  EXPECT_EQ(messageName(older(0x85, kSubjectFail, 15)), "fail[15]");
  EXPECT_EQ(messageName(older(0xFF, kSubjectNew, 0)), "new[0]");
  // A subject with an empty name is still found, so the count is written alone instead of the
  // answer being 0.
  EXPECT_EQ(messageName(older(1, kSubjectNone, 2)), "[2]");
}

TEST_F(OlderRelease, SubjectOutsideTheDictionaryAnswersZero) {
  char buffer[32];
  EXPECT_EQ(LoadMessageName(older(0, kSubjectCount, 1), buffer, sizeof buffer), 0);
  // The mask is the largest value the subject field can hold, so this is the far end of the range
  // that begins at kSubjectCount.
  EXPECT_EQ(LoadMessageName(older(0, VessaSubjectMask, 1), buffer, sizeof buffer), 0);
  EXPECT_EQ(LoadSubjectName(kSubjectCount, buffer, sizeof buffer), 0);
}

TEST_F(OlderRelease, SubjectsByNameAndNumber) {
  EXPECT_EQ(LoadSubject("writeLine"), kSubjectWriteLine);
  EXPECT_EQ(LoadSubject("fail"), kSubjectFail);
  EXPECT_EQ(LoadSubject("new"), kSubjectNew);
  EXPECT_EQ(LoadSubject("nothing"), 0u);
  // A subject is looked up by its bare name; with a count attached it is not found.
  EXPECT_EQ(LoadSubject("fail[1]"), 0u);
  EXPECT_EQ(LoadSubject(nullptr), 0u);
  EXPECT_EQ(subjectName(kSubjectNew), "new");
  EXPECT_EQ(subjectName(kSubjectWriteLine, 5), "write");
  EXPECT_EQ(subjectName(kSubjectNone), "");
}

// The same name is found under the newer release, so the 0 is due to the release alone.
TEST_F(OlderRelease, LoadMessageKnowsOnlyTheNewerRelease) { EXPECT_EQ(LoadMessage("fail[1]"), 0u); }

TEST(LoadMessageName, UnknownReleaseAnswersZero) {
  vessa_metadata.release = 7;
  char buffer[32];
  int32_t count = LoadMessageName(newer(kFail, 1), buffer, sizeof buffer);
  // This test has no fixture to restore the release, so it is put back before the answer is
  // checked.
  vessa_metadata.release = VessaNewerRelease;
  EXPECT_EQ(count, 0);
}

}  // namespace
