// Conversions between host values and those of the remote File-I/O
// extension: error numbers, open flags, modes and the stat record.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>

constexpr int FILEIO_O_RDONLY = 0x0;
constexpr int FILEIO_O_WRONLY = 0x1;
constexpr int FILEIO_O_RDWR = 0x2;
constexpr int FILEIO_O_APPEND = 0x8;
constexpr int FILEIO_O_CREAT = 0x200;
constexpr int FILEIO_O_TRUNC = 0x400;
constexpr int FILEIO_O_EXCL = 0x800;
constexpr int FILEIO_S_IFREG = 0100000;
constexpr int FILEIO_S_IFDIR = 040000;
constexpr int FILEIO_S_IFCHR = 020000;
constexpr int FILEIO_EUNKNOWN = 9999;

// The 64-byte stat record, every field big-endian.
struct fileio_stat {
  uint8_t fst_dev[4];
  uint8_t fst_ino[4];
  uint8_t fst_mode[4];
  uint8_t fst_nlink[4];
  uint8_t fst_uid[4];
  uint8_t fst_gid[4];
  uint8_t fst_rdev[4];
  uint8_t fst_size[8];
  uint8_t fst_blksize[8];
  uint8_t fst_blocks[8];
  uint8_t fst_atime[4];
  uint8_t fst_mtime[4];
  uint8_t fst_ctime[4];
};
static_assert(sizeof(fileio_stat) == 64);

int host_errno_to_fileio(int error);
int fileio_open_flags_to_host(int fileio_flags, int *flags);
int fileio_mode_to_host(int fileio_mode, mode_t *mode);
void host_stat_to_fileio(const struct stat *st, fileio_stat *fst);
