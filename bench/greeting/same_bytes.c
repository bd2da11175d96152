/* The start-up floor for pellam: a minimal C program that writes the same
   greeting, flushed, and reads one byte through the C library's buffer. */
#include <stdio.h>

static const char kGreeting[] = "Hello World - \u041f\u0440\u0438\u0432\u0435\u0442 \u041c\u0438\u0440 - \u4f60\u597d\u4e16\u754c!!\n";

int main(void) {
  fwrite(kGreeting, 1, sizeof kGreeting - 1, stdout);
  fflush(stdout);
  return getchar() == EOF ? 255 : 0;
}
