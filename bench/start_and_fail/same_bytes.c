/* The whole-process floor for unnamed: a minimal C program that writes the
   same bytes with the same flushes ("Start", its line end, then the report
   and its line end) and ends with the same status. */
#include <stdio.h>

#include "unnamed_output.h"

int main(void) {
  fwrite(kOutput, 1, 5, stdout);
  fflush(stdout);
  fwrite(kOutput + 5, 1, 1, stdout);
  fflush(stdout);
  fwrite(kOutput + 6, 1, sizeof kOutput - 7, stdout);
  fflush(stdout);
  return 255;
}
