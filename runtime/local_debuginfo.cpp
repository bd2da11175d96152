/*
 * Gives libdwfl an open descriptor for a separate debug file, or a negative value when none is
 * found: the build-id search runs first, and the debug link's candidates are tried only if it
 * returns no descriptor.
 */
#include "local_debuginfo.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

namespace vessa::rt {

namespace {

// True when the file's bytes have the checksum that the debug link records.
// Read through a buffer of the stack: the look-ups allocate nothing here.
bool hasChecksum(int fd, uint32_t crc) {
  const dw::Api* a = dw::api();
  unsigned char buffer[16384];
  unsigned long sum = 0;
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) sum = a->crc32(sum, buffer, static_cast<unsigned int>(n));
  // A read error leaves n at -1, so a partly read file is rejected whatever its sum.
  return n == 0 && static_cast<uint32_t>(sum) == crc;
}

int openDebugLink(const char* fileName, const char* debugLink, uint32_t crc) {
  const char* slash = strrchr(fileName, '/');
  if (slash == nullptr) return -1;
  // For "/opt/app/prog" this is 8, so "%.*s" prints "/opt/app"; a program directly under "/" gives
  // 0 and an empty prefix.
  int directory = static_cast<int>(slash - fileName);
  static const char* const kPlaces[] = {"%.*s/%s", "%.*s/.debug/%s", "/usr/lib/debug%.*s/%s"};
  for (const char* place : kPlaces) {
    char path[PATH_MAX];
    int length = snprintf(path, sizeof path, place, directory, fileName, debugLink);
    // snprintf returns the untruncated length, so a path that was cut short is skipped, not
    // opened.
    if (length <= 0 || static_cast<size_t>(length) >= sizeof path) continue;
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    // The checksum leaves the offset at the end of the file, hence the rewind; the caller then
    // owns the descriptor.
    if (hasChecksum(fd, crc) && lseek(fd, 0, SEEK_SET) == 0) return fd;
    close(fd);
  }
  return -1;
}

}  // namespace

int findLocalDebuginfo(dw::Module* module, void** userData, const char* moduleName, dw::Addr base,
                       const char* fileName, const char* debugLink, uint32_t debugLinkCrc, char** debugFileName) {
  int fd = dw::api()->buildIdFindDebuginfo(module, userData, moduleName, base, fileName, debugLink, debugLinkCrc,
                                           debugFileName);
  if (fd >= 0 || fileName == nullptr || debugLink == nullptr) return fd;
  return openDebugLink(fileName, debugLink, debugLinkCrc);
}

}  // namespace vessa::rt
