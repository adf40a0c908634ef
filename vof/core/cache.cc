// The descriptor cache: a bounded ring of open stdio streams, most recently
// used first.  Cache-managed files lose their stream when the limit is hit
// and are reopened by name, at their saved position, on the next access.
// A file open only for reading is read with positioned reads at the
// position the library keeps, so that a seek costs no system call; a
// regular file created for writing is written the same way, through a
// write-behind buffer, so that a seek between output sections costs none.
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "libmoru/strutil.h"
#include "vof/core/libvof.h"

// Bytes of a positioned file read ahead of the reader: most objects are
// read whole by the first read, so that the many small reads of headers,
// symbols and relocations that follow cost no system call.  Only the first
// three files of the ring keep their windows (an input, the output and one
// more may take turns), so that a link of many files holds few of them.
// A read that does not continue an earlier one (a later pass fetching one
// string or one header of a file read before) fills a small window only:
// reading ahead to the end of the file there copied five times the input.
// A file keeps a few windows, since later passes read two or three places
// in turn (a section's contents and its relocations, symbols and
// relocations); a miss replaces the window it continues, else the one used
// longest ago.
constexpr int window_slots = 3;

struct vof_read_window {
  struct slot {
    uint64_t start;
    uint64_t length;
    uint64_t last_use;
  } slots[window_slots];
  uint64_t clock;
  uint8_t *bytes(int index) {
    return reinterpret_cast<uint8_t *>(this + 1) + static_cast<size_t>(index) * window_bytes;
  }
  static constexpr size_t window_bytes = 0x10000;
};

// Bytes written to a regular output file and not yet passed to the system,
// as a few runs, each `length` bytes to go at `start`: a linker writes each
// input's piece of every output section in turn, so each output section
// being filled keeps a run of its own.  A write that continues or overwrites
// a run joins it; runs never overlap (a write over another run writes that
// one out first), so their order of writing does not matter.  A read, a
// stat, a map, a flush or closing the stream writes them all out first.
struct vof_write_run {
  uint64_t start;
  uint64_t length;
  uint64_t last_use;
};

constexpr int write_runs = 16;
constexpr size_t write_run_size = 0x10000;

struct vof_write_behind {
  vof_write_run runs[write_runs];
  uint64_t clock;
  uint8_t *bytes(int run) {
    return reinterpret_cast<uint8_t *>(this + 1) + static_cast<size_t>(run) * write_run_size;
  }
};

