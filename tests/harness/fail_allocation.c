/* Preloaded by the tests: memory runs out after a given number of
 * allocations. The allocations through the C library's allocator, whoever
 * makes them, are counted from the start of the process; once more than
 * VESSA_ALLOCATIONS_MET have been made, each further one fails as when no
 * memory is left. At the first failure the file that VESSA_FAILED_MARK names
 * is created, so a test knows whether a run reached the point of failure.
 * Without VESSA_ALLOCATIONS_MET nothing fails. The calls that succeed are
 * passed on to the next definition: the C library's, or a sanitizer's. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stddef.h>
#include <stdlib.h>
#include <unistd.h>

static long met = -1; /* how many allocations succeed; -1: all */
static long made;
static int configured;

extern char** environ;

/* True when this allocation is to fail. getenv, atol and open make no
 * allocation of their own. Allocations made before the C library has set up
 * the environment (a sanitizer's runtime starts that early) are not counted. */
static int failsNow(void) {
  if (!configured) {
    if (environ == NULL) return 0;
    const char* limit = getenv("VESSA_ALLOCATIONS_MET");
    if (limit != NULL) met = atol(limit);
    configured = 1;
  }
  if (met < 0 || made++ < met) return 0;
  if (made == met + 1) {
    const char* mark = getenv("VESSA_FAILED_MARK");
    int fd = mark != NULL ? open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600) : -1;
    if (fd >= 0) close(fd);
  }
  errno = ENOMEM;
  return 1;
}

static void* next(const char* name) { return dlsym(RTLD_NEXT, name); }

void* malloc(size_t size) {
  static void* (*real)(size_t);
  if (failsNow()) return NULL;
  if (real == NULL) real = (void* (*)(size_t))next("malloc");
  return real(size);
}

void* calloc(size_t count, size_t size) {
  static void* (*real)(size_t, size_t);
  if (failsNow()) return NULL;
  if (real == NULL) real = (void* (*)(size_t, size_t))next("calloc");
  return real(count, size);
}

void* realloc(void* block, size_t size) {
  static void* (*real)(void*, size_t);
  if (failsNow()) return NULL;
  if (real == NULL) real = (void* (*)(void*, size_t))next("realloc");
  return real(block, size);
}

int posix_memalign(void** block, size_t alignment, size_t size) {
  static int (*real)(void**, size_t, size_t);
  if (failsNow()) return ENOMEM;
  if (real == NULL) real = (int (*)(void**, size_t, size_t))next("posix_memalign");
  return real(block, alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
  static void* (*real)(size_t, size_t);
  if (failsNow()) return NULL;
  if (real == NULL) real = (void* (*)(size_t, size_t))next("aligned_alloc");
  return real(alignment, size);
}

void* memalign(size_t alignment, size_t size) {
  static void* (*real)(size_t, size_t);
  if (failsNow()) return NULL;
  if (real == NULL) real = (void* (*)(size_t, size_t))next("memalign");
  return real(alignment, size);
}

void* valloc(size_t size) {
  static void* (*real)(size_t);
  if (failsNow()) return NULL;
  if (real == NULL) real = (void* (*)(size_t))next("valloc");
  return real(size);
}

void* reallocarray(void* block, size_t count, size_t size) {
  static void* (*real)(void*, size_t, size_t);
  if (failsNow()) return NULL;
  if (real == NULL) real = (void* (*)(void*, size_t, size_t))next("reallocarray");
  return real(block, count, size);
}

void* pvalloc(size_t size) {
  static void* (*real)(size_t);
  if (failsNow()) return NULL;
  if (real == NULL) real = (void* (*)(size_t))next("pvalloc");
  return real(size);
}
