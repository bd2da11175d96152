#include "older/console.h"

#include <dlfcn.h>

#include <cstdio>

#include "older/char_value.h"
#include "core/class_name.h"
#include "older/classes.h"
#include "older/dispatch.h"
#include "older/errors.h"
#include "core/frame.h"
#include "older/literal.h"
#include "older/object_entries.h"
#include "older/startup.h"
#include "core/static_roots.h"

namespace vessa::older {
namespace {

struct WriterObject : Object {
  std::FILE* stream;
};
struct ConsoleObject : Object {
  WriterObject* writer;
  Object* reader;
  LiteralValue* lineEnd;
};

extern const MethodTable kWriterClass;
extern const MethodTable kReaderClass;

// --- the writer (`$ConsoleWriter`) ---------------------------------------------

// Each byte of the text in order, one putchar per byte, without conversion.
Object* writerWrite(Object* w, MessageId, Object* const* args, unsigned) {
  const auto* text = static_cast<LiteralValue*>(args[0]);
  for (Word i = 0; i < lengthOf(text); ++i) std::putchar(static_cast<unsigned char>(text->bytes[i]));
  return w;
}

Object* writerRefresh(Object* w, MessageId, Object* const*, unsigned) {
  std::fflush(static_cast<WriterObject*>(w)->stream);
  return w;
}

void write(WriterObject* w, const LiteralValue* text) {
  Object* const args[] = {const_cast<LiteralValue*>(text)};
  writerWrite(w, 0, args, 1);
}

constexpr MethodEntry kWriterRows[] = {
    {message(kSend, subjects::write, 1), &writerWrite},
    {message(kSend, subjects::refresh, 0), &writerRefresh},
};
constexpr auto kWriterEntries = withObjectEntries<kWriterRows>();

// The stream of standard output, looked up through the dynamic loader
// (`stdout` of `$globalVariables`).
std::FILE* standardOutput() {
  void* libc = dlopen("libc.so.6", RTLD_LAZY);
  return *static_cast<std::FILE**>(dlsym(libc, "stdout"));
}

// `stdConsoleWriter`: a writer on the stream (its constructor `handle$`).
WriterObject* stdConsoleWriter() {
  auto* w = static_cast<WriterObject*>(newObject<1, heap::Contents::Bytes>(kWriterClass));
  w->stream = standardOutput();
  return w;
}

// --- the reader (`$ConsoleReader`) ----------------------------------------------

// `char$`: one getchar. The end of input or a read error is an index out of
// range; a byte of 0x80 or more is no character of its own. No byte after
// this one is looked at, though the C library may have read further.
[[gnu::noinline]] Object* readerChar(Object*, MessageId, Object* const*, unsigned) {
  VESSA_FRAME();
  const int c = std::getchar();
  if (c < 0 || c > 255) raiseDeferred(classes::OutOfRangeException);
  if (c >= 0x80) raiseDeferred(classes::InvalidArgumentException);
  return newCharValue(static_cast<Word>(c));
}

// `stdConsoleReader`. Standard input keeps the C library's buffer: on a
// terminal the first getchar then takes the whole typed line, so that no
// rest of it is left for the shell to run as a command once the program ends.
Object* stdConsoleReader() { return newObject<0>(kReaderClass); }

constexpr MethodEntry kReaderRows[] = {
    {message(kGet, subjects::char_, 0), &readerChar},
};
constexpr auto kReaderEntries = withObjectEntries<kReaderRows>();

// --- the console ------------------------------------------------------------------

ConsoleObject* self(Object* o) { return static_cast<ConsoleObject*>(o); }

// `writeLine` of one value: its text (`literal$`), the line end, one flush.
Object* writeLine(Object* o, MessageId, Object* const* args, unsigned) {
  const LiteralValue* text = literalOf(args[0]);
  write(self(o)->writer, text);
  write(self(o)->writer, self(o)->lineEnd);
  writerRefresh(self(o)->writer, 0, nullptr, 0);
  return o;
}

// `readChar`: the reader's `char$`.
[[gnu::noinline]] Object* readChar(Object* o, MessageId, Object* const*, unsigned) {
  VESSA_FRAME();
  return send(self(o)->reader, message(kGet, subjects::char_, 0));
}

constexpr MethodEntry kConsoleRows[] = {
    {kDispatch, &genericDispatch},
    {message(kSend, subjects::writeLine, 1), &writeLine},
    {message(kSend, subjects::readChar, 0), &readChar},
};
constexpr auto kConsoleEntries = withObjectEntries<kConsoleRows>();

VESSA_CLASS_FULL_NAME(kConsoleName, classes::Console, "system'$Console");
VESSA_CLASS_FULL_NAME(kWriterName, kWriterClass, "system'io'$ConsoleWriter");
VESSA_CLASS_FULL_NAME(kReaderName, kReaderClass, "system'io'$ConsoleReader");

const MethodTable kWriterClass{{&fixedClass}, kWriterEntries.size(), 0, kWriterEntries.data()};
const MethodTable kReaderClass{{&fixedClass}, kReaderEntries.size(), 0, kReaderEntries.data()};

}  // namespace

const MethodTable classes::Console{{&fixedClass}, kConsoleEntries.size(), 0, kConsoleEntries.data()};

Object* console() {
  Object*& slot = staticRoots[runningProgram->consoleRoot];
  if (slot != nullptr) return slot;
  WriterObject* writer = stdConsoleWriter();
  Object* reader = stdConsoleReader();
  // The constructor `reader&writer`; the line end is the text of `newLine`.
  auto* c = static_cast<ConsoleObject*>(newObject<3>(classes::Console));
  c->reader = reader;
  c->writer = writer;
  c->lineEnd = literalOf(ref(kNewLine));
  slot = c;
  return c;
}

}  // namespace vessa::older
