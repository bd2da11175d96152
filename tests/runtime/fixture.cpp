// A program like the project's: linked against libvessart.so, exporting
// `vessa_metadata` (vessart_fixture) or not (vessart_fixture_bare). The test
// runs it as a child process with one mode argument and reads what it prints.
//
//   lookups  the look-ups' answers
//   address  LoadAddressInfo of a return address: "line N" then "info TEXT"
//   exhaust  the same, with what came before flushed (for a run that aborts)
//   start    InitializeSTA with a start-up record; the exit routine returns
//   start-exit  the same, the exit routine calls Exit(3)
//   exit     Exit(-1)
//   lazy     whether libdw is loaded, before and after look-ups
//   cost     times of the first and of later LoadAddressInfo calls
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

#include <vessa/metadata.h>
#include <vessa/runtime.h>

#include "sample_metadata.h"

namespace fixture {

void printLookup(const char* what, int32_t count, const char* buffer) {
  printf("%s %d %.*s\n", what, count, count, buffer);
}

int lookups() {
  char buffer[128];
  printLookup("class", LoadClassName(&sample::consoleClass, buffer, sizeof buffer), buffer);
  printLookup("message", LoadMessageName((sample::kFail << VessaNameShift) | 1, buffer, sizeof buffer), buffer);
  printLookup("typed", LoadMessageName((sample::kNewTyped << VessaNameShift) | 3, buffer, sizeof buffer), buffer);
  printf("identifier %u\n", LoadMessage("writeLine[2]"));
  printf("subject %u\n", LoadSubject("new"));
  printLookup("subject-name", LoadSubjectName(sample::kSubjectFail, buffer, sizeof buffer), buffer);
  return 0;
}

__attribute__((noinline, noclone)) uint32_t returnAddress() {
  uint32_t position = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(__builtin_return_address(0)));
  asm volatile("" : "+r"(position));
  return position;
}

__attribute__((noinline, noclone)) int reportCaller() {
  uint32_t position = returnAddress(); int line = __LINE__;
  char buffer[256];
  int32_t count = LoadAddressInfo(position, buffer, sizeof buffer);
  printf("line %d\n", line);
  printLookup("info", count, buffer);
  return 0;
}

bool libdwLoaded() {
  void* library = dlopen("libdw.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (library != nullptr) dlclose(library);
  return library != nullptr;
}

// libdw is loaded by the first LoadAddressInfo of a position in the program.
int lazy() {
  printf("at start %d\n", libdwLoaded());
  char buffer[256];
  LoadClassName(&sample::objectClass, buffer, sizeof buffer);
  LoadMessageName(sample::kFail << VessaNameShift, buffer, sizeof buffer);
  LoadAddressInfo(0, buffer, sizeof buffer);
  void* libc = dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
  void* libcCode = libc != nullptr ? dlsym(libc, "printf") : nullptr;
  printf("libc code %d\n", libcCode != nullptr);
  LoadAddressInfo(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(libcCode)) + 1, buffer, sizeof buffer);
  printf("after other look-ups %d\n", libdwLoaded());
  int32_t count = LoadAddressInfo(returnAddress(), buffer, sizeof buffer);
  printf("after LoadAddressInfo %d %d\n", libdwLoaded(), count > 0);
  return 0;
}

double seconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

int cost() {
  char buffer[256];
  uint32_t position = returnAddress();
  double start = seconds();
  int32_t count = LoadAddressInfo(position, buffer, sizeof buffer);
  double first = seconds() - start;
  const int kLater = 1000;
  start = seconds();
  for (int i = 0; i < kLater; ++i) LoadAddressInfo(position, buffer, sizeof buffer);
  double later = (seconds() - start) / kLater;
  printLookup("info", count, buffer);
  printf("first %.3f ms\nlater %.3f us\n", first * 1e3, later * 1e6);
  return 0;
}

// InitializeSTA: the collector table, the invoker, the entry and exit routines.
uint32_t collectorTable[VessaCollectorTableWords];
uint32_t staticRoots[4];
bool exitWithCode;

uint32_t word(const void* p) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p)); }

void invoker(uint32_t link, void (*routine)()) {
  printf("invoker link=%u\n", link);
  routine();
}

void entry() {
  const uint32_t* t = collectorTable;
  printf("entry heap=%u young=%u rootsize=%u roots=%s chain=%u rest=%08x\n", t[VessaHeapSize], t[VessaYoungSize],
         t[VessaStaticRootSize], t[VessaStaticRoots] == word(staticRoots) ? "ok" : "wrong", t[VessaHandlerChain],
         t[VessaHandlerChain - 1]);
}

void exitRoutine() {
  printf("exit routine\n");
  if (exitWithCode) Exit(3);
}

int32_t faultHandler(void*, void*, void*) {
  printf("fault handler\n");
  return 0;
}

[[noreturn]] void start(bool withCode) {
  exitWithCode = withCode;
  memset(collectorTable, 0xA5, sizeof collectorTable);
  uint32_t record[VessaStartUpRecordWords] = {};
  record[VessaRecordStaticRootSize] = sizeof staticRoots;
  record[VessaRecordStaticRoots] = word(staticRoots);
  record[VessaRecordCollectorTable] = word(collectorTable);
  record[VessaRecordRuntimeWord] = 0x12345678;
  record[VessaRecordCollectorTableAgain] = word(collectorTable);
  record[VessaRecordInvoker] = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&invoker));
  record[VessaRecordHeapSize] = 0x200000;
  record[VessaRecordYoungSize] = 0x40000;
  record[VessaRecordZero] = 0;
  InitializeSTA(record, exitRoutine, faultHandler, entry);
}

}  // namespace fixture

int main(int argc, char** argv) {
  printf("prepare %d\n", PrepareEM(&argc));
  const char* mode = argc > 1 ? argv[1] : "";
  if (strcmp(mode, "lookups") == 0) return fixture::lookups();
  if (strcmp(mode, "address") == 0) return fixture::reportCaller();
  if (strcmp(mode, "exhaust") == 0) {
    fflush(stdout);
    return fixture::reportCaller();
  }
  if (strcmp(mode, "lazy") == 0) return fixture::lazy();
  if (strcmp(mode, "cost") == 0) return fixture::cost();
  if (strcmp(mode, "start") == 0) fixture::start(false);
  if (strcmp(mode, "start-exit") == 0) fixture::start(true);
  if (strcmp(mode, "exit") == 0) {
    printf("before exit\n");
    Exit(-1);
  }
  fprintf(stderr, "unknown mode '%s'\n", mode);
  return 2;
}
