// Shared object-file handles: the open-handle table, the sharing cache and
// its key, reference counting with the release order the symbol tables
// rely on, cached section contents and CRCs, and "maint info vofs".
#include "zek/symtab/zek_vof.h"
#include "zek/support/session_reset.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zek/support/ui_out.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"
#include "vof/archive.h"
#include "vof/debug.h"
#include "vof/errors.h"
#include "vof/section.h"
#include "zek/support/warnings.h"
#include "zek/symtab/symtab_hooks.h"

namespace {

constexpr char zek_source_file[] = "zek/zek_vof";

// Sharing opened files, and the cache's debugging output.  A fresh session
// has those start-up left.
struct vof_cache_settings {
  bool vof_sharing = true;
  unsigned debug_vof_cache = 0;
};
vof_cache_settings vof_cache_config;

// Name, modification time, size, inode and device: two opens of an
// unchanged file agree on all five.
using cache_key = std::tuple<std::string, int64_t, uint64_t, uint64_t, uint64_t>;

std::map<cache_key, vof *> &handle_cache() {
  static std::map<cache_key, vof *> cache;
  return cache;
}

std::set<vof *> &open_handle_table() {
  static std::set<vof *> table;
  return table;
}

struct vof_section_data {
  vof_size_type size = 0;
  size_t mapped_length = 0;
  uint8_t *data = nullptr;
  void *mapped_address = nullptr;
};

void trace(const char *fmt, vof *handle, const char *name) {
  if (vof_cache_config.debug_vof_cache)
    zek_stdlog->print_formatted(fmt, host_pointer_string(handle), name ? name : "");
}

cache_key key_of(const char *name, const vof_handle_data &d) {
  return {name ? name : "", d.mtime, d.size, d.inode, d.device};
}

void free_section_data(vof *, vof_section *section, void *) {
  auto *data = static_cast<vof_section_data *>(section->client_data);
  if (!data) return;
  if (data->mapped_address) {
    int res = munmap(data->mapped_address, data->mapped_length);
    zek_assert_as(res == 0, "res == 0");
  } else {
    std::free(data->data);
  }
  delete data;
  section->client_data = nullptr;
}

void call_free(void (*func)(void *, void *), void *container, void *value) {
  func(container, value);
}

long page_size() {
  static long size = sysconf(_SC_PAGESIZE);
  return size > 0 ? size : 4096;
}

}  // namespace

vof_handle_data *zek_vof_data(vof *handle) {
  return handle ? static_cast<vof_handle_data *>(handle->client_data) : nullptr;
}

bool is_target_filename(const char *name) { return name && std::strncmp(name, "target:", 7) == 0; }

bool vof_has_target_filename(vof *handle) { return is_target_filename(vof_file_name(handle)); }

void zek_vof_ref(vof *handle) {
  if (!handle) return;
  trace("Increase reference count on vof %s (%s)\n", handle, vof_file_name(handle));
  if (vof_handle_data *d = zek_vof_data(handle)) {
    ++d->refc;
    return;
  }
  handle->flags |= DECOMPRESS;
  // A target's file is stat'ed over the target, which may fail with an
  // error: nothing is attached until every answer is in.
  auto d = std::make_unique<vof_handle_data>();
  d->mtime = vof_modification_time(handle);
  d->size = vof_stat_size(handle);
  struct stat st;
  if (vof_stat(handle, &st) == 0) {
    d->inode = st.st_ino;
    d->device = st.st_dev;
  }
  registry_alloc_data(&vof_data_registry(), &d->registry);
  handle->client_data = d.release();
  bool inserted = open_handle_table().insert(handle).second;
  zek_assert_as(inserted, "slot && !*slot");
}

