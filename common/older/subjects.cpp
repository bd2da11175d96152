// The subject dictionary, built from subjects.def.
#include "messages.h"

namespace vessa::older {

const char* const subjectNames[subjects::count_] = {
    nullptr,
#define SUBJECT(symbol, text) text,
#include "subjects.def"
#undef SUBJECT
};

}  // namespace vessa::older
