/*
 * Keeps the handlers that run when a program stops and calls them in the order of registration.
 * The stop-events object sits in a static-root slot and holds one handler list, which in turn
 * holds an array of handlers. `OnStop` makes the list with its first handler and sends later ones
 * to it as `append`. `stopping` sends the list one `#invoke`, which the list's table lacks, so its
 * dispatcher falls through to `broadcast` and each handler receives it.
 */
#include "newer/stop_events.h"

#include <cstring>
#include <iterator>

#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "core/heap.h"
#include "newer/object_methods.h"
#include "newer/startup.h"
#include "core/static_roots.h"

namespace vessa {
namespace {

struct HandlerArray : Object {
  Word count;
  Object* items[];
};
struct EventHandlerObject : Object {
  HandlerArray* handlers;  // in the order of registration, never empty
};
struct StartUpEventsObject : Object {
  EventHandlerObject* list;  // null until the first handler is registered
};

// The caller must fill all `count` items, as `broadcast` sends to each of them without a null
// check.
HandlerArray* newHandlerArray(Word count) {
  auto* a = static_cast<HandlerArray*>(
      heap::allocate(sizeof(HandlerArray) + count * sizeof(Object*), heap::Contents::References));
  a->vmt = &classes::Object;
  a->count = count;
  return a;
}

constexpr MessageId kCastToFunc = message(names::cast_Func, 1);
constexpr MessageId kAppendFunc = message(names::append_Func, 2);

// --- EventHandler -------------------------------------------------------------

// `append` of a Func: a new array one longer takes the handlers and the new
// one after them; the list stays the same object.
Object* appendFunc(Object* self, MessageId, Object* const* args, unsigned) {
  auto* list = static_cast<EventHandlerObject*>(self);
  HandlerArray* old = list->handlers;
  // Arrays are replaced, not extended: with two handlers, the new array has count 3, takes the two
  // old pointers and gets the new handler at index 2.
  HandlerArray* grown = newHandlerArray(old->count + 1);
  std::memcpy(grown->items, old->items, old->count * sizeof(Object*));
  grown->items[old->count] = args[0];
  // Stored only once the new array is full, so the list never shows an unfilled item.
  list->handlers = grown;
  return self;
}

// The message id can be 0 because `appendFunc` ignores it.
Object* appendAny(Object* self, MessageId, Object* const* args, unsigned) { return appendFunc(self, 0, args, 1); }

Object* handlerCast(Object* self, MessageId, Object* const*, unsigned) { return self; }

}  // namespace

Object* eventHandlerDispatch(Object* self, MessageId m, Object* const* args, unsigned count)
    VESSA_ASM_NAME(vessa_event_handler_dispatch);

namespace {

// The list's own dispatcher takes the place of the common one in slot 0.
constexpr MethodEntry kEventHandlerRows[] = {
    {kDispatch, &eventHandlerDispatch},
    {message(names::append, 2), &appendAny},
    {kAppendFunc, &appendFunc},
    {message(names::cast, 1), &handlerCast},
};
constexpr auto kEventHandlerTable = withObjectEntries<kEventHandlerRows>();

// Any message that the list's own table lacks, `#invoke` included, goes with
// the same arguments to each handler in turn, and their answers are dropped.
[[gnu::used]] Object* broadcast(Object* self, MessageId m, Object* const* args, unsigned count)
    VESSA_ASM_NAME(vessa_event_handler_broadcast);
Object* broadcast(Object* self, MessageId m, Object* const* args, unsigned count) {
  // The array is read once, before the first send. A handler that appends to this list while it
  // runs puts a new array in the list, so the added handler is not reached in this pass.
  const HandlerArray* handlers = static_cast<EventHandlerObject*>(self)->handlers;
  for (Word i = 0; i < handlers->count; ++i) send(handlers->items[i], m, args, count);
  return self;
}

// Looks only in the list's own table: `append` and `cast` act on the list itself, while `#invoke`
// is left to `broadcast`.
Method chooseOwn(const Call& call) { return lookup(classOf(call.self), call.message); }

}  // namespace

VESSA_DISPATCHER(vessa_event_handler_dispatch, chooseOwn, vessa_event_handler_broadcast);

namespace {

// --- StartUpEvents ------------------------------------------------------------

Object* onStopFunc(Object* self, MessageId, Object* const* args, unsigned) {
  auto* events = static_cast<StartUpEventsObject*>(self);
  if (events->list == nullptr) {
    auto* list = static_cast<EventHandlerObject*>(allocateInstance<1>(ref(classes::EventHandler), 0, nullptr, 0));
    list->handlers = newHandlerArray(1);
    list->handlers->items[0] = args[0];
    // The list is attached last, with its first handler already in place; this keeps the rule that
    // a list is never empty.
    events->list = list;
  } else {
    // `kAppendFunc` has a row in the list's table, so this reaches `appendFunc` and is not
    // broadcast to the handlers.
    send(events->list, kAppendFunc, args[0]);
  }
  return args[0];
}

// `OnStop` of any other object registers what its conversion to Func answers.
Object* onStopAny(Object* self, MessageId, Object* const* args, unsigned) {
  Object* handler = isInstanceOf(args[0], &classes::Func) ? args[0] : send(args[0], kCastToFunc);
  Object* const converted[] = {handler};
  onStopFunc(self, 0, converted, 1);
  // Answers the object that was passed in, not the Func it was converted to.
  return args[0];
}

// Does nothing when no handler was registered. The list is not cleared afterwards, so a second
// `stopping` would invoke the same handlers again.
Object* stopping(Object* self, MessageId, Object* const*, unsigned) {
  if (auto* list = static_cast<StartUpEventsObject*>(self)->list) send(list, message(names::invoke, 0, kFunction));
  return self;
}

Object* eventsCast(Object* self, MessageId, Object* const*, unsigned) { return self; }

constexpr MethodEntry kStartUpEventsRows[] = {
    {message(names::stopping, 1), &stopping},
    {message(names::OnStop, 2, kProperty), &onStopAny},
    {message(names::OnStop_Func, 2, kProperty), &onStopFunc},
    {message(names::cast, 1), &eventsCast},
};
constexpr auto kStartUpEventsEntries = withObjectEntries<kStartUpEventsRows>();

constexpr MethodEntry kClassEntries[] = {
    {kDispatch, &dispatch},
    {message(names::constructor, 1), &allocateInstance<1>},
};
static_assert(isSorted(kClassEntries));

VESSA_CLASS_NAME(kStartUpEventsName, classes::StartUpEvents, "system", "'$private'StartUpEvents");
VESSA_CLASS_NAME(kEventHandlerName, classes::EventHandler, "system", "'EventHandler");
constexpr String kClassName = literal("'$private'StartUpEvents#class");
extern const MethodTable kStartUpEventsClass;
const MethodTable kStartUpEventsClass{{&kStartUpEventsClass}, &kClassName, &classes::Object, std::size(kClassEntries), 0,
                                      kClassEntries};

}  // namespace

const MethodTable classes::StartUpEvents{{&kStartUpEventsClass}, &kStartUpEventsName, &classes::Object,
                                         std::size(kStartUpEventsEntries), 0, kStartUpEventsEntries.data()};
const MethodTable classes::EventHandler{{&classes::Object_class}, &kEventHandlerName, &classes::Object,
                                        std::size(kEventHandlerTable), 0, kEventHandlerTable.data()};

// `runningProgram` must be set before the first call, and its `startUpEventsRoot` must name the
// slot meant for this object.
Object* startUpEvents() {
  Object*& slot = staticRoots[runningProgram->startUpEventsRoot];
  if (slot == nullptr) slot = send(ref(classes::StartUpEvents), message(names::constructor, 1));
  return slot;
}

// If nothing was registered, this creates the object and `stopping` then finds no list.
void runStopEvents() { send(startUpEvents(), message(names::stopping, 1)); }

}  // namespace vessa