namespace {

vof *cache_head = nullptr;
int cache_open_count = 0;
int cached_open_limit = 0;
uintptr_t cached_page_mask = 0;

constexpr int64_t max_chunk = 0x800000;

// Read-only files never move their stream: `file->position` is where the
// next read starts, and a seek only changes it.  A descriptor that cannot
// seek (a pipe) is found at its first read and read through its stream.
bool positioned(const vof *file) {
  return (file->direction == read_direction && !file->stream_unseekable) || file->write_behind;
}

// Writes go out in pieces of at most this: the page cache takes a large
// write in large folios, which a host that takes back the guest's free
// memory in large blocks gives slowly: a link's 72 MB output written in
// these pieces rather than 5 MB ones took 7 % off its processor time.
constexpr uint64_t write_piece = 0x40000;

// Writes `count` bytes at `offset`: false, with errno set, if not all went.
bool pwrite_full(int descriptor, const uint8_t *bytes, uint64_t count, uint64_t offset) {
  while (count) {
    size_t chunk = static_cast<size_t>(count < write_piece ? count : write_piece);
    ssize_t n = pwrite(descriptor, bytes, chunk, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    bytes += n;
    offset += static_cast<uint64_t>(n);
    count -= static_cast<uint64_t>(n);
  }
  return true;
}

// Writes out run `run` of `file`, whose stream is open; a failure is
// recorded and the run dropped, as a failed stdio flush drops its buffer.
bool flush_run(vof *file, FILE *stream, int run) {
  vof_write_behind *pending = file->write_behind;
  vof_write_run &r = pending->runs[run];
  if (!r.length) return true;
  uint64_t length = r.length;
  r.length = 0;
  if (pwrite_full(fileno(stream), pending->bytes(run), length, r.start)) return true;
  vof_set_error(vof_error_system_call);
  return false;
}

bool write_behind_flush(vof *file, FILE *stream) {
  if (!file->write_behind) return true;
  bool ok = true;
  for (int run = 0; run < write_runs; ++run) ok &= flush_run(file, stream, run);
  return ok;
}

// Remembers where the stream of `file` stands before it is closed; a
// positioned file keeps its own position.
void save_position(vof *file, FILE *stream) {
  if (positioned(file)) return;
  long position = ftell(stream);
  if (position >= 0) file->position = static_cast<uint64_t>(position);
}

constexpr size_t window_size = vof_read_window::window_bytes;
constexpr size_t scattered_window_size = 0x4000;
constexpr int windowed_files = 3;

// A file's windows, all empty; their bytes are not cleared.
vof_read_window *new_window() {
  auto *window =
      static_cast<vof_read_window *>(malloc(sizeof(vof_read_window) + window_slots * window_size));
  if (!window) return nullptr;
  for (vof_read_window::slot &w : window->slots) w = {};
  window->clock = 0;
  return window;
}

void drop_window(vof *file) {
  free(file->read_window);
  file->read_window = nullptr;
}

void ring_insert(vof *file) {
  if (!cache_head) {
    file->cache_next = file;
    file->cache_prev = file;
  } else {
    file->cache_next = cache_head;
    file->cache_prev = cache_head->cache_prev;
    file->cache_prev->cache_next = file;
    cache_head->cache_prev = file;
  }
  cache_head = file;
  vof *beyond = file;
  for (int i = 0; i < windowed_files; ++i) {
    beyond = beyond->cache_next;
    if (beyond == file) return;
  }
  if (beyond->read_window) drop_window(beyond);
}

void ring_unlink(vof *file) {
  if (!file->cache_next) return;
  if (file->cache_next == file) {
    cache_head = nullptr;
  } else {
    file->cache_next->cache_prev = file->cache_prev;
    file->cache_prev->cache_next = file->cache_next;
    if (cache_head == file) cache_head = file->cache_next;
  }
  file->cache_next = nullptr;
  file->cache_prev = nullptr;
}

// Closes the stream of the least recently used cache-managed file.
bool close_one() {
  if (!cache_head) return true;
  vof *file = cache_head->cache_prev;
  for (;;) {
    if (file->cache_managed) break;
    if (file == cache_head) return true;
    file = file->cache_prev;
  }
  FILE *stream = static_cast<FILE *>(file->stream);
  save_position(file, stream);
  bool ok = write_behind_flush(file, stream);
  ok &= fclose(stream) == 0;
  if (!ok) vof_set_error(vof_error_system_call);
  drop_window(file);
  ring_unlink(file);
  file->stream = nullptr;
  --cache_open_count;
  return ok;
}

FILE *lookup(vof *file, int flags) {
  if (file == cache_head && file->stream) return static_cast<FILE *>(file->stream);
  return vof_cache_lookup_worker(file, flags);
}

// Reads at least `need` and up to `count` bytes at `offset`, fewer only at
// the end of the file: the count read, or -1 with errno set.
int64_t pread_full(int descriptor, uint8_t *out, int64_t need, int64_t count, uint64_t offset) {
  int64_t total = 0;
  while (total < need) {
    size_t chunk = static_cast<size_t>(count - total < max_chunk ? count - total : max_chunk);
    ssize_t n = pread(descriptor, out + total, chunk,
                      static_cast<off_t>(offset + static_cast<uint64_t>(total)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return total ? total : -1;
    if (n == 0) break;
    total += n;
  }
  return total;
}

// Reads at `file->position` without moving the stream; -2 for a descriptor
// that cannot seek (a pipe) still at its start, which reads through the
// stream from then on.  A pipe asked to read elsewhere fails as a seek
// on it would.
int64_t positioned_read(vof *file, FILE *stream, void *buffer, int64_t count) {
  auto *out = static_cast<uint8_t *>(buffer);
  uint64_t position = file->position;
  vof_read_window *window = file->read_window;
  int continued = -1;  // the window whose end this read starts at
  if (window) {
    for (int i = 0; i < window_slots; ++i) {
      vof_read_window::slot &w = window->slots[i];
      if (position >= w.start && position - w.start <= w.length &&
          static_cast<uint64_t>(count) <= w.length - (position - w.start)) {
        if (count) memcpy(out, window->bytes(i) + (position - w.start), static_cast<size_t>(count));
        w.last_use = ++window->clock;
        file->read_next = position + static_cast<uint64_t>(count);
        return count;
      }
      if (w.length && position == w.start + w.length) continued = i;
    }
  }
  int descriptor = fileno(stream);
  int64_t n;
  bool continues = continued >= 0 || position == file->read_next;
  // A read as large as a window, or a scattered one as large as a small
  // window, goes straight to the caller's buffer.
  if (static_cast<uint64_t>(count) >= window_size ||
      (!continues && static_cast<uint64_t>(count) >= scattered_window_size) ||
      (!window && !(window = file->read_window = new_window()))) {
    n = pread_full(descriptor, out, count, count, position);
  } else {
    int slot = continued;
    for (int i = 0; slot < 0 && i < window_slots; ++i)
      if (window->slots[i].length == 0) slot = i;
    if (slot < 0) {
      slot = 0;
      for (int i = 1; i < window_slots; ++i)
        if (window->slots[i].last_use < window->slots[slot].last_use) slot = i;
    }
    vof_read_window::slot &w = window->slots[slot];
    w.length = 0;
    int64_t ahead = continues ? int64_t(window_size) : int64_t(scattered_window_size);
    n = pread_full(descriptor, window->bytes(slot), count, ahead, position);
    if (n > 0) {
      w.start = position;
      w.length = static_cast<uint64_t>(n);
      w.last_use = ++window->clock;
      if (n > count) n = count;
      memcpy(out, window->bytes(slot), static_cast<size_t>(n));
    }
  }
  if (n < 0 && errno == ESPIPE) {
    file->stream_unseekable = 1;
    if (position == 0) return -2;
    vof_set_error(vof_error_system_call);
    return -1;
  }
  if (n < count) {
    vof_set_error(n < 0 ? vof_error_system_call : vof_error_file_truncated);
    if (n < 0) n = 0;
  }
  file->read_next = position + static_cast<uint64_t>(n);
  return n;
}

int64_t cache_read(vof *file, void *buffer, int64_t count) {
  FILE *stream = lookup(file, 0);
  if (!stream) return -1;
  if (!write_behind_flush(file, stream)) return -1;
  if (positioned(file)) {
    int64_t n = positioned_read(file, stream, buffer, count);
    if (n != -2) return n;
  }
  int64_t total = 0;
  auto *out = static_cast<uint8_t *>(buffer);
  while (total < count) {
    size_t chunk = static_cast<size_t>(count - total < max_chunk ? count - total : max_chunk);
    size_t n = fread(out + total, 1, chunk, stream);
    total += static_cast<int64_t>(n);
    if (n < chunk) {
      vof_set_error(ferror(stream) ? vof_error_system_call : vof_error_file_truncated);
      break;
    }
  }
  return total;
}

// Writes out every run but `keep` that overlaps `size` bytes at `position`.
bool flush_overlapping(vof *file, FILE *stream, int keep, uint64_t position, uint64_t size) {
  bool ok = true;
  for (int run = 0; run < write_runs; ++run) {
    const vof_write_run &r = file->write_behind->runs[run];
    if (run != keep && r.length && r.start < position + size && position < r.start + r.length)
      ok &= flush_run(file, stream, run);
  }
  return ok;
}

int64_t write_behind(vof *file, FILE *stream, const void *buffer, int64_t count) {
  vof_write_behind *pending = file->write_behind;
  uint64_t position = file->position;
  uint64_t size = static_cast<uint64_t>(count);
  if (file->read_window) drop_window(file);
  if (size >= write_run_size) {
    if (!flush_overlapping(file, stream, -1, position, size)) return -1;
    if (pwrite_full(fileno(stream), static_cast<const uint8_t *>(buffer), size, position))
      return count;
    vof_set_error(vof_error_system_call);
    return -1;
  }
  // The run this write continues or overwrites, else the one used longest ago.
  int chosen = -1;
  int oldest = 0;
  for (int run = 0; run < write_runs; ++run) {
    const vof_write_run &r = pending->runs[run];
    if (r.length && position >= r.start && position - r.start <= r.length) {
      chosen = run;
      break;
    }
    if (r.last_use < pending->runs[oldest].last_use) oldest = run;
  }
  if (chosen >= 0 && size > write_run_size - (position - pending->runs[chosen].start)) {
    if (!flush_run(file, stream, chosen)) return -1;
  } else if (chosen < 0) {
    chosen = oldest;
    if (!flush_run(file, stream, chosen)) return -1;
  }
  if (!flush_overlapping(file, stream, chosen, position, size)) return -1;
  vof_write_run &r = pending->runs[chosen];
  if (!r.length) r.start = position;
  uint64_t at = position - r.start;
  if (size) memcpy(pending->bytes(chosen) + at, buffer, static_cast<size_t>(size));
  if (at + size > r.length) r.length = at + size;
  r.last_use = ++pending->clock;
  return count;
}

int64_t cache_write(vof *file, const void *buffer, int64_t count) {
  FILE *stream = lookup(file, 0);
  if (!stream) return 0;
  if (file->write_behind) return write_behind(file, stream, buffer, count);
  size_t n = fwrite(buffer, 1, static_cast<size_t>(count), stream);
  if (n < static_cast<size_t>(count) && ferror(stream)) {
    vof_set_error(vof_error_system_call);
    return -1;
  }
  return static_cast<int64_t>(n);
}

int64_t cache_tell(vof *file) {
  if (positioned(file)) return static_cast<int64_t>(file->position);
  FILE *stream = lookup(file, LOOKUP_NO_REOPEN);
  if (!stream) return static_cast<int64_t>(file->position);
  return ftello(stream);
}

// The target of a seek of a positioned file, or -1 (errno set) for one
// before the start.  The caller stores it once the seek succeeds.
int positioned_seek(vof *file, file_ptr offset, int whence) {
  int64_t base = 0;
  if (whence == SEEK_CUR) {
    base = static_cast<int64_t>(file->position);
  } else if (whence == SEEK_END) {
    FILE *stream = lookup(file, LOOKUP_NO_SEEK_ERROR);
    struct stat st;
    if (!stream || !write_behind_flush(file, stream) || fstat(fileno(stream), &st) != 0) return -1;
    base = st.st_size;
  }
  int64_t target;
  if (__builtin_add_overflow(base, offset, &target) || target < 0) {
    errno = EINVAL;
    return -1;
  }
  return 0;
}

int cache_seek(vof *file, file_ptr offset, int whence) {
  if (positioned(file)) return positioned_seek(file, offset, whence);
  FILE *stream = lookup(file, whence == SEEK_CUR ? 0 : LOOKUP_NO_SEEK);
  if (!stream) return -1;
  return fseeko(stream, offset, whence);
}

int cache_close(vof *file) {
  if (!file->stream) return 0;
  bool flushed = write_behind_flush(file, static_cast<FILE *>(file->stream));
  int result = fclose(static_cast<FILE *>(file->stream));
  if (!flushed) result = EOF;
  drop_window(file);
  ring_unlink(file);
  file->stream = nullptr;
  --cache_open_count;
  return result == 0 ? 0 : -1;
}

int cache_flush(vof *file) {
  FILE *stream = lookup(file, LOOKUP_NO_REOPEN);
  if (!stream) return 0;
  if (!write_behind_flush(file, stream)) return EOF;
  int result = fflush(stream);
  if (result < 0) vof_set_error(vof_error_system_call);
  return result;
}

int cache_stat(vof *file, struct stat *status) {
  FILE *stream = lookup(file, LOOKUP_NO_SEEK_ERROR);
  if (!stream) return -1;
  if (!write_behind_flush(file, stream)) return -1;
  int result = fstat(fileno(stream), status);
  if (result < 0) vof_set_error(vof_error_system_call);
  return result;
}

void *cache_map(vof *file, void *address_hint, vof_size_type length, int protection, int map_flags,
                file_ptr offset, void **mapped_base, vof_size_type *mapped_length) {
  void *failed = reinterpret_cast<void *>(-1);
  if (file->flags & IN_MEMORY) VOF_ABORT("cache_bmmap");
  FILE *stream = lookup(file, LOOKUP_NO_SEEK_ERROR);
  if (!stream || !write_behind_flush(file, stream)) return failed;
  if (cached_page_mask == 0) cached_page_mask = static_cast<uintptr_t>(getpagesize()) - 1;
  file_ptr page_start = offset & ~static_cast<file_ptr>(cached_page_mask);
  vof_size_type distance = static_cast<vof_size_type>(offset - page_start);
  vof_size_type map_length = (length + distance + cached_page_mask) & ~cached_page_mask;
  void *base = mmap(address_hint, map_length, protection, map_flags, fileno(stream), page_start);
  if (base == MAP_FAILED) {
    vof_set_error(vof_error_system_call);
    return failed;
  }
  *mapped_base = base;
  *mapped_length = map_length;
  return static_cast<uint8_t *>(base) + distance;
}

}  // namespace

const vof_io_ops _vof_cache_iovec = {cache_read,  cache_write, cache_tell, cache_seek,
                                     cache_close, cache_flush, cache_stat, cache_map};

// A new regular output file is written through a write-behind buffer; a
// device or a pipe keeps its stream, which writes in order.
static void start_write_behind(vof *file, FILE *stream) {
  if (file->write_behind || file->direction != write_direction) return;
  struct stat st;
  if (fstat(fileno(stream), &st) != 0 || !S_ISREG(st.st_mode)) return;
  auto *pending = static_cast<vof_write_behind *>(
      malloc(sizeof(vof_write_behind) + write_runs * write_run_size));
  if (!pending) return;
  memset(pending, 0, sizeof(vof_write_behind));
  file->write_behind = pending;
}

int _vof_cache_open_count() { return cache_open_count; }

FILE *_vof_fopen_cloexec(const char *name, const char *mode) {
#ifdef __GLIBC__
  // The C library opens with O_CLOEXEC when asked by an "e" in the mode,
  // which saves two calls on every open of a link's many inputs.
  char with_cloexec[8];
  size_t length = strlen(mode);
  if (length + 2 <= sizeof with_cloexec) {
    memcpy(with_cloexec, mode, length);
    with_cloexec[length] = 'e';
    with_cloexec[length + 1] = '\0';
    return fopen(name, with_cloexec);
  }
#endif
  FILE *stream = fopen(name, mode);
  if (stream) {
    int fd = fileno(stream);
    int flags = fcntl(fd, F_GETFD);
    if (flags >= 0) fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
  }
  return stream;
}

int vof_cache_open_limit() {
  if (cached_open_limit == 0) {
    long limit = -1;
    struct rlimit rl;
    if (getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY)
      limit = rl.rlim_cur > LONG_MAX ? LONG_MAX : static_cast<long>(rl.rlim_cur);
    else
      limit = sysconf(_SC_OPEN_MAX);
    limit /= 8;
    if (limit < 10) limit = 10;
    cached_open_limit = limit > INT_MAX ? INT_MAX : static_cast<int>(limit);
  }
  return cached_open_limit;
}

bool vof_cache_add(vof *file) {
  VOF_ASSERT(file->stream != nullptr);
  if (cache_open_count >= vof_cache_open_limit() && !close_one()) return false;
  file->io_ops = &_vof_cache_iovec;
  ring_insert(file);
  ++cache_open_count;
  return true;
}

FILE *vof_cache_open_file(vof *file) {
  file->cache_managed = 1;
  file->size_known = 0;  // the file may have changed while it was closed
  if (cache_open_count >= vof_cache_open_limit() && !close_one()) return nullptr;
  FILE *stream = nullptr;
  if (!(file->direction & write_direction)) {
    stream = _vof_fopen_cloexec(file->file_name, "r");
  } else if (file->opened_before) {
    stream = _vof_fopen_cloexec(file->file_name, "r+");
    if (stream) {
      file->stream = stream;
      return vof_cache_add(file) ? stream : nullptr;
    }
    stream = _vof_fopen_cloexec(file->file_name, "w+");
  } else {
    struct stat st;
    bool there = stat(file->file_name, &st) == 0;
    if (there && st.st_size != 0) unlink_regular_file(file->file_name);
    // An empty regular file (a temporary made for this output) is opened
    // as it is: truncating it makes some file systems (ext4) write the
    // file out as soon as it is closed.
    if (there && st.st_size == 0 && S_ISREG(st.st_mode))
      stream = _vof_fopen_cloexec(file->file_name, "r+");
    if (!stream) stream = _vof_fopen_cloexec(file->file_name, "w+");
    file->opened_before = 1;
  }
  if (!stream) {
    vof_set_error(vof_error_system_call);
    return nullptr;
  }
  file->stream = stream;
  if (!vof_cache_add(file)) return nullptr;
  start_write_behind(file, stream);
  return stream;
}

FILE *vof_cache_lookup_worker(vof *file, int flags) {
  if ((file->flags & IN_MEMORY) ||
      (file->containing_archive && !file->containing_archive->thin_archive))
    VOF_ABORT("vof_cache_lookup_worker");
  if (file->stream) {
    if (file != cache_head) {
      ring_unlink(file);
      ring_insert(file);
    }
    return static_cast<FILE *>(file->stream);
  }
  if (flags & LOOKUP_NO_REOPEN) return nullptr;
  FILE *stream = vof_cache_open_file(file);
  if (stream) {
    if (flags & LOOKUP_NO_SEEK) return stream;
    if (fseeko(stream, static_cast<off_t>(file->position), SEEK_SET) == 0 ||
        (flags & LOOKUP_NO_SEEK_ERROR))
      return stream;
    vof_set_error(vof_error_system_call);
  }
  _vof_report_error("reopening %pB: %s\n", file, vof_error_text(vof_last_error()));
  return nullptr;
}

bool vof_cache_release(vof *file) {
  if (file->io_ops != &_vof_cache_iovec || !file->stream) return true;
  FILE *stream = static_cast<FILE *>(file->stream);
  save_position(file, stream);
  bool ok = write_behind_flush(file, stream);
  ok &= fclose(stream) == 0;
  if (!ok) vof_set_error(vof_error_system_call);
  drop_window(file);
  ring_unlink(file);
  file->stream = nullptr;
  --cache_open_count;
  return ok;
}

bool vof_cache_release_all() {
  bool ok = true;
  while (cache_head) {
    vof *file = cache_head;
    ok &= vof_cache_release(file);
    // A file that cannot be released would loop forever: drop it from the ring.
    if (cache_head == file) {
      drop_window(file);
      ring_unlink(file);
    }
  }
  return ok;
}
