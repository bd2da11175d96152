// Object, the root class, and the truth values.
#include <iterator>

#include "newer/classes.h"
#include "newer/dispatch.h"
#include "newer/object_methods.h"
#include "newer/text.h"

namespace vessa {

Object* objectEqual(Object* self, MessageId, Object* const* args, unsigned) { return truth(args[0] == self); }

Object* objectNotEqual(Object* self, MessageId, Object* const* args, unsigned) {
  return send(send(self, message(names::equal, 2), args[0]), message(names::Inverted, 1, kProperty));
}

Object* objectToPrintable(Object* self, MessageId, Object* const*, unsigned) {
  return const_cast<Object*>(classOf(self)->name);
}

namespace {
constexpr MethodEntry kObjectClassEntries[] = {
    {kDispatch, &dispatch},
    {message(names::constructor, 1), &allocateInstance<0>},
};
static_assert(isSorted(kObjectClassEntries));

Object* inverted(Object* self, MessageId, Object* const*, unsigned) { return truth(self != &kTrue); }

constexpr MethodEntry kBoolRows[] = {
    {message(names::Inverted, 1, kProperty), &inverted},
};
constexpr auto kBoolEntries = withObjectEntries<kBoolRows>();

constexpr String kObjectName = literal("'Object");
constexpr String kObjectClassName = literal("'Object#class");
constexpr String kBoolName = literal("'BoolValue");
constexpr String kFuncName = literal("'Func");
}  // namespace

const MethodTable classes::Object{{&classes::Object_class}, &kObjectName, nullptr, std::size(kObjectEntries), 0,
                                  kObjectEntries};
const MethodTable classes::Object_class{{&classes::Object_class}, &kObjectClassName, &classes::Object,
                                        std::size(kObjectClassEntries), 0, kObjectClassEntries};
const MethodTable classes::BoolValue{{&classes::Object_class}, &kBoolName, &classes::Object, std::size(kBoolEntries),
                                     0, kBoolEntries.data()};
// The base of function objects without arguments; a function object answers
// `#invoke` of its own.
const MethodTable classes::Func{{&classes::Object_class}, &kFuncName, &classes::Object, std::size(kObjectEntries), 0,
                                kObjectEntries};

const Object kTrue{&classes::BoolValue};
const Object kFalse{&classes::BoolValue};

}  // namespace vessa
