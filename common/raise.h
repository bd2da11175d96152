// Raising and catching.
//
// A try makes its catch the innermost of the handler chain and remembers the
// stack and frame positions at the try. A raise leaves what it throws on top
// of the stack and calls the innermost catch there, with the frames of the
// failing call still in place: a catch that inspects builds a deferred error
// at that moment, so the error's call stack holds the failing call. Only then
// does the catch cut the stack back to its try.
#pragma once

#include <setjmp.h>

#include "frame.h"
#include "object.h"

namespace vessa {

// What a raise leaves on top of the stack: [0] an error object; or, for a
// deferred error, a constant Message naming an error constructor, then the
// error class, then the constructor's arguments.
using Thrown = Object* const*;

// The code of a catch. It runs on top of the failing call and ends by cutting
// back to its try (cutBack) or by passing the raise on (passOn).
using CatchCode = void (*)(Thrown thrown);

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

// True when what was thrown is a deferred error, told apart by the class
// flags of the object on top.
inline bool isDeferred(Thrown thrown) { return (thrown[0]->vmt->flags & kMessageClass) != 0; }

// The real error of what was thrown: a deferred error is built by sending its
// constructor message to its class with its arguments.
Object* build(Thrown thrown);

// The catches of the platform: one that drops what it catches without looking
// at it (no error object comes into being), and one that builds it.
[[noreturn]] void dropCatch(Thrown thrown);
[[noreturn]] void inspectingCatch(Thrown thrown);

// A try. Its catch becomes the innermost while it is open; the code after
// the try is chosen by VESSA_TRY, which must be called in the routine that
// holds the try, since the catch comes back into that routine's frame:
//
//   Try t(&inspectingCatch);
//   if (VESSA_TRY(t)) { ...body...; t.close(); } else { ...t.caught()... }
//
// When the catch cuts back, the previous catch is already the innermost.
class Try {
 public:
  explicit Try(CatchCode code) : frame_{code, &resume, frames::top, handlers::head(), nullptr} {
    handlers::setHead(&frame_);
  }
  Try(const Try&) = delete;
  Try& operator=(const Try&) = delete;

  // The body ended normally: the previous catch is the innermost again.
  void close() { handlers::setHead(frame_.previous); }
  // What the catch handed over when it cut back (null from dropCatch).
  Object* caught() const { return frame_.caught; }

  jmp_buf resume;

 private:
  HandlerFrame frame_;
};

#define VESSA_TRY(t) (_setjmp((t).resume) == 0)

// Runs `body` inside a try whose catch is `code`; when the catch cuts back,
// `handle` gets what it caught.
template <class Body, class Handle>
Object* attempt(CatchCode code, Body&& body, Handle&& handle) {
  Try t(code);
  if (VESSA_TRY(t)) {
    Object* result = body();
    t.close();
    return result;
  }
  return handle(t.caught());
}

}  // namespace vessa
