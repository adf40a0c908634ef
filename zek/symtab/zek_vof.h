// Shared object-file handles: every file the debugger reads is opened once
// through a reference-counted cache keyed by name, time, size and inode,
// with per-handle data for other modules, cached whole-file CRCs and
// section contents that stay attached until the handle closes.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "vof/file.h"
#include "zek/support/registry.h"

// What the debugger keeps on every handle it has referenced.
struct vof_handle_data {
  int refc = 1;
  int64_t mtime = 0;
  uint64_t size = 0;
  uint64_t inode = 0;
  uint64_t device = 0;
  bool relocation_checked = false;
  bool needs_relocation = false;
  bool crc_known = false;
  uint32_t crc = 0;
  vof *archive_vof = nullptr;
  std::vector<vof *> included_handles;
  registry_fields registry;
};

// A shared handle for the file; a "target:" name is read through the
// target's file I/O unless the target's files are the host's.
vof *zek_vof_open(const char *name, const char *target, int fd);
void zek_vof_ref(vof *handle);
void zek_vof_unref(vof *handle);
vof_handle_data *zek_vof_data(vof *handle);
void zek_vof_keep_included(vof *includer, vof *includee);

// Holds one reference; copies add one.
class zek_vof_ref_ptr {
 public:
  zek_vof_ref_ptr() = default;
  // Adopts a reference the caller already holds.
  explicit zek_vof_ref_ptr(vof *handle) : m_handle(handle) {}
  zek_vof_ref_ptr(const zek_vof_ref_ptr &other) : m_handle(other.m_handle) {
    zek_vof_ref(m_handle);
  }
  zek_vof_ref_ptr(zek_vof_ref_ptr &&other) noexcept
      : m_handle(std::exchange(other.m_handle, nullptr)) {}
  zek_vof_ref_ptr &operator=(zek_vof_ref_ptr other) {
    std::swap(m_handle, other.m_handle);
    return *this;
  }
  ~zek_vof_ref_ptr() { zek_vof_unref(m_handle); }
  vof *get() const { return m_handle; }
  vof *release() { return std::exchange(m_handle, nullptr); }
  explicit operator bool() const { return m_handle != nullptr; }

 private:
  vof *m_handle = nullptr;
};

// Handles of their own (never shared), each with one reference.
zek_vof_ref_ptr zek_vof_open_with_mode(const char *name, const char *target, const char *mode,
                                       int fd);
zek_vof_ref_ptr zek_vof_open_read(const char *name, const char *target);
zek_vof_ref_ptr zek_vof_open_write(const char *name, const char *target);
// Bytes through the caller's callbacks; ARG goes to OPEN.
zek_vof_ref_ptr zek_vof_open_iovec(const char *name, const char *target, vof_caller_open_fn open,
                                   void *arg, vof_caller_read_fn pread, vof_caller_close_fn close,
                                   vof_caller_stat_fn stat);
// The member after PREVIOUS (null: the first), its archive recorded.
zek_vof_ref_ptr zek_vof_next_archive_member(vof *archive, vof *previous);
// References CHILD, and PARENT the first time, as CHILD's archive.
void zek_vof_mark_parent(vof *child, vof *parent);

// A section's contents, read or mapped once; null (size 0) on failure.
const uint8_t *zek_vof_map_section(vof_section *section, vof_size_type *size);
// Gives back the memory of the whole pages of a mapped section's bytes
// from FROM for LENGTH bytes, read again from the file when next touched;
// nothing for a section read into a buffer.
void zek_vof_release_section_pages(vof_section *section, const uint8_t *from, size_t length);
// The whole-file debug-link CRC, computed once.
[[nodiscard]] bool zek_vof_file_crc(vof *handle, uint32_t *crc);
// Section numbering with the four special sections after the file's own.
int section_index_with_specials(vof *handle, const vof_section *section);
int zek_vof_count_sections(vof *handle);
bool vof_handle_needs_relocation(vof *handle);
bool is_target_filename(const char *name);
bool vof_has_target_filename(vof *handle);

registry_data *register_vof_data_key(void (*save)(void *, void *), void (*free)(void *, void *));
void store_vof_data(vof *handle, registry_data *key, void *value);
void *fetch_vof_data(vof *handle, registry_data *key);

void _initialize_zek_vof();
