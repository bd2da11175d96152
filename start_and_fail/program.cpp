// unnamed: prints "Start", then sends its console a message that the console
// does not understand, so that every run ends through the method-not-found
// report.
#include <vessa/runtime.h>

#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/console.h"
#include "newer/dispatch.h"
#include "core/frame.h"
#include "newer/object_methods.h"
#include "newer/startup.h"
#include "newer/stop_events.h"

namespace unnamed {
namespace {

using namespace vessa;

constexpr String kStart = literal("Start");

[[gnu::noinline]] Object* invoke(Object* self, MessageId, Object* const*, unsigned) {
  VESSA_FRAME();
  Object* answer = printLine(console(), {ref(kStart)});
  send(answer, message(names::fail, 1));
  return self;
}

constexpr MethodEntry kRows[] = {
    {message(names::invoke, 0, kFunction), &invoke},
};
constexpr auto kEntries = withObjectEntries<kRows>();

extern const MethodTable kProgram;
VESSA_CLASS_NAME(kName, kProgram, "unnamed", "'program");
const MethodTable kProgram{{&kProgram}, &kName, &classes::Object, std::size(kEntries), 0, kEntries.data()};

// The root-namespace `program` symbol.
Object* program() { return ref(kProgram); }

constexpr Program kUnnamed{
    .object = &program,
    .stopping = &runStopEvents,
    .consoleRoot = 0,
    .startUpEventsRoot = 1,
};

}  // namespace
}  // namespace unnamed

extern "C" void* __libc_stack_end;

int main() {
  PrepareEM(__libc_stack_end);
  vessa::startProgram(unnamed::kUnnamed);
}
