/* Preloaded into a program to exhaust its memory at a chosen point: the
 * first N allocations through the C library's allocation functions succeed
 * and every later one fails, N being the number in the environment variable
 * FAIL_ALLOCATIONS_AFTER (no failure when it is unset). The count starts
 * when the C library is up; the dynamic loader's own start-up allocations
 * are not seen. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

extern char** environ;

static long long limit = -2; /* -2: not read yet; -1: never fail */
static long long made;

/* True when the next allocation is to fail; counts it otherwise. The
 * variable is read once the environment is there: a sanitizer runtime
 * allocates before the C library has set it up. */
static int exhausted(void) {
  if (limit == -2 && environ != NULL) {
    const char* text = getenv("FAIL_ALLOCATIONS_AFTER");
    limit = text != NULL && *text != '\0' ? strtoll(text, NULL, 10) : -1;
  }
  if (limit >= 0 && made >= limit) {
    errno = ENOMEM;
    return 1;
  }
  ++made;
  return 0;
}

/* dlsym may allocate while the next functions are looked up: those few
 * requests are met from here. */
static _Alignas(16) char early[4096];
static size_t earlyUsed;
/* volatile: dlsym calls back into free and malloc, which read it. */
static volatile int resolving;

static void* fromEarly(size_t size) {
  size = (size + 15) & ~(size_t)15;
  if (size > sizeof early - earlyUsed) return NULL;
  void* p = early + earlyUsed;
  earlyUsed += size;
  return p;
}

static int isEarly(const void* p) { return (const char*)p >= early && (const char*)p < early + sizeof early; }

static void* next(const char* name) {
  resolving = 1;
  void* f = dlsym(RTLD_NEXT, name);
  resolving = 0;
  return f;
}

#define NEXT(name)                 \
  static __typeof__(name)* real_##name; \
  if (real_##name == NULL) real_##name = (__typeof__(name)*)next(#name)

void* malloc(size_t size) {
  if (resolving) return fromEarly(size);
  NEXT(malloc);
  return exhausted() ? NULL : real_malloc(size);
}

void* calloc(size_t count, size_t size) {
  if (resolving) return count != 0 && size > SIZE_MAX / count ? NULL : fromEarly(count * size);
  NEXT(calloc);
  return exhausted() ? NULL : real_calloc(count, size);
}

void* realloc(void* p, size_t size) {
  NEXT(realloc);
  if (isEarly(p)) {
    void* moved = malloc(size);
    if (moved != NULL) memcpy(moved, p, size < sizeof early ? size : sizeof early);
    return moved;
  }
  return exhausted() ? NULL : real_realloc(p, size);
}

void* reallocarray(void* p, size_t count, size_t size) {
  if (count != 0 && size > SIZE_MAX / count) {
    errno = ENOMEM;
    return NULL;
  }
  return realloc(p, count * size);
}

/* What dlsym frees while it looks up free itself is left alone. */
void free(void* p) {
  if (isEarly(p) || resolving) return;
  NEXT(free);
  real_free(p);
}

void* memalign(size_t alignment, size_t size) {
  NEXT(memalign);
  return exhausted() ? NULL : real_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
  NEXT(aligned_alloc);
  return exhausted() ? NULL : real_aligned_alloc(alignment, size);
}

int posix_memalign(void** result, size_t alignment, size_t size) {
  NEXT(posix_memalign);
  return exhausted() ? ENOMEM : real_posix_memalign(result, alignment, size);
}

void* valloc(size_t size) {
  NEXT(valloc);
  return exhausted() ? NULL : real_valloc(size);
}

void* pvalloc(size_t size) {
  NEXT(pvalloc);
  return exhausted() ? NULL : real_pvalloc(size);
}
