// Files on the stub's machine through the vFile packets: the remote
// target's host-file operations, the one-block read-ahead in front of
// vFile:pread, and "remote put", "remote get" and "remote delete".
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

#include "zek/cli/cli_cmds.h"
#include "zek/support/session_reset.h"
#include "zek/support/dump_file.h"
#include "zek/remote/remote.h"
#include "zek/remote/remote_fileio.h"
#include "zek/support/pager.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

namespace {

// A prefix command's list, filled at start-up: a command table, not
// session state.
static cmd_list &remote_cmdlist() {
  static cmd_list list;
  return list;
}

// The slow and failed transfer warnings are given once a session.
struct transfer_warnings {
  bool slow_transfer_warned = false;
  bool no_transfer_warned = false;
};
transfer_warnings transfer_warned;

// A request built within the packet size: the builders refuse what does
// not fit with "Packet too long for target.".
class hostio_request {
 public:
  hostio_request(long long packet_size, const char *head)
      : m_buf(static_cast<size_t>(std::max<long long>(packet_size, 1)) + 1),
        m_pos(m_buf.data()),
        m_room(static_cast<int>(std::min<long long>(packet_size, INT_MAX))) {
    text(head);
  }
  hostio_request &text(const char *s) {
    append_packet_text(&m_pos, &m_room, s);
    return *this;
  }
  hostio_request &number(ULONGEST value) {
    append_packet_number(&m_pos, &m_room, value);
    return *this;
  }
  hostio_request &path(const char *name) {
    append_packet_hex(&m_pos, &m_room, reinterpret_cast<const zek_byte *>(name),
                      static_cast<int>(std::strlen(name)));
    return *this;
  }
  int room() const { return m_room; }
  std::string str() const {
    return std::string(m_buf.data(), static_cast<size_t>(m_pos - m_buf.data()));
  }

