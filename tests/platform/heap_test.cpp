// The collector: objects that the machine stack or the static-root area
// refers to survive a collection, and so does what they refer to; the rest
// is freed, and a freed block comes to a new object cleared.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "newer/classes.h"
#include "core/heap.h"
#include "newer/startup.h"
#include "core/static_roots.h"
#include "newer/stop_events.h"
#include "support.h"

extern "C" void* __libc_stack_end;

namespace {

using namespace vessa;
using platform_test::PlatformTest;

// The objects of the test, each of a size of its own, a power of two, so
// that the bytes the heap holds after a collection tell which survived.
enum Role { OnStack, ByInnerPointer, InRoot, Holder, HeldByHolder, BytesHolder, HeldByBytes, Garbage, HeldByGarbage, kRoles };
const char* const kRoleNames[kRoles] = {"on the stack",
                                        "a pointer into it on the stack",
                                        "in a static root",
                                        "a holder on the stack",
                                        "in a field of the holder",
                                        "a bytes object on the stack",
                                        "only in the bytes of an object",
                                        "referred to by nothing",
                                        "referred to by garbage only"};
std::size_t sizeOf(Role r) { return std::size_t{16} << r; }

struct Fields : Object {
  Object* field;
};

Object* make(Role r, Object* field, heap::Contents contents = heap::Contents::References) {
  auto* o = static_cast<Fields*>(heap::allocate(sizeOf(r), contents));
  o->vmt = &classes::Object;
  o->field = field;
  return o;
}

// The objects are made out of sight of the test's own frame; the record
// lies outside the collector's heap, so it refers to nothing that the
// collector can see.
[[gnu::noinline]] void makeAll(Object* (&made)[kRoles]) {
  made[OnStack] = make(OnStack, nullptr);
  made[ByInnerPointer] = make(ByInnerPointer, nullptr);
  made[InRoot] = make(InRoot, nullptr);
  made[HeldByHolder] = make(HeldByHolder, nullptr);
  made[Holder] = make(Holder, made[HeldByHolder]);
  made[HeldByBytes] = make(HeldByBytes, nullptr);
  made[BytesHolder] = make(BytesHolder, made[HeldByBytes], heap::Contents::Bytes);
  made[HeldByGarbage] = make(HeldByGarbage, nullptr);
  made[Garbage] = make(Garbage, made[HeldByGarbage]);
}

// Overwrites the stack below the caller, where makeAll's frames lay, with no
// red zones between that would be left unwritten.
[[gnu::noinline, gnu::no_sanitize_address]] void scrubStack() {
  volatile char area[64 * 1024];
  for (std::size_t i = 0; i < sizeof area; ++i) area[i] = 0;
}

class Collector : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    heap::configure({staticRoots, kStaticRootSlots, std::size_t{1} << 30, __libc_stack_end, &std::abort});
  }
  void TearDown() override { heap::configure({nullptr, 0, 0x15000, nullptr, &std::abort}); }
};

TEST_F(Collector, KeepsWhatTheStackAndTheStaticRootsReachAndFreesTheRest) {
  // What survives a first collection, from the same frame, is the baseline.
  scrubStack();
  heap::collect();
  const heap::Statistics baseline = heap::statistics();

  auto* made = new Object*[kRoles];
  makeAll(*reinterpret_cast<Object*(*)[kRoles]>(made));
  Object* volatile savedRoot = staticRoots[runningProgram->startUpEventsRoot];
  staticRoots[runningProgram->startUpEventsRoot] = made[InRoot];
  Object* volatile onStack = made[OnStack];
  char* volatile innerPointer = reinterpret_cast<char*>(made[ByInnerPointer]) + 5;
  Object* volatile holder = made[Holder];
  Object* volatile bytesHolder = made[BytesHolder];
  scrubStack();
  heap::collect();
  const heap::Statistics after = heap::statistics();
  staticRoots[runningProgram->startUpEventsRoot] = savedRoot;
  delete[] made;

  std::set<std::string> survivors;
  const std::size_t bytes = after.bytes - baseline.bytes;
  for (int r = 0; r < kRoles; ++r)
    if (bytes & sizeOf(Role(r))) survivors.insert(kRoleNames[r]);
  EXPECT_EQ(survivors, (std::set<std::string>{kRoleNames[OnStack], kRoleNames[ByInnerPointer], kRoleNames[InRoot],
                                              kRoleNames[Holder], kRoleNames[HeldByHolder],
                                              kRoleNames[BytesHolder]}));
  EXPECT_EQ(after.objects - baseline.objects, 6u);
  EXPECT_EQ(after.collections, baseline.collections + 1);
  asm volatile("" : : "r"(onStack), "r"(innerPointer), "r"(holder), "r"(bytesHolder));
}

// Objects of sizes that are no whole number of words, made and spoiled out
// of sight of the caller's frame; their addresses are kept on the C
// library's heap, which the collector does not read.
[[gnu::noinline]] void makeSpoiled(const std::vector<std::size_t>& sizes, std::vector<std::uintptr_t>& addresses) {
  for (std::size_t size : sizes) {
    void* o = heap::allocate(size, heap::Contents::Bytes);
    std::memset(o, 0xFF, size);
    addresses.push_back(reinterpret_cast<std::uintptr_t>(o) ^ ~std::uintptr_t{0});
  }
}

TEST_F(Collector, GivesAFreedBlockToTheNextObjectOfItsSizeClearedToItsLastByte) {
  // One size a size class, none a whole number of words.
  const std::vector<std::size_t> sizes{5, 13, 30, 251};
  // Garbage left from before goes first, so that no other block freed with
  // these comes to lie before them.
  scrubStack();
  heap::collect();
  std::vector<std::uintptr_t> spoiled;
  makeSpoiled(sizes, spoiled);
  scrubStack();
  heap::collect();
  for (std::size_t i = sizes.size(); i-- > 0;) {
    const auto* bytes = static_cast<const unsigned char*>(heap::allocate(sizes[i], heap::Contents::Bytes));
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(bytes), spoiled[i] ^ ~std::uintptr_t{0})
        << "the object of " << sizes[i] << " bytes was not given the freed block";
    for (std::size_t b = 0; b < sizes[i]; ++b) EXPECT_EQ(bytes[b], 0) << "byte " << b << " of " << sizes[i];
  }
}

}  // namespace
