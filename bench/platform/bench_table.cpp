#include "newer/catches.h"
#include "bench_table.h"

#include "newer/console.h"
#include "newer/dispatch.h"
#include "newer/text.h"

namespace bench {
namespace {

using namespace vessa;

Object* answerSelf(Object* self, MessageId, Object* const*, unsigned) { return self; }

constexpr unsigned kMaxEntries = 64;
MethodEntry entries[kMaxEntries];
MessageId ids[kMaxEntries];
MethodTable built{{&classes::Object_class}, &kEmptyText, &classes::Object, 0, 0, entries};

const MethodTable& build() {
  const MethodTable& console = classes::Console;
  built.count = console.count;
  for (Word i = 0; i < console.count && i < kMaxEntries; ++i) {
    entries[i] = {console.entries[i].message, i == 0 ? &dispatch : &answerSelf};
    // Slot 0 is the dispatcher's, so identifiers sit one place lower: of 19 entries, entry 18 goes
    // to ids[17], the last of 18.
    if (i != 0) ids[i - 1] = console.entries[i].message;
  }
  return built;
}

struct AnswerSelf : Callee {
  Object* call(Object* self, MessageId, Object* const*, unsigned) override { return self; }
};
AnswerSelf answerSelfObject;

}  // namespace

Object receiver{&build()};
const MessageId* identifiers = ids;
unsigned identifierCount = classes::Console.count - 1;

Callee& virtualCallee() { return answerSelfObject; }

}  // namespace bench
