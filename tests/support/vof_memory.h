// Opens a byte string as a file of the object-file library, through caller
// callbacks, for tests and fuzz targets.  Header-only so that the builder
// library stays independent of the object-file library.
#ifndef TESTS_SUPPORT_VOF_MEMORY_H
#define TESTS_SUPPORT_VOF_MEMORY_H

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "vof/vof.h"

namespace testsupport {

namespace detail {

inline void *memory_open(vof *, void *argument) {
  return new std::string(*static_cast<const std::string *>(argument));
}

inline int64_t memory_read(vof *, void *handle, void *buffer, int64_t count, int64_t offset) {
  auto *bytes = static_cast<std::string *>(handle);
  if (offset < 0 || uint64_t(offset) >= bytes->size()) return 0;
  uint64_t n = std::min<uint64_t>(uint64_t(count), bytes->size() - uint64_t(offset));
  std::memcpy(buffer, bytes->data() + offset, n);
  return int64_t(n);
}

inline int memory_close(vof *, void *handle) {
  delete static_cast<std::string *>(handle);
  return 0;
}

inline int memory_stat(vof *, void *handle, struct stat *st) {
  std::memset(st, 0, sizeof *st);
  st->st_size = off_t(static_cast<std::string *>(handle)->size());
  return 0;
}

}  // namespace detail

// The file is opened for reading; the caller identifies and closes it.
inline vof *open_bytes(const std::string &bytes, const char *target = nullptr,
                       const char *name = "mem.o") {
  std::string copy = bytes;
  return vof_open_with_callbacks(name, target, detail::memory_open, &copy, detail::memory_read,
                                 detail::memory_close, detail::memory_stat);
}

}  // namespace testsupport

#endif  // TESTS_SUPPORT_VOF_MEMORY_H
