// Writing an archive when its output object is closed: member headers (kept
// from a source archive or made fresh from the file system), the long-name
// table, the symbol index and the member contents, in that order.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "vof/alloc.h"
#include "vof/archive/libarchive.h"
#include "vof/target.h"

namespace {

// Produces the archive in two phases: first every member gets a header that fits this archive and
// the long names are gathered, and only then are bytes written. _vof_write_archive drives both
// phases and calls through the vector for whatever differs between archive flavours. The member
// record carries the state between steps: data_size fixes how many bytes are copied, and
// extra_size how many name bytes precede them. Afterwards the index date is checked against the
// file's modification time and rewritten if it is too old.
constexpr size_t copy_chunk = 8192;
constexpr int armap_time_attempts = 5;

uint64_t round_even(uint64_t value) { return value + (value & 1); }

// Input errors carry one of the plain codes; a nested on-input code would
// not name the member.
void input_error(vof *member, vof_error_code fallback) {
  // The code has to be fetched first, since setting the input error replaces it.
  vof_error_code code = vof_last_error();
  if (code == vof_error_none || code > vof_error_sorry) code = fallback;
  vof_set_input_error(member, code);
}

bool write_all(vof *archive, const void *data, size_t size) {
  return vof_write_bytes(data, static_cast<int64_t>(size), archive) == static_cast<int64_t>(size);
}

uint64_t in_memory_size(vof *member) {
  // A memory stream knows its own size; other members are asked through their stat size.
  if (member->io_ops == &_vof_memory_iovec && member->stream)
    return static_cast<vof_memory_stream *>(member->stream)->size;
  return vof_stat_size(member);
}

// A header for a member that has none yet: from the file system, or for an
// in-memory member from the process; fixed values for deterministic output.
bool make_fresh_header(vof *archive, vof *member) {
  if (!member->file_name) {
    vof_set_input_error(member, vof_error_invalid_operation);
    return false;
  }
  long date, uid, gid;
  unsigned long mode;
  uint64_t size;
  if (member->flags & IN_MEMORY) {
    date = static_cast<long>(time(nullptr));
    uid = static_cast<long>(getuid());
    gid = static_cast<long>(getgid());
    mode = 0644;
    size = in_memory_size(member);
  } else {
    struct stat st;
    if (stat(member->file_name, &st) != 0) {
      vof_set_input_error(member, vof_error_system_call);
      return false;
    }
    date = static_cast<long>(st.st_mtime);
    uid = static_cast<long>(st.st_uid);
    gid = static_cast<long>(st.st_gid);
    mode = st.st_mode;
    size = static_cast<uint64_t>(st.st_size);
  }
  // Applied after the stat call, so a missing file still fails in deterministic mode, and the size
  // stays the real one.
  if (archive->flags & DETERMINISTIC) {
    date = uid = gid = 0;
    mode = 0644;
  }

  // Record and header share one block, so releasing the record frees both. Zeroing gives
  // extra_size 0 and leaves a NUL behind the header text.
  member_record_ptr record(static_cast<vof_member_data *>(
      vof_allocate_zeroed(sizeof(vof_member_data) + ARCHIVE_HEADER_SIZE + 1)));
  if (!record) return false;
  char *header = reinterpret_cast<char *>(record.get() + 1);
  memset(header, ' ', ARCHIVE_HEADER_SIZE);
  _vof_ar_fill_field(header + AR_DATE_OFFSET, AR_DATE_WIDTH, "%-12ld", date);
  _vof_ar_fill_field(header + AR_UID_OFFSET, AR_UID_WIDTH, "%ld", uid);
  _vof_ar_fill_field(header + AR_GID_OFFSET, AR_GID_WIDTH, "%ld", gid);
  _vof_ar_fill_field(header + AR_MODE_OFFSET, AR_MODE_WIDTH, "%-8lo", static_cast<long>(mode));
  // On failure the owning pointer frees the half-made record, and the member still has none.
  if (!_vof_ar_fill_size(header + AR_SIZE_OFFSET, AR_SIZE_WIDTH, size)) return false;
  header[AR_TRAILER_OFFSET] = 0x60;
  header[AR_TRAILER_OFFSET + 1] = 0x0A;
  record->header = header;
  record->data_size = size;
  // The name goes in after the blanks: a fitting function may leave a name that is too long
  // unwritten, and the field must then be blank until the builder fills it.
  archive->vector->op_fit_member_name(archive, member->file_name, header);
  member->member_record = record.release();
  return true;
}

// A member read from an archive with an inline (BSD 4.4) name keeps its
// header, but its size field and name are made to fit this archive.
bool drop_inline_name(vof *archive, vof *member) {
  vof_member_data *record = vof_member_data_of(member);
  // Without an inline name the header is kept byte for byte, including its date and owner.
  if (record->extra_size == 0) return true;
  // The old size field counted the name as well. For 100 data bytes behind a 20-byte inline name
  // it said 120 and now has to say 100.
  if (!_vof_ar_fill_size(record->header + AR_SIZE_OFFSET, AR_SIZE_WIDTH, record->data_size))
    return false;
  // Cleared before the table is built; the BSD 4.4 builder sets it again if this archive also
  // needs the name inline.
  record->extra_size = 0;
  memset(record->header, ' ', ARCHIVE_NAME_FIELD);
  if (member->file_name)
    archive->vector->op_fit_member_name(archive, member->file_name, record->header);
  return true;
}

bool write_long_name_table(vof *archive, const char *name, const char *table,
                           vof_size_type length) {
  char header[ARCHIVE_HEADER_SIZE];
  memset(header, ' ', sizeof header);
  size_t name_length = strlen(name);
  memcpy(header, name, name_length < ARCHIVE_NAME_FIELD ? name_length : ARCHIVE_NAME_FIELD);
  // The size field includes the padding byte: a 35-byte table is recorded as 36 and followed by
  // one newline, so the next header starts at an even offset.
  if (!_vof_ar_fill_size(header + AR_SIZE_OFFSET, AR_SIZE_WIDTH, round_even(length))) return false;
  header[AR_TRAILER_OFFSET] = 0x60;
  header[AR_TRAILER_OFFSET + 1] = 0x0A;
  if (!write_all(archive, header, sizeof header) || !write_all(archive, table, length))
    return false;
  return (length & 1) == 0 || write_all(archive, "\n", 1);
}

bool copy_member_data(vof *archive, vof *member) {
  // The recorded size rules, not the file's present length: a file that has grown is copied only
  // up to this size, and one that has shrunk fails, because the header already written promises
  // this many bytes.
  uint64_t remaining = vof_member_data_of(member)->data_size;
  if (vof_set_file_position(member, 0, SEEK_SET) != 0) {
    input_error(member, vof_error_system_call);
    return false;
  }
  char buffer[copy_chunk];
  // Noted now because the loop counts remaining down to 0.
  bool odd = remaining & 1;
  while (remaining > 0) {
    size_t chunk = remaining < copy_chunk ? static_cast<size_t>(remaining) : copy_chunk;
    if (vof_read_bytes(buffer, static_cast<int64_t>(chunk), member) !=
        static_cast<int64_t>(chunk)) {
      // A short read may leave no fitting error behind, so anything but a system error is reported
      // as truncation.
      if (vof_last_error() != vof_error_system_call) vof_set_error(vof_error_file_truncated);
      input_error(member, vof_error_file_truncated);
      return false;
    }
    if (!write_all(archive, buffer, chunk)) return false;
    remaining -= chunk;
  }
  return !odd || write_all(archive, "\n", 1);
}

}  // namespace

