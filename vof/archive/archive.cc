// Reading archives: recognising one, parsing member headers, handing out
// members as open files of their own (kept in a per-archive cache keyed by
// header position), walking them in order, and closing what they left open.
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "libmoru/strutil.h"
#include "vof/alloc.h"
#include "vof/archive/libarchive.h"
#include "vof/link.h"
#include "vof/target.h"

namespace {

// The flags that a member takes over from its archive, applied both to ordinary members and to
// those reached through a nested archive.
constexpr uint32_t inherited_compression = COMPRESS | DECOMPRESS | COMPRESS_ELF_HEADER;

// Member headers start at even offsets, so 101 becomes 102 and 102 stays.
uint64_t round_even(uint64_t position) { return position + (position & 1); }

// The vector's limit applies only if it is set and fits the field; otherwise the whole field
// counts as name.
size_t max_plain_name(const vof *archive) {
  size_t max = archive->vector->member_name_max;
  return max == 0 || max > ARCHIVE_NAME_FIELD ? ARCHIVE_NAME_FIELD : max;
}

// A failed read of the special members means a damaged archive; a failing
// system call keeps its own code.
bool short_read(vof_error_code code) {
  _vof_archive_error_unless_system(code);
  return false;
}

// Length of a plain name: up to the first NUL, else the first "/", else the
// first blank, else the whole field.
size_t plain_name_length(const char *field, size_t max) {
  // The stops are tried in order, not by position, so a blank before a "/" is part of the name: "a
  // b/" has length 3, while "ab" padded with blanks has length 2.
  for (char stop : {'\0', '/', ' '}) {
    if (const void *at = memchr(field, stop, max))
      return static_cast<size_t>(static_cast<const char *>(at) - field);
  }
  return max;
}

// Parses the long-name reference after the first character of the name
// field: an index into the table and, in a thin archive, ":" and the
// header position of the member inside a nested archive.
bool parse_long_name_reference(vof_cursor field, bool thin, uint64_t table_size, uint64_t *index,
                               uint64_t *nested_origin) {
  // In a thin archive "/18:1024" gives index 18 and nested origin 1024. An index at or beyond the
  // table size is refused, because the caller adds it to the table's address unchecked.
  field.skip(1);
  size_t used = 0;
  if (!_vof_ar_parse_number(field, 10, index, &used) || *index >= table_size) return false;
  field.skip(used);
  *nested_origin = 0;
  if (thin && field.has(1) && *field.here() == ':') {
    field.skip(1);
    if (!_vof_ar_parse_number(field, 10, nested_origin, &used)) return false;
  }
  return true;
}

hashval_t cache_hash(const void *entry) {
  // Narrowing may drop high bits of a position. That costs at most a collision, since cache_equal
  // compares the full value.
  return static_cast<hashval_t>(static_cast<const vof_member_cache_entry *>(entry)->position);
}

int cache_equal(const void *a, const void *b) {
  return static_cast<const vof_member_cache_entry *>(a)->position ==
         static_cast<const vof_member_cache_entry *>(b)->position;
}

// Searches the archives opened earlier for this one, so that several entries naming the same
// nested archive share one open file.
vof *nested_archive_named(vof *archive, const char *name) {
  for (vof *nested = archive->nested_archive_list; nested; nested = nested->next_member)
    if (nested->file_name && file_name_compare(nested->file_name, name) == 0) return nested;
  return nullptr;
}

// The member at `nested_origin` of the archive that a thin archive's entry
// names, opening that archive the first time it is named.
vof *member_of_nested_archive(vof *archive, const char *name, uint64_t nested_origin,
                              uint64_t proxy_origin) {
  // An archive that names itself would otherwise be opened again as its own nested archive.
  if (archive->file_name && file_name_compare(name, archive->file_name) == 0) {
    vof_set_error(vof_error_malformed_archive);
    return nullptr;
  }
  vof *nested = nested_archive_named(archive, name);
  if (!nested) {
    if (!_vof_thin_nesting_allowed(archive, name, true)) return nullptr;
    nested = _vof_open_thin_member_file(name, archive);
    if (!nested) return nullptr;
    if (!vof_test_format(nested, vof_archive)) {
      // Keeps the reason for the failure across the close, which may set an error of its own.
      vof_error_code code = vof_last_error();
      vof_close_without_writing(nested);
      vof_set_error(code);
      return nullptr;
    }
    // From here the outer archive owns the nested one and closes it in _vof_archive_close_cleanup.
    // The next_member field serves as the list link.
    nested->next_member = archive->nested_archive_list;
    archive->nested_archive_list = nested;
  }
  vof *member = _vof_get_member_at(nested, nested_origin);
  if (!member) return nullptr;
  // Replaces the position inside the nested archive with the one in the outer archive, just after
  // the entry's header. Without it _vof_next_member_generic would continue the outer walk from a
  // position in the wrong file.
  member->archive_entry_origin = proxy_origin;
  member->flags |= archive->flags & inherited_compression;
  return member;
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared helpers
// ---------------------------------------------------------------------------

void _vof_archive_error_unless_system(vof_error_code code) {
  if (vof_last_error() != vof_error_system_call) vof_set_error(code);
}

bool _vof_archive_read(vof *file, uint64_t size, std::vector<uint8_t> &out) {
  out.clear();
  // Grow with the bytes that really arrive, so a size field larger than the
  // file costs no more memory than the file itself.
  constexpr uint64_t first_step = uint64_t{1} << 16;
  uint64_t step = first_step;
  // Each step may be twice the last: 200000 bytes arrive as 65536, 131072 and 3392. A size of 0
  // succeeds without reading, and a short read empties the buffer so that no partial data is left
  // to use.
  while (out.size() < size) {
    uint64_t want = size - out.size() < step ? size - out.size() : step;
    size_t have = out.size();
    out.resize(have + want);
    int64_t n = vof_read_bytes(out.data() + have, static_cast<int64_t>(want), file);
    if (n != static_cast<int64_t>(want)) {
      out.clear();
      return short_read(vof_error_malformed_archive);
    }
    step *= 2;
  }
  return true;
}

// Skips leading blanks, then reads digits up to the first other character: "644" in base 8 gives
// 420. A field without digits or a value that overflows fails and leaves *value untouched. *used
// includes the blanks, so a caller can move past exactly what was read.
bool _vof_ar_parse_number(vof_cursor field, unsigned base, uint64_t *value, size_t *used) {
  size_t start = field.pos();
  while (field.has(1) && *field.here() == ' ') field.skip(1);
  uint64_t result = 0;
  bool any = false;
  while (field.has(1)) {
    // A character below '0' wraps to a huge unsigned value, so this one comparison rejects
    // characters on both sides of the digits.
    unsigned digit = static_cast<unsigned>(*field.here()) - '0';
    if (digit >= base) break;
    if (__builtin_mul_overflow(result, base, &result) ||
        __builtin_add_overflow(result, digit, &result))
      return false;
    any = true;
    field.skip(1);
  }
  if (!any) return false;
  *value = result;
  if (used) *used = field.pos() - start;
  return true;
}

// ---------------------------------------------------------------------------
// Recognising an archive
// ---------------------------------------------------------------------------

const vof_format_vector *vof_archive_probe(vof *file) {
  char magic[ARCHIVE_MAGIC_SIZE];
  // A file too short for the magic is merely some other format, unless the read itself failed in
  // the system.
  if (vof_read_bytes(magic, sizeof magic, file) != static_cast<int64_t>(sizeof magic)) {
    _vof_archive_error_unless_system(vof_error_wrong_format);
    return nullptr;
  }
  bool thin = memcmp(magic, THIN_ARCHIVE_MAGIC, sizeof magic) == 0;
  if (!thin && memcmp(magic, ARCHIVE_MAGIC, sizeof magic) != 0) {
    vof_set_error(vof_error_wrong_format);
    return nullptr;
  }
  file->thin_archive = thin;
  file->has_symbol_map = 0;

  // Kept so that a failed probe can put back the file's former private data. The readers below
  // need the new record in place already.
  void *previous = file->format_data;
  auto *data = static_cast<vof_archive_data *>(vof_arena_zalloc(file, sizeof(vof_archive_data)));
  if (!data) return nullptr;
  data->first_member_position = ARCHIVE_MAGIC_SIZE;
  file->format_data = data;

  // The symbol index comes before the long-name table in an archive, so the calls must stay in
  // this order. A failure of either rejects the file.
  if (!file->vector->op_read_armap(file) || !file->vector->op_read_long_names(file)) {
    _vof_archive_error_unless_system(vof_error_wrong_format);
    vof_arena_release(file, data);
    file->format_data = previous;
    return nullptr;
  }

  // An index over members of another vector makes this a weak match, so
  // that identification keeps looking for the members' own vector.
  if (file->vector_defaulted && file->has_symbol_map) {
    // The first member is only looked at and closed again, so it is kept out of the cache; the
    // caller's setting is then restored.
    unsigned saved_uncached = file->members_uncached;
    file->members_uncached = 1;
    vof *first = file->vector->op_next_member(file, nullptr);
    file->members_uncached = saved_uncached;
    if (first) {
      first->vector_defaulted = 0;
      // The vector is returned even on a mismatch; the error code is what marks the match as weak.
      if (!vof_test_format(first, vof_object) || first->vector != file->vector)
        vof_set_error(vof_error_wrong_object_format);
      vof_close_without_writing(first);
    }
  }
  return file->vector;
}

// ---------------------------------------------------------------------------
// Member headers
// ---------------------------------------------------------------------------

vof_member_data *_vof_read_member_header(vof *file) {
  return _vof_read_member_header_magic(file, nullptr);
}

vof_member_data *_vof_read_member_header_magic(vof *file, const char *alternative_trailer) {
  uint8_t raw[ARCHIVE_HEADER_SIZE];
  // A walk ends here: at the end of the archive no full header can be read, and the error says
  // there are no more members.
  if (vof_read_bytes(raw, sizeof raw, file) != static_cast<int64_t>(sizeof raw)) {
    _vof_archive_error_unless_system(vof_error_no_more_archived_files);
    return nullptr;
  }
  vof_cursor header(raw, sizeof raw, true);
  const uint8_t *trailer = raw + AR_TRAILER_OFFSET;
  // The usual trailer is a backquote and a newline. A caller may allow one other two-byte trailer,
  // and null means that there is none.
  bool trailer_ok = (trailer[0] == 0x60 && trailer[1] == 0x0A) ||
                    (alternative_trailer && memcmp(trailer, alternative_trailer, 2) == 0);
  uint64_t size = 0;
  if (!trailer_ok ||
      !_vof_ar_parse_number(header.window(AR_SIZE_OFFSET, AR_SIZE_WIDTH), 10, &size)) {
    vof_set_error(vof_error_malformed_archive);
    return nullptr;
  }

  const auto *field = reinterpret_cast<const char *>(raw);
  const vof_archive_data *data = vof_archive_data_of(file);
  const size_t max = max_plain_name(file);
  uint64_t data_size = size;
  uint64_t extra_size = 0;
  uint64_t nested_origin = 0;
  const char *table_name = nullptr;
  std::vector<uint8_t> bsd_name;
  size_t plain_length = 0;

  // A reference starts with "/", or with a blank when no "/" follows in the name. It is followed
  // up only if a long-name table was loaded; otherwise the field is treated as a plain name.
  bool long_reference = field[0] == '/' || (field[0] == ' ' && !memchr(field, '/', max));
  if (long_reference && data && data->long_names) {
    uint64_t index = 0;
    if (!parse_long_name_reference(header.window(0, ARCHIVE_NAME_FIELD), file->thin_archive,
                                   data->long_names_size, &index, &nested_origin)) {
      vof_set_error(vof_error_malformed_archive);
      return nullptr;
    }
    table_name = data->long_names + index;
  } else if (memcmp(field, "#1/", 3) == 0 && field[3] >= '0' && field[3] <= '9') {
    uint64_t length = 0;
    vof_cursor digits = header.window(3, ARCHIVE_NAME_FIELD - 3);
    if (!_vof_ar_parse_number(digits, 10, &length) || length > size) {
      vof_set_error(vof_error_malformed_archive);
      return nullptr;
    }
    if (!_vof_archive_read(file, length, bsd_name)) {
      _vof_archive_error_unless_system(vof_error_no_more_archived_files);
      return nullptr;
    }
    data_size = size - length;
    extra_size = length;
  } else {
    plain_length = plain_name_length(field, max);
  }

  size_t name_length = table_name ? 0 : bsd_name.empty() ? plain_length : bsd_name.size();
  // The record, a copy of the header and the name share one block, so a single free releases them.
  // The extra byte, zeroed with the rest, ends the name.
  size_t block = sizeof(vof_member_data) + ARCHIVE_HEADER_SIZE + name_length + 1;
  auto *record = static_cast<vof_member_data *>(vof_allocate_zeroed(block));
  if (!record) return nullptr;
  char *header_copy = reinterpret_cast<char *>(record + 1);
  memcpy(header_copy, raw, ARCHIVE_HEADER_SIZE);
  char *name_copy = header_copy + ARCHIVE_HEADER_SIZE;
  if (!bsd_name.empty())
    memcpy(name_copy, bsd_name.data(), bsd_name.size());
  else if (!table_name)
    memcpy(name_copy, field, plain_length);
  record->header = header_copy;
  record->data_size = data_size;
  record->extra_size = extra_size;
  // A long name is not copied but points into the archive's table, so this pointer is good only
  // while that table exists.
  record->name = table_name ? table_name : name_copy;
  record->nested_origin = nested_origin;
  return record;
}

// ---------------------------------------------------------------------------
// The member cache
// ---------------------------------------------------------------------------

vof *_vof_find_cached_member(vof *archive, uint64_t position) {
  const vof_archive_data *data = vof_archive_data_of(archive);
  if (!data || !data->member_cache) return nullptr;
  // Only the position matters in a lookup key, so the member is left null.
  vof_member_cache_entry key{position, nullptr};
  auto *entry = static_cast<vof_member_cache_entry *>(htab_lookup(data->member_cache, &key));
  return entry ? entry->member : nullptr;
}

bool _vof_cache_member(vof *archive, uint64_t position, vof *member) {
  vof_archive_data *data = vof_archive_data_of(archive);
  if (!data->member_cache) {
    // The table has no delete function because its entries come from the archive's arena; removing
    // one frees neither the entry nor the member.
    data->member_cache = htab_new_unchecked(16, cache_hash, cache_equal, nullptr);
    if (!data->member_cache) {
      vof_set_error(vof_error_no_memory);
      return false;
    }
  }
  auto *entry = static_cast<vof_member_cache_entry *>(
      vof_arena_alloc(archive, sizeof(vof_member_cache_entry)));
  if (!entry) return false;
  entry->position = position;
  entry->member = member;
  void **slot = htab_find_slot(data->member_cache, entry, INSERT);
  if (!slot) {
    vof_set_error(vof_error_no_memory);
    return false;
  }
  *slot = entry;
  // The record remembers its table and key, so that a member can be taken out of the cache at
  // closing without reference to the archive. This happens only after the insertion has succeeded.
  vof_member_data *record = vof_member_data_of(member);
  record->cache = data->member_cache;
  record->cache_key = position;
  return true;
}

// Does nothing for a file that is not a member or was not cached. Clearing the pointer at the end
// makes a second call harmless, and the slot is freed only if it really holds this member.
void _vof_unlink_member_from_cache(vof *member) {
  vof_member_data *record = vof_member_data_of(member);
  if (!record || !record->cache) return;
  vof_member_cache_entry key{record->cache_key, nullptr};
  void **slot = htab_find_slot(record->cache, &key, NO_INSERT);
  auto *entry = slot ? static_cast<vof_member_cache_entry *>(*slot) : nullptr;
  VOF_ASSERT(entry && entry->member == member);
  if (entry && entry->member == member) htab_free_slot(record->cache, slot);
  record->cache = nullptr;
}

// ---------------------------------------------------------------------------
// Members
// ---------------------------------------------------------------------------

vof *_vof_new_member_shell(vof *archive) {
  vof *member = _vof_new_member_object(archive);
  // Reads go through the archive's stream; a member holding it too would
  // close the archive's caller handle when it is closed, whatever vector it
  // was identified under.
  if (member) member->stream = nullptr;
  return member;
}

// The position is that of the member's header, which is also the cache key. Asking twice for the
// same position gives the same open file unless caching is off.
vof *_vof_get_member_at(vof *archive, uint64_t position) {
  if (vof *hit = _vof_find_cached_member(archive, position)) {
    // The archive's setting may have changed since the member was cached, so it is copied on every
    // hit.
    hit->exports_hidden = archive->exports_hidden;
    return hit;
  }
  if (vof_set_file_position(archive, static_cast<file_ptr>(position), SEEK_SET) != 0)
    return nullptr;
  member_record_ptr record(archive->vector->op_read_member_header(archive));
  if (!record) return nullptr;
  // The header reader has moved past the header and any BSD name, so this is where the member's
  // data starts, or in a thin archive the next header.
  uint64_t proxy_origin = static_cast<uint64_t>(vof_file_position(archive));

  vof *member = nullptr;
  if (archive->thin_archive) {
    const char *name = record->name;
    // A name that does not start with "/" is turned into a path with the help of the archive's
    // own.
    if (name[0] != '/') name = _vof_thin_member_path(archive, name);
    if (!name) return nullptr;
    // Zero can stand for "not nested" because offset 0 of an archive holds its magic, never a
    // member header. The record read here is dropped on return, since the nested member has one of
    // its own.
    if (record->nested_origin > 0)
      return member_of_nested_archive(archive, name, record->nested_origin, proxy_origin);
    if (!_vof_thin_nesting_allowed(archive, name, false)) return nullptr;
    member = _vof_open_thin_member_file(name, archive);
    if (!member) {
      vof_set_error(vof_error_malformed_archive);
      return nullptr;
    }
  } else {
    member = _vof_new_member_shell(archive);
    if (!member) return nullptr;
  }

  member->archive_entry_origin = proxy_origin;
  if (!archive->thin_archive) {
    // The data lies inside the archive's file, so the member's offsets are counted from here. A
    // thin member is a file by itself and starts at 0.
    member->origin = proxy_origin;
    // The name is copied, so the member's file name does not depend on the record or the long-name
    // table.
    size_t length = strlen(record->name) + 1;
    member->file_name = static_cast<char *>(vof_allocate(length));
    if (!member->file_name) {
      vof_close_without_writing(member);
      return nullptr;
    }
    memcpy(member->file_name, record->name, length);
  } else {
    member->origin = 0;
  }
  // Ownership passes to the member here; until now an early return freed the record.
  member->member_record = record.release();
  member->flags |= archive->flags & inherited_compression;
  member->linker_input = archive->linker_input;

  if (!archive->members_uncached && !_vof_cache_member(archive, position, member)) {
    // Undoes the hand-over: the record is freed and its pointer cleared before the close, so that
    // closing cannot use it, and the caching error is kept.
    vof_error_code code = vof_last_error();
    free(member->member_record);
    member->member_record = nullptr;
    vof_close_without_writing(member);
    vof_set_error(code);
    return nullptr;
  }
  return member;
}

vof *_vof_next_member_generic(vof *archive, vof *last) {
  const vof_archive_data *data = vof_archive_data_of(archive);
  if (!last) return _vof_get_member_at(archive, data->first_member_position);
  uint64_t position = last->archive_entry_origin;
  if (!archive->thin_archive) {
    const vof_member_data *record = vof_member_data_of(last);
    uint64_t next;
    // The saved origin is already past any BSD name, and data_size leaves that name out, so the
    // sum is the end of the data. Data at 68 of size 101 ends at 169, and the next header is at
    // 170. The largest value is refused because rounding it up would wrap to 0. Thin archives skip
    // this, as their headers follow one another without data.
    if (!record || __builtin_add_overflow(position, record->data_size, &next) ||
        next == UINT64_MAX) {
      vof_set_error(vof_error_malformed_archive);
      return nullptr;
    }
    position = round_even(next);
  }
  return _vof_get_member_at(archive, position);
}

vof *_vof_member_at_index(vof *archive, unsigned long index) {
  const vof_archive_data *data = vof_archive_data_of(archive);
  // The index counts entries of the symbol index, not members, so several indexes can lead to the
  // same member.
  if (!data || index >= data->symbol_count) {
    vof_set_error(vof_error_invalid_operation);
    return nullptr;
  }
  return _vof_get_member_at(archive, data->symbols[index].position);
}

int vof_stat_member(vof *member, struct stat *status) {
  return member->vector->op_stat_member(member, status);
}

int _vof_stat_member(vof *member, struct stat *status) {
  const vof_member_data *record = vof_member_data_of(member);
  if (!record) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  vof_cursor header(reinterpret_cast<const uint8_t *>(record->header), ARCHIVE_HEADER_SIZE, true);
  uint64_t date = 0, uid = 0, gid = 0, mode = 0;
  // The mode is octal and the other fields decimal. One unreadable field fails the call before
  // *status is touched.
  if (!_vof_ar_parse_number(header.window(AR_DATE_OFFSET, AR_DATE_WIDTH), 10, &date) ||
      !_vof_ar_parse_number(header.window(AR_UID_OFFSET, AR_UID_WIDTH), 10, &uid) ||
      !_vof_ar_parse_number(header.window(AR_GID_OFFSET, AR_GID_WIDTH), 10, &gid) ||
      !_vof_ar_parse_number(header.window(AR_MODE_OFFSET, AR_MODE_WIDTH), 8, &mode))
    return -1;
  memset(status, 0, sizeof *status);
  status->st_mtime = static_cast<time_t>(date);
  status->st_uid = static_cast<uid_t>(uid);
  status->st_gid = static_cast<gid_t>(gid);
  status->st_mode = static_cast<mode_t>(mode);
  // Taken from the record, not the header field, so that a BSD name is not counted as data.
  status->st_size = static_cast<off_t>(record->data_size);
  return 0;
}

// ---------------------------------------------------------------------------
// Closing
// ---------------------------------------------------------------------------

bool _vof_archive_close_cleanup(vof *file) {
  vof_archive_data *data = file->format == vof_archive ? vof_archive_data_of(file) : nullptr;
  if (data && (file->direction & read_direction)) {
    for (vof *nested = file->nested_archive_list; nested;) {
      // The link is read before the close, which ends the use of the nested file.
      vof *next = nested->next_member;
      vof_close_without_writing(nested);
      nested = next;
    }
    file->nested_archive_list = nullptr;
    if (data->member_cache) {
      // Members are collected first and closed after the walk, so that the table is not changed
      // while it is being walked.
      std::vector<vof *> members;
      htab_walk(
          data->member_cache,
          [](void **slot, void *list) {
            static_cast<std::vector<vof *> *>(list)->push_back(
                static_cast<vof_member_cache_entry *>(*slot)->member);
            return 1;
          },
          &members);
      for (vof *member : members) {
        // With the cache pointer cleared, a member's own cleanup leaves the table alone, and the
        // table can be destroyed as a whole afterwards.
        vof_member_data_of(member)->cache = nullptr;
        vof_close_without_writing(member);
      }
      htab_destroy(data->member_cache);
      data->member_cache = nullptr;
    }
  }
  // The file being closed may itself be a member of another archive, whose cache must not keep a
  // pointer to it.
  _vof_unlink_member_from_cache(file);
  // An output file of a link also releases its link hash table, through the function stored in
  // that table.
  if (file->linker_output && file->link_slot)
    static_cast<vof_link_hash_table *>(file->link_slot)->free_function(file);
  return true;
}

// ---------------------------------------------------------------------------
// Public walking
// ---------------------------------------------------------------------------

vof *vof_next_archive_member(vof *archive, vof *last) {
  // The check of format_data also protects the vector's function, as _vof_next_member_generic uses
  // the archive's data without testing it. Archives opened only for writing are refused.
  if (archive->format != vof_archive || archive->direction == write_direction ||
      !archive->format_data) {
    vof_set_error(vof_error_invalid_operation);
    return nullptr;
  }
  return archive->vector->op_next_member(archive, last);
}
