// Positioned I/O over a file's operation table, hiding archive members (read
// through their archive at an offset and never past their end), the checked
// read of a file range into memory, and the in-memory and caller-callback
// operation tables.
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "vof/alloc.h"
#include "vof/core/libvof.h"

namespace {

// The member record starts with the header pointer and the data size; the
// archive code owns the rest of its layout.
struct member_record_head {
  const char *header;
  uint64_t data_size;
};

// Dereferences the record without a test, so a caller must first know that member_record is set,
// as both users of this helper do.
uint64_t member_data_size(const vof *file) {
  return static_cast<const member_record_head *>(file->member_record)->data_size;
}

// The file whose stream carries the bytes, and the offset of `file` in it.
vof *outer_file(vof *file, uint64_t *member_offset) {
  uint64_t offset = 0;
  // Adds one origin per level: a member at 60 inside an archive that itself sits at 200 in a third
  // file gives 260. A thin archive stops the walk, since its members are files with streams of
  // their own, so their offset stays 0.
  while (file->containing_archive && !file->containing_archive->thin_archive) {
    offset += file->origin;
    file = file->containing_archive;
  }
  *member_offset = offset;
  return file;
}

}  // namespace

// The position used is the outer file's, shared by the members read through it. After another
// member has been read, a caller must seek again before this gives the bytes it expects.
int64_t vof_read_bytes(void *buffer, int64_t count, vof *file) {
  uint64_t member_offset;
  vof *outer = outer_file(file, &member_offset);
  if (count < 0) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  if (file->member_record) {
    uint64_t max = member_data_size(file);
    // The shared position may have been left before this member's start; without this test the
    // unsigned subtraction below would wrap to a huge value.
    if (outer->position < member_offset) {
      vof_set_error(vof_error_invalid_operation);
      return -1;
    }
    uint64_t rel = outer->position - member_offset;
    // Reading at the exact end of a member is an error with -1, not a count of 0 as at the end of
    // an ordinary stream.
    if (rel >= max) {
      vof_set_error(vof_error_invalid_operation);
      return -1;
    }
    // Cuts the request at the member's end: with 40 bytes of data, a member offset of 100 and a
    // position of 130, a count of 20 becomes 10.
    if (static_cast<uint64_t>(count) > max - rel) count = static_cast<int64_t>(max - rel);
  }
  if (!outer->io_ops) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  int64_t n = outer->io_ops->read(outer, buffer, count);
  // The tables' read functions leave outer->position alone, so it is moved here, by the count
  // really read.
  if (n != -1) outer->position += n;
  return n;
}

int64_t vof_write_bytes(const void *buffer, int64_t count, vof *file) {
  uint64_t member_offset;
  vof *outer = outer_file(file, &member_offset);
  if (!outer->io_ops) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  // Dropped before the write, so that vof_effective_file_size stats again even if the write fails
  // part way.
  outer->size_known = 0;
  int64_t n = outer->io_ops->write(outer, buffer, count);
  if (n != -1) outer->position += n;
  // A short count is reported as a full device, but the bytes that were written still count in the
  // position and in the result.
  if (n != count) {
    errno = ENOSPC;
    vof_set_error(vof_error_system_call);
  }
  return n;
}

int64_t vof_file_position(vof *file) {
  uint64_t member_offset;
  vof *outer = outer_file(file, &member_offset);
  if (!outer->io_ops) return 0;
  int64_t position = outer->io_ops->tell(outer);
  // Brings the cached position back in step with the stream, which the shortcut in
  // vof_set_file_position relies on.
  outer->position = static_cast<uint64_t>(position);
  return position - static_cast<int64_t>(member_offset);
}

