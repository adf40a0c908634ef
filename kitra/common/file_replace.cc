// Replacing an output file by a finished temporary: a rename where that
// keeps what the destination is to the user, a copy of the bytes where it
// would not (symbolic links, hard links, read-only or special files); and
// telling an output from the inputs by device and inode.
#include "kitra/common/file_replace.h"

#include <fcntl.h>
#include <unistd.h>
#include <utime.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "libmoru/signal_cleanup.h"
#include "libtools/tool_base.h"

namespace {

constexpr size_t kCopyBlock = 8192;

// Closes a descriptor on every path, keeping errno for the caller.
class descriptor {
 public:
  explicit descriptor(int fd) : fd_(fd) {}
  ~descriptor() {
    if (fd_ >= 0) {
      int saved = errno;
      ::close(fd_);
      errno = saved;
    }
  }
  descriptor(const descriptor &) = delete;
  descriptor &operator=(const descriptor &) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now; a failed close (a write the system delayed) is a failure.
  bool close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool write_all(int fd, const char *data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// The copy, telling the caller whether the destination was opened (and so
// possibly truncated) before a failure.
int copy_bytes(const char *source, const char *destination, bool *destination_touched) {
  *destination_touched = false;
  descriptor in(::open(source, O_RDONLY | O_CLOEXEC));
  if (!in.valid()) return -1;
  descriptor out(::open(destination, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0777));
  if (!out.valid()) return -1;
  *destination_touched = true;
  char buffer[kCopyBlock];
  for (;;) {
    ssize_t n = ::read(in.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    if (!write_all(out.get(), buffer, static_cast<size_t>(n))) return -1;
  }
  return out.close() ? 0 : -1;
}

// Puts back the mode and owner of the file the rename replaced; the set-id
// bits only once the owner is the old one again.
void restore_attributes(const char *destination, const struct stat &old) {
  static_cast<void>(chmod(destination, old.st_mode & 0777));
  if (chown(destination, old.st_uid, old.st_gid) == 0)
    static_cast<void>(chmod(destination, old.st_mode & 07777));
}

}  // namespace

int copy_file_bytes(const char *source, const char *destination) {
  bool touched = false;
  return copy_bytes(source, destination, &touched);
}

void copy_file_times(const char *path, const struct stat *status) {
  struct utimbuf times;
  times.actime = status->st_atime;
  times.modtime = status->st_mtime;
  if (utime(path, &times) != 0) tool_error("%s: cannot set time: %s", path, std::strerror(errno));
}

int replace_output_file(const char *temporary, const char *destination, bool preserve_dates) {
  struct stat old;
  bool exists = lstat(destination, &old) == 0;
  if (!exists || (S_ISREG(old.st_mode) && (old.st_mode & S_IWUSR) && old.st_nlink == 1)) {
    int result = rename(temporary, destination);
    if (result != 0) {
      tool_error("unable to rename '%s'; reason: %s", destination, std::strerror(errno));
      unlink(temporary);
    }
    forget_pending_path(temporary);
    if (result != 0) return result;
    if (exists) restore_attributes(destination, old);
    return 0;
  }

  // Once the copy has begun, the temporary may be the only whole copy: a
  // signal that ends the run from here on leaves it.
  forget_pending_path(temporary);
  bool touched = false;
  int result = copy_bytes(temporary, destination, &touched);
  if (result != 0) {
    tool_error("unable to copy file '%s'; reason: %s", destination, std::strerror(errno));
  }
  if (preserve_dates) copy_file_times(destination, &old);
  if (result != 0 && touched) {
    // The destination may hold part of the new contents: the temporary is
    // now the only whole copy, so it stays.
    tool_error("'%s' may be incomplete; its new contents are kept in '%s'", destination, temporary);
    return result;
  }
  unlink(temporary);
  return result;
}