// ---------------------------------------------------------------------------
// Header fields
// ---------------------------------------------------------------------------

void _vof_ar_fill_field(char *field, size_t width, const char *format, long value) {
  char buffer[20];
  int length = snprintf(buffer, sizeof buffer, format, value);
  size_t used = length < 0 ? 0 : static_cast<size_t>(length);
  // snprintf returns the length it wanted, which can exceed what the buffer holds.
  if (used > sizeof buffer - 1) used = sizeof buffer - 1;
  // Too many digits are cut without an error: 1234567 in a field of width 6 becomes 123456. Sizes
  // go through _vof_ar_fill_size, which fails instead.
  if (used > width) used = width;
  memcpy(field, buffer, used);
  memset(field + used, ' ', width - used);
}

bool _vof_ar_fill_size(char *field, size_t width, uint64_t size) {
  char buffer[21];
  int length = snprintf(buffer, sizeof buffer, "%-10lu", static_cast<unsigned long>(size));
  // The format yields at least 10 characters, so width must be 10 or more. At width 10, 9999999999
  // fits and 10000000000 is refused, as a cut size would misplace every later member.
  if (length < 0 || static_cast<size_t>(length) > width) {
    vof_set_error(vof_error_file_too_big);
    return false;
  }
  memcpy(field, buffer, static_cast<size_t>(length));
  memset(field + length, ' ', width - static_cast<size_t>(length));
  return true;
}

// ---------------------------------------------------------------------------
// Starting and writing
// ---------------------------------------------------------------------------

bool _vof_start_archive(vof *file) {
  // Zeroed memory means no long names and no first position yet; the block belongs to the file's
  // arena.
  auto *data = static_cast<vof_archive_data *>(vof_arena_zalloc(file, sizeof(vof_archive_data)));
  if (!data) return false;
  file->format_data = data;
  return true;
}

bool vof_set_archive_first_member(vof *archive, vof *first) {
  // Stores only the head. The caller links the rest through next_member, and the list must be
  // complete when the archive is written.
  archive->first_member = first;
  return true;
}

