// Raising and catching: a deferred error that a non-inspecting catch drops
// costs nothing; one that an inspecting catch builds records the failing
// call; tries nest.
#include <cstdint>
#include <vector>

#include "newer/catches.h"
#include "core/call_stack.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "core/heap.h"
#include "libc_trace.h"
#include "stdio_redirect.h"
#include "support.h"

extern "C" {
// The bounds of the section that holds failingCall's code.
extern const char __start_vessa_failing_call[];
extern const char __stop_vessa_failing_call[];
extern const char __start_vessa_raising[];
extern const char __stop_vessa_raising[];
}

namespace {

using namespace vessa;
using platform_test::PlatformTest;
using platform_test::underCatch;

Word word(const void* p) { return static_cast<Word>(reinterpret_cast<std::uintptr_t>(p)); }

class Raising : public PlatformTest {};

TEST_F(Raising, AMissThatANonInspectingCatchDropsBuildsNothingLooksNothingUpAndWritesNothing) {
  Object* receiver = platform_test::newObject();
  HandlerFrame* const headBefore = handlers::head();
  Frame* const topBefore = frames::top;
  const heap::Statistics before = heap::statistics();
  StdoutCapture out;
  libc_trace::start();
  const platform_test::Outcome outcome = underCatch(&dropCatch, [&] { return send(receiver, message(names::fail, 1)); });
  libc_trace::stop();

  EXPECT_TRUE(outcome.raised);
  EXPECT_EQ(outcome.caught, nullptr);
  EXPECT_EQ(runtime_double::calls.lookUps(), 0);
  EXPECT_EQ(libc_trace::trace().count(libc_trace::Event::HeapObject), 0);
  EXPECT_EQ(libc_trace::trace().count(libc_trace::Event::Allocate), 0);
  EXPECT_EQ(libc_trace::trace().count(libc_trace::Event::Reallocate), 0);
  EXPECT_EQ(heap::statistics().objects, before.objects);
  EXPECT_EQ(heap::statistics().bytes, before.bytes);
  EXPECT_EQ(libc_trace::trace().stdoutFlushes, 0);
  EXPECT_EQ(out.written(), "");
  EXPECT_EQ(handlers::head(), headBefore);
  EXPECT_EQ(frames::top, topBefore);
}

TEST_F(Raising, ADeferredErrorOfALowLevelRoutineIsDroppedAsCheaply) {
  const heap::Statistics before = heap::statistics();
  libc_trace::start();
  const platform_test::Outcome outcome =
      underCatch(&dropCatch, [&]() -> Object* { VESSA_RAISE_DEFERRED(classes::OutOfRangeException); });
  libc_trace::stop();
  EXPECT_TRUE(outcome.raised);
  EXPECT_EQ(outcome.caught, nullptr);
  EXPECT_EQ(libc_trace::trace().events.size(), 0u);
  EXPECT_EQ(heap::statistics().objects, before.objects);
}

const void* callerOfFailingCall;

// Sends a message that the receiver does not answer, from code that lies in
// a section of its own so that its positions can be told.
[[gnu::noinline, gnu::noclone, gnu::section("vessa_failing_call")]] Object* failingCall(Object* receiver) {
  VESSA_FRAME();
  callerOfFailingCall = __builtin_return_address(0);
  return send(receiver, message(names::fail, 1));
}

// The built error's call stack: the constructors' positions, the catch that
// built it, then the failing send and the calls that led to it.
TEST_F(Raising, AnInspectingCatchBuildsTheErrorOnTopOfTheFailingCall) {
  Object* receiver = platform_test::newObject();
  ExceptionObject* error = platform_test::errorFrom([&] { return failingCall(receiver); });
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->vmt, &classes::MethodNotFoundException);
  const CallStackObject* stack = error->callStack;
  ASSERT_EQ(stack->count, 6u) << "three constructors, the catch, the send, and failingCall's own frame";
  EXPECT_GT(stack->positions[4], word(__start_vessa_failing_call));
  EXPECT_LT(stack->positions[4], word(__stop_vessa_failing_call));
  EXPECT_EQ(stack->positions[5], word(callerOfFailingCall));
  for (Word i = 0; i < 4; ++i) {
    EXPECT_FALSE(stack->positions[i] > word(__start_vessa_failing_call) &&
                 stack->positions[i] < word(__stop_vessa_failing_call))
        << "position " << i;
  }
}

