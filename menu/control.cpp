// morvane's control: the menu text, and the answer to one menu choice.
#include <iterator>

#include "menu/control.h"

#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/convertor.h"
#include "newer/date.h"
#include "newer/date_formatter_op.h"
#include "newer/dispatch.h"
#include "core/frame.h"
#include "newer/int_number.h"
#include "newer/object_methods.h"
#include "newer/program_loop.h"
#include "newer/text.h"

namespace morvane {
namespace {

using namespace vessa;

constexpr String kMenu = literal(
    "Please select your option:\n"
    " 1 - current local date\n"
    " 2 - current UTC date\n"
    " 3 - current year\n"
    " 4 - current time\n"
    " 7 - exit\n"
    ">");
static_assert(kMenu.length == 120);
constexpr String kInvalidChoice = literal("Invalid choice");

Object* toString(Object* value) { return send(ref(convertorOp), message(names::toString, 1, kFunction), value); }

// `Prompt`: the menu, the same constant on every request.
Object* prompt(Object*, MessageId, Object* const*, unsigned) { return ref(kMenu); }

// `proceed`: the line as a whole number chooses the answer. A line that is
// not one leaves with the conversion's error; each date and time answer
// reads the clock once.
[[gnu::noinline]] Object* proceed(Object*, MessageId, Object* const* args, unsigned) {
  VESSA_FRAME();
  auto* choice = static_cast<IntNumberObject*>(send(ref(convertorOp), message(names::toInt, 1, kFunction), args[0]));
  switch (choice->value) {
    case 1:
      return toString(now());
    case 2:
      return toString(utcNow());
    case 3:
      return toString(year(now()));
    case 4:
      return toShortTimeString(now());
    case 7:
      send(programLoop(), message(names::stop, 1));
      return ref(kEmptyText);
    default:
      return ref(kInvalidChoice);
  }
}

constexpr MethodEntry kRows[] = {
    {message(names::Prompt, 1, kProperty), &prompt},
    {message(names::proceed, 2), &proceed},
};
constexpr auto kEntries = withObjectEntries<kRows>();

extern const MethodTable kControl;
VESSA_CLASS_NAME(kName, kControl, "morvane", "'control");
const MethodTable kControl{{&kControl}, &kName, &classes::Object, std::size(kEntries), 0, kEntries.data()};

}  // namespace

vessa::Object* control() { return ref(kControl); }

}  // namespace morvane
