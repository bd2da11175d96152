#include "newer/console.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "newer/class_name.h"
#include "newer/classes.h"
#include "newer/convertor.h"
#include "newer/dispatch.h"
#include "newer/errors.h"
#include "core/frame.h"
#include "core/heap.h"
#include "newer/object_methods.h"
#include "newer/startup.h"
#include "core/static_roots.h"

namespace vessa {
namespace {

// Handle: one value as wide as a pointer, here the stream of standard output.
struct HandleObject : Object {
  std::FILE* stream;
};
struct WriterObject : Object {
  HandleObject* handle;
  String* lineEnd;
};
struct ConsoleObject : Object {
  WriterObject* writer;
  Object* reader;
};

constexpr String kNewLine = literal("\n");
extern const MethodTable kWriterClass;
extern const MethodTable kReaderClass;

// --- the writer -----------------------------------------------------------

// The bytes and the length are read once: putchar could change any memory
// as far as the compiler knows, and would have them read again per byte.
void writerWrite(WriterObject*, const String* text) {
  const char* const bytes = text->bytes;
  const Word length = text->length;
  for (Word i = 0; i < length; ++i) std::putchar(static_cast<unsigned char>(bytes[i]));
}
void writerRefresh(WriterObject* w) { std::fflush(w->handle->stream); }

// --- the reader -----------------------------------------------------------

// One byte of standard input; the end of input or a read error is an index
// out of range. Written into the line reader, whose frame the raise names.
[[gnu::always_inline]] inline int readByte(char* partial) {
  const int c = std::getchar();
  if (c < 0 || c > 255) {
    std::free(partial);
    VESSA_RAISE_DEFERRED(classes::OutOfRangeException);
  }
  return c;
}

// The next line without its line feed. Bytes are read in chunks of up to 127,
// each ending early at a line feed; the chunks are gathered in a buffer that
// doubles, so a long line costs time in proportion to its length. A line
// longer than the longest text ends like the end of input, and no more of it
// is kept than that. The console's `readLine` is this routine itself, so
// its frame records the sender's return point.
[[gnu::noinline]] Object* readerReadLine(Object*, MessageId, Object* const*, unsigned) {
  VESSA_FRAME();
  char* line = nullptr;
  Word length = 0;
  Word capacity = 0;
  for (;;) {
    char chunk[127];
    Word n = 0;
    do chunk[n] = static_cast<char>(readByte(line));
    while (chunk[n++] != '\n' && n < sizeof chunk);
    const bool complete = chunk[n - 1] == '\n';
    const Word bytes = complete ? n - 1 : n;
    // A line of one chunk, the usual case, needs no buffer of its own.
    if (complete && line == nullptr) return newString(chunk, bytes);
    if (length + bytes > kLongestText) {
      std::free(line);
      VESSA_RAISE_DEFERRED(classes::OutOfRangeException);
    }
    if (length + bytes > capacity) {
      capacity = capacity == 0 ? 128 : capacity;
      while (capacity < length + bytes) capacity *= 2;
      char* grown = static_cast<char*>(std::realloc(line, capacity));
      if (grown == nullptr) heap::exhausted();
      line = grown;
    }
    std::memcpy(line + length, chunk, bytes);
    length += bytes;
    if (complete) break;
  }
  String* text = newString(line, length);
  std::free(line);
  return text;
}

// --- creation -------------------------------------------------------------

// The stream of standard output, found once through the dynamic loader.
HandleObject* standardOutput() {
  void* libc = dlopen("libc.so.6", RTLD_LAZY);
  auto* address = static_cast<std::FILE**>(dlsym(libc, "stdout"));
  auto* handle = static_cast<HandleObject*>(heap::allocate(sizeof(HandleObject), heap::Contents::Bytes));
  handle->vmt = &classes::Object;
  handle->stream = *address;
  return handle;
}

// --- the console's methods --------------------------------------------------

ConsoleObject* self(Object* o) { return static_cast<ConsoleObject*>(o); }

Object* writeText(Object* o, MessageId, Object* const* args, unsigned) {
  writerWrite(self(o)->writer, asString(args[0]));
  writerRefresh(self(o)->writer);
  return o;
}

Object* writeValue(Object* o, MessageId, Object* const* args, unsigned) {
  Object* const text[] = {textOf(args[0])};
  return writeText(o, 0, text, 1);
}

Object* writeLineText(Object* o, MessageId, Object* const* args, unsigned) {
  writerWrite(self(o)->writer, asString(args[0]));
  writerWrite(self(o)->writer, self(o)->writer->lineEnd);
  writerRefresh(self(o)->writer);
  return o;
}

Object* writeLineValue(Object* o, MessageId, Object* const* args, unsigned) {
  Object* const text[] = {textOf(args[0])};
  return writeLineText(o, 0, text, 1);
}

Object* writeLineEnd(Object* o, MessageId, Object* const*, unsigned) {
  writerWrite(self(o)->writer, self(o)->writer->lineEnd);
  writerRefresh(self(o)->writer);
  return o;
}

Object* consoleCast(Object* o, MessageId, Object* const*, unsigned) { return o; }

// The screen and key operations and the wide-text forms are not offered by
// this console.
Object* notSupported(Object*, MessageId, Object* const*, unsigned) {
  VESSA_RAISE_DEFERRED(classes::NotSupportedException);
}

constexpr MethodEntry kConsoleRows[] = {
    {message(names::clear, 1), &notSupported},
    {message(names::write, 2), &writeValue},
    {message(names::writeLine, 1), &writeLineEnd},
    {message(names::writeLine, 2), &writeLineValue},
    {message(names::write_String, 2), &writeText},
    {message(names::write_WideString, 2), &notSupported},
    {message(names::readLine, 1), &readerReadLine},
    {message(names::writeLine_String, 2), &writeLineText},
    {message(names::writeLine_WideString, 2), &notSupported},
    {message(names::setCursorPosition, 3), &notSupported},
    {message(names::setCursorPosition_IntNumber_IntNumber, 3), &notSupported},
    {message(names::readWideLine, 1), &notSupported},
    {message(names::readChar, 1), &notSupported},
    {message(names::KeyAvailable, 1, kProperty), &notSupported},
    {message(names::cast, 1), &consoleCast},
};
constexpr auto kConsoleEntries = withObjectEntries<kConsoleRows>();

VESSA_CLASS_NAME(kConsoleName, classes::Console, "system", "'$private'Console");
VESSA_CLASS_NAME(kWriterName, kWriterClass, "system", "'$private'io'ConsoleWriter");
VESSA_CLASS_NAME(kReaderName, kReaderClass, "system", "'$private'io'ConsoleReader");

}  // namespace

namespace {
const MethodTable kWriterClass{
    {&classes::Object_class}, &kWriterName, &classes::Object, std::size(kObjectEntries), 0, kObjectEntries};
const MethodTable kReaderClass{
    {&classes::Object_class}, &kReaderName, &classes::Object, std::size(kObjectEntries), 0, kObjectEntries};
}  // namespace

const MethodTable classes::Console{
    {&classes::Object_class}, &kConsoleName, &classes::Object, std::size(kConsoleEntries), 0, kConsoleEntries.data()};

Object* console() {
  Object*& slot = staticRoots[runningProgram->consoleRoot];
  if (slot != nullptr) return slot;
  Object* reader = allocateInstance<0>(ref(kReaderClass), 0, nullptr, 0);
  HandleObject* handle = standardOutput();
  auto* writer = static_cast<WriterObject*>(allocateInstance<2>(ref(kWriterClass), 0, nullptr, 0));
  writer->handle = handle;
  writer->lineEnd = const_cast<String*>(&kNewLine);
  auto* c = static_cast<ConsoleObject*>(allocateInstance<2>(ref(classes::Console), 0, nullptr, 0));
  c->writer = writer;
  c->reader = reader;
  slot = c;
  return c;
}

Object* printLine(Object* target, std::initializer_list<Object*> values) {
  for (Object* value : values) send(target, message(names::write, 2), textOf(value));
  send(target, message(names::writeLine, 1));
  return target;
}

}  // namespace vessa