void zek_vof_unref(vof *handle) {
  if (!handle) return;
  vof_handle_data *d = zek_vof_data(handle);
  zek_assert_as(d && d->refc >= 1, "gdata->refc >= 1");
  if (--d->refc > 0) {
    trace("Decrease reference count on vof %s (%s)\n", handle, vof_file_name(handle));
    return;
  }
  trace("Delete final reference count on vof %s (%s)\n", handle, vof_file_name(handle));
  vof *archive = d->archive_vof;
  if (vof_file_name(handle)) {
    auto it = handle_cache().find(key_of(vof_file_name(handle), *d));
    if (it != handle_cache().end() && it->second == handle) handle_cache().erase(it);
  }
  registry_container_free_data(&vof_data_registry(), call_free, handle, &d->registry);
  for (vof *included : d->included_handles) zek_vof_unref(included);
  delete d;
  handle->client_data = nullptr;
  open_handle_table().erase(handle);
  vof_map_over_sections(handle, free_section_data, nullptr);
  std::string name = vof_file_name(handle) ? vof_file_name(handle) : "";
  if (!vof_close_without_writing(handle))
    report_warning("cannot close \"%s\": %s", name.c_str(), vof_error_text(vof_last_error()));
  zek_vof_unref(archive);
}

vof *zek_vof_open(const char *name, const char *target, int fd) {
  if (is_target_filename(name)) {
    if (!target_file_hooks().filesystem_is_local()) {
      zek_assert_as(fd == -1, "fd == -1");
      // The target's files may change under the same name: never shared.
      return target_file_hooks().open_target_file(name, target);
    }
    // The target's files are the host's.
    name += 7;
  }
  if (fd == -1) {
    fd = open(name, O_RDONLY | O_CLOEXEC);
    if (fd == -1) {
      vof_set_error(vof_error_system_call);
      return nullptr;
    }
  }
  vof_handle_data probe;
  struct stat st;
  if (fstat(fd, &st) == 0) {
    probe.mtime = st.st_mtime;
    probe.size = static_cast<uint64_t>(st.st_size);
    probe.inode = st.st_ino;
    probe.device = st.st_dev;
  }
  cache_key key = key_of(name, probe);
  if (vof_cache_config.vof_sharing) {
    auto it = handle_cache().find(key);
    if (it != handle_cache().end()) {
      trace("Reusing cached vof %s for %s\n", it->second, name);
      close(fd);
      zek_vof_ref(it->second);
      return it->second;
    }
  }
  vof *handle = vof_fdopenr(name, target, fd);
  if (!handle) return nullptr;
  trace("Creating new vof %s for %s\n", handle, name);
  zek_vof_ref(handle);
  if (vof_cache_config.vof_sharing) {
    // The key the handle is removed under is the one its own data gives.
    auto inserted =
        handle_cache().emplace(key_of(vof_file_name(handle), *zek_vof_data(handle)), handle);
    zek_assert_as(inserted.second, "!*slot");
  }
  return handle;
}

namespace {

// The library's handle with the debugger's data and one reference.
zek_vof_ref_ptr referenced(vof *handle) {
  if (handle == nullptr) return {};
  try {
    zek_vof_ref(handle);
  } catch (...) {
    static_cast<void>(vof_close_without_writing(handle));
    throw;
  }
  return zek_vof_ref_ptr(handle);
}

}  // namespace

zek_vof_ref_ptr zek_vof_open_with_mode(const char *name, const char *target, const char *mode,
                                       int fd) {
  return referenced(vof_open_mode(name, target, mode, fd));
}

zek_vof_ref_ptr zek_vof_open_read(const char *name, const char *target) {
  return referenced(vof_open_for_reading(name, target));
}

zek_vof_ref_ptr zek_vof_open_write(const char *name, const char *target) {
  return referenced(vof_openw(name, target));
}

zek_vof_ref_ptr zek_vof_open_iovec(const char *name, const char *target, vof_caller_open_fn open,
                                   void *arg, vof_caller_read_fn pread, vof_caller_close_fn close,
                                   vof_caller_stat_fn stat) {
  return referenced(vof_open_with_callbacks(name, target, open, arg, pread, close, stat));
}

