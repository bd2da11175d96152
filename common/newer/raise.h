// Raising and catching in the newer release.
//
// Its handler state is a chain of handler frames, innermost first, each in
// the frame of its try; one word points at the innermost. The raise, the
// catches and the try are those of catching.h over this chain.
#pragma once

#include <setjmp.h>

#include "core/catching.h"
#include "core/frame.h"
#include "newer/messages.h"
#include "newer/table.h"
#include "core/thrown.h"

namespace vessa {

// One link of the handler chain.
struct HandlerFrame {
  CatchCode code;
  jmp_buf* resume;  // the stack position of the try
  Frame* frame;     // the frame position of the try
  HandlerFrame* previous;
  Object* caught;  // what the catch hands to the code after the try
};

namespace handlers {
// The word that points at the innermost handler frame. A started program
// points it into its collector table.
inline Word defaultHead = 0;
inline Word* headWord = &defaultHead;

inline HandlerFrame* head() { return reinterpret_cast<HandlerFrame*>(*headWord); }
inline void setHead(HandlerFrame* h) { *headWord = reinterpret_cast<Word>(h); }
}  // namespace handlers

// The handler chain as a handler state (catching.h).
struct HandlerChain {
  using Record = HandlerFrame;
  static void install(HandlerFrame& record, CatchCode code, jmp_buf* resume) {
    record = {code, resume, frames::top, handlers::head(), nullptr};
    handlers::setHead(&record);
  }
  static void restore(const HandlerFrame& record) { handlers::setHead(record.previous); }
  static CatchCode code() {
    const HandlerFrame* h = handlers::head();
    return h == nullptr ? nullptr : h->code;
  }
  static HandlerFrame* innermost() { return handlers::head(); }
  static jmp_buf* resumePoint() { return handlers::head()->resume; }
  static Frame* framePosition() { return handlers::head()->frame; }
};

// Passes control to the innermost catch. With no catch in force nothing of
// the program can deal with the error, and the process aborts.
[[noreturn]] void raise(Thrown thrown);
[[noreturn]] void raise(Object* error);

// Ends a catch: the stack and frame positions of its try come back, the
// previous catch becomes the innermost, and the code after the try resumes
// with `caught`.
[[noreturn]] void cutBack(Object* caught);

// Ends a catch by handing the raise, as it was raised, to the previous catch,
// still on top of the failing call.
[[noreturn]] void passOn(Thrown thrown);

// What was thrown as this release lays it out (thrown.h): a message's count
// takes in its receiver, here the error class.
struct ThrownLayout {
  static bool isMessage(const Object* o) { return (classOf(o)->flags & kMessageClass) != 0; }
  static unsigned argumentCount(MessageId constructor) { return countOf(constructor) - 1; }
};
using ThrownError = ThrownView<ThrownLayout>;

// A try on the handler chain (catching.h): its catch is the innermost while
// it is open.
using Try = BasicTry<HandlerChain>;

}  // namespace vessa
