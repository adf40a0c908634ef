// "target:" object files: the shared handles read them through the target
// stack's file I/O, each transfer checked for the user's interrupt and
// every failure turned into the object-file library's system-call error.
#include "zek/target/target_vof_io.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <memory>

#include "vof/errors.h"
#include "vof/file.h"
#include "zek/inferior/inferior.h"
#include "zek/support/warnings.h"
#include "zek/symtab/symtab_hooks.h"
#include "zek/symtab/zek_vof.h"
#include "zek/target/target.h"
#include "zek/target/target_fileio.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zeksupport/fileio.h"

namespace {

constexpr char zek_source_file[] = "zek/target/target_vof_io";
constexpr int FILEIO_EIO = 5;

// What the handle keeps of an open target file.
struct target_file_stream {
  int fd;
};

void fail_with(int fileio_errno) {
  errno = fileio_errno_to_host(fileio_errno);
  vof_set_error(vof_error_system_call);
}

int64_t target_file_pread(vof *, void *stream, void *buffer, int64_t count, int64_t offset) {
  int fd = static_cast<target_file_stream *>(stream)->fd;
  auto *out = static_cast<zek_byte *>(buffer);
  int64_t done = 0;
  while (done < count) {
    check_quit();
    int want = static_cast<int>(std::min<int64_t>(count - done, INT_MAX));
    int target_errno = 0;
    int got = target_fileio_pread(fd, out + done, want, static_cast<ULONGEST>(offset + done),
                                  &target_errno);
    if (got == 0) break;
    if (got < 0) {
      fail_with(target_errno);
      return -1;
    }
    // A layer that claims more than was asked for is not believed.
    if (got > want) {
      fail_with(FILEIO_EIO);
      return -1;
    }
    done += got;
  }
  return done;
}

// Runs while a handle is released, also during the unwinding of an error:
// a target that fails to close (or has gone) is not reported.
int target_file_close(vof *, void *stream) {
  std::unique_ptr<target_file_stream> s(static_cast<target_file_stream *>(stream));
  try {
    int target_errno = 0;
    static_cast<void>(target_fileio_close(s->fd, &target_errno));
  } catch (const zek_exception &) {
  }
  return 0;
}

int target_file_stat(vof *, void *stream, struct stat *sb) {
  int target_errno = 0;
  int result =
      target_fileio_fstat(static_cast<target_file_stream *>(stream)->fd, sb, &target_errno);
  if (result == -1) fail_with(target_errno);
  return result;
}

}  // namespace

int fileio_errno_to_host(int fileio_errno) {
  switch (fileio_errno) {
    case 1:
      return EPERM;
    case 2:
      return ENOENT;
    case 4:
      return EINTR;
    case 5:
      return EIO;
    case 9:
      return EBADF;
    case 13:
      return EACCES;
    case 14:
      return EFAULT;
    case 16:
      return EBUSY;
    case 17:
      return EEXIST;
    case 19:
      return ENODEV;
    case 20:
      return ENOTDIR;
    case 21:
      return EISDIR;
    case 22:
      return EINVAL;
    case 23:
      return ENFILE;
    case 24:
      return EMFILE;
    case 27:
      return EFBIG;
    case 28:
      return ENOSPC;
    case 29:
      return ESPIPE;
    case 30:
      return EROFS;
    case 88:
      return ENOSYS;
    case 91:
      return ENAMETOOLONG;
    default:
      return -1;
  }
}

void *zek_vof_iovec_fileio_open(vof *file, void *inferior_arg) {
  const char *filename = vof_file_name(file);
  zek_assert_as(is_target_filename(filename), "is_target_filename (filename)");
  int target_errno = 0;
  int fd = target_fileio_open_with_slow_warning(static_cast<inferior *>(inferior_arg), filename + 7,
                                                FILEIO_O_RDONLY, 0, &target_errno);
  if (fd == -1) {
    fail_with(target_errno);
    return nullptr;
  }
  return new target_file_stream{fd};
}

void install_target_vof_io() {
  static class : public target_file_interface {
    bool filesystem_is_local() override { return top_of_target_stack()->filesystem_is_local(); }
    vof *open_target_file(const char *name, const char *format) override {
      return zek_vof_open_iovec(name, format, zek_vof_iovec_fileio_open, current_inferior(),
                                target_file_pread, target_file_close, target_file_stat)
          .release();
    }
  } answers;
  install_hooks<target_file_interface>(answers);
}
