// Files of the backtrace reader: opening with close-on-exec, read-only views
// of parts of a file mapped page-wise, and the library's own quicksort, which
// loops on the larger part so that its depth stays logarithmic.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "libbacktrace/internal.h"

// A path that does not exist is told through the flag and not the callback, so a caller can try
// several names quietly. With a null flag, or on another errno, the callback gets it. Both cases
// return -1.
int bt_open(const char *path, bt_error_callback error_callback, void *data, int *does_not_exist) {
  if (does_not_exist) *does_not_exist = 0;
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (does_not_exist && (errno == ENOENT || errno == ENOTDIR)) {
      *does_not_exist = 1;
    } else {
      error_callback(data, path, errno);
    }
    return -1;
  }
  // Kernels that do not know O_CLOEXEC ignore it in open, so close-on-exec is set again here.
  fcntl(fd, F_SETFD, FD_CLOEXEC);
  return fd;
}

int bt_close(int descriptor, bt_error_callback error_callback, void *data) {
  if (close(descriptor) < 0) {
    error_callback(data, "close", errno);
    return 0;
  }
  return 1;
}

int bt_get_view(bt_state *, int descriptor, off_t offset, uint64_t size,
                bt_error_callback error_callback, void *data, bt_view *view) {
  if (offset < 0 || size > SIZE_MAX / 2) {
    error_callback(data, "mmap", EINVAL);
    return 0;
  }
  long pg = sysconf(_SC_PAGESIZE);
  uint64_t pagesize = pg > 0 ? uint64_t(pg) : 4096;
  // mmap takes page-aligned offsets. With 4096-byte pages, offset 5000 and size 100 give pageoff
  // 4096, inpage 904 and len 4096, and data points 904 bytes into the mapping.
  uint64_t pageoff = uint64_t(offset) & ~(pagesize - 1);
  uint64_t inpage = uint64_t(offset) - pageoff;
  uint64_t len = (size + inpage + pagesize - 1) & ~(pagesize - 1);
  // A size of 0 at a page boundary rounds to 0, a length mmap refuses.
  if (len == 0) len = pagesize;
  void *map = mmap(nullptr, size_t(len), PROT_READ, MAP_PRIVATE, descriptor, off_t(pageoff));
  if (map == MAP_FAILED) {
    error_callback(data, "mmap", errno);
    return 0;
  }
  view->data = static_cast<char *>(map) + inpage;
  view->base = map;
  view->len = size_t(len);
  return 1;
}

void bt_release_view(bt_state *, bt_view *view, bt_error_callback error_callback, void *data) {
  // A null base marks a view already released, so a second release does nothing.
  if (!view->base) return;
  if (munmap(view->base, view->len) < 0) error_callback(data, "munmap", errno);
  view->base = nullptr;
  view->data = nullptr;
  view->len = 0;
}

namespace {

void swap_items(char *a, char *b, size_t size) {
  for (size_t i = 0; i < size; i++) {
    char t = a[i];
    a[i] = b[i];
    b[i] = t;
  }
}

}  // namespace

void bt_sort(void *basearg, size_t count, size_t size, int (*compare)(const void *, const void *)) {
  char *base = static_cast<char *>(basearg);
  while (count > 1) {
    // The middle item becomes the pivot, so input already in order splits evenly instead of one
    // item at a time.
    swap_items(base, base + (count / 2) * size, size);
    size_t mid = 0;
    // Items 1 to mid sort before the pivot at base; those from mid + 1 up to i do not.
    for (size_t i = 1; i < count; i++) {
      if (compare(base, base + i * size) > 0) {
        ++mid;
        if (i != mid) swap_items(base + mid * size, base + i * size, size);
      }
    }
    if (mid > 0) swap_items(base, base + mid * size, size);
    // The smaller part by recursion, the larger by the loop.
    if (2 * mid < count) {
      bt_sort(base, mid, size, compare);
      base += (mid + 1) * size;
      count -= mid + 1;
    } else {
      bt_sort(base + (mid + 1) * size, count - (mid + 1), size, compare);
      count = mid;
    }
  }
}
