/* Preloaded into the measured programs: as the process exits, writes its
 * peak resident set (VmHWM, in KiB) to the file that MENU_PEAK_FILE names.
 * The peak that wait4 reports is no use here: it counts the memory of the
 * process that started the program, as it was before the program ran. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

__attribute__((destructor)) static void reportPeak(void) {
  const char* path = getenv("MENU_PEAK_FILE");
  if (path == NULL) return;
  const int status = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (status < 0) return;
  char text[4096];
  const ssize_t n = read(status, text, sizeof text - 1);
  close(status);
  if (n <= 0) return;
  text[n] = '\0';
  const char* line = strstr(text, "VmHWM:");
  if (line == NULL) return;
  const long kib = strtol(line + strlen("VmHWM:"), NULL, 10);
  const int out = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (out < 0) return;
  char figure[32];
  const int length = snprintf(figure, sizeof figure, "%ld\n", kib);
  if (length > 0) (void)!write(out, figure, (size_t)length);
  close(out);
}
