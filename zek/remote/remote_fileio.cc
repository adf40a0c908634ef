// The File-I/O protocol: a program on the stub asks the host to open,
// read, write... files for it with "F" requests while it runs; each is
// parsed, carried out on the host with the program's memory read and
// written through the target stack, and answered with one "F" reply.
#include "zek/remote/remote_fileio.h"

#include <fcntl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "zek/cli/cli_cmds.h"
#include "zek/remote/remote.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/target/target.h"
#include "zek/support/signal_flags.h"
#include "zek/support/ui.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

namespace {

// Program descriptors that are the console, and free entries.
constexpr int console_input = -2;
constexpr int console_output = -3;
constexpr int free_entry = -1;

// Names come from the program: longer ones are refused before any is read.
constexpr int64_t max_path_length = PATH_MAX;
constexpr int64_t max_command_length = 65536;
// One call moves at most this much; read and write may return less.
constexpr int64_t max_transfer = 1 << 20;

struct fileio_state {
  std::vector<int> fds;  // empty until the first request needs it
  std::string console_leftover;
  bool system_call_allowed = false;
  quit_handler_fn saved_quit_handler = nullptr;
};

fileio_state &state() {
  static fileio_state s;
  return s;
}

// ---------------------------------------------------------------------------
// Parsing.

struct call_row {
  const char *name;
  fileio_call_kind call;
  const char *shape;  // one letter a parameter: N number, P pointer/length
};

constexpr call_row call_rows[] = {
    {"open", FILEIO_CALL_OPEN, "PNN"},   {"close", FILEIO_CALL_CLOSE, "N"},
    {"read", FILEIO_CALL_READ, "NNN"},   {"write", FILEIO_CALL_WRITE, "NNN"},
    {"lseek", FILEIO_CALL_LSEEK, "NNN"}, {"rename", FILEIO_CALL_RENAME, "PP"},
    {"unlink", FILEIO_CALL_UNLINK, "P"}, {"stat", FILEIO_CALL_STAT, "PN"},
    {"fstat", FILEIO_CALL_FSTAT, "NN"},  {"gettimeofday", FILEIO_CALL_GETTIMEOFDAY, "NN"},
    {"isatty", FILEIO_CALL_ISATTY, "N"}, {"system", FILEIO_CALL_SYSTEM, "P"},
};

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One number of [*pos, end): signs, then hex digits and nothing else; an
// empty text or signs alone read as 0.
bool parse_number(const char **pos, const char *end, int64_t *value) {
  const char *p = *pos;
  bool negative = false;
  for (; p < end && (*p == '-' || *p == '+'); ++p)
    if (*p == '-') negative = !negative;
  uint64_t v = 0;
  for (; p < end; ++p) {
    int digit = hex_value(*p);
    if (digit < 0 || (v >> 60) != 0) return false;
    v = (v << 4) | static_cast<uint64_t>(digit);
  }
  *value = static_cast<int64_t>(negative ? 0 - v : v);
  *pos = p;
  return true;
}

}  // namespace

bool parse_fileio_request(const char *text, fileio_request *out) {
  *out = fileio_request{};
  const char *comma = std::strchr(text, ',');
  size_t name_length = comma != nullptr ? static_cast<size_t>(comma - text) : std::strlen(text);
  const call_row *row = nullptr;
  for (const call_row &r : call_rows)
    if (std::strlen(r.name) == name_length && std::strncmp(r.name, text, name_length) == 0)
      row = &r;
  if (row == nullptr) return true;
  out->call = row->call;

  const char *p = text + name_length;
  if (*p == ',') ++p;
  int numbers = 0, spans = 0;
  for (const char *shape = row->shape; *shape != '\0'; ++shape) {
    // Nothing left in the packet is a missing parameter.
    if (*p == '\0') return false;
    const char *end = std::strchr(p, ',');
    if (end == nullptr) end = p + std::strlen(p);
    if (*shape == 'N') {
      if (!parse_number(&p, end, &out->number[numbers++])) return false;
    } else {
      const char *slash =
          static_cast<const char *>(std::memchr(p, '/', static_cast<size_t>(end - p)));
      if (slash == nullptr) return false;
      int64_t address = 0;
      if (!parse_number(&p, slash, &address)) return false;
      p = slash + 1;
      if (*p == '\0') return false;
      fileio_span &span = out->span[spans++];
      span.address = static_cast<uint64_t>(address);
      if (!parse_number(&p, end, &span.length)) return false;
    }
    p = end;
    if (*p == ',') ++p;
  }
  return true;
}

