// LoadAddressInfo on return addresses in this test program (the main
// executable) and outside it.
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <vessa/runtime.h>

#include "call_site.h"
#include "nodebug.h"

#ifndef VESSA_TEST_DIR
#error "VESSA_TEST_DIR: the directory of this file as its debug information records it"
#endif

namespace addr_test {

using call_site::Call;

// Each routine in addr_test takes the return address of a call inside itself, together with the
// line of that call, and hands both back as a Call. The tests give the position to LoadAddressInfo
// and compare its text with expected(), built from the same Call, so no line number is written out
// by hand. noinline and noclone keep a routine as one body under its own name, while the
// always_inline ones are meant to vanish into their callers. Other tests use positions without
// line information or outside the executable, short buffers and repeated calls.
__attribute__((noinline, noclone)) Call plainRoutine() {
  Call call;
  CALL_SITE_HERE(call);
  return call;
}

struct Widget {
  __attribute__((noinline, noclone)) Call method() const;
};

Call Widget::method() const {
  Call call;
  CALL_SITE_HERE(call);
  return call;
}

template <typename T>
__attribute__((noinline, noclone)) Call templated() {
  Call call;
  CALL_SITE_HERE(call);
  return call;
}

namespace {
// Internal linkage: the debug information may give no linkage name.
__attribute__((noinline, noclone)) Call internal() {
  Call call;
  CALL_SITE_HERE(call);
  return call;
}
}  // namespace

Call callInternal() { return internal(); }

// Inlined into their callers: the position lies in the caller's code, which
// names the caller and the line where it calls the inlined routine.
__attribute__((always_inline)) inline Call inlined() {
  Call call;
  CALL_SITE_HERE(call);
  return call;
}

// Adds a second level: inlined() lies in this routine, which lies in callsInlinedTwice(), and the
// answer must name the outermost of the three.
__attribute__((always_inline)) inline Call inlinedTwice() {
  Call call = inlined();
  asm volatile("" ::: "memory");
  return call;
}

__attribute__((noinline, noclone)) Call callsInlined() {
  // The line recorded by CALL_SITE_HERE is the one inside inlined(), so it is replaced by the line
  // of this call. Both statements must stay on one source line, or __LINE__ would no longer be
  // that of the call.
  Call call = inlined(); call.line = __LINE__;
  // A barrier for the compiler only: it emits no instruction, but memory accesses are not moved
  // across it.
  asm volatile("" ::: "memory");
  return call;
}

__attribute__((noinline, noclone)) Call callsInlinedTwice() {
  Call call = inlinedTwice(); call.line = __LINE__;
  asm volatile("" ::: "memory");
  return call;
}

}  // namespace addr_test