void zek_vof_mark_parent(vof *child, vof *parent) {
  zek_vof_ref(child);
  vof_handle_data *d = zek_vof_data(child);
  if (d->archive_vof == nullptr) {
    d->archive_vof = parent;
    zek_vof_ref(parent);
  } else {
    zek_assert_as(d->archive_vof == parent, "gdata->archive_vof == parent");
  }
}

zek_vof_ref_ptr zek_vof_next_archive_member(vof *archive, vof *previous) {
  vof *member = vof_next_archive_member(archive, previous);
  if (member == nullptr) return {};
  zek_vof_mark_parent(member, archive);
  return zek_vof_ref_ptr(member);
}

void zek_vof_keep_included(vof *includer, vof *includee) {
  zek_vof_ref(includee);
  zek_vof_data(includer)->included_handles.push_back(includee);
}

const uint8_t *zek_vof_map_section(vof_section *section, vof_size_type *size) {
  zek_assert_as((section->flags & RELOC) == 0, "(sectp->flags & SEC_RELOC) == 0");
  zek_assert_as(size != nullptr, "size != NULL");
  auto *data = static_cast<vof_section_data *>(section->client_data);
  if (!data) {
    data = new vof_section_data;
    section->client_data = data;
  }
  if (data->data) {
    *size = data->size;
    return data->data;
  }
  vof *handle = section->owner;
  if (section->compress_status == COMPRESS_NONE &&
      section->size > static_cast<vof_size_type>(4 * page_size())) {
    void *base = nullptr;
    vof_size_type length = 0;
    void *p = vof_map_file_region(handle, nullptr, section->size, PROT_READ, MAP_PRIVATE,
                                  section->file_offset, &base, &length);
    if (p && p != MAP_FAILED) {
      madvise(base, length, MADV_WILLNEED);
      data->data = static_cast<uint8_t *>(p);
      data->mapped_address = base;
      data->mapped_length = length;
      data->size = section->size;
      *size = data->size;
      return data->data;
    }
    *data = vof_section_data{};
  }
  uint8_t *buffer = nullptr;
  if (!vof_read_section_into_new_buffer(handle, section, &buffer)) {
    std::free(buffer);
    report_warning("Can't read data for section '%s' in file '%s'", section->name,
                   vof_file_name(handle));
    *size = 0;
    return nullptr;
  }
  data->data = buffer;
  data->size = section->size;
  *size = data->size;
  return data->data;
}

void zek_vof_release_section_pages(vof_section *section, const uint8_t *from, size_t length) {
  auto *data = static_cast<vof_section_data *>(section->client_data);
  // Only a private read-only mapping of the file: its pages hold nothing
  // the file does not.
  if (!data || !data->mapped_address || !data->data || from < data->data || length > data->size ||
      size_t(from - data->data) > data->size - length)
    return;
  auto page = uintptr_t(page_size());
  uintptr_t start = (reinterpret_cast<uintptr_t>(from) + page - 1) & ~(page - 1);
  uintptr_t end = (reinterpret_cast<uintptr_t>(from) + length) & ~(page - 1);
  if (end > start) madvise(reinterpret_cast<void *>(start), end - start, MADV_DONTNEED);
}

bool zek_vof_file_crc(vof *handle, uint32_t *crc) {
  vof_handle_data *d = zek_vof_data(handle);
  if (d && d->crc_known) {
    *crc = d->crc;
    return true;
  }
  auto fail = [&] {
    report_warning("Problem reading \"%s\" for CRC: %s", vof_file_name(handle),
                   vof_error_text(vof_last_error()));
    return false;
  };
  if (vof_set_file_position(handle, 0, SEEK_SET) != 0) return fail();
  uint32_t value = 0;
  std::unique_ptr<uint8_t[]> buffer(new uint8_t[8192]);
  for (;;) {
    int64_t count = vof_read_bytes(buffer.get(), 8192, handle);
    if (count < 0) return fail();
    if (count == 0) break;
    value = vof_debuglink_crc32(value, buffer.get(), static_cast<size_t>(count));
  }
  if (d) {
    d->crc = value;
    d->crc_known = true;
  }
  *crc = value;
  return true;
}

