#include "object_op.h"

#include <iterator>

#include "class_name.h"
#include "classes.h"
#include "dispatch.h"
#include "object_methods.h"
#include "runtime_texts.h"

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
