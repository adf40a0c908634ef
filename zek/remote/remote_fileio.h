// The File-I/O protocol: system calls a program on the stub asks the host
// to make for it ("F" requests during a resume), their replies, and the
// File-I/O error numbers and records the vFile packets share.
#pragma once

#include <sys/stat.h>

#include <cstdint>

#include "zeksupport/fileio.h"

class remote_target;

// Error numbers of the File-I/O encoding (ENOSYS is the target layer's).
constexpr int FILEIO_EPERM = 1;
constexpr int FILEIO_ENOENT = 2;
constexpr int FILEIO_EINTR = 4;
constexpr int FILEIO_EIO = 5;
constexpr int FILEIO_EBADF = 9;
constexpr int FILEIO_EACCES = 13;
constexpr int FILEIO_EEXIST = 17;
constexpr int FILEIO_ENODEV = 19;
constexpr int FILEIO_EISDIR = 21;
constexpr int FILEIO_EINVAL = 22;
constexpr int FILEIO_ESPIPE = 29;
constexpr int FILEIO_ENAMETOOLONG = 91;

// The calls, in the order they are looked up.
enum fileio_call_kind {
  FILEIO_CALL_OPEN,
  FILEIO_CALL_CLOSE,
  FILEIO_CALL_READ,
  FILEIO_CALL_WRITE,
  FILEIO_CALL_LSEEK,
  FILEIO_CALL_RENAME,
  FILEIO_CALL_UNLINK,
  FILEIO_CALL_STAT,
  FILEIO_CALL_FSTAT,
  FILEIO_CALL_GETTIMEOFDAY,
  FILEIO_CALL_ISATTY,
  FILEIO_CALL_SYSTEM,
  FILEIO_CALL_UNKNOWN
};

// A pointer/length parameter: a name or buffer in the program's memory.
struct fileio_span {
  uint64_t address = 0;
  int64_t length = 0;
};

// A request taken apart: the call and its parameters in order, numbers in
// `number`, pointer/length pairs in `span`.
struct fileio_request {
  fileio_call_kind call = FILEIO_CALL_UNKNOWN;
  int64_t number[3] = {0, 0, 0};
  fileio_span span[2];
};

// Parses the text after "F"; false when a parameter does not parse (the
// call is still set when its name was known).
[[nodiscard]] bool parse_fileio_request(const char *text, fileio_request *out);

// Serves one request (the packet, "F" included) and sends its one reply.
void handle_fileio_request(remote_target *remote, const char *request, bool ctrlc_pending);
// Closes every host descriptor opened for the program and forgets the table.
void reset_fileio_state();
// The stub's 64-byte stat record as a host stat.
void fileio_record_to_stat(const fileio_stat *record, struct stat *st);

// "set remote system-call-allowed" and its show twin.
void set_system_call_allowed_command(const char *args, int from_tty);
void show_system_call_allowed_command(const char *args, int from_tty);
void init_remote_fileio_commands();