int vof_set_file_position(vof *file, file_ptr offset, int whence) {
  uint64_t member_offset;
  vof *outer = outer_file(file, &member_offset);
  if (!outer->io_ops) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  int result;
  if (whence == SEEK_SET) {
    uint64_t target = static_cast<uint64_t>(offset) + member_offset;
    // Trusts the cached position and leaves the stream untouched; if the two had drifted apart,
    // the next read would come from the wrong place.
    if (target == outer->position) return 0;
    result = outer->io_ops->seek(outer, static_cast<file_ptr>(target), SEEK_SET);
    if (result == 0) outer->position = target;
  } else if (whence == SEEK_CUR) {
    if (offset == 0) return 0;
    result = outer->io_ops->seek(outer, offset, SEEK_CUR);
    // A relative move needs no member offset, because the outer position already includes it.
    if (result == 0) outer->position += offset;
  } else {
    VOF_FAIL();
    uint64_t target = static_cast<uint64_t>(offset) + member_offset;
    result = outer->io_ops->seek(outer, static_cast<file_ptr>(target), SEEK_END);
    if (result == 0) outer->position = target;
  }
  if (result != 0) {
    // EINVAL stands for a target the file does not have; memory_seek sets errno to it for this
    // reason.
    vof_set_error(errno == EINVAL ? vof_error_file_truncated : vof_error_system_call);
  }
  return result;
}

int vof_flush(vof *file) {
  uint64_t member_offset;
  vof *outer = outer_file(file, &member_offset);
  return outer->io_ops ? outer->io_ops->flush(outer) : 0;
}

// For a member of an ordinary archive the status describes the outer file, so st_size is the size
// of the whole archive; vof_effective_file_size gives the member's own.
int vof_stat(vof *file, struct stat *status) {
  uint64_t member_offset;
  vof *outer = outer_file(file, &member_offset);
  if (!outer->io_ops) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  int result = outer->io_ops->stat(outer, status);
  if (result < 0) vof_set_error(vof_error_system_call);
  return result;
}

void *vof_map_file_region(vof *file, void *address_hint, vof_size_type length, int protection,
                          int map_flags, file_ptr offset, void **mapped_base,
                          vof_size_type *mapped_length) {
  uint64_t member_offset;
  vof *outer = outer_file(file, &member_offset);
  if (!outer->io_ops) {
    vof_set_error(vof_error_invalid_operation);
    return reinterpret_cast<void *>(-1);
  }
  return outer->io_ops->map(outer, address_hint, length, protection, map_flags,
                            offset + static_cast<file_ptr>(member_offset), mapped_base,
                            mapped_length);
}

// One mapping owned by a file. The base and length are those filled in by the map operation and go
// to munmap unchanged; the pointer handed to the caller is not stored here.
struct vof_mapped_region {
  void *base;
  vof_size_type length;
  vof_mapped_region *next;
};

// A null result is not an error: it tells the caller to read the bytes instead. The pointer stays
// valid until _vof_unmap_file_bytes is called on this same file, since the region is listed there
// and not on the outer file.
const uint8_t *vof_map_file_bytes(vof *file, uint64_t offset, uint64_t size) {
  uint64_t member_offset;
  vof *outer = outer_file(file, &member_offset);
  if (size == 0 || outer->io_ops != &_vof_cache_iovec || (outer->flags & IN_MEMORY) ||
      outer->direction != read_direction)
    return nullptr;
  // Only bytes the file holds now: a mapping past its end faults when read.
  uint64_t end;
  if (__builtin_add_overflow(offset, size, &end)) return nullptr;
  // The check against the outer file's size alone would let a member's range run on into whatever
  // follows it in the archive.
  if (file != outer && end > vof_effective_file_size(file)) return nullptr;
  uint64_t outer_end;
  if (__builtin_add_overflow(end, member_offset, &outer_end)) return nullptr;
  struct stat st;
  if (outer->io_ops->stat(outer, &st) != 0 || !S_ISREG(st.st_mode) ||
      outer_end > static_cast<uint64_t>(st.st_size))
    return nullptr;
  // Allocated before mapping, so that running out of memory leaves no mapping to undo.
  auto *region = static_cast<vof_mapped_region *>(std::malloc(sizeof(vof_mapped_region)));
  if (!region) return nullptr;
  // A mapping that fails leaves the error as it was: the bytes are read.
  vof_error_state before = _vof_save_error();
  // MAP_PRIVATE makes the pages copy-on-write: changes made in memory never reach the file.
  void *p = outer->io_ops->map(outer, nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE,
                               static_cast<file_ptr>(offset + member_offset), &region->base,
                               &region->length);
  if (p == reinterpret_cast<void *>(-1) || p == nullptr) {
    std::free(region);
    _vof_restore_error(before);
    return nullptr;
  }
  region->next = file->mapped_regions;
  file->mapped_regions = region;
  return static_cast<const uint8_t *>(p);
}

