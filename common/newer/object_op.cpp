#include "newer/object_op.h"

#include <iterator>

#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "newer/object_methods.h"
#include "newer/runtime_names.h"

namespace vessa {
namespace {

// `__getClassName`: the class name text of any object.
Object* getClassName(Object*, MessageId, Object* const* args, unsigned) { return className(args[0]); }

constexpr MethodEntry kRows[] = {
    {message(names::getClassName, 1, kFunction), &getClassName},
};
constexpr auto kEntries = withObjectEntries<kRows>();

VESSA_CLASS_NAME(kName, objectOp, "system", "'objectOp");

}  // namespace

const MethodTable objectOp{{&objectOp}, &kName, &classes::Object, std::size(kEntries), 0, kEntries.data()};

}  // namespace vessa