bool _vof_write_archive(vof *archive) {
  bool map_wanted = archive->has_symbol_map;
  bool object_seen = false;
  for (vof *member = archive->first_member; member; member = member->next_member) {
    // A member still open for writing has no finished contents to copy.
    if (member->direction & write_direction) {
      vof_set_input_error(member, vof_error_invalid_operation);
      return false;
    }
    if (member->member_record) {
      if (!drop_inline_name(archive, member)) return false;
    } else if (!make_fresh_header(archive, member)) {
      return false;
    }
    // Testing stops at the first object found, since one is enough to justify an index. An archive
    // without objects gets none even if it was asked for.
    if (map_wanted && !object_seen && vof_test_format(member, vof_object)) object_seen = true;
  }

  char *table = nullptr;
  vof_size_type table_length = 0;
  const char *table_name = nullptr;
  if (!archive->vector->op_build_long_names(archive, &table, &table_length, &table_name))
    return false;
  // Leaves room for the table's header and its padding byte, so the length can be passed on as
  // unsigned.
  if (table_length > UINT_MAX - ARCHIVE_HEADER_SIZE - 1) {
    vof_set_error(vof_error_file_too_big);
    return false;
  }

  if (vof_set_file_position(archive, 0, SEEK_SET) != 0) return false;
  if (!write_all(archive, archive->thin_archive ? THIN_ARCHIVE_MAGIC : ARCHIVE_MAGIC,
                 ARCHIVE_MAGIC_SIZE))
    return false;

  bool map_written = map_wanted && object_seen;
  // Takes the table's length because the table pushes the members back in the file; this is why
  // the table is built before anything is written.
  if (map_written && !_vof_collect_armap_symbols(archive, static_cast<unsigned>(table_length)))
    return false;

  if (table_length > 0 &&
      !write_long_name_table(archive, table_name ? table_name : "//", table, table_length))
    return false;

  for (vof *member = archive->first_member; member; member = member->next_member) {
    if (!member->vector->op_write_member_header(archive, member)) return false;
    // A thin archive holds headers only; the contents stay in the files that the table names.
    if (archive->thin_archive) continue;
    if (!copy_member_data(archive, member)) return false;
  }

  if (map_written) {
    // Each rewrite touches the file again, so the check is repeated, though only a limited number
    // of times. Running out of attempts still counts as success.
    for (int attempt = 0; attempt < armap_time_attempts; ++attempt) {
      if (archive->vector->op_update_armap_time(archive)) break;
      _vof_report_error("warning: writing archive was slow: rewriting timestamp");
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// Member headers
// ---------------------------------------------------------------------------

bool _vof_write_member_header(vof *archive, vof *member) {
  return write_all(archive, vof_member_data_of(member)->header, ARCHIVE_HEADER_SIZE);
}

bool _vof_write_member_header_bsd44(vof *archive, vof *member) {
  vof_member_data *record = vof_member_data_of(member);
  char *header = record->header;
  // Requires a digit after "#1/", so a member whose plain name merely begins that way is written
  // as an ordinary header.
  if (strncmp(header, "#1/", 3) != 0 || header[3] < '0' || header[3] > '9')
    return write_all(archive, header, ARCHIVE_HEADER_SIZE);
  const char *name = _vof_member_header_name(archive, member);
  size_t length = name ? strlen(name) : 0;
  size_t padded = (length + 3) & ~size_t{3};
  // The builder sized the name from the same rule; a disagreement would
  // shift every later member, so it fails instead of writing on.
  if (!name || padded != record->extra_size) {
    vof_set_input_error(member, vof_error_invalid_operation);
    return false;
  }
  // Readers find the name in front of the data, so the size covers both: 100 data bytes and a
  // 17-character name padded to 20 give 120. Being a multiple of 4, the padded length does not
  // change whether the data needs a closing newline.
  if (!_vof_ar_fill_size(header + AR_SIZE_OFFSET, AR_SIZE_WIDTH, record->data_size + padded))
    return false;
  static const char zeros[4] = {};
  return write_all(archive, header, ARCHIVE_HEADER_SIZE) && write_all(archive, name, length) &&
         write_all(archive, zeros, padded - length);
}

bool _vof_update_bsd_armap_time(vof *archive) {
  // The date is fixed in deterministic output and must not follow the clock.
  if (archive->flags & DETERMINISTIC) return true;
  vof_archive_data *data = vof_archive_data_of(archive);
  // Buffered bytes must reach the file before its modification time means anything.
  vof_flush(archive);
  struct stat st;
  if (vof_stat(archive, &st) != 0) {
    vof_print_error("Reading archive file mod timestamp");
    return true;
  }
  if (static_cast<int64_t>(st.st_mtime) <= data->map_time) return true;
  // The extra minute covers the change of time this rewrite causes. With a file time of 1000 and
  // an index date of 990, the date becomes 1060; a next check at 1001 then passes.
  data->map_time = static_cast<int64_t>(st.st_mtime) + 60;
  char field[AR_DATE_WIDTH];
  memset(field, ' ', sizeof field);
  _vof_ar_fill_field(field, sizeof field, "%ld", static_cast<long>(data->map_time));
  if (vof_set_file_position(archive, static_cast<file_ptr>(data->map_date_position), SEEK_SET) !=
          0 ||
      !write_all(archive, field, sizeof field)) {
    // Reported but returned as done, so neither a failed stat nor a failed rewrite makes the
    // caller retry or fail the archive.
    vof_print_error("Writing updated armap timestamp");
    return true;
  }
  // False means the date was rewritten and has to be checked once more.
  return false;
}
