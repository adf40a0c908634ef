// Target file I/O: a table of descriptor slots, reused lowest first, each
// naming the layer that opened its file and that layer's descriptor.
#include "zek/target/target_fileio.h"

#include <algorithm>

#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/warnings.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/target";

namespace {

constexpr int FILEIO_EBADF = 9;
constexpr int FILEIO_EIO = 5;

struct fileio_handle {
  target_ops *layer;
  int layer_fd;
  bool is_closed() const { return layer_fd < 0; }
};

struct fileio_table {
  std::vector<fileio_handle> handles;
  int lowest_closed_fd = 0;
};

fileio_table &table() {
  static fileio_table t;
  return t;
}

int acquire_fileio_fd(target_ops *layer, int layer_fd) {
  fileio_table &t = table();
  int n = static_cast<int>(t.handles.size());
  int i = t.lowest_closed_fd;
  while (i < n && !t.handles[i].is_closed()) ++i;
  if (i == n) t.handles.push_back({nullptr, -1});
  t.lowest_closed_fd = i;
  t.handles[i] = {layer, layer_fd};
  zek_assert_as(!t.handles[i].is_closed(), "!fileio_fhandles[lowest_closed_fd].is_closed ()");
  t.lowest_closed_fd = i + 1;
  return i;
}

// Descriptors this table never handed out are bad descriptors too.
fileio_handle *handle_of(int fd) {
  fileio_table &t = table();
  if (fd < 0 || fd >= static_cast<int>(t.handles.size())) return nullptr;
  return &t.handles[fd];
}

int error_for_trace(int result, const int *target_errno) {
  return result == -1 ? *target_errno : 0;
}

// The first layer from the file-I/O layer down whose answer is not "not
// supported" decides.
template <typename F>
bool walk_file_layers(F &&ask, int *target_errno) {
  for (target_ops *t = target_for_file_io(); t != nullptr; t = t->target_below()) {
    if (ask(t)) return true;
    if (*target_errno != FILEIO_ENOSYS) return true;
  }
  *target_errno = FILEIO_ENOSYS;
  return false;
}

}  // namespace

int target_fileio_open(inferior *inf, const char *filename, int flags, int mode, bool warn_if_slow,
                       int *target_errno) {
  int result = -1;
  bool decided = walk_file_layers(
      [&](target_ops *t) {
        int layer_fd = t->open_file(inf, filename, flags, mode, warn_if_slow, target_errno);
        if (layer_fd < 0) return false;
        result = acquire_fileio_fd(t, layer_fd);
        return true;
      },
      target_errno);
  if (decided && target_config.target_debug_level)
    printf_unpaged(target_debug_stream(), "target_fileio_open (%d,%s,0x%x,0%o,%d) = %d (%d)\n", 0,
                   filename, flags, mode, warn_if_slow ? 1 : 0, result,
                   error_for_trace(result, target_errno));
  return result;
}

int target_fileio_open_plain(inferior *inf, const char *filename, int flags, int mode,
                             int *target_errno) {
  return target_fileio_open(inf, filename, flags, mode, false, target_errno);
}

int target_fileio_open_with_slow_warning(inferior *inf, const char *filename, int flags, int mode,
                                         int *target_errno) {
  return target_fileio_open(inf, filename, flags, mode, true, target_errno);
}

namespace {

// The common part of the descriptor operations: the slot's checks, then
// the layer's operation.
template <typename F>
int on_descriptor(int fd, int *target_errno, F &&op) {
  fileio_handle *h = handle_of(fd);
  if (h == nullptr || h->is_closed()) {
    *target_errno = FILEIO_EBADF;
    return -1;
  }
  if (h->layer == nullptr) {
    *target_errno = FILEIO_EIO;
    return -1;
  }
  return op(h);
}

}  // namespace

int target_fileio_pwrite(int fd, const zek_byte *data, int len, ULONGEST offset,
                         int *target_errno) {
  int r = on_descriptor(fd, target_errno, [&](fileio_handle *h) {
    return h->layer->pwrite_file(h->layer_fd, data, len, offset, target_errno);
  });
  if (target_config.target_debug_level)
    printf_unpaged(target_debug_stream(), "target_fileio_pwrite (%d,...,%d,%s) = %d (%d)\n", fd,
                   len, std::to_string(offset).c_str(), r, error_for_trace(r, target_errno));
  return r;
}

