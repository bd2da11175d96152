// pellam: greets the world in three languages, then takes one character from
// standard input. The end of input, or a byte outside ASCII, ends the run
// with the error report.
#include "core/class_name.h"
#include "core/frame.h"
#include "older/base_function.h"
#include "older/console.h"
#include "older/dispatch.h"
#include "older/literal.h"
#include "older/object_entries.h"
#include "older/startup.h"

namespace pellam {
namespace {

using namespace vessa::older;
using vessa::MessageId;
using vessa::MethodEntry;
using vessa::Object;

const LiteralValue kGreeting = VESSA_LITERAL("Hello World - Привет Мир - 你好世界!!");

// The function call: the greeting line, then one character, which is the
// answer. Nothing is caught here.
[[gnu::noinline]] Object* call(Object*, MessageId, Object* const*, unsigned) {
  VESSA_FRAME();
  send(console(), message(kSend, subjects::writeLine, 1), ref(kGreeting));
  return send(console(), message(kSend, subjects::readChar, 0));
}

// Derived from BaseFunction: every row but the function call is inherited.
constexpr MethodEntry kRows[] = {{message(kCall, subjects::eval, 0), &call}};
constexpr auto kEntries = withFunctionEntries<kRows>();

extern const MethodTable kProgram;
VESSA_CLASS_FULL_NAME(kName, kProgram, "pellam'Program");
const MethodTable kProgram{{&kProgram}, kEntries.size(), 0, kEntries.data()};

// The symbol `pellam'Program`: the program object, a constant.
Object* program() { return ref(kProgram); }

constexpr Program kPellam{.object = &program, .startUpRoot = 0, .consoleRoot = 1};

}  // namespace
}  // namespace pellam

int main() { vessa::older::runProgram(pellam::kPellam); }
