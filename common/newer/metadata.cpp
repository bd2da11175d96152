// What this program tells the runtime library about itself: its classes and
// its message names. Linked into each program of this release.
#include <vessa/metadata.h>

#include "newer/messages.h"

extern "C" {
extern const VessaClassName __start_vessa_classes[];
extern const VessaClassName __stop_vessa_classes[];

[[gnu::visibility("default")]] extern const VessaMetadata vessa_metadata;
const VessaMetadata vessa_metadata{
    VessaNewerRelease,
    __start_vessa_classes,
    __stop_vessa_classes,
    vessa::messageNames,
    vessa::names::count_,
    nullptr,  // the newer release has no subject dictionary
    0,
};
}
