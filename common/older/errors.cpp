#include "older/errors.h"

#include <iterator>

#include "core/class_name.h"
#include "older/classes.h"
#include "older/dispatch.h"
#include "core/frame.h"
#include "older/handler_state.h"
#include "core/message_object.h"
#include "older/object_entries.h"
#include "core/runtime_texts.h"

namespace vessa::older {

namespace {
const MessageObject kNewWithoutArgumentsMessage{{&classes::Message}, kNewWithoutArguments};
}  // namespace

void raiseDeferred(const MethodTable& errorClass) {
  const auto deferred = deferredError(ref(kNewWithoutArgumentsMessage), ref(errorClass));
  raise(deferred.data());
}

namespace {

// --- constructors (class side: `self` is the class) -----------------------

// The constructor with a text, which every other one ends in: the text first,
// then the call stack of this moment.
[[gnu::noinline]] Object* newWithText(Object* klass, MessageId, Object* const* args, unsigned) {
  VESSA_FRAME();
  auto* e = static_cast<ErrorObject*>(allocateThrough<&tableOf>(klass, kAllocate));
  e->text = static_cast<LiteralValue*>(args[0]);
  e->callStack = newCallStack(&classes::CallStack);
  return e;
}

// Written into each constructor that ends in it, as a send would be.
[[gnu::always_inline]] inline Object* newWithText(Object* klass, const LiteralValue* text) {
  Object* const args[] = {const_cast<LiteralValue*>(text)};
  return newWithText(klass, 0, args, 1);
}

// The constructor without arguments: the class's fixed text.
template <const LiteralValue& Text>
[[gnu::noinline]] Object* newWithoutArguments(Object* klass, MessageId, Object* const*, unsigned) {
  VESSA_FRAME();
  return newWithText(klass, &Text);
}

const LiteralValue kMethod = VESSA_LITERAL("Method ");
const LiteralValue kSpacedMethod = VESSA_LITERAL(" : Method ");
const LiteralValue kNotFound = VESSA_LITERAL(" not found");

LiteralValue* nameOf(MessageId m) { return static_cast<LiteralValue*>(lookUpMessageName(m, &newLiteral)); }

// MethodNotFoundException's constructor with a Message.
[[gnu::noinline]] Object* notFoundNewMessage(Object* klass, MessageId, Object* const* args, unsigned) {
  VESSA_FRAME();
  return newWithText(klass, concat({&kMethod, nameOf(static_cast<MessageObject*>(args[0])->id), &kNotFound}));
}

// MethodNotFoundException's constructor with a receiver and a bare message
// identifier, that of a dispatch miss: the class name is looked up before
// the message name, and both before the call stack.
[[gnu::noinline]] Object* notFoundNewObjectMessage(Object* klass, MessageId, Object* const* args, unsigned) {
  VESSA_FRAME();
  const auto* receiverClass = static_cast<LiteralValue*>(lookUpClassName(args[0], &newLiteral));
  const MessageId missed = reinterpret_cast<Word>(args[1]);
  return newWithText(klass, concat({receiverClass, &kSpacedMethod, nameOf(missed), &kNotFound}));
}

// --- instance side ----------------------------------------------------------

ErrorObject* self(Object* o) { return static_cast<ErrorObject*>(o); }

// The error report: the message text, "\nCall stack:\n", the call-stack text.
Object* errorLiteral(Object* o, MessageId, Object* const*, unsigned) {
  const LiteralValue kCallStack = VESSA_LITERAL("\nCall stack:\n");
  return concat({self(o)->text, &kCallStack, literalOf(self(o)->callStack)});
}

Object* errorMessage(Object* o, MessageId, Object* const*, unsigned) { return self(o)->text; }

// A kind test of the error's own kind calls its argument with the error.
Object* ownKind(Object* o, MessageId, Object* const* args, unsigned) {
  return send(args[0], message(kCall, subjects::eval, 1), o);
}

// Any other kind test, reached through the generic form, raises the error
// again.
Object* otherKind(Object* o, MessageId, Object* const*, unsigned) { raise(o); }

// The function that `on` hands to a kind test: it raises again the error that
// `on` was sent to.
struct RaiserObject : Object {
  Object* error;
};

Object* raiseAgain(Object* o, MessageId, Object* const*, unsigned) { raise(static_cast<RaiserObject*>(o)->error); }

constexpr MethodEntry kRaiserRows[] = {
    {message(kCall, subjects::eval, 1), &raiseAgain},
};
constexpr auto kRaiserEntries = withObjectEntries<kRaiserRows>();
extern const MethodTable kRaiser;
VESSA_CLASS_FULL_NAME(kRaiserName, kRaiser, "system'$private'errorRaiser");
const MethodTable kRaiser{{&fixedClass}, kRaiserEntries.size(), 0, kRaiserEntries.data()};

// `on` of a handler object: sends it the kind getter of the error's own
// class and calls the answer with the error. When that fails with an error X,
// X decides by its kind test `MethodNotFoundError`: a method-not-found error
// (the handler has no method for the getter, or a message inside its
// function found none) raises again the error that `on` was sent to; any
// other error raises itself again. Either goes to the catch that was in
// force when `on` was sent.
template <Word Kind>
[[gnu::noinline]] Object* errorOn(Object* o, MessageId, Object* const* args, unsigned) {
  VESSA_FRAME();
  Try t(&inspectingCatch);
  if (VESSA_TRY(t)) {
    Object* function = send(args[0], message(kGet, Kind, 0));
    send(function, message(kCall, subjects::eval, 1), o);
    t.close();
    return o;
  }
  auto* raiser = static_cast<RaiserObject*>(newObject<1>(kRaiser));
  raiser->error = o;
  send(t.caught(), message(kTest, subjects::MethodNotFoundError, 1), raiser);
  __builtin_unreachable();
}

// --- tables -------------------------------------------------------------------

// The rows of an error class of kind `Kind`; the dispatcher is its own, so
// that a kind test of another kind reaches the generic one.
template <Word Kind>
constexpr MethodEntry kErrorRows[] = {
    {kDispatch, &genericDispatch},
    {message(kGet, subjects::literal, 0), &errorLiteral},
    {message(kGet, subjects::message, 0), &errorMessage},
    {message(kSend, subjects::on, 1), &errorOn<Kind>},
    {message(kTest, subjects::generic, 1), &otherKind},
    {message(kTest, Kind, 1), &ownKind},
};

// The constructors of MethodNotFoundException beyond those every error class
// has.
constexpr MethodEntry kNotFoundConstructors[] = {
    {message(kNew, subjects::mssg, 1), &notFoundNewMessage},
    {message(kNew, subjects::object_mssg, 2), &notFoundNewObjectMessage},
};
constexpr std::array<MethodEntry, 0> kNoOtherConstructors{};

#define ERROR_CLASS(Name, Kind, text, constructors)                                                      \
  const LiteralValue k##Name##Text = VESSA_LITERAL(text);                                               \
  constexpr auto k##Name##Entries = withObjectEntries<kErrorRows<subjects::Kind>>();                    \
  constexpr MethodEntry k##Name##ClassRows[] = {                                                        \
      {kDispatch, &dispatch},                                                                           \
      {kAllocate, &allocate<2>},                                                                        \
      {message(kNew, subjects::literal, 1), &newWithText},                                              \
      {message(kNew, subjects::new_, 0), &newWithoutArguments<k##Name##Text>},                          \
  };                                                                                                    \
  constexpr auto k##Name##ClassEntries = mergeRows<k##Name##ClassRows, constructors>();                 \
  extern const MethodTable k##Name##Class;                                                              \
  const MethodTable k##Name##Class{{&k##Name##Class}, std::size(k##Name##ClassEntries), 0, \
                                   k##Name##ClassEntries.data()};                                       \
  VESSA_CLASS_FULL_NAME(k##Name##Name, classes::Name, "system'" #Name);

#include "older/error_classes.def"
#undef ERROR_CLASS

// --- CallStack ------------------------------------------------------------------

Object* callStackLiteral(Object* o, MessageId, Object* const*, unsigned) {
  return callStackText(static_cast<CallStackObject*>(o), &newLiteral);
}

constexpr MethodEntry kCallStackRows[] = {
    {message(kGet, subjects::literal, 0), &callStackLiteral},
};
constexpr auto kCallStackEntries = withObjectEntries<kCallStackRows>();
VESSA_CLASS_FULL_NAME(kCallStackName, classes::CallStack, "system'CallStack");

}  // namespace

#define ERROR_CLASS(Name, Kind, text, constructors)                                                      \
  const MethodTable classes::Name{{&k##Name##Class}, k##Name##Entries.size(), 0, k##Name##Entries.data()};
#include "older/error_classes.def"
#undef ERROR_CLASS

const MethodTable classes::CallStack{{&fixedClass}, kCallStackEntries.size(), 0, kCallStackEntries.data()};

}  // namespace vessa::older