int section_index_with_specials(vof *handle, const vof_section *section) {
  if (!section) return -1;
  int count = static_cast<int>(vof_section_count(handle));
  if (section == vof_com_section_ptr) return count;
  if (section == vof_und_section_ptr) return count + 1;
  if (section == vof_abs_section_ptr) return count + 2;
  if (section == vof_ind_section_ptr) return count + 3;
  // Other common sections (large common) count as the common one.
  if (vof_is_com_section(section) && section->owner != handle) return count;
  return section->index;
}

int zek_vof_count_sections(vof *handle) { return static_cast<int>(vof_section_count(handle)) + 4; }

bool vof_handle_needs_relocation(vof *handle) {
  vof_handle_data *d = zek_vof_data(handle);
  if (d && d->relocation_checked) return d->needs_relocation;
  bool needs = false;
  for (vof_section *s = vof_first_section(handle); s; s = s->next)
    if (s->flags & RELOC) needs = true;
  if (d) {
    d->relocation_checked = true;
    d->needs_relocation = needs;
  }
  return needs;
}

registry_data *register_vof_data_key(void (*save)(void *, void *), void (*free)(void *, void *)) {
  return registry_register_data(&vof_data_registry(), save, free);
}

void store_vof_data(vof *handle, registry_data *key, void *value) {
  registry_set_data(&zek_vof_data(handle)->registry, key, value);
}

void *fetch_vof_data(vof *handle, registry_data *key) {
  vof_handle_data *d = zek_vof_data(handle);
  return d ? registry_data_get(&d->registry, key) : nullptr;
}

namespace {

void maint_info_vofs(const char *, int) {
  ui_out *uiout = current_uiout;
  ui_out_emit_table table(uiout, 3, -1, "vofs");
  uiout->table_header(10, align_left, "refcount", "Refcount");
  uiout->table_header(18, align_left, "addr", "Address");
  uiout->table_header(40, align_left, "filename", "Filename");
  uiout->table_body();
  for (vof *handle : open_handle_table()) {
    ui_out_emit_tuple row(uiout, nullptr);
    uiout->signed_field("refcount", zek_vof_data(handle)->refc);
    uiout->string_field("addr", host_pointer_string(handle));
    uiout->string_field("filename", vof_file_name(handle) ? vof_file_name(handle) : "");
    uiout->output_text("\n");
  }
}

void show_vof_sharing(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "VOF sharing is %s.\n", value);
}

void show_vof_cache_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "VOF cache debugging is %s.\n", value);
}

}  // namespace

void _initialize_zek_vof() {
  add_command("vofs", class_internals, maint_info_vofs, "List the VOFs that are currently open.",
              &cli_lists.maintenanceinfolist);
  add_setshow_boolean_setting(
      "vof-sharing", class_obscure, &vof_cache_config.vof_sharing,
      "Set whether zek will share vofs that appear to be the same file.",
      "Show whether zek will share vofs that appear to be the same file.",
      "When enabled zek will reuse existing vofs rather than reopening the\nsame file.  To "
      "decide if two files are the same then zek compares the\nfilename, file size, file "
      "modification time, and file inode.",
      nullptr, show_vof_sharing, &cli_lists.maintenance_set_cmdlist,
      &cli_lists.maintenance_show_cmdlist);
  add_setshow_zuinteger_setting(
      "vof-cache", class_internals, &vof_cache_config.debug_vof_cache, "Set vof cache debugging.",
      "Show vof cache debugging.", "When non-zero, vof cache specific debugging is enabled.",
      nullptr, show_vof_cache_debug, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
}

void _install_zek_vof() { register_session_snapshot(vof_cache_config); }