namespace {

// ---------------------------------------------------------------------------
// The descriptor table.

std::vector<int> &descriptor_table() {
  std::vector<int> &fds = state().fds;
  if (fds.empty()) {
    fds.assign(10, free_entry);
    fds[0] = console_input;
    fds[1] = fds[2] = console_output;
  }
  return fds;
}

// The host descriptor (or console mark) of a program descriptor; free_entry
// when the descriptor is invalid.
int host_descriptor(int64_t fd) {
  std::vector<int> &fds = descriptor_table();
  if (fd < 0 || fd >= static_cast<int64_t>(fds.size())) return free_entry;
  return fds[static_cast<size_t>(fd)];
}

int map_host_descriptor(int host_fd) {
  std::vector<int> &fds = descriptor_table();
  auto slot = std::find(fds.begin(), fds.end(), free_entry);
  if (slot == fds.end()) {
    size_t first_new = fds.size();
    fds.resize(fds.size() + 10, free_entry);
    slot = fds.begin() + static_cast<ptrdiff_t>(first_new);
  }
  *slot = host_fd;
  return static_cast<int>(slot - fds.begin());
}

bool is_console(int host_fd) { return host_fd == console_input || host_fd == console_output; }

// ---------------------------------------------------------------------------
// Replies.

// What one call answers: a result, and an error number with -1.
struct call_result {
  int64_t value;
  int error;
};

call_result ok(int64_t value) { return {value, 0}; }
call_result fail(int error) { return {-1, error}; }
call_result host_failure() { return fail(host_errno_to_fileio(errno)); }

void send_reply(remote_target *remote, call_result result) {
  bool ctrl_c = check_quit_flag();
  int error = result.error;
  if (ctrl_c && error != 0) error = FILEIO_EINTR;
  // Every result travels as a 32-bit value.
  int32_t value = static_cast<int32_t>(result.value);
  std::string text = "F";
  char digits[24];
  if (value < 0) {
    text += '-';
    write_hex_number(digits, static_cast<ULONGEST>(-static_cast<int64_t>(value)));
  } else {
    write_hex_number(digits, static_cast<ULONGEST>(value));
  }
  text += digits;
  if (error != 0 || ctrl_c) {
    write_hex_number(digits, static_cast<ULONGEST>(error));
    text += ',';
    text += digits;
  }
  if (ctrl_c) text += ",C";
  zek_warnings.quit_handler = state().saved_quit_handler;
  remote->putpkt(text.c_str());
}

// A quit asked for while a call runs is raised at the call's next check.
void fileio_quit_handler() {
  if (check_quit_flag()) quit_now();
}

// ---------------------------------------------------------------------------
// The program's memory.

bool read_program(uint64_t address, void *buf, size_t length) {
  return length == 0 ||
         target_read_memory_exact(address, static_cast<zek_byte *>(buf), length) == 0;
}

bool write_program(uint64_t address, const void *buf, size_t length) {
  return length == 0 ||
         target_write_memory_exact(address, static_cast<const zek_byte *>(buf), length) == 0;
}

// A name of the program's: its bytes must hold the terminating NUL (a
// name without one is refused, never read past its end).
int read_program_name(const fileio_span &span, int64_t max_length, std::string *name) {
  if (span.length < 0) return FILEIO_EINVAL;
  if (span.length > max_length) return FILEIO_ENAMETOOLONG;
  std::vector<char> bytes(static_cast<size_t>(span.length));
  if (!read_program(span.address, bytes.data(), bytes.size())) return FILEIO_EIO;
  auto nul = std::find(bytes.begin(), bytes.end(), '\0');
  if (nul == bytes.end()) return FILEIO_EINVAL;
  name->assign(bytes.begin(), nul);
  return 0;
}

// Whether the path exists and is something other than a file or directory.
bool is_special_file(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

bool write_stat_record(uint64_t address, const struct stat &st, bool zero_device) {
  fileio_stat record;
  host_stat_to_fileio(&st, &record);
  if (zero_device) std::memset(record.fst_dev, 0, sizeof record.fst_dev);
  return write_program(address, &record, sizeof record);
}

// The File-I/O records are big-endian.
constexpr int big_endian = 0;

// ---------------------------------------------------------------------------
// The calls.

call_result call_open(const fileio_request &r) {
  constexpr int known = FILEIO_O_WRONLY | FILEIO_O_RDWR | FILEIO_O_APPEND | FILEIO_O_CREAT |
                        FILEIO_O_TRUNC | FILEIO_O_EXCL;
  int flags = static_cast<int>(r.number[0]) & known;
  int host_flags = 0;
  mode_t host_mode = 0;
  if (fileio_open_flags_to_host(flags, &host_flags) != 0 ||
      fileio_mode_to_host(static_cast<int>(r.number[1]) & 0777, &host_mode) != 0)
    return fail(FILEIO_EINVAL);
  std::string path;
  if (int error = read_program_name(r.span[0], max_path_length, &path)) return fail(error);
  struct stat st;
  if (stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return fail(FILEIO_ENODEV);
    if (S_ISDIR(st.st_mode) && (flags & (FILEIO_O_WRONLY | FILEIO_O_RDWR)) != 0)
      return fail(FILEIO_EISDIR);
  }
  int fd = open_close_on_exec(path.c_str(), host_flags, host_mode);
  if (fd < 0) return host_failure();
  return ok(map_host_descriptor(fd));
}

call_result call_close(const fileio_request &r) {
  int fd = host_descriptor(r.number[0]);
  if (fd == free_entry) return fail(FILEIO_EBADF);
  int failed = !is_console(fd) ? close(fd) : 0;
  int saved = errno;
  descriptor_table()[static_cast<size_t>(r.number[0])] = free_entry;
  if (failed != 0) return fail(host_errno_to_fileio(saved));
  return ok(0);
}

call_result call_read(const fileio_request &r) {
  int fd = host_descriptor(r.number[0]);
  if (fd == free_entry || fd == console_output) return fail(FILEIO_EBADF);
  if (r.number[2] < 0) return fail(FILEIO_EINVAL);
  size_t count = static_cast<size_t>(std::min(r.number[2], max_transfer));
  uint64_t address = static_cast<uint64_t>(r.number[1]);
  std::vector<char> buf;
  ssize_t got;
  if (fd == console_input) {
    std::string &leftover = state().console_leftover;
    if (leftover.empty()) {
      char line[16384];
      long n = zek_stdin->read(line, sizeof line - 1);
      if (n < 0) return host_failure();
      if (n == 0) return ok(0);
      leftover.assign(line, static_cast<size_t>(n));
    }
    got = static_cast<ssize_t>(std::min(count, leftover.size()));
    buf.assign(leftover.begin(), leftover.begin() + got);
    leftover.erase(0, static_cast<size_t>(got));
  } else {
    buf.resize(count);
    off_t before = lseek(fd, 0, SEEK_CUR);
    got = read(fd, buf.data(), count);
    if (got < 0) {
      int saved = errno;
      off_t after = saved == EINTR && before != -1 ? lseek(fd, 0, SEEK_CUR) : -1;
      if (after <= before) return fail(host_errno_to_fileio(saved));
      got = static_cast<ssize_t>(after - before);
    }
  }
  if (got > 0 && !write_program(address, buf.data(), static_cast<size_t>(got)))
    return fail(FILEIO_EUNKNOWN);
  return ok(got);
}

call_result call_write(const fileio_request &r) {
  int fd = host_descriptor(r.number[0]);
  if (fd == free_entry || fd == console_input) return fail(FILEIO_EBADF);
  if (r.number[2] < 0) return fail(FILEIO_EINVAL);
  size_t count = static_cast<size_t>(std::min(r.number[2], max_transfer));
  std::vector<char> buf(count);
  if (!read_program(static_cast<uint64_t>(r.number[1]), buf.data(), count)) return fail(FILEIO_EIO);
  if (fd == console_output) {
    ui_file *stream = r.number[0] == 1 ? zek_stdtarg : zek_stdtargerr;
    stream->write_bytes(buf.data(), static_cast<long>(count));
    flush_stream(stream);
    return ok(static_cast<int64_t>(count));
  }
  ssize_t written = write(fd, buf.data(), count);
  if (written < 0) return fail(errno == EACCES ? FILEIO_EBADF : host_errno_to_fileio(errno));
  return ok(written);
}

call_result call_lseek(const fileio_request &r) {
  int fd = host_descriptor(r.number[0]);
  if (fd == free_entry) return fail(FILEIO_EBADF);
  if (is_console(fd)) return fail(FILEIO_ESPIPE);
  static const int origins[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  if (r.number[2] < 0 || r.number[2] > 2) return fail(FILEIO_EINVAL);
  off_t position = lseek(fd, static_cast<off_t>(r.number[1]), origins[r.number[2]]);
  if (position < 0) return host_failure();
  return ok(position);
}

call_result call_rename(const fileio_request &r) {
  std::string from, to;
  if (int error = read_program_name(r.span[0], max_path_length, &from)) return fail(error);
  if (int error = read_program_name(r.span[1], max_path_length, &to)) return fail(error);
  if (is_special_file(from) || is_special_file(to)) return fail(FILEIO_EACCES);
  if (rename(from.c_str(), to.c_str()) != 0)
    return fail(errno == ENOTEMPTY ? FILEIO_EEXIST : host_errno_to_fileio(errno));
  return ok(0);
}

call_result call_unlink(const fileio_request &r) {
  std::string path;
  if (int error = read_program_name(r.span[0], max_path_length, &path)) return fail(error);
  if (is_special_file(path)) return fail(FILEIO_ENODEV);
  if (unlink(path.c_str()) != 0) return host_failure();
  return ok(0);
}

call_result call_stat(const fileio_request &r) {
  std::string path;
  if (int error = read_program_name(r.span[0], max_path_length, &path)) return fail(error);
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return host_failure();
  if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return fail(FILEIO_EACCES);
  uint64_t address = static_cast<uint64_t>(r.number[0]);
  if (address != 0 && !write_stat_record(address, st, true)) return fail(FILEIO_EUNKNOWN);
  return ok(0);
}

call_result call_fstat(const fileio_request &r) {
  int fd = host_descriptor(r.number[0]);
  if (fd == free_entry) return fail(FILEIO_EBADF);
  struct stat st;
  if (is_console(fd)) {
    std::memset(&st, 0, sizeof st);
    st.st_mode = S_IFCHR | (fd == console_input ? S_IRUSR : S_IWUSR);
    st.st_dev = 1;
    st.st_nlink = 1;
    st.st_uid = getuid();
    st.st_gid = getgid();
    st.st_blksize = 512;
    time_t now = time(nullptr);
    st.st_atime = st.st_mtime = st.st_ctime = now == static_cast<time_t>(-1) ? 0 : now;
  } else if (fstat(fd, &st) != 0) {
    return host_failure();
  }
  uint64_t address = static_cast<uint64_t>(r.number[1]);
  if (address != 0 && !write_stat_record(address, st, false)) return fail(FILEIO_EUNKNOWN);
  return ok(0);
}

call_result call_gettimeofday(const fileio_request &r) {
  if (r.number[1] != 0) return fail(FILEIO_EINVAL);
  struct timeval tv;
  if (gettimeofday(&tv, nullptr) != 0) return host_failure();
  uint64_t address = static_cast<uint64_t>(r.number[0]);
  if (address != 0) {
    uint8_t record[12];
    unsigned_integer_to_bytes(record, 4, big_endian, static_cast<ULONGEST>(tv.tv_sec));
    unsigned_integer_to_bytes(record + 4, 8, big_endian, static_cast<ULONGEST>(tv.tv_usec));
    if (!write_program(address, record, sizeof record)) return fail(FILEIO_EUNKNOWN);
  }
  return ok(0);
}

call_result call_isatty(const fileio_request &r) {
  return ok(is_console(host_descriptor(r.number[0])) ? 1 : 0);
}

call_result call_system(const fileio_request &r) {
  std::string command;
  bool null_command = r.span[0].length == 0;
  if (!null_command) {
    if (int error = read_program_name(r.span[0], max_command_length, &command)) return fail(error);
  }
  if (!state().system_call_allowed) return null_command ? ok(0) : fail(FILEIO_EPERM);
  int status = std::system(null_command ? nullptr : command.c_str());
  if (null_command) return ok(status);
  if (status == -1) return host_failure();
  return ok((status >> 8) & 0xff);
}

call_result run_call(const fileio_request &r) {
  switch (r.call) {
    case FILEIO_CALL_OPEN:
      return call_open(r);
    case FILEIO_CALL_CLOSE:
      return call_close(r);
    case FILEIO_CALL_READ:
      return call_read(r);
    case FILEIO_CALL_WRITE:
      return call_write(r);
    case FILEIO_CALL_LSEEK:
      return call_lseek(r);
    case FILEIO_CALL_RENAME:
      return call_rename(r);
    case FILEIO_CALL_UNLINK:
      return call_unlink(r);
    case FILEIO_CALL_STAT:
      return call_stat(r);
    case FILEIO_CALL_FSTAT:
      return call_fstat(r);
    case FILEIO_CALL_GETTIMEOFDAY:
      return call_gettimeofday(r);
    case FILEIO_CALL_ISATTY:
      return call_isatty(r);
    case FILEIO_CALL_SYSTEM:
      return call_system(r);
    case FILEIO_CALL_UNKNOWN:
      break;
  }
  return fail(FILEIO_ENOSYS);
}

// Puts the saved quit handler back on every way out of a request.
class saved_quit_handler {
 public:
  saved_quit_handler() { state().saved_quit_handler = zek_warnings.quit_handler; }
  ~saved_quit_handler() { zek_warnings.quit_handler = state().saved_quit_handler; }
  saved_quit_handler(const saved_quit_handler &) = delete;
  saved_quit_handler &operator=(const saved_quit_handler &) = delete;
};

}  // namespace

void handle_fileio_request(remote_target *remote, const char *request, bool ctrlc_pending) {
  saved_quit_handler restore;
  if (ctrlc_pending) {
    // The stub did not react to the interrupt: the call is not made.
    set_quit_flag();
    send_reply(remote, fail(FILEIO_EINTR));
    return;
  }
  zek_warnings.quit_handler = fileio_quit_handler;
  call_result result;
  try {
    fileio_request parsed;
    const char *text = request[0] == 'F' ? request + 1 : request;
    result = parse_fileio_request(text, &parsed) ? run_call(parsed) : fail(FILEIO_EIO);
  } catch (const zek_exception &ex) {
    // With the connection gone there is no one left to answer.
    if (ex.reason != RETURN_QUIT && ex.error == ERRCODE_TARGET_CLOSED) throw;
    if (ex.reason == RETURN_QUIT) {
      set_quit_flag();
      result = fail(FILEIO_EINTR);
    } else {
      result = fail(FILEIO_EIO);
    }
  }
  send_reply(remote, result);
}

void reset_fileio_state() {
  for (int fd : state().fds)
    if (fd >= 0) close(fd);
  state().fds.clear();
}

void fileio_record_to_stat(const fileio_stat *record, struct stat *st) {
  auto field = [](const uint8_t *bytes, size_t size) {
    return bytes_to_unsigned_integer(bytes, size, big_endian);
  };
  std::memset(st, 0, sizeof *st);
  uint64_t mode = field(record->fst_mode, 4);
  st->st_mode = static_cast<mode_t>(mode & 0777);
  if (mode & FILEIO_S_IFREG)
    st->st_mode |= S_IFREG;
  else if (mode & FILEIO_S_IFDIR)
    st->st_mode |= S_IFDIR;
  else if (mode & FILEIO_S_IFCHR)
    st->st_mode |= S_IFCHR;
  st->st_dev = static_cast<dev_t>(field(record->fst_dev, 4));
  st->st_ino = static_cast<ino_t>(field(record->fst_ino, 4));
  st->st_nlink = static_cast<nlink_t>(field(record->fst_nlink, 4));
  st->st_uid = static_cast<uid_t>(field(record->fst_uid, 4));
  st->st_gid = static_cast<gid_t>(field(record->fst_gid, 4));
  st->st_rdev = static_cast<dev_t>(field(record->fst_rdev, 4));
  st->st_size = static_cast<off_t>(field(record->fst_size, 8));
  st->st_blksize = static_cast<blksize_t>(field(record->fst_blksize, 8));
  st->st_blocks = static_cast<blkcnt_t>(field(record->fst_blocks, 8));
  st->st_atime = static_cast<time_t>(field(record->fst_atime, 4));
  st->st_mtime = static_cast<time_t>(field(record->fst_mtime, 4));
  st->st_ctime = static_cast<time_t>(field(record->fst_ctime, 4));
}

void set_system_call_allowed_command(const char *args, int) {
  if (args != nullptr && *args != '\0') {
    char *end = nullptr;
    errno = 0;
    long value = std::strtol(args, &end, 10);
    if (end != args && *end == '\0' && errno == 0 &&
        std::all_of(args, static_cast<const char *>(end),
                    [](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+'; })) {
      state().system_call_allowed = value != 0;
      return;
    }
  }
  raise_error("Illegal argument for \"set remote system-call-allowed\" command");
}

void show_system_call_allowed_command(const char *args, int) {
  if (args != nullptr && *args != '\0')
    raise_error("Garbage after \"show remote system-call-allowed\" command: `%s'", args);
  printf_unpaged(zek_stdout, "Calling host system(3) call from target is %sallowed\n",
                 state().system_call_allowed ? "" : "not ");
}

void init_remote_fileio_commands() {
  add_command("system-call-allowed", class_none, set_system_call_allowed_command,
              "Set if the host system(3) call is allowed for the target.",
              &remote_lists().remote_set_cmdlist);
  add_command("system-call-allowed", class_none, show_system_call_allowed_command,
              "Show if the host system(3) call is allowed for the target.",
              &remote_lists().remote_show_cmdlist);
}
