#include "newer/system_time_factory.h"

#include <iterator>

#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/dispatch.h"
#include "newer/object_methods.h"
#include "newer/time_struct.h"

namespace vessa {

// The status of gettimeofday is not looked at: a failed read leaves the zero
// instant.
void readNow(SystemTimeObject* target) {
  target->seconds = 0;
  target->microseconds = 0;
  gettimeofday(asTimeval(target), nullptr);
}

// The UTC broken-down time of the reading, read back as local time. A Date
// carries no zone, so this instant lies the zone's offset away from the true
// one; where the UTC wall clock falls into a span of local time that the
// zone skips, mktime's normalisation of it stands.
void readUtcNow(SystemTimeObject* target) {
  readNow(target);
  TimeStructObject utc = emptyTimeStruct();
  writeUtc(&utc, target);
  readTo(&utc, target);
}

namespace {

Object* readNowMethod(Object* self, MessageId, Object* const* args, unsigned) {
  readNow(static_cast<SystemTimeObject*>(args[0]));
  return self;
}

Object* readUtcNowMethod(Object* self, MessageId, Object* const* args, unsigned) {
  readUtcNow(static_cast<SystemTimeObject*>(args[0]));
  return self;
}

constexpr MethodEntry kRows[] = {
    {message(names::readNow, 2), &readNowMethod},
    {message(names::readUtcNow, 2), &readUtcNowMethod},
};
constexpr auto kEntries = withObjectEntries<kRows>();

VESSA_CLASS_NAME(kName, systemTimeFactory, "system'calendar", "'systemTimeFactory");

}  // namespace

const MethodTable systemTimeFactory{{&systemTimeFactory}, &kName, &classes::Object, std::size(kEntries), 0,
                                    kEntries.data()};

}  // namespace vessa
