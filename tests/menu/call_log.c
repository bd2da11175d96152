/* Preloaded into morvane by the tests: records, in the order they happen,
 * the program's calls of the C library's clock and calendar routines, each
 * flush of standard output with the bytes it sends, and the runtime
 * library's look-ups, one line each, into the file that MENU_CALL_LOG names.
 * Only calls made by the program itself are recorded, not those of other
 * libraries (libfaketime calls mktime as it starts). Every call is then
 * passed on unchanged. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/auxv.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

/* True when the code address lies in the main program. */
static int inProgram(const void* address) {
  static void* programBase;
  Dl_info info;
  if (programBase == NULL) {
    if (dladdr((const void*)getauxval(AT_PHDR), &info) == 0) return 0;
    programBase = info.dli_fbase;
  }
  return dladdr(address, &info) != 0 && info.dli_fbase == programBase;
}

#define logLine(...)                                                \
  do {                                                              \
    if (inProgram(__builtin_return_address(0))) logFrom(__VA_ARGS__); \
  } while (0)

static void logFrom(const char* format, ...) {
  static int fd = -1;
  if (fd < 0) {
    const char* path = getenv("MENU_CALL_LOG");
    if (path == NULL) return;
    fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
  }
  char line[1024];
  va_list args;
  va_start(args, format);
  int n = vsnprintf(line, sizeof line - 1, format, args);
  va_end(args);
  if (n < 0) return;
  if (n > (int)sizeof line - 2) n = (int)sizeof line - 2;
  line[n++] = '\n';
  (void)!write(fd, line, (size_t)n);
}

static void* next(const char* name) { return dlsym(RTLD_NEXT, name); }

/* The bytes that a flush of the stream is about to send, written with C
 * escapes so that each flush stays on one line. */
int fflush(FILE* stream) {
  static int (*real)(FILE*);
  if (real == NULL) real = (int (*)(FILE*))next("fflush");
  if (stream == stdout) {
    char text[800];
    size_t n = 0;
    for (const char* p = stream->_IO_write_base; p < stream->_IO_write_ptr && n < sizeof text - 5; ++p) {
      unsigned char c = (unsigned char)*p;
      if (c == '\n') n += (size_t)sprintf(text + n, "\\n");
      else if (c == '\\') n += (size_t)sprintf(text + n, "\\\\");
      else if (c < 0x20 || c >= 0x7F) n += (size_t)sprintf(text + n, "\\x%02x", c);
      else text[n++] = (char)c;
    }
    text[n] = '\0';
    logLine("flush \"%s\"", text);
  } else {
    logLine("flush of another stream");
  }
  return real(stream);
}

int gettimeofday(struct timeval* tv, void* tz) {
  static int (*real)(struct timeval*, void*);
  if (real == NULL) real = (int (*)(struct timeval*, void*))next("gettimeofday");
  logLine("gettimeofday tv=%ld,%ld tz=%s", (long)tv->tv_sec, (long)tv->tv_usec, tz == NULL ? "null" : "set");
  return real(tv, tz);
}

time_t time(time_t* t) {
  static time_t (*real)(time_t*);
  if (real == NULL) real = (time_t(*)(time_t*))next("time");
  logLine("time");
  return real(t);
}

int clock_gettime(clockid_t clock, struct timespec* ts) {
  static int (*real)(clockid_t, struct timespec*);
  if (real == NULL) real = (int (*)(clockid_t, struct timespec*))next("clock_gettime");
  logLine("clock_gettime %d", (int)clock);
  return real(clock, ts);
}

struct tm* localtime(const time_t* t) {
  static struct tm* (*real)(const time_t*);
  if (real == NULL) real = (struct tm * (*)(const time_t*)) next("localtime");
  logLine("localtime %ld", (long)*t);
  return real(t);
}

struct tm* gmtime(const time_t* t) {
  static struct tm* (*real)(const time_t*);
  if (real == NULL) real = (struct tm * (*)(const time_t*)) next("gmtime");
  logLine("gmtime %ld", (long)*t);
  return real(t);
}

time_t mktime(struct tm* tm) {
  static time_t (*real)(struct tm*);
  if (real == NULL) real = (time_t(*)(struct tm*))next("mktime");
  logLine("mktime %04d-%02d-%02d %02d:%02d:%02d isdst=%d", tm->tm_year + 1900, tm->tm_mon + 1, tm->tm_mday,
          tm->tm_hour, tm->tm_min, tm->tm_sec, tm->tm_isdst);
  return real(tm);
}

int32_t LoadClassName(const void* klass, char* buffer, int32_t capacity) {
  static int32_t (*real)(const void*, char*, int32_t);
  if (real == NULL) real = (int32_t(*)(const void*, char*, int32_t))next("LoadClassName");
  logLine("LoadClassName");
  return real(klass, buffer, capacity);
}

int32_t LoadMessageName(uint32_t message, char* buffer, int32_t capacity) {
  static int32_t (*real)(uint32_t, char*, int32_t);
  if (real == NULL) real = (int32_t(*)(uint32_t, char*, int32_t))next("LoadMessageName");
  logLine("LoadMessageName");
  return real(message, buffer, capacity);
}

int32_t LoadAddressInfo(uint32_t position, char* buffer, int32_t capacity) {
  static int32_t (*real)(uint32_t, char*, int32_t);
  if (real == NULL) real = (int32_t(*)(uint32_t, char*, int32_t))next("LoadAddressInfo");
  logLine("LoadAddressInfo");
  return real(position, buffer, capacity);
}
