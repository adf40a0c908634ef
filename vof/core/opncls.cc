// The open-file object: creation for every way of opening (name, descriptor,
// stdio stream, caller callbacks, new output, empty and in-memory objects),
// closing with or without writing, and allocation from the file's arena.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "libmoru/obstack.h"
#include "vof/alloc.h"
#include "vof/arch.h"
#include "vof/core/libvof.h"
#include "vof/handle.h"
#include "vof/target.h"

unsigned vof_use_reserved_id = 0;

namespace {

uint32_t next_ordinary_id = 0;
uint32_t next_reserved_id = 0xFFFFFFFFu;

char *copy_name(const char *name) {
  size_t length = strlen(name) + 1;
  char *copy = static_cast<char *>(vof_allocate(length));
  if (copy) memcpy(copy, name, length);
  return copy;
}

unsigned direction_of_mode(const char *mode) {
  if ((mode[0] == 'r' || mode[0] == 'w' || mode[0] == 'a') && mode[1] == '+') return both_direction;
  if (mode[0] == 'r') return read_direction;
  return write_direction;
}

// Adds execute permission where the umask allows it.
void make_executable(const char *name) {
  struct stat st;
  if (stat(name, &st) != 0 || !S_ISREG(st.st_mode)) return;
  mode_t mask = umask(0);
  umask(mask);
  chmod(name, (st.st_mode & 0777) | (0111 & ~mask));
}

}  // namespace

vof *_vof_new_file_object() {
  vof_file_object_ptr file(static_cast<vof *>(vof_allocate_zeroed(sizeof(vof))));
  if (!file) return nullptr;
  if (vof_use_reserved_id) {
    --vof_use_reserved_id;
    file->id = next_reserved_id--;
  } else {
    file->id = next_ordinary_id++;
  }
  file->arena = chunk_arena_create();
  if (!file->arena) {
    vof_set_error(vof_error_no_memory);
    return nullptr;
  }
  file->architecture = &vof_default_arch_struct;
  if (!vof_hash_table_init_sized(&file->section_table, _vof_section_hash_new_entry,
                                 sizeof(vof_section_hash_entry), 13))
    return nullptr;
  return file.release();
}

vof *_vof_new_member_object(vof *archive) {
  vof *member = _vof_new_file_object();
  if (!member) return nullptr;
  member->vector = archive->vector;
  member->io_ops = archive->io_ops;
  if (archive->io_ops == &_vof_caller_iovec) member->stream = archive->stream;
  member->containing_archive = archive;
  member->direction = read_direction;
  member->vector_defaulted = archive->vector_defaulted;
  member->lto_output_file = archive->lto_output_file;
  member->exports_hidden = archive->exports_hidden;
  return member;
}

void _vof_delete_file_object(vof *file) {
  _vof_unmap_file_bytes(file);
  if (file->arena) {
    vof_hash_table_release(&file->section_table);
    chunk_arena_free(file->arena);
  }
  free(file->read_window);
  free(file->write_behind);
  free(file->file_name);
  free(file->member_record);
  free(file);
}

bool _vof_free_cached_info(vof *file) {
  _vof_unmap_file_bytes(file);
  if (file->arena) {
    vof_hash_table_release(&file->section_table);
    chunk_arena_free(file->arena);
    file->first_section = nullptr;
    file->last_section = nullptr;
    file->output_symbols = nullptr;
    file->format_data = nullptr;
    file->client_data = nullptr;
    file->arena = nullptr;
  }
  return true;
}

namespace {

// A descriptor handed over by the caller: closed unless a stream takes it.
class adopted_descriptor {
 public:
  explicit adopted_descriptor(int descriptor) : descriptor_(descriptor) {}
  ~adopted_descriptor() { close_now(); }
  adopted_descriptor(const adopted_descriptor &) = delete;
  adopted_descriptor &operator=(const adopted_descriptor &) = delete;
  void close_now() {
    if (descriptor_ != -1) close(descriptor_);
    descriptor_ = -1;
  }
  void hand_over() { descriptor_ = -1; }

