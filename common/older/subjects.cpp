// The subject dictionary, built from subjects.def.
#include "older/messages.h"

namespace vessa::older {

const char* const subjectNames[subjects::count_] = {
    nullptr,
#define SUBJECT(symbol, text) text,
#include "older/subjects.def"
#undef SUBJECT
};

}  // namespace vessa::older
