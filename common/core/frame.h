// The frame chain.
//
// Routines that take part in call stacks keep a frame: a record of the point
// in their caller to which they return, linked to the frame that was
// innermost when they were entered. A marker frame records no return point
// (its first word is 0); its link may point anywhere outward, and a link of 0
// ends the chain. Error objects walk this chain to record where they arose.
#pragma once

#include "core/object.h"

namespace vessa {

struct Frame {
  const void* returnPoint;  // 0 in a marker frame
  Frame* link;
};

namespace frames {
// The innermost frame of the running code.
inline Frame* top = nullptr;
}  // namespace frames

// Lays an ordinary frame for the routine that declares it. The routine must
// not be inlined: its return point is read from the machine's own call.
class FrameScope {
 public:
  [[gnu::always_inline]] explicit FrameScope(const void* returnPoint)
      : frame_{returnPoint, frames::top} {
    frames::top = &frame_;
  }
  [[gnu::always_inline]] ~FrameScope() { frames::top = frame_.link; }
  FrameScope(const FrameScope&) = delete;
  FrameScope& operator=(const FrameScope&) = delete;

 private:
  Frame frame_;
};

// Lays a marker frame whose link is given: the walk of a call stack passes
// over it to the link, and ends there when the link is 0.
class MarkerScope {
 public:
  [[gnu::always_inline]] explicit MarkerScope(Frame* link) : frame_{nullptr, link}, saved_{frames::top} {
    frames::top = &frame_;
  }
  [[gnu::always_inline]] ~MarkerScope() { frames::top = saved_; }
  MarkerScope(const MarkerScope&) = delete;
  MarkerScope& operator=(const MarkerScope&) = delete;

 private:
  Frame frame_;
  Frame* saved_;
};

}  // namespace vessa

// Declares the frame of the enclosing (non-inlined) routine.
#define VESSA_FRAME() ::vessa::FrameScope vessa_frame_(__builtin_return_address(0))