void _vof_unmap_file_bytes(vof *file) {
  while (vof_mapped_region *region = file->mapped_regions) {
    // Unlinked before it is freed, so the list holds no dead region and ends empty; a second call
    // then does nothing.
    file->mapped_regions = region->next;
    munmap(region->base, region->length);
    std::free(region);
  }
}

// Returns 0 when the stat fails. The stat result is stored without setting mtime_known, so a later
// call stats again.
int64_t vof_modification_time(vof *file) {
  if (file->mtime_known) return file->modification_time;
  struct stat st;
  if (vof_stat(file, &st) != 0) return 0;
  file->modification_time = st.st_mtime;
  return file->modification_time;
}

// A result of 0 means either an empty file or a failed stat; the error state tells a failure.
uint64_t vof_stat_size(vof *file) {
  struct stat st;
  if (vof_stat(file, &st) != 0) return 0;
  return static_cast<uint64_t>(st.st_size);
}

uint64_t vof_effective_file_size(vof *file) {
  if (file->containing_archive && !file->containing_archive->thin_archive && file->member_record)
    return member_data_size(file);
  // Readers ask once per section header and relocation table: a file open
  // only for reading keeps the size of its first stat until it is written
  // or its stream is opened again.
  uint64_t member_offset;
  vof *outer = outer_file(file, &member_offset);
  if (outer->direction != read_direction) return vof_stat_size(file);
  if (!outer->size_known) {
    struct stat st;
    // A failed stat is not cached, so the next call tries again.
    if (vof_stat(file, &st) != 0) return 0;
    outer->known_size = static_cast<uint64_t>(st.st_size);
    outer->size_known = 1;
  }
  return outer->known_size;
}

namespace {

// Keeps a system-call error, which says more, and turns other errors into truncation. The constant
// false lets callers return it directly.
bool read_range_truncated() {
  if (vof_last_error() != vof_error_system_call) vof_set_error(vof_error_file_truncated);
  return false;
}

// Whether SIZE bytes at OFFSET lie in FILE (of FILE_SIZE bytes, 0 when not
// known, which only SIZE_NEEDED refuses), with the position set there when
// there are any to read.
bool start_read_range(vof *file, file_ptr offset, vof_size_type size, uint64_t file_size,
                      bool size_needed) {
  if (offset < 0) return read_range_truncated();
  uint64_t start = static_cast<uint64_t>(offset);
  // Compares with the space left instead of adding, as start + size could wrap. In a 100-byte
  // file, 20 bytes at 90 are refused because only 10 remain, while 0 bytes at 100 are accepted.
  if ((file_size == 0 && size_needed) ||
      (file_size != 0 && (start > file_size || size > file_size - start))) {
    vof_set_error(vof_error_file_truncated);
    return false;
  }
  if (size != 0 && vof_set_file_position(file, offset, SEEK_SET) != 0)
    return read_range_truncated();
  return true;
}

}  // namespace

// On failure the vector is left empty, never holding part of the range.
bool _vof_read_range(vof *file, file_ptr offset, vof_size_type size, std::vector<uint8_t> &out) {
  out.clear();
  uint64_t file_size = vof_effective_file_size(file);
  if (!start_read_range(file, offset, size, file_size, false)) return false;
  if (size == 0) return true;
  // With the size known the range is there to read; otherwise a step at a
  // time, so that a size the file does not hold allocates no more than it has.
  constexpr vof_size_type step = vof_size_type(1) << 20;
  vof_size_type done = 0;
  try {
    while (done < size) {
      // A known size gives one pass over the whole range. With an unknown one, 2.5 MiB are read as
      // 1, 1 and 0.5 MiB, and the first short step ends the loop.
      vof_size_type chunk = file_size != 0 ? size : std::min(step, size - done);
      out.resize(done + chunk);
      int64_t n = vof_read_bytes(out.data() + done, static_cast<int64_t>(chunk), file);
      if (n != static_cast<int64_t>(chunk)) {
        out.clear();
        return read_range_truncated();
      }
      done += chunk;
    }
  } catch (const std::bad_alloc &) {
    out.clear();
    vof_set_error(vof_error_no_memory);
    return false;
  }
  return true;
}

