// Internals of archives shared by the archive units, the vectors that fill
// their archive slots and the linkers: the per-archive and per-member
// records, the member cache, and the reading and writing slot functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "libmoru/hashtab.h"
#include "vof/archive.h"
#include "vof/core/libvof.h"
#include "vof/support/bytes.h"

// Sizes of the fixed parts of the format.
constexpr size_t ARCHIVE_MAGIC_SIZE = 8;
constexpr size_t ARCHIVE_HEADER_SIZE = 60;
constexpr size_t ARCHIVE_NAME_FIELD = 16;
inline constexpr char ARCHIVE_MAGIC[] = "!<arch>\n";
inline constexpr char THIN_ARCHIVE_MAGIC[] = "!<thin>\n";

// Field offsets and widths inside a member header.
enum : size_t {
  AR_DATE_OFFSET = 16,
  AR_DATE_WIDTH = 12,
  AR_UID_OFFSET = 28,
  AR_UID_WIDTH = 6,
  AR_GID_OFFSET = 34,
  AR_GID_WIDTH = 6,
  AR_MODE_OFFSET = 40,
  AR_MODE_WIDTH = 8,
  AR_SIZE_OFFSET = 48,
  AR_SIZE_WIDTH = 10,
  AR_TRAILER_OFFSET = 58,
};

// Format-private data of an archive, read or being written.
struct vof_archive_data {
  uint64_t first_member_position;
  htab_t member_cache;
  vof_armap_entry *symbols;
  uint64_t symbol_count;
  char *long_names;
  uint64_t long_names_size;
  int64_t map_time;
  uint64_t map_date_position;
  void *backend_data;
};

// One member's parsed header.  The I/O layer reads the first two fields to
// keep reads inside the member, so they stay first.
struct vof_member_data {
  char *header;
  uint64_t data_size;
  uint64_t extra_size;
  const char *name;
  uint64_t nested_origin;
  htab_t cache;
  uint64_t cache_key;
};
static_assert(offsetof(vof_member_data, data_size) == sizeof(char *));

struct vof_member_cache_entry {
  uint64_t position;
  vof *member;
};

// One symbol bound for a written symbol index.
struct vof_map_symbol {
  char **name;
  vof *member;
  int name_offset;
};

// A member record not yet handed to its member (one heap block).
struct vof_free_deleter {
  void operator()(void *block) const { free(block); }
};
using member_record_ptr = std::unique_ptr<vof_member_data, vof_free_deleter>;

inline vof_archive_data *vof_archive_data_of(const vof *archive) {
  return static_cast<vof_archive_data *>(archive->format_data);
}
inline vof_member_data *vof_member_data_of(const vof *member) {
  return static_cast<vof_member_data *>(member->member_record);
}

// Reading (slot functions of the ELF and plug-in vectors).
const vof_format_vector *vof_archive_probe(vof *file);
bool vof_read_armap(vof *file);
bool _vof_read_armap64(vof *file);
bool _vof_read_long_names(vof *file);
vof_member_data *_vof_read_member_header(vof *file);
vof_member_data *_vof_read_member_header_magic(vof *file, const char *alternative_trailer);
vof *_vof_next_member_generic(vof *archive, vof *last);
vof *_vof_member_at_index(vof *archive, unsigned long index);
int _vof_stat_member(vof *member, struct stat *status);
bool _vof_archive_close_cleanup(vof *file);

vof *_vof_get_member_at(vof *archive, uint64_t position);
vof *_vof_find_cached_member(vof *archive, uint64_t position);
bool _vof_cache_member(vof *archive, uint64_t position, vof *member);
void _vof_unlink_member_from_cache(vof *member);
vof *_vof_new_member_shell(vof *archive);

// Thin archives.
vof *_vof_open_thin_member_file(const char *name, vof *archive);
const char *_vof_thin_member_path(vof *archive, const char *name);
const char *_vof_relative_member_path(const char *path, const char *reference);
// How deep thin archives may name archives that name archives.
constexpr unsigned THIN_NESTING_LIMIT = 16;
// False, with "malformed archive", when opening `name` from `archive` would
// nest too deep, or (for a nested archive) reopen one already on the chain.
bool _vof_thin_nesting_allowed(vof *archive, const char *name, bool nested_archive);

// Reading helpers.  Sets `code` unless the I/O layer reported a system
// call error, whose code must survive.
void _vof_archive_error_unless_system(vof_error_code code);
// Reads exactly `size` bytes at the current position ("malformed archive"
// on a short read); memory grows only with the bytes that arrive.
bool _vof_archive_read(vof *file, uint64_t size, std::vector<uint8_t> &out);
// An unsigned number in `base` at the start of a header field (leading
// blanks skipped); false without digits or on overflow.  `used` is the
// count of bytes consumed.
bool _vof_ar_parse_number(vof_cursor field, unsigned base, uint64_t *value, size_t *used = nullptr);

// Writing.
bool _vof_start_archive(vof *file);
bool _vof_write_archive(vof *archive);
bool _vof_collect_armap_symbols(vof *archive, unsigned long_names_length);
bool _vof_write_sysv_armap(vof *archive, unsigned long_names_size, vof_map_symbol *map,
                           unsigned count, int string_size);
bool _vof_write_armap64(vof *archive, unsigned long_names_size, vof_map_symbol *map, unsigned count,
                        int string_size);
bool _vof_write_bsd_armap(vof *archive, unsigned long_names_size, vof_map_symbol *map,
                          unsigned count, int string_size);
bool _vof_build_long_names(vof *archive, bool trailing_slash, char **table, vof_size_type *length);
bool _vof_build_long_names_sysv(vof *archive, char **table, vof_size_type *length,
                                const char **name);
bool _vof_build_long_names_bsd(vof *archive, char **table, vof_size_type *length,
                               const char **name);
bool _vof_build_long_names_bsd44(vof *archive, char **table, vof_size_type *length,
                                 const char **name);
bool _vof_write_member_header(vof *archive, vof *member);
bool _vof_write_member_header_bsd44(vof *archive, vof *member);
bool _vof_update_bsd_armap_time(vof *archive);

// Header fields: the value printed with `format` and blank-padded to
// `width`, cut when longer; the size variant fails ("file too big") instead.
void _vof_ar_fill_field(char *field, size_t width, const char *format, long value);
bool _vof_ar_fill_size(char *field, size_t width, uint64_t size);

// The member's name as a header holds it: its base name, or the whole path
// when the archive stores full paths.
const char *_vof_member_header_name(vof *archive, vof *member);