 private:
  std::vector<char> m_buf;
  char *m_pos;
  int m_room;
};

// A hex number of an F reply: an optional minus, at least one digit, and a
// value an int holds.
bool parse_reply_number(const char **pos, const char *end, int *value) {
  const char *p = *pos;
  bool negative = p < end && *p == '-';
  if (negative) ++p;
  const char *digits = p;
  long long v = 0;
  for (; p < end && std::isxdigit(static_cast<unsigned char>(*p)); ++p) {
    v = v * 16 + hex_digit_value(static_cast<unsigned char>(*p));
    if (v > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (p == digits) return false;
  if (negative) v = -v;
  if (v > INT_MAX || v < INT_MIN) return false;
  *value = static_cast<int>(v);
  *pos = p;
  return true;
}

// The attachment of LENGTH escaped bytes, unescaped.
std::vector<zek_byte> unescape_attachment(const char *attachment, int length) {
  std::vector<zek_byte> out(static_cast<size_t>(length));
  int n = unescape_binary_data(reinterpret_cast<const zek_byte *>(attachment), length, out.data(),
                               length);
  out.resize(static_cast<size_t>(n));
  return out;
}

}  // namespace

int hostio_readahead::read(int descriptor, zek_byte *out, int len, ULONGEST at) const {
  if (len <= 0 || descriptor != fd || at < offset || at >= offset + size) return 0;
  size_t count = std::min(static_cast<size_t>(len), static_cast<size_t>(offset + size - at));
  std::memcpy(out, buf.data() + (at - offset), count);
  return static_cast<int>(count);
}

int remote_target::send_hostio_request(const std::string &request, int packet, int *remote_errno,
                                       const char **attachment, int *attachment_len) {
  *remote_errno = FILEIO_EINVAL;
  if (packet_support_for(packet) == PACKET_DISABLE) {
    *remote_errno = FILEIO_ENOSYS;
    return -1;
  }
  putpkt(request.data(), static_cast<int>(request.size()));
  int length = receive_packet(false);
  if (length < 0) return -1;
  switch (packet_ok(rs.buf.data(), packet)) {
    case PACKET_ERROR:
      return -1;
    case PACKET_UNKNOWN:
      *remote_errno = FILEIO_ENOSYS;
      return -1;
    case PACKET_OK:
      break;
  }

  const char *p = rs.buf.data();
  const char *end = p + length;
  int result = 0, error = 0;
  if (*p++ != 'F' || !parse_reply_number(&p, end, &result)) return -1;
  if (p < end && *p == ',') {
    ++p;
    if (!parse_reply_number(&p, end, &error)) return -1;
  }
  const char *attached = nullptr;
  if (p < end) {
    if (*p != ';') return -1;
    attached = p + 1;
  }
  // A failed call carries its error number, never data.
  if (result >= 0 && (attached != nullptr) != (attachment != nullptr)) return -1;
  if (attachment != nullptr) {
    *attachment = attached != nullptr ? attached : end;
    *attachment_len = attached != nullptr ? static_cast<int>(end - attached) : 0;
  }
  *remote_errno = error;
  return result;
}

int remote_target::select_remote_filesystem(inferior *inf, int *remote_errno) {
  if (packet_support_for(PACKET_vFile_setfs) == PACKET_DISABLE) return 0;
  int required = inf == nullptr || inf->pid_is_invented ? 0 : inf->pid;
  if (rs.setfs_pid != -1 && rs.setfs_pid == required) return 0;
  hostio_request request(get_remote_packet_size(), "vFile:setfs:");
  request.number(static_cast<ULONGEST>(required));
  int result =
      send_hostio_request(request.str(), PACKET_vFile_setfs, remote_errno, nullptr, nullptr);
  // A stub without the request has one view of its files.
  if (packet_support_for(PACKET_vFile_setfs) == PACKET_DISABLE) return 0;
  if (result == 0) rs.setfs_pid = required;
  return result;
}

int remote_target::open_file(inferior *inf, const char *filename, int flags, int mode,
                             bool warn_if_slow, int *target_errno) {
  if (warn_if_slow) {
    printf_unpaged(zek_stdout, "Reading %s from remote target...\n", filename);
    if (!transfer_warned.slow_transfer_warned) {
      transfer_warned.slow_transfer_warned = true;
      report_warning(
          "File transfers from remote targets can be slow. Use \"set sysroot\" to access files "
          "locally instead.");
    }
  }
  if (select_remote_filesystem(inf, target_errno) != 0) return -1;
  hostio_request request(get_remote_packet_size(), "vFile:open:");
  request.path(filename).text(",").number(static_cast<ULONGEST>(flags)).text(",");
  request.number(static_cast<ULONGEST>(mode));
  return send_hostio_request(request.str(), PACKET_vFile_open, target_errno, nullptr, nullptr);
}

int remote_target::pwrite_file(int fd, const zek_byte *data, int len, ULONGEST offset,
                               int *target_errno) {
  rs.readahead.drop_if(fd);
  hostio_request request(get_remote_packet_size(), "vFile:pwrite:");
  request.number(static_cast<ULONGEST>(fd)).text(",").number(offset).text(",");
  std::vector<zek_byte> escaped(static_cast<size_t>(std::max(request.room(), 0)));
  int units = 0;
  int escaped_len =
      escape_binary_data(data, len, 1, escaped.data(), &units, static_cast<int>(escaped.size()));
  std::string packet = request.str();
  packet.append(reinterpret_cast<const char *>(escaped.data()), static_cast<size_t>(escaped_len));
  return send_hostio_request(packet, PACKET_vFile_pwrite, target_errno, nullptr, nullptr);
}

int remote_target::pread_uncached(int fd, zek_byte *buf, int len, ULONGEST offset,
                                  int *remote_errno) {
  hostio_request request(get_remote_packet_size(), "vFile:pread:");
  request.number(static_cast<ULONGEST>(fd)).text(",").number(static_cast<ULONGEST>(len));
  request.text(",").number(offset);
  const char *attachment = nullptr;
  int attachment_len = 0;
  int result = send_hostio_request(request.str(), PACKET_vFile_pread, remote_errno, &attachment,
                                   &attachment_len);
  if (result < 0) return result;
  std::vector<zek_byte> data = unescape_attachment(attachment, attachment_len);
  // Bytes past those asked for are not taken.
  int got = std::min(static_cast<int>(data.size()), len);
  if (got != result) raise_error("Read returned %d, but %d bytes.", result, got);
  if (got > 0) std::memcpy(buf, data.data(), static_cast<size_t>(got));
  return result;
}

int remote_target::pread_file(int fd, zek_byte *buf, int len, ULONGEST offset, int *target_errno) {
  hostio_readahead &cache = rs.readahead;
  if (cache.fd == fd && offset >= cache.offset && offset < cache.offset + cache.size) {
    ++cache.hit_count;
    remote_trace("readahead cache hit %lu\n", cache.hit_count);
    return cache.read(fd, buf, len, offset);
  }
  ++cache.miss_count;
  remote_trace("readahead cache miss %lu\n", cache.miss_count);
  long long block = get_remote_packet_size();
  cache.fd = fd;
  cache.offset = offset;
  cache.size = 0;
  cache.buf.resize(static_cast<size_t>(block));
  int result = pread_uncached(fd, cache.buf.data(), static_cast<int>(block), offset, target_errno);
  if (result <= 0) {
    cache.drop_if(fd);
    return result;
  }
  cache.size = static_cast<size_t>(result);
  return cache.read(fd, buf, len, offset);
}

int remote_target::close_file(int fd, int *target_errno) {
  rs.readahead.drop_if(fd);
  hostio_request request(get_remote_packet_size(), "vFile:close:");
  request.number(static_cast<ULONGEST>(fd));
  return send_hostio_request(request.str(), PACKET_vFile_close, target_errno, nullptr, nullptr);
}

int remote_target::unlink_file(inferior *inf, const char *filename, int *target_errno) {
  if (select_remote_filesystem(inf, target_errno) != 0) return -1;
  hostio_request request(get_remote_packet_size(), "vFile:unlink:");
  request.path(filename);
  return send_hostio_request(request.str(), PACKET_vFile_unlink, target_errno, nullptr, nullptr);
}

std::optional<std::string> remote_target::readlink_file(inferior *inf, const char *filename,
                                                        int *target_errno) {
  if (select_remote_filesystem(inf, target_errno) != 0) return std::nullopt;
  hostio_request request(get_remote_packet_size(), "vFile:readlink:");
  request.path(filename);
  const char *attachment = nullptr;
  int attachment_len = 0;
  int result = send_hostio_request(request.str(), PACKET_vFile_readlink, target_errno, &attachment,
                                   &attachment_len);
  if (result < 0) return std::nullopt;
  std::vector<zek_byte> data = unescape_attachment(attachment, attachment_len);
  if (static_cast<int>(data.size()) != result)
    raise_error("Readlink returned %d, but %d bytes.", result, static_cast<int>(data.size()));
  return std::string(data.begin(), data.end());
}

int remote_target::fstat_file(int fd, struct stat *sb, int *target_errno) {
  hostio_request request(get_remote_packet_size(), "vFile:fstat:");
  request.number(static_cast<ULONGEST>(fd));
  const char *attachment = nullptr;
  int attachment_len = 0;
  int result = send_hostio_request(request.str(), PACKET_vFile_fstat, target_errno, &attachment,
                                   &attachment_len);
  if (result < 0) {
    if (*target_errno != FILEIO_ENOSYS) return result;
    // Without the request a size as large as can be lets callers go on.
    std::memset(sb, 0, sizeof *sb);
    sb->st_size = INT_MAX;
    return 0;
  }
  std::vector<zek_byte> data = unescape_attachment(attachment, attachment_len);
  int got = static_cast<int>(std::min<size_t>(data.size(), sizeof(fileio_stat)));
  if (got != result) raise_error("vFile:fstat returned %d, but %d bytes.", result, got);
  if (result != static_cast<int>(sizeof(fileio_stat)))
    raise_error("vFile:fstat returned %d bytes, but expecting %d.", result,
                static_cast<int>(sizeof(fileio_stat)));
  fileio_stat record;
  std::memcpy(&record, data.data(), sizeof record);
  fileio_record_to_stat(&record, sb);
  return 0;
}

bool remote_target::filesystem_is_local() {
  if (zek_session.zek_sysroot != "target:") return false;
  if (packet_support_for(PACKET_vFile_open) == PACKET_SUPPORT_UNKNOWN) {
    int error = 0;
    int fd = open_file(nullptr, "just probing", FILEIO_O_RDONLY, 0700, false, &error);
    if (fd >= 0) close_file(fd, &error);
  }
  if (packet_support_for(PACKET_vFile_open) != PACKET_DISABLE) return false;
  if (!transfer_warned.no_transfer_warned) {
    transfer_warned.no_transfer_warned = true;
    report_warning(
        "remote target does not support file transfer, attempting to access files from local "
        "filesystem.");
  }
  return true;
}

// ---------------------------------------------------------------------------
// The commands.

namespace {

// The remote target for a file command, its words checked first.
remote_target *file_command_target(const char *args, const char *what, const char *name, int words,
                                   zek_argv *argv) {
  if (args == nullptr || *args == '\0') raise_error("Argument required (%s).", what);
  argv->reparse(args);
  if (argv->count() != words) raise_error("Invalid parameters to remote %s", name);
  remote_target *remote = get_current_remote_target();
  if (remote == nullptr) raise_error("command can only be used with remote target");
  return remote;
}

// Closes a remote descriptor on the way out, errors ignored.
class remote_descriptor {
 public:
  remote_descriptor(remote_target *remote, int fd) : m_remote(remote), m_fd(fd) {}
  ~remote_descriptor() {
    if (m_fd < 0) return;
    try {
      int error = 0;
      m_remote->close_file(m_fd, &error);
    } catch (const zek_exception &) {
    }
  }
  remote_descriptor(const remote_descriptor &) = delete;
  remote_descriptor &operator=(const remote_descriptor &) = delete;
  int get() const { return m_fd; }
  // The close whose error counts.
  void close() {
    int fd = m_fd, error = 0;
    m_fd = -1;
    if (m_remote->close_file(fd, &error) == -1) raise_host_io_error(error);
  }

 private:
  remote_target *m_remote;
  int m_fd;
};

remote_target *remote_for_file_transfer() {
  remote_target *remote = get_current_remote_target();
  if (remote == nullptr) raise_error("command can only be used with remote target");
  return remote;
}

}  // namespace

void remote_copy_file_from_target(const char *remote_name, const char *local_name, int from_tty) {
  remote_target *remote = remote_for_file_transfer();
  int error = 0;
  remote_descriptor fd(remote,
                       remote->open_file(nullptr, remote_name, FILEIO_O_RDONLY, 0, false, &error));
  if (fd.get() == -1) raise_host_io_error(error);

  // The local file appears whole or not at all.
  pending_file local(local_name);
  FILE *out = fopen_close_on_exec(local.path(), "wb");
  if (out == nullptr) raise_errno_error(local_name);
  std::unique_ptr<FILE, int (*)(FILE *)> closer(out, std::fclose);
  long long block = remote->get_remote_packet_size();
  std::vector<zek_byte> buf(static_cast<size_t>(block));
  for (ULONGEST offset = 0;;) {
    int n = remote->pread_file(fd.get(), buf.data(), static_cast<int>(block), offset, &error);
    if (n == 0) break;
    if (n == -1) raise_host_io_error(error);
    offset += static_cast<ULONGEST>(n);
    if (std::fwrite(buf.data(), 1, static_cast<size_t>(n), out) != static_cast<size_t>(n))
      raise_errno_error(local_name);
  }
  if (std::fclose(closer.release()) != 0) raise_errno_error(local_name);
  fd.close();
  local.commit();
  if (from_tty) printf_unpaged(zek_stdout, "Successfully fetched file \"%s\".\n", remote_name);
}

void remote_copy_file_to_target(const char *local_name, const char *remote_name, int from_tty) {
  remote_target *remote = remote_for_file_transfer();
  FILE *in = fopen_close_on_exec(local_name, "rb");
  if (in == nullptr) raise_errno_error(local_name);
  std::unique_ptr<FILE, int (*)(FILE *)> closer(in, std::fclose);
  int error = 0;
  remote_descriptor fd(remote, remote->open_file(nullptr, remote_name,
                                                 FILEIO_O_WRONLY | FILEIO_O_CREAT | FILEIO_O_TRUNC,
                                                 0700, false, &error));
  if (fd.get() == -1) raise_host_io_error(error);

  size_t block = static_cast<size_t>(remote->get_remote_packet_size());
  std::vector<zek_byte> buf(block);
  size_t held = 0;  // an unwritten tail kept at the front
  bool at_end = false;
  for (ULONGEST offset = 0;;) {
    if (!at_end) {
      size_t n = std::fread(buf.data() + held, 1, block - held, in);
      if (n == 0) {
        if (std::ferror(in)) raise_error("Error reading %s.", local_name);
        at_end = true;
      }
      held += n;
    }
    if (at_end && held == 0) break;
    int written = remote->pwrite_file(fd.get(), buf.data(), static_cast<int>(held), offset, &error);
    if (written < 0) raise_host_io_error(error);
    if (written == 0) raise_error("Remote write of %d bytes returned 0!", static_cast<int>(held));
    size_t done = std::min(static_cast<size_t>(written), held);
    offset += done;
    std::memmove(buf.data(), buf.data() + done, held - done);
    held -= done;
  }
  fd.close();
  if (from_tty) printf_unpaged(zek_stdout, "Successfully sent file \"%s\".\n", local_name);
}

void remote_unlink_file(const char *remote_name, int from_tty) {
  remote_target *remote = remote_for_file_transfer();
  int error = 0;
  if (remote->unlink_file(nullptr, remote_name, &error) == -1) raise_host_io_error(error);
  if (from_tty) printf_unpaged(zek_stdout, "Successfully deleted file \"%s\".\n", remote_name);
}

namespace {

void remote_get_command(const char *args, int from_tty) {
  zek_argv argv;
  file_command_target(args, "file to get", "get", 2, &argv);
  remote_copy_file_from_target(argv.get()[0], argv.get()[1], from_tty);
}

void remote_put_command(const char *args, int from_tty) {
  zek_argv argv;
  file_command_target(args, "file to put", "put", 2, &argv);
  remote_copy_file_to_target(argv.get()[0], argv.get()[1], from_tty);
}

void remote_delete_command(const char *args, int from_tty) {
  zek_argv argv;
  file_command_target(args, "file to delete", "delete", 1, &argv);
  remote_unlink_file(argv.get()[0], from_tty);
}

void remote_command(const char *, int) {
  print_help_list(&remote_cmdlist(), "remote ", all_classes, zek_stdout);
}

}  // namespace

void init_remote_file_commands() {
  add_prefix_command("remote", class_files, remote_command,
                     "Manipulate files on the remote system.\nTransfer files to and from the "
                     "remote target system.",
                     &remote_cmdlist(), "remote ", 0, &cli_lists.cmdlist);
  add_command("put", class_files, remote_put_command, "Copy a local file to the remote system.",
              &remote_cmdlist());
  add_command("get", class_files, remote_get_command, "Copy a remote file to the local system.",
              &remote_cmdlist());
  add_command("delete", class_files, remote_delete_command, "Delete a remote file.",
              &remote_cmdlist());
}

void _install_remote_hostio() { register_session_snapshot(transfer_warned); }
