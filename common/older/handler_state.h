// Raising and catching in the older release.
//
// Its handler state is three process-wide words that describe the catch in
// force: where its code starts, and the stack and frame positions that it
// restores when it runs. A try saves the three words in force in its record,
// installs its own catch, and puts the saved words back when its body ends
// normally, or, when something is raised, once its catch has taken (and
// built) what was thrown. So a catch handles, and raises, with the handler
// state as it was before its try.
#pragma once

#include <setjmp.h>

#include "core/catching.h"
#include "core/frame.h"
#include "core/object.h"
#include "older/table.h"
#include "core/thrown.h"

namespace vessa::older {

struct TryRecord;

struct HandlerWords {
  CatchCode code;
  TryRecord* stack;  // the stack position: the record in the try's frame
  Frame* frame;      // the frame position of the try
};

// What a try keeps in its frame.
struct TryRecord {
  HandlerWords saved;  // the catch in force before the try
  jmp_buf* resume;     // where the try resumes
  Object* caught;      // what the catch hands to the code after the try
};

// The catch in force.
inline HandlerWords handlerWords{};

// These three words as a handler state (catching.h).
struct HandlerState {
  using Record = TryRecord;
  static void install(TryRecord& record, CatchCode code, jmp_buf* resume) {
    record = {handlerWords, resume, nullptr};
    handlerWords = {code, &record, frames::top};
  }
  static void restore(const TryRecord& record) { handlerWords = record.saved; }
  static CatchCode code() { return handlerWords.code; }
  static TryRecord* innermost() { return handlerWords.stack; }
  static jmp_buf* resumePoint() { return handlerWords.stack->resume; }
  static Frame* framePosition() { return handlerWords.frame; }
};

using Try = BasicTry<HandlerState>;

// What was thrown as this release lays it out (thrown.h): a table keeps its
// flags after its count, and a message's count leaves out its receiver.
struct ThrownLayout {
  static bool isMessage(const Object* o) { return (tableOf(o)->flags & kMessageClass) != 0; }
  static unsigned argumentCount(MessageId constructor) { return countOf(constructor); }
};
using ThrownError = ThrownView<ThrownLayout>;

// Passes control to the catch in force (catching.h).
[[noreturn]] void raise(Thrown thrown);
[[noreturn]] void raise(Object* error);

// Ends a catch, resuming after its try with `caught`.
[[noreturn]] void cutBack(Object* caught);

// The catch of every try of this release: it takes what was thrown, builds
// it at once if it is a deferred error (the constructor's call stack still
// holds the failing call), then puts the saved handler state back and cuts
// back to its try with the error.
[[noreturn]] void inspectingCatch(Thrown thrown);

}  // namespace vessa::older
