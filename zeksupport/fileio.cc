// File-I/O conversions: small tables and big-endian stores.
#include "zeksupport/fileio.h"

#include <fcntl.h>

#include <cerrno>

namespace {

struct errno_pair {
  int host;
  int fileio;
};
constexpr errno_pair errno_pairs[] = {
    {EPERM, 1},   {ENOENT, 2},  {EINTR, 4},         {EIO, 5},     {EBADF, 9},    {EACCES, 13},
    {EFAULT, 14}, {EBUSY, 16},  {EEXIST, 17},       {ENODEV, 19}, {ENOTDIR, 20}, {EISDIR, 21},
    {EINVAL, 22}, {ENFILE, 23}, {EMFILE, 24},       {EFBIG, 27},  {ENOSPC, 28},  {ESPIPE, 29},
    {EROFS, 30},  {ENOSYS, 88}, {ENAMETOOLONG, 91},
};

void store_be(uint8_t *out, int size, uint64_t value) {
  for (int i = size - 1; i >= 0; --i) {
    out[i] = static_cast<uint8_t>(value & 0xff);
    value >>= 8;
  }
}

}  // namespace

int host_errno_to_fileio(int error) {
  for (const errno_pair &p : errno_pairs)
    if (p.host == error) return p.fileio;
  return FILEIO_EUNKNOWN;
}

int fileio_open_flags_to_host(int fileio_flags, int *flags) {
  constexpr int known = FILEIO_O_WRONLY | FILEIO_O_RDWR | FILEIO_O_APPEND | FILEIO_O_CREAT |
                        FILEIO_O_TRUNC | FILEIO_O_EXCL;
  if (fileio_flags & ~known) return -1;
  int host = O_RDONLY;
  if (fileio_flags & FILEIO_O_WRONLY) host |= O_WRONLY;
  if (fileio_flags & FILEIO_O_RDWR) host |= O_RDWR;
  if (fileio_flags & FILEIO_O_APPEND) host |= O_APPEND;
  if (fileio_flags & FILEIO_O_CREAT) host |= O_CREAT;
  if (fileio_flags & FILEIO_O_TRUNC) host |= O_TRUNC;
  if (fileio_flags & FILEIO_O_EXCL) host |= O_EXCL;
  *flags = host;
  return 0;
}

int fileio_mode_to_host(int fileio_mode, mode_t *mode) {
  constexpr int known = FILEIO_S_IFREG | FILEIO_S_IFDIR | 0777;
  if (fileio_mode & ~known) return -1;
  mode_t host = static_cast<mode_t>(fileio_mode & 0777);
  if (fileio_mode & FILEIO_S_IFREG) host |= S_IFREG;
  if (fileio_mode & FILEIO_S_IFDIR) host |= S_IFDIR;
  *mode = host;
  return 0;
}

void host_stat_to_fileio(const struct stat *st, fileio_stat *fst) {
  uint32_t mode = st->st_mode & 0777;
  if (S_ISREG(st->st_mode))
    mode |= FILEIO_S_IFREG;
  else if (S_ISDIR(st->st_mode))
    mode |= FILEIO_S_IFDIR;
  else if (S_ISCHR(st->st_mode))
    mode |= FILEIO_S_IFCHR;
  store_be(fst->fst_dev, 4, st->st_dev);
  store_be(fst->fst_ino, 4, st->st_ino);
  store_be(fst->fst_mode, 4, mode);
  store_be(fst->fst_nlink, 4, st->st_nlink);
  store_be(fst->fst_uid, 4, st->st_uid);
  store_be(fst->fst_gid, 4, st->st_gid);
  store_be(fst->fst_rdev, 4, st->st_rdev);
  store_be(fst->fst_size, 8, static_cast<uint64_t>(st->st_size));
  store_be(fst->fst_blksize, 8, static_cast<uint64_t>(st->st_blksize));
  store_be(fst->fst_blocks, 8, static_cast<uint64_t>(st->st_blocks));
  store_be(fst->fst_atime, 4, static_cast<uint64_t>(st->st_atime));
  store_be(fst->fst_mtime, 4, static_cast<uint64_t>(st->st_mtime));
  store_be(fst->fst_ctime, 4, static_cast<uint64_t>(st->st_ctime));
}