int target_fileio_pread(int fd, zek_byte *buf, int len, ULONGEST offset, int *target_errno) {
  int r = on_descriptor(fd, target_errno, [&](fileio_handle *h) {
    return h->layer->pread_file(h->layer_fd, buf, len, offset, target_errno);
  });
  if (target_config.target_debug_level)
    printf_unpaged(target_debug_stream(), "target_fileio_pread (%d,...,%d,%s) = %d (%d)\n", fd, len,
                   std::to_string(offset).c_str(), r, error_for_trace(r, target_errno));
  return r;
}

int target_fileio_fstat(int fd, struct stat *sb, int *target_errno) {
  int r = on_descriptor(fd, target_errno, [&](fileio_handle *h) {
    return h->layer->fstat_file(h->layer_fd, sb, target_errno);
  });
  if (target_config.target_debug_level)
    printf_unpaged(target_debug_stream(), "target_fileio_fstat (%d) = %d (%d)\n", fd, r,
                   error_for_trace(r, target_errno));
  return r;
}

int target_fileio_close(int fd, int *target_errno) {
  fileio_handle *h = handle_of(fd);
  int r;
  if (h == nullptr || h->is_closed()) {
    *target_errno = FILEIO_EBADF;
    r = -1;
  } else {
    r = h->layer != nullptr ? h->layer->close_file(h->layer_fd, target_errno) : 0;
    h->layer_fd = -1;
    table().lowest_closed_fd = std::min(table().lowest_closed_fd, fd);
  }
  if (target_config.target_debug_level)
    printf_unpaged(target_debug_stream(), "target_fileio_close (%d) = %d (%d)\n", fd, r,
                   error_for_trace(r, target_errno));
  return r;
}

int target_fileio_unlink(inferior *inf, const char *filename, int *target_errno) {
  int result = -1;
  bool decided = walk_file_layers(
      [&](target_ops *t) {
        result = t->unlink_file(inf, filename, target_errno);
        return result != -1;
      },
      target_errno);
  if (decided && target_config.target_debug_level)
    printf_unpaged(target_debug_stream(), "target_fileio_unlink (%d,%s) = %d (%d)\n", 0, filename,
                   result, error_for_trace(result, target_errno));
  return decided ? result : -1;
}

std::optional<std::string> target_fileio_readlink(inferior *inf, const char *filename,
                                                  int *target_errno) {
  std::optional<std::string> result;
  bool decided = walk_file_layers(
      [&](target_ops *t) {
        result = t->readlink_file(inf, filename, target_errno);
        return result.has_value();
      },
      target_errno);
  if (decided && target_config.target_debug_level)
    printf_unpaged(target_debug_stream(), "target_fileio_readlink (%d,%s) = %s (%d)\n", 0, filename,
                   result ? result->c_str() : "(nil)", result ? 0 : *target_errno);
  return decided ? result : std::nullopt;
}

LONGEST target_fileio_read_whole_file(inferior *inf, const char *filename,
                                      std::vector<zek_byte> *buffer, int reserve) {
  int err = 0;
  int fd = target_fileio_open_plain(inf, filename, 0, 0700, &err);
  if (fd == -1) return -1;
  scope_exit close_at_end([fd] {
    int e = 0;
    target_fileio_close(fd, &e);
  });
  std::vector<zek_byte> buf(4096);
  size_t pos = 0;
  for (;;) {
    int n = target_fileio_pread(fd, buf.data() + pos, static_cast<int>(buf.size() - pos - reserve),
                                pos, &err);
    if (n < 0) return -1;
    if (n == 0) {
      if (pos > 0) {
        buf.resize(pos + reserve);
        *buffer = std::move(buf);
      }
      return static_cast<LONGEST>(pos);
    }
    pos += n;
    if (buf.size() < 2 * pos) buf.resize(buf.size() * 2);
    check_quit();
  }
}

LONGEST target_fileio_read_file_bytes(inferior *inf, const char *filename,
                                      std::vector<zek_byte> *buffer) {
  return target_fileio_read_whole_file(inf, filename, buffer, 0);
}

std::optional<std::string> target_fileio_read_file_text(inferior *inf, const char *filename) {
  std::vector<zek_byte> buf;
  LONGEST n = target_fileio_read_whole_file(inf, filename, &buf, 1);
  if (n < 0) return std::nullopt;
  std::string text(reinterpret_cast<const char *>(buf.data()), static_cast<size_t>(n));
  size_t nul = text.find('\0');
  if (nul != std::string::npos && text.find_first_not_of('\0', nul) != std::string::npos)
    report_warning("target file %s contained unexpected null characters", filename);
  return text;
}

void fileio_handles_forget_target(const target_ops *t) {
  for (fileio_handle &h : table().handles)
    if (h.layer == t) h.layer = nullptr;
}

void reset_fileio_handles() { table() = fileio_table(); }
