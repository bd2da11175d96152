// What a program of the older release tells the runtime library about itself:
// its classes and its subject dictionary, from which the library names the
// messages ("<subject>[<count>]").
#include <vessa/metadata.h>

#include "older/messages.h"

extern "C" {
extern const VessaClassName __start_vessa_classes[];
extern const VessaClassName __stop_vessa_classes[];

[[gnu::visibility("default")]] extern const VessaMetadata vessa_metadata;
const VessaMetadata vessa_metadata{VessaOlderRelease,
                                   __start_vessa_classes,
                                   __stop_vessa_classes,
                                   nullptr,
                                   0,
                                   vessa::older::subjectNames,
                                   vessa::older::subjects::count_};
}