 private:
  int descriptor_;
};

struct stream_close {
  void operator()(FILE *stream) const { fclose(stream); }
};

// `stream_mode` is what the stdio layer is asked for; it differs from `mode`
// only for write-only descriptors, which stdio refuses to wrap for reading.
vof *open_mode(const char *name, const char *target, const char *mode, const char *stream_mode,
               int descriptor) {
  adopted_descriptor given(descriptor);
  vof_file_object_ptr file(_vof_new_file_object());
  if (!file) return nullptr;
  if (!vof_find_target(target, file.get())) return nullptr;
  std::unique_ptr<FILE, stream_close> stream(descriptor == -1 ? _vof_fopen_cloexec(name, mode)
                                                              : fdopen(descriptor, stream_mode));
  if (!stream) {
    int saved = errno;
    vof_set_error(vof_error_system_call);
    given.close_now();
    file.reset();
    errno = saved;
    return nullptr;
  }
  given.hand_over();
  file->stream = stream.get();
  file->file_name = copy_name(name);
  if (!file->file_name) return nullptr;
  file->direction = direction_of_mode(mode);
  if (!vof_cache_add(file.get())) return nullptr;
  static_cast<void>(stream.release());
  file->opened_before = 1;
  file->cache_managed = descriptor == -1;
  return file.release();
}

}  // namespace

vof *vof_open_mode(const char *name, const char *target, const char *mode, int descriptor) {
  return open_mode(name, target, mode, mode, descriptor);
}

vof *vof_open_for_reading(const char *name, const char *target) {
  return vof_open_mode(name, target, "r", -1);
}

vof *vof_fdopenr(const char *name, const char *target, int descriptor) {
  int flags = fcntl(descriptor, F_GETFL);
  if (flags == -1) {
    int saved = errno;
    close(descriptor);
    errno = saved;
    vof_set_error(vof_error_system_call);
    return nullptr;
  }
  switch (flags & O_ACCMODE) {
    case O_RDONLY:
      return open_mode(name, target, "r", "r", descriptor);
    case O_WRONLY:
      return open_mode(name, target, "r+", "w", descriptor);
    case O_RDWR:
      return open_mode(name, target, "r+", "r+", descriptor);
    default:
      VOF_ABORT("vof_fdopenr");
  }
}

vof *vof_open_stream(const char *name, const char *target, FILE *stream) {
  vof_file_object_ptr file(_vof_new_file_object());
  if (!file || !vof_find_target(target, file.get())) return nullptr;
  file->stream = stream;
  file->file_name = copy_name(name);
  if (!file->file_name) return nullptr;
  file->direction = read_direction;
  if (!vof_cache_add(file.get())) return nullptr;
  return file.release();
}

vof *vof_open_with_callbacks(const char *name, const char *target, vof_caller_open_fn open,
                             void *open_argument, vof_caller_read_fn read_at,
                             vof_caller_close_fn close_fn, vof_caller_stat_fn stat_fn) {
  vof_file_object_ptr file(_vof_new_file_object());
  if (!file || !vof_find_target(target, file.get())) return nullptr;
  file->file_name = copy_name(name);
  if (!file->file_name) return nullptr;
  file->direction = read_direction;
  void *handle = open(file.get(), open_argument);
  if (!handle) return nullptr;
  auto *stream =
      static_cast<vof_caller_stream *>(vof_arena_zalloc(file.get(), sizeof(vof_caller_stream)));
  if (!stream) {
    if (close_fn) close_fn(file.get(), handle);
    return nullptr;
  }
  stream->handle = handle;
  stream->read_at = read_at;
  stream->close = close_fn;
  stream->stat = stat_fn;
  stream->position = 0;
  file->stream = stream;
  file->io_ops = &_vof_caller_iovec;
  return file.release();
}

vof *vof_openw(const char *name, const char *target) {
  vof_file_object_ptr file(_vof_new_file_object());
  if (!file || !vof_find_target(target, file.get())) return nullptr;
  file->file_name = copy_name(name);
  if (!file->file_name) return nullptr;
  file->direction = write_direction;
  if (!vof_cache_open_file(file.get())) {
    int saved = errno;
    vof_set_error(vof_error_system_call);
    file.reset();
    errno = saved;
    return nullptr;
  }
  return file.release();
}

vof *vof_create_empty(const char *name, vof *templ) {
  vof_file_object_ptr file(_vof_new_file_object());
  if (!file) return nullptr;
  file->file_name = copy_name(name);
  if (!file->file_name) return nullptr;
  // Without a template the object takes the default vector, so that the
  // format step below always has slots to call.
  if (templ)
    file->vector = templ->vector;
  else
    vof_find_target(nullptr, file.get());
  file->direction = no_direction;
  // An object whose vector refuses to start one stays of unknown format; the
  // caller finds out when it writes.
  static_cast<void>(vof_assign_format(file.get(), vof_object));
  return file.release();
}

void vof_reserve_next_file_id() { ++vof_use_reserved_id; }

bool vof_make_memory_writable(vof *file) {
  if (file->direction != no_direction) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  auto *stream = static_cast<vof_memory_stream *>(vof_allocate_zeroed(sizeof(vof_memory_stream)));
  if (!stream) return false;
  file->stream = stream;
  file->io_ops = &_vof_memory_iovec;
  file->flags |= IN_MEMORY;
  file->origin = 0;
  file->position = 0;
  file->direction = write_direction;
  return true;
}

