#include "newer/errors.h"

#include <iterator>

#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "core/frame.h"
#include "core/message_object.h"
#include "newer/object_methods.h"
#include "newer/raise.h"
#include "newer/runtime_names.h"
#include "newer/variants.h"

namespace vessa {

String* errorReport(const ExceptionObject* e) {
  constexpr String kCallStack = literal("\nCall stack:\n");
  return concat({e->text, &kCallStack, callStackText(e->callStack)});
}

namespace {

constexpr MessageObject kNewWithoutArgumentsMessage{{&classes::Message}, kNewWithoutArguments};

}  // namespace

void raiseDeferredHere(const MethodTable& errorClass) {
  // Like a dispatch miss, the raise keeps a frame: the error's call stack
  // then shows the routine whose check failed.
  VESSA_FRAME();
  const auto deferred = deferredError(ref(kNewWithoutArgumentsMessage), ref(errorClass));
  raise(deferred.data());
}

namespace {

// --- constructors (class side: `self` is the class) ---------------------

// Exception's `new` of a String, which every constructor ends in: the text
// first, then the call stack of this moment.
[[gnu::noinline]] Object* exceptionNewText(Object* klass, MessageId, Object* const* args, unsigned) {
  VESSA_FRAME();
  auto* e = static_cast<ExceptionObject*>(newInstance(klass));
  e->text = static_cast<String*>(args[0]);
  e->callStack = newCallStack(&classes::CallStack);
  return e;
}

// `new` of a String of a derived class.
[[gnu::noinline]] Object* derivedNewText(Object* klass, MessageId, Object* const* args, unsigned) {
  VESSA_FRAME();
  return exceptionNewText(klass, 0, args, 1);
}

// Written into each constructor that ends in it, as a send would be.
[[gnu::always_inline]] inline Object* newWithText(Object* klass, const String* text) {
  Object* const args[] = {const_cast<String*>(text)};
  return derivedNewText(klass, 0, args, 1);
}

// Exception's `new` without arguments: the class's own name is the text.
[[gnu::noinline]] Object* exceptionNew(Object* klass, MessageId, Object* const*, unsigned) {
  VESSA_FRAME();
  Object* const args[] = {className(klass)};
  return exceptionNewText(klass, 0, args, 1);
}

// `new` without arguments of a derived class: its fixed text.
template <const String& Text>
[[gnu::noinline]] Object* derivedNew(Object* klass, MessageId, Object* const*, unsigned) {
  VESSA_FRAME();
  return newWithText(klass, &Text);
}

constexpr String kMethod = literal("Method ");
constexpr String kSpacedMethod = literal(" : Method ");
constexpr String kNotFound = literal(" not found");

const String* nameOfMessage(Object* m) { return messageName(static_cast<MessageObject*>(m)->id); }

// MethodNotFoundException's `new` of a Message.
[[gnu::noinline]] Object* notFoundNewMessage(Object* klass, MessageId, Object* const* args, unsigned) {
  VESSA_FRAME();
  return newWithText(klass, concat({&kMethod, nameOfMessage(args[0]), &kNotFound}));
}

// MethodNotFoundException's `new` of a receiver and a Message: the class name
// is looked up before the message name, and both before the call stack.
[[gnu::noinline]] Object* notFoundNewObjectMessage(Object* klass, MessageId, Object* const* args, unsigned) {
  VESSA_FRAME();
  const String* receiverClass = className(args[0]);
  return newWithText(klass, concat({receiverClass, &kSpacedMethod, nameOfMessage(args[1]), &kNotFound}));
}

Object* classRaise(Object* klass, MessageId, Object* const*, unsigned) {
  raise(send(klass, kNewWithoutArguments));
}

// --- instance side -------------------------------------------------------

Object* errorToPrintable(Object* self, MessageId, Object* const*, unsigned) {
  return errorReport(static_cast<ExceptionObject*>(self));
}
Object* errorRaise(Object* self, MessageId, Object* const*, unsigned) { raise(self); }
Object* errorMessage(Object* self, MessageId, Object* const*, unsigned) {
  return static_cast<ExceptionObject*>(self)->text;
}
Object* errorCast(Object* self, MessageId, Object* const*, unsigned) { return self; }

// The catch of `on`. It builds nothing: when the handler object has no method
// for the call (a miss of `#invoke` or of the resolver's fallback, lying
// directly over the try's frame), `on` raises its error again; any other
// error goes on as it was raised, a miss of a handler method that keeps no
// frame of its own included.
void onCatch(Thrown thrown) {
  const HandlerFrame* h = handlers::head();
  const ThrownError e(thrown);
  if (e.isDeferred() && e.errorClass() == &classes::MethodNotFoundException && frames::top->link == h->frame) {
    // The miss's arguments: the receiver, then the Message that missed.
    const MessageId missed = static_cast<const MessageObject*>(e.arguments()[1])->id;
    if (missed == message(names::invoke, 1, kFunction) || missed == message(names::invoke_Object, 1, kFunction))
      cutBack(nullptr);
  }
  passOn(thrown);
}

[[gnu::noinline]] Object* errorOn(Object* self, MessageId, Object* const* args, unsigned) {
  VESSA_FRAME();
  Object* handler = args[0];
  Try t(&onCatch);
  if (VESSA_TRY(t)) {
    Object* answer = send(handler, message(names::invoke, 1, kFunction), self);
    t.close();
    return answer;
  }
  raise(self);
}

// --- tables -------------------------------------------------------------

constexpr MessageId kTextVariants[] = {message(names::new_String, 2)};
constexpr VariantList kNewText{kTextVariants, 1, message(names::new_Object, 2)};
constexpr MessageId kNotFoundOneVariants[] = {message(names::new_Message, 2), message(names::new_String, 2)};
constexpr VariantList kNotFoundOne{kNotFoundOneVariants, 2, message(names::new_Object, 2)};
constexpr MessageId kNotFoundTwoVariants[] = {message(names::new_Object_Message, 3)};
constexpr VariantList kNotFoundTwo{kNotFoundTwoVariants, 1, message(names::new_Object_Object, 3)};

}  // namespace

VESSA_VARIANT_RESOLVER(resolveNewText, kNewText);
VESSA_VARIANT_RESOLVER(resolveNotFoundOne, kNotFoundOne);
VESSA_VARIANT_RESOLVER(resolveNotFoundTwo, kNotFoundTwo);

namespace {

// What an error answers beyond what every object answers, its printable
// text, the error report, included. Each derived class adds its own cast.
constexpr MethodEntry kExceptionRows[] = {
    {message(names::toPrintable, 1), &errorToPrintable},
    {message(names::raise, 1), &errorRaise},
    {message(names::Message, 1, kProperty), &errorMessage},
    {message(names::on, 2), &errorOn},
    {message(names::cast_Exception, 1), &errorCast},
};

constexpr MethodEntry kExceptionClassEntries[] = {
    {kDispatch, &dispatch},
    {message(names::constructor, 1), &allocateInstance<2>},
    {message(names::new_, 1), &exceptionNew},
    {message(names::new_, 2), &resolveNewText},
    {message(names::new_String, 2), &exceptionNewText},
    {message(names::raise, 1), &classRaise},
};
static_assert(isSorted(kExceptionClassEntries));

// The constructors of a derived class besides `new` without arguments.
constexpr MethodEntry kWithText[] = {
    {message(names::new_, 2), &resolveNewText},
    {message(names::new_String, 2), &derivedNewText},
};
constexpr MethodEntry kNotFoundConstructors[] = {
    {message(names::new_, 2), &resolveNotFoundOne},
    {message(names::new_, 3), &resolveNotFoundTwo},
    {message(names::new_String, 2), &derivedNewText},
    {message(names::new_Message, 2), &notFoundNewMessage},
    {message(names::new_Object_Message, 3), &notFoundNewObjectMessage},
};
constexpr std::array<MethodEntry, 0> kNoOtherConstructors{};

// The class side of each error class and its names.
#define VESSA_ERROR_NAMES(Name)                                                                  \
  VESSA_CLASS_NAME(k##Name##Name, classes::Name, "system", "'" #Name);                           \
  constexpr String k##Name##ClassName = literal("'" #Name "#class");                             \
  const MethodTable k##Name##Class{{&k##Name##Class}, &k##Name##ClassName, &classes::Object,     \
                                   std::size(k##Name##ClassEntries), 0, std::data(k##Name##ClassEntries)};

#define ERROR_BASE(Name, Parent)                                        \
  constexpr auto k##Name##Entries = withObjectEntries<k##Name##Rows>(); \
  VESSA_ERROR_NAMES(Name)

// A derived class takes over its parent's rows and adds its cast; its class
// side holds its constructors and `raise`.
#define ERROR_CLASS(Name, Parent, text, constructors)                                     \
  constexpr MethodEntry k##Name##Rows[] = {{message(names::cast_##Name, 1), &errorCast}}; \
  constexpr auto k##Name##Entries = mergeRows<k##Parent##Entries, k##Name##Rows>();       \
  constexpr String k##Name##Text = literal(text);                                         \
  constexpr MethodEntry k##Name##ClassRows[] = {                                          \
      {kDispatch, &dispatch},                                                             \
      {message(names::constructor, 1), &allocateInstance<2>},                             \
      {message(names::new_, 1), &derivedNew<k##Name##Text>},                              \
      {message(names::raise, 1), &classRaise},                                            \
  };                                                                                      \
  constexpr auto k##Name##ClassEntries = mergeRows<k##Name##ClassRows, constructors>();   \
  VESSA_ERROR_NAMES(Name)

#include "newer/error_classes.def"
#undef ERROR_BASE
#undef ERROR_CLASS

}  // namespace

#define ERROR_BASE(Name, Parent)   \
  const MethodTable classes::Name{ \
      {&k##Name##Class}, &k##Name##Name, &classes::Parent, std::size(k##Name##Entries), 0, k##Name##Entries.data()};
#define ERROR_CLASS(Name, Parent, text, constructors) ERROR_BASE(Name, Parent)
#include "newer/error_classes.def"
#undef ERROR_BASE
#undef ERROR_CLASS

}  // namespace vessa
