/* The yardstick for morvane: the same dialogue written directly in C, making
 * the C library calls and writes that morvane makes for each line (getchar
 * per byte read; putchar per byte written and fflush after the prompt, the
 * answer and its line end; gettimeofday and localtime for choices 1, 3 and
 * 4, with gmtime and mktime before localtime for choice 2), but no objects. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>

static const char kMenu[] =
    "Please select your option:\n"
    " 1 - current local date\n"
    " 2 - current UTC date\n"
    " 3 - current year\n"
    " 4 - current time\n"
    " 7 - exit\n"
    ">";

static void put(const char* text, size_t length) {
  for (size_t i = 0; i < length; ++i) putchar((unsigned char)text[i]);
}

static char* twoDigits(char* out, int n) {
  char digits[12];
  int length = 0;
  unsigned magnitude = (unsigned)n;
  do digits[length++] = (char)('0' + magnitude % 10);
  while ((magnitude /= 10) != 0);
  if (length < 2) *out++ = '0';
  while (length > 0) *out++ = digits[--length];
  return out;
}

static size_t dateTime(char* out, const struct tm* t) {
  char* p = twoDigits(out, t->tm_mday);
  *p++ = '.';
  p = twoDigits(p, t->tm_mon + 1);
  *p++ = '.';
  p = twoDigits(p, t->tm_year + 1900);
  *p++ = ' ';
  p = twoDigits(p, t->tm_hour);
  *p++ = ':';
  p = twoDigits(p, t->tm_min);
  *p++ = ':';
  p = twoDigits(p, t->tm_sec);
  return (size_t)(p - out);
}

static size_t shortTime(char* out, const struct tm* t) {
  char* p = twoDigits(out, t->tm_hour);
  *p++ = ':';
  p = twoDigits(p, t->tm_min);
  *p++ = ':';
  p = twoDigits(p, t->tm_sec);
  return (size_t)(p - out);
}

static struct tm localNow(void) {
  struct timeval tv = {0, 0};
  gettimeofday(&tv, NULL);
  struct tm t;
  time_t seconds = tv.tv_sec;
  memcpy(&t, localtime(&seconds), sizeof t);
  return t;
}

static struct tm utcWallClock(void) {
  struct timeval tv = {0, 0};
  gettimeofday(&tv, NULL);
  struct tm t;
  time_t seconds = tv.tv_sec;
  memcpy(&t, gmtime(&seconds), sizeof t);
  t.tm_isdst = -1;
  seconds = mktime(&t);
  memcpy(&t, localtime(&seconds), sizeof t);
  return t;
}

int main(void) {
  static char line[1 << 20];
  fflush(stdout);
  putchar('\n');
  fflush(stdout);
  for (;;) {
    put(kMenu, sizeof kMenu - 1);
    fflush(stdout);
    size_t length = 0;
    int c;
    while ((c = getchar()) != '\n') {
      if (c == EOF) return 255;
      if (length < sizeof line) line[length++] = (char)c;
    }
    size_t i = line[0] == '-' && length > 0 ? 1 : 0;
    if (i == length) return 255;
    uint32_t value = 0;
    for (; i < length; ++i) {
      if (line[i] < '0' || line[i] > '9') return 255;
      value = value * 10 + (uint32_t)(line[i] - '0');
    }
    if (line[0] == '-') value = 0u - value;
    char answer[32];
    size_t n = 0;
    struct tm t;
    switch ((int32_t)value) {
      case 1: t = localNow(); n = dateTime(answer, &t); break;
      case 2: t = utcWallClock(); n = dateTime(answer, &t); break;
      case 3: t = localNow(); n = (size_t)(twoDigits(answer, t.tm_year + 1900) - answer); break;
      case 4: t = localNow(); n = shortTime(answer, &t); break;
      case 7: break;
      default: memcpy(answer, "Invalid choice", n = 14); break;
    }
    put(answer, n);
    fflush(stdout);
    putchar('\n');
    fflush(stdout);
    if (value == 7) return 0;
  }
}
