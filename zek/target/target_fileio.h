// Files on the target's side through the target stack: small descriptor
// numbers of our own mapped to the layer that opened each file, the walk
// to a layer that does file I/O, and the trace of every file operation.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "zek/target/target.h"

int target_fileio_open(inferior *inf, const char *filename, int flags, int mode, bool warn_if_slow,
                       int *target_errno);
int target_fileio_open_plain(inferior *inf, const char *filename, int flags, int mode,
                             int *target_errno);
int target_fileio_open_with_slow_warning(inferior *inf, const char *filename, int flags, int mode,
                                         int *target_errno);
int target_fileio_pwrite(int fd, const zek_byte *data, int len, ULONGEST offset, int *target_errno);
int target_fileio_pread(int fd, zek_byte *buf, int len, ULONGEST offset, int *target_errno);
int target_fileio_fstat(int fd, struct stat *sb, int *target_errno);
int target_fileio_close(int fd, int *target_errno);
int target_fileio_unlink(inferior *inf, const char *filename, int *target_errno);
std::optional<std::string> target_fileio_readlink(inferior *inf, const char *filename,
                                                  int *target_errno);
LONGEST target_fileio_read_whole_file(inferior *inf, const char *filename,
                                      std::vector<zek_byte> *buffer, int reserve);
LONGEST target_fileio_read_file_bytes(inferior *inf, const char *filename,
                                      std::vector<zek_byte> *buffer);
std::optional<std::string> target_fileio_read_file_text(inferior *inf, const char *filename);

// Every open descriptor of a closed layer forgets it (its operations then
// fail with the input/output error).
void fileio_handles_forget_target(const target_ops *t);
// Back to no descriptors (tests).
void reset_fileio_handles();
