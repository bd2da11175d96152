// Raising and catching, over the handler state of a release.
//
// A try puts its catch in force and remembers the stack and frame positions
// at the try. A raise leaves what it throws on top of the stack and calls the
// catch in force there, with the frames of the failing call still in place: a
// catch that inspects builds a deferred error at that moment, so the error's
// call stack holds the failing call. Only then does the catch cut the stack
// back to its try, with the catch that was in force before the try in force
// again.
//
// Which catch is in force is the handler state's to say, and each release
// keeps it in its own way. A handler state `State` provides, all inline:
//   State::Record            what a try keeps in its own frame; has a field
//                            `Object* caught`
//   State::install(record, code, resume)
//                            keeps the state in force in the record and puts
//                            the try's catch in force, at the frame position
//                            of this moment
//   State::restore(record)   puts back the state that the record kept
//   State::code()            the code of the catch in force, or null
//   State::innermost()       the record of the try whose catch is in force
//   State::resumePoint(), State::framePosition()
//                            where that try resumes, and its frame position
#pragma once

#include <setjmp.h>

#include <cassert>
#include <cstdlib>

#include "core/frame.h"
#include "core/object.h"
#include "core/thrown.h"

namespace vessa {

// The code of a catch. It runs on top of the failing call and ends by cutting
// back to its try (cutBack) or by passing the raise on (passOn).
using CatchCode = void (*)(Thrown thrown);

template <class State>
struct Catching {
  // Passes control to the catch in force. With no catch in force nothing of
  // the program can deal with the error, and the process aborts.
  [[noreturn]] static void raise(Thrown thrown) {
    const CatchCode code = State::code();
    if (code == nullptr) std::abort();
    code(thrown);
    __builtin_unreachable();
  }

  // Ends a catch: the stack and frame positions of its try come back, the
  // catch in force before the try is in force again, and the code after the
  // try resumes with `caught`.
  [[noreturn]] static void cutBack(Object* caught) {
    typename State::Record& innermost = *State::innermost();
    jmp_buf* resume = State::resumePoint();
    Frame* frame = State::framePosition();
    State::restore(innermost);
    // The jump skips the destructors of everything between the failing call
    // and the try, and they need nothing more: a FrameScope or MarkerScope
    // only puts frames::top back, which is set here to the try's own
    // position; the records of tries opened in between lie in frames cut
    // away and are out of force already, as each was put back when its own
    // catch passed the raise on. No routine holds anything else to undo over
    // a call that can raise: objects are the collector's, and the line
    // reader frees its buffer before it raises.
    frames::top = frame;
    innermost.caught = caught;
    _longjmp(*resume, 1);
  }

  // Ends a catch by handing the raise, as it was raised, to the catch that
  // was in force before its try, still on top of the failing call.
  [[noreturn]] static void passOn(Thrown thrown) {
    State::restore(*State::innermost());
    raise(thrown);
  }
};

// A try. Its catch is in force while it is open; the code after the try is
// chosen by VESSA_TRY, which must be called in the routine that holds the try,
// since the catch comes back into that routine's frame. Every try is written
// so:
//
//   Try t(&inspectingCatch);
//   if (VESSA_TRY(t)) { ...body...; t.close(); } else { ...t.caught()... }
//
// (a body that cannot end normally has no close, a try with nothing to do
// after a catch no else). When the catch cuts back, the catch in force
// before is in force again. The body, the close and the code after a catch
// all stay in the routine itself, so a call stack names it, whatever the
// optimiser does.
//
// A try left open when its routine returns would leave its catch in force
// over a frame that is gone. Builds with assertions check, when the try goes
// out of scope, that it has been closed or cut back to; other builds give
// the try no destructor at all, so the check changes nothing of their code.
template <class State>
class BasicTry {
 public:
  explicit BasicTry(CatchCode code) { State::install(record_, code, &resume); }
  BasicTry(const BasicTry&) = delete;
  BasicTry& operator=(const BasicTry&) = delete;
#ifndef NDEBUG
  ~BasicTry() { assert(State::innermost() != &record_ && "a try was left open"); }
#endif

  // The body ended normally: the catch in force before is in force again.
  void close() { State::restore(record_); }
  // What the catch handed over when it cut back.
  Object* caught() const { return record_.caught; }

  jmp_buf resume;

 private:
  typename State::Record record_;
};

#define VESSA_TRY(t) (_setjmp((t).resume) == 0)

}  // namespace vessa