bool vof_reopen_memory_readable(vof *file) {
  if (file->direction != write_direction || !(file->flags & IN_MEMORY)) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  if (!file->vector->op_write_out[file->format](file) || !file->vector->op_close_cleanup(file))
    return false;
  file->architecture = &vof_default_arch_struct;
  file->position = 0;
  file->format = vof_unknown;
  file->containing_archive = nullptr;
  file->origin = 0;
  file->opened_before = 0;
  file->output_started = 0;
  file->cache_managed = 0;
  file->mtime_known = 0;
  file->section_count = 0;
  file->client_data = nullptr;
  file->vector_defaulted = 1;
  file->direction = read_direction;
  file->first_section = nullptr;
  file->symbol_count = 0;
  file->output_symbols = nullptr;
  file->format_data = nullptr;
  vof_clear_section_list(file);
  // Bytes no vector recognises still make a readable object, of unknown format.
  static_cast<void>(vof_test_format(file, vof_object));
  return true;
}

bool vof_close_without_writing(vof *file) {
  // A vector whose cleanup fails still gives the object up: the caller has
  // no other way to release it, and it would stay in the descriptor cache.
  bool cleaned = !file->vector || file->vector->op_close_cleanup(file);
  vof_error_state cleanup_error = _vof_save_error();
  // Whatever vector read it, a member leaves its archive's cache before it
  // goes, so that the archive never hands out or closes it again.
  _vof_unlink_member_from_cache(file);
  bool closed = true;
  if (file->io_ops) closed = file->io_ops->close(file) == 0;
  if (cleaned && closed && file->direction == write_direction &&
      (file->flags & (EXEC_P | DYNAMIC)) && file->file_name)
    make_executable(file->file_name);
  // A close that fails (buffered bytes the system refused) is reported as
  // the system call it was; else a failed cleanup keeps its own error.
  int saved = errno;
  _vof_delete_file_object(file);
  if (!closed) {
    vof_set_error(vof_error_system_call);
    errno = saved;
  } else if (!cleaned) {
    _vof_restore_error(cleanup_error);
  }
  return cleaned && closed;
}

namespace {

// The write-out step of closing: nothing to do for a file only read.
bool write_out_contents(vof *file) {
  return !(file->direction & write_direction) || !file->vector ||
         file->vector->op_write_out[file->format](file);
}

}  // namespace

bool vof_close_file(vof *file) {
  if (!write_out_contents(file)) return false;
  return vof_close_without_writing(file);
}

bool vof_close_checked(vof_file_ptr file) {
  if (!file) return true;
  if (!write_out_contents(file.get())) {
    // The object is still open: release it, reporting the write's failure
    // rather than whatever the close says.
    vof_error_state error = _vof_save_error();
    file.reset();
    _vof_restore_error(error);
    return false;
  }
  return vof_close_without_writing(file.release());
}

bool vof_close_unwritten(vof_file_ptr file) {
  return !file || vof_close_without_writing(file.release());
}

void vof_replace_file_name(vof *file, char *name) {
  free(file->file_name);
  file->file_name = name;
}

void *vof_arena_alloc(vof *file, vof_size_type size) {
  if (static_cast<int64_t>(size) < 0) {
    vof_set_error(vof_error_no_memory);
    return nullptr;
  }
  void *block = chunk_arena_alloc(file->arena, size);
  if (!block) vof_set_error(vof_error_no_memory);
  return block;
}

void *vof_arena_zalloc(vof *file, vof_size_type size) {
  void *block = vof_arena_alloc(file, size);
  if (block) memset(block, 0, size);
  return block;
}

namespace {

bool arena_array_size(vof_size_type count, vof_size_type size, vof_size_type *total) {
  if ((count > 0xFFFFFFFFu || size > 0xFFFFFFFFu) && size != 0 &&
      __builtin_mul_overflow(count, size, total)) {
    vof_set_error(vof_error_no_memory);
    return false;
  }
  *total = count * size;
  return true;
}

}  // namespace

void *vof_arena_alloc_array(vof *file, vof_size_type count, vof_size_type size) {
  vof_size_type total;
  return arena_array_size(count, size, &total) ? vof_arena_alloc(file, total) : nullptr;
}

void *vof_arena_zalloc_array(vof *file, vof_size_type count, vof_size_type size) {
  vof_size_type total;
  return arena_array_size(count, size, &total) ? vof_arena_zalloc(file, total) : nullptr;
}

void vof_arena_release(vof *file, void *block) { chunk_arena_free_after(file->arena, block); }

unsigned vof_library_init() { return sizeof(vof_section); }