// Unlike _vof_read_range this refuses a file whose size is unknown, even for 0 bytes. The buffer
// must hold the full size, and a short read may leave part of it filled.
bool _vof_read_range_to(vof *file, file_ptr offset, vof_size_type size, void *dest) {
  if (!start_read_range(file, offset, size, vof_effective_file_size(file), true)) return false;
  if (size == 0) return true;
  if (vof_read_bytes(dest, static_cast<int64_t>(size), file) != static_cast<int64_t>(size))
    return read_range_truncated();
  return true;
}

// ---------------------------------------------------------------------------
// In-memory files
// ---------------------------------------------------------------------------

namespace {

constexpr vof_size_type memory_step = 128;

// Capacity doubles, so that a file written in small pieces (a long run of
// zeros in 4 KiB writes) costs linear time, not a copy of all per piece.
vof_size_type capacity_of(vof_size_type size) {
  // The smallest capacity is 128, even for size 0; a size of 300 gives 512. When doubling would
  // overflow, the exact size is used.
  vof_size_type capacity = memory_step;
  while (capacity < size) {
    if (capacity > ~vof_size_type(0) / 2) return size;
    capacity *= 2;
  }
  return capacity;
}

// Grows the logical size to `size`, reallocating when the capacity grows;
// new bytes are cleared.  False (with the buffer freed) when out of memory.
bool memory_grow(vof_memory_stream *m, vof_size_type size) {
  // The capacity is not stored but worked out from the size, so whoever sets up a stream must
  // allocate at least capacity_of(size) bytes for its data.
  vof_size_type old_capacity = m->data ? capacity_of(m->size) : 0;
  vof_size_type new_capacity = capacity_of(size);
  if (new_capacity > old_capacity || !m->data) {
    auto *grown =
        static_cast<uint8_t *>(vof_reallocate(m->data, new_capacity ? new_capacity : memory_step));
    if (!grown) {
      free(m->data);
      m->data = nullptr;
      m->size = 0;
      return false;
    }
    memset(grown + old_capacity, 0, (new_capacity ? new_capacity : memory_step) - old_capacity);
    m->data = grown;
  }
  // Clears the old slack that the first memset does not reach. Growing from 100 to 200 bytes moves
  // the capacity from 128 to 256: the first clears 128 to 255, this one 100 to 199.
  if (size > m->size) memset(m->data + m->size, 0, size - m->size);
  m->size = size;
  return true;
}

// Past the end it gives what there is and also sets the truncated error: 5 bytes asked at position
// 8 of 10 return 2. The position is left for vof_read_bytes to move.
int64_t memory_read(vof *file, void *buffer, int64_t count) {
  auto *m = static_cast<vof_memory_stream *>(file->stream);
  vof_size_type available = file->position < m->size ? m->size - file->position : 0;
  vof_size_type n = static_cast<vof_size_type>(count);
  if (n > available) {
    vof_set_error(vof_error_file_truncated);
    n = available;
  }
  if (n) memcpy(buffer, m->data + file->position, n);
  return static_cast<int64_t>(n);
}

int64_t memory_write(vof *file, const void *buffer, int64_t count) {
  auto *m = static_cast<vof_memory_stream *>(file->stream);
  vof_size_type end = file->position + static_cast<vof_size_type>(count);
  // Returning 0 on failure makes vof_write_bytes see a short count and report the error.
  if (end > m->size && !memory_grow(m, end)) return 0;
  if (count) memcpy(m->data + file->position, buffer, static_cast<size_t>(count));
  return count;
}

int64_t memory_tell(vof *file) { return static_cast<int64_t>(file->position); }

// Success only checks, or makes room for, the target; vof_set_file_position then stores the new
// position. The failures for a bad target do move it, to 0 or to the end.
int memory_seek(vof *file, file_ptr offset, int whence) {
  auto *m = static_cast<vof_memory_stream *>(file->stream);
  int64_t target = whence == SEEK_SET ? offset : static_cast<int64_t>(file->position) + offset;
  if (target < 0) {
    file->position = 0;
    errno = EINVAL;
    return -1;
  }
  if (static_cast<vof_size_type>(target) <= m->size) return 0;
  // A file open for writing grows to the target, and the gap reads as zeros.
  if (file->direction & write_direction) {
    if (!memory_grow(m, static_cast<vof_size_type>(target))) {
      errno = EINVAL;
      return -1;
    }
    return 0;
  }
  file->position = m->size;
  errno = EINVAL;
  vof_set_error(vof_error_file_truncated);
  return -1;
}

int memory_close(vof *file) {
  auto *m = static_cast<vof_memory_stream *>(file->stream);
  if (m) {
    free(m->data);
    free(m);
  }
  file->stream = nullptr;
  return 0;
}

int memory_flush(vof *) { return 0; }

// Fields other than the size stay zero, so the mode does not pass for a regular file and the
// modification time is 0.
int memory_stat(vof *file, struct stat *status) {
  auto *m = static_cast<vof_memory_stream *>(file->stream);
  memset(status, 0, sizeof *status);
  status->st_size = static_cast<off_t>(m->size);
  return 0;
}

// Refuses every mapping with the value mmap uses for failure; both tables below share it.
void *memory_map(vof *, void *, vof_size_type, int, int, file_ptr, void **, vof_size_type *) {
  return reinterpret_cast<void *>(-1);
}

// ---------------------------------------------------------------------------
// Caller callbacks
// ---------------------------------------------------------------------------

int64_t caller_read(vof *file, void *buffer, int64_t count) {
  auto *s = static_cast<vof_caller_stream *>(file->stream);
  int64_t n = s->read_at(file, s->handle, buffer, count, static_cast<int64_t>(s->position));
  if (n >= 0) s->position += n;
  return n;
}

int64_t caller_write(vof *, const void *, int64_t) { return -1; }

int64_t caller_tell(vof *file) {
  return static_cast<int64_t>(static_cast<vof_caller_stream *>(file->stream)->position);
}

// Checks no bounds, so a target past the end shows up only when read_at is called.
int caller_seek(vof *file, file_ptr offset, int whence) {
  auto *s = static_cast<vof_caller_stream *>(file->stream);
  if (whence == SEEK_SET)
    s->position = static_cast<uint64_t>(offset);
  else if (whence == SEEK_CUR)
    s->position += offset;
  else
    return -1;
  return 0;
}

int caller_close(vof *file) {
  auto *s = static_cast<vof_caller_stream *>(file->stream);
  int result = 0;
  if (s && s->close) result = s->close(file, s->handle);
  file->stream = nullptr;
  return result;
}

int caller_flush(vof *) { return 0; }

int caller_stat(vof *file, struct stat *status) {
  auto *s = static_cast<vof_caller_stream *>(file->stream);
  memset(status, 0, sizeof *status);
  // Without a stat callback this succeeds with size 0, which the range readers take as unknown:
  // _vof_read_range goes step by step and _vof_read_range_to refuses.
  return s->stat ? s->stat(file, s->handle, status) : 0;
}

}  // namespace

// The entries are matched by position, so their order must follow the members of vof_io_ops.
const vof_io_ops _vof_memory_iovec = {memory_read,  memory_write, memory_tell, memory_seek,
                                      memory_close, memory_flush, memory_stat, memory_map};

const vof_io_ops _vof_caller_iovec = {caller_read,  caller_write, caller_tell, caller_seek,
                                      caller_close, caller_flush, caller_stat, memory_map};