// Return points of the nested calls below, by depth.
const void* returnPoints[101];
const void* raisePoint;
// Read at run time, so that the compiler sees a way back out of descend.
volatile bool raising = true;

// In a section of its own, so that the position of its raise can be told.
[[gnu::noinline, gnu::noclone, gnu::section("vessa_raising")]] Object* raiseOutOfRange() {
  VESSA_FRAME();
  raisePoint = __builtin_return_address(0);
  if (raising) VESSA_RAISE_DEFERRED(classes::OutOfRangeException);
  return nullptr;
}

[[gnu::noinline, gnu::noclone]] Object* descend(int depth) {
  VESSA_FRAME();
  returnPoints[depth] = __builtin_return_address(0);
  if (depth == 1) return raiseOutOfRange();
  Object* answer = descend(depth - 1);
  asm volatile("" : "+r"(answer));
  return answer;
}

TEST_F(Raising, AnErrorRaisedAHundredCallsDeepRecordsTheInnermostSixtyFourPositions) {
  ExceptionObject* error = platform_test::errorFrom([&] { return descend(100); });
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->vmt, &classes::OutOfRangeException);
  const CallStackObject* stack = error->callStack;
  ASSERT_EQ(stack->count, 64u);
  // Three constructors and the catch, the raise in raiseOutOfRange, then
  // raiseOutOfRange's own frame and the calls outward.
  EXPECT_GT(stack->positions[4], word(__start_vessa_raising));
  // A call that does not return may be the section's last instruction.
  EXPECT_LE(stack->positions[4], word(__stop_vessa_raising));
  EXPECT_EQ(stack->positions[5], word(raisePoint));
  for (Word i = 6; i < 64; ++i) EXPECT_EQ(stack->positions[i], word(returnPoints[i - 5])) << "position " << i;
}

#ifndef NDEBUG
// A routine that returns with its try still in force.
[[gnu::noinline]] void leaveATryOpen() {
  Try t(&dropCatch);
  if (VESSA_TRY(t)) return;
}
#endif

TEST(RaisingDeathTest, ATryLeftOpenWhenItsRoutineReturnsStopsABuildWithAssertions) {
#ifdef NDEBUG
  GTEST_SKIP() << "a build without assertions does not check its tries";
#else
  EXPECT_DEATH(leaveATryOpen(), "a try was left open");
#endif
}

std::vector<Object*> passedOn;
void passItOn(Thrown thrown) {
  passedOn.assign(thrown, thrown + 1);
  passOn(thrown);
}

TEST_F(Raising, TriesNestAndACatchThatPassesOnReachesTheOuterOneWithTheSameError) {
  Object* error = send(ref(classes::FormatException), message(names::new_, 1));
  passedOn.clear();
  const platform_test::Outcome outer = underCatch(&inspectingCatch, [&] {
    // A try whose body returned leaves its catch out of force.
    const platform_test::Outcome inner = underCatch(&dropCatch, [&] { return error; });
    EXPECT_FALSE(inner.raised);
    EXPECT_EQ(inner.answer, error);
    underCatch(&passItOn, [&] { return send(error, message(names::raise, 1)); });
    ADD_FAILURE() << "the outer catch was passed over";
    return error;
  });
  EXPECT_TRUE(outer.raised);
  EXPECT_EQ(outer.caught, error);
  EXPECT_EQ(passedOn, std::vector<Object*>{error});
}

}  // namespace
