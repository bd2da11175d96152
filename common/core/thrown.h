// What a raise leaves on top of the stack, and the one way to read it.
//
// Either a single error object, or a deferred error: a constant Message
// naming the error's constructor, then the error class, then the
// constructor's arguments. A deferred error costs nothing until a catch that
// looks at it sends the constructor to the class.
//
// Both releases lay it out alike; they differ in where a table keeps its
// class flags and in whether a message's count takes in the receiver. A
// layout `Layout` says so, inline:
//   Layout::isMessage(object)      true for an instance of the one class
//                                  flagged kMessageClass
//   Layout::argumentCount(message) the constructor's arguments, the class not
//                                  counted
#pragma once

#include <array>

#include "core/message_object.h"
#include "core/object.h"

namespace vessa {

using Thrown = Object* const*;

template <class Layout>
class ThrownView {
 public:
  explicit ThrownView(Thrown thrown) : thrown_(thrown) {}

  bool isDeferred() const { return Layout::isMessage(thrown_[0]); }

  // The error object itself; only of what is not deferred.
  Object* error() const { return thrown_[0]; }

  // The parts of a deferred error.
  MessageId constructor() const { return static_cast<const MessageObject*>(thrown_[0])->id; }
  Object* errorClass() const { return thrown_[1]; }
  Object* const* arguments() const { return thrown_ + 2; }
  unsigned argumentCount() const { return Layout::argumentCount(constructor()); }

 private:
  Thrown thrown_;
};

// The words of a deferred error, to lie in the frame of the routine that
// raises it, so that nothing is allocated until a catch builds it.
template <class... Arguments>
constexpr std::array<Object*, 2 + sizeof...(Arguments)> deferredError(Object* constructor, Object* errorClass,
                                                                      Arguments*... arguments) {
  return {constructor, errorClass, arguments...};
}

}  // namespace vessa