namespace {

// The length comes from the count answered, not from a terminating zero. The capacity must not
// exceed the 512 bytes of the buffer.
std::string addressInfo(uint32_t position, int32_t capacity = 512) {
  char buffer[512];
  int32_t count = LoadAddressInfo(position, buffer, capacity);
  EXPECT_GE(count, 0);
  EXPECT_LE(count, capacity);
  return std::string(buffer, count);
}

std::string expected(const char* routine, const call_site::Call& call) {
  return std::string(routine) + " (" VESSA_TEST_DIR "/address_info_test.cpp:" + std::to_string(call.line) + ")";
}

TEST(LoadAddressInfo, NamesTheCallingRoutineItsFileAndTheLineOfTheCall) {
  call_site::Call call = addr_test::plainRoutine();
  EXPECT_EQ(addressInfo(call.position), expected("addr_test::plainRoutine", call));
}

TEST(LoadAddressInfo, QualifiesMethodsAndTemplates) {
  call_site::Call call = addr_test::Widget().method();
  EXPECT_EQ(addressInfo(call.position), expected("addr_test::Widget::method", call));
  call = addr_test::templated<int>();
  EXPECT_EQ(addressInfo(call.position), expected("addr_test::templated<int>", call));
}

TEST(LoadAddressInfo, QualifiesRoutinesOfInternalLinkage) {
  call_site::Call call = addr_test::callInternal();
  EXPECT_EQ(addressInfo(call.position), expected("addr_test::(anonymous namespace)::internal", call));
}

TEST(LoadAddressInfo, InlinedCodeNamesTheRoutineItWasInlinedIntoAndTheLineOfTheInlinedCall) {
  call_site::Call call = addr_test::callsInlined();
  EXPECT_EQ(addressInfo(call.position), expected("addr_test::callsInlined", call));
  call = addr_test::callsInlinedTwice();
  EXPECT_EQ(addressInfo(call.position), expected("addr_test::callsInlinedTwice", call));
}

TEST(LoadAddressInfo, RoutineAloneWithoutLineInformation) {
  // Without line information the answer is the bare name, with no parentheses after it.
  EXPECT_EQ(addressInfo(nodebug::positionInside()), "nodebug::positionInside");
}

TEST(LoadAddressInfo, TruncatesToTheCapacity) {
  call_site::Call call = addr_test::plainRoutine();
  std::string full = expected("addr_test::plainRoutine", call);
  // Ten characters end inside the qualifier, at addr_test: with a single colon. A capacity of
  // exactly the full length, tried next, loses nothing.
  EXPECT_EQ(addressInfo(call.position, 10), full.substr(0, 10));
  EXPECT_EQ(addressInfo(call.position, static_cast<int32_t>(full.size())), full);
  char buffer[4] = "###";
  EXPECT_EQ(LoadAddressInfo(call.position, buffer, 0), 0);
  EXPECT_EQ(LoadAddressInfo(call.position, nullptr, 100), 0);
  EXPECT_STREQ(buffer, "###");
}

// An address in the first executable segment of a loaded object whose path
// contains `name`.
uint32_t codeOf(const char* name) {
  struct Search {
    const char* name;
    uint32_t address;
  } search{name, 0};
  // The callback captures nothing, so that it converts to the C function pointer wanted here; its
  // state travels through the data pointer. Answering 1 ends the walk at the first match, 0 goes
  // on to the next object.
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        if (info->dlpi_name == nullptr || std::strstr(info->dlpi_name, s->name) == nullptr) return 0;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& ph = info->dlpi_phdr[i];
          // More than 0x40 bytes are asked for so that the address taken 0x20 bytes into the
          // segment surely lies within it.
          if (ph.p_type == PT_LOAD && (ph.p_flags & PF_X) != 0 && ph.p_memsz > 0x40) {
            s->address = static_cast<uint32_t>(info->dlpi_addr + ph.p_vaddr + 0x20);
            return 1;
          }
        }
        return 0;
      },
      &search);
  return search.address;
}

TEST(LoadAddressInfo, PositionsOutsideTheMainExecutableHaveNoLine) {
  char buffer[256];
  uint32_t inLibc = codeOf("libc.so");
  // codeOf answers 0 when no object matches, and LoadAddressInfo answers 0 for position 0 too, so
  // without this check the next one would pass without having tested the library.
  ASSERT_NE(inLibc, 0u);
  EXPECT_EQ(LoadAddressInfo(inLibc, buffer, sizeof buffer), 0);
  uint32_t inRuntime = codeOf("libvessart");
  ASSERT_NE(inRuntime, 0u);
  EXPECT_EQ(LoadAddressInfo(inRuntime, buffer, sizeof buffer), 0);
  EXPECT_EQ(LoadAddressInfo(0, buffer, sizeof buffer), 0);
  EXPECT_EQ(LoadAddressInfo(1, buffer, sizeof buffer), 0);
  EXPECT_EQ(LoadAddressInfo(0xFFFFFFFF, buffer, sizeof buffer), 0);
}

TEST(LoadAddressInfo, AnswersTheSameOnLaterCalls) {
  call_site::Call call = addr_test::plainRoutine();
  std::string first = addressInfo(call.position);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(addressInfo(call.position), first);
}

}  // namespace
