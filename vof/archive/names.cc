// Member names: reading the long-name table ("//" or "ARFILENAMES/"),
// building it when writing (with BSD 4.4 inline names as the alternative),
// and the three ways of fitting a name into a member header.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/strutil.h"
#include "vof/archive/libarchive.h"
#include "vof/target.h"

namespace {

// Moves member names between the fixed header field and a side table of long ones.
// _vof_read_long_names turns a stored table into NUL-ended strings and moves first_member_position
// past it. On output, a fitting function puts a name into a header, and a builder then walks the
// member list, collecting long names in a table or, for BSD 4.4, marking them as inline through
// extra_size. The builders need every member to have its header already, and they leave writing
// the table or inline names to the caller.
uint64_t round_even(uint64_t position) { return position + (position & 1); }

// A vector limit of 0, or one wider than the field, falls back to the field width, so copying up
// to the result cannot run past the name field.
size_t name_max(const vof *file) {
  size_t max = file->vector->member_name_max;
  return max == 0 || max > ARCHIVE_NAME_FIELD ? ARCHIVE_NAME_FIELD : max;
}

// Writes `text` at the start of the name field, blank-padded; false when it
// does not fit the field.
bool put_name_field(char *header, const std::string &text) {
  if (text.size() > ARCHIVE_NAME_FIELD) return false;
  memset(header, ' ', ARCHIVE_NAME_FIELD);
  memcpy(header, text.data(), text.size());
  return true;
}

// Stores a name that fits, followed by the pad character when there is room
// for it in the vector's rule.
void put_plain_name(char *header, const char *name, size_t length, size_t max, char pad) {
  memset(header, ' ', ARCHIVE_NAME_FIELD);
  memcpy(header, name, length);
  // The caller guarantees length <= max. With max 15, a 15-character name still gets its pad in
  // byte 15; with max 16, a 16-character name fills the field and gets none, since the next byte
  // belongs to the date.
  if (length < max || (length == max && max < ARCHIVE_NAME_FIELD)) header[length] = pad;
}

char *header_of(vof *member) { return vof_member_data_of(member)->header; }

// Path a thin archive records for a member: its own file, or the ordinary
// archive it lies in (the header then also gives its position there).
const char *thin_member_source(const vof *member) {
  const vof *container = member->containing_archive;
  if (container && !container->thin_archive) return container->file_name;
  return member->file_name;
}

std::string thin_member_path(vof *archive, const vof *member) {
  const char *path = thin_member_source(member);
  if (!path) return {};
  // Only a relative path paired with a relative archive name is rewritten; otherwise the path is
  // recorded as given.
  if (path[0] == '/' || (archive->file_name && archive->file_name[0] == '/')) return path;
  const char *relative = _vof_relative_member_path(path, archive->file_name);
  // The copy into the returned string matters: the relative path sits in a static buffer that the
  // next call overwrites.
  return relative ? relative : path;
}

}  // namespace

// ---------------------------------------------------------------------------
// Reading the table
// ---------------------------------------------------------------------------

bool _vof_read_long_names(vof *file) {
  vof_archive_data *data = vof_archive_data_of(file);
  if (vof_set_file_position(file, static_cast<file_ptr>(data->first_member_position), SEEK_SET) !=
      0)
    return false;
  char name[ARCHIVE_NAME_FIELD];
  // Too few bytes for a name field means there is no table to load, so an archive without members
  // counts as success.
  if (vof_read_bytes(name, sizeof name, file) != static_cast<int64_t>(sizeof name)) return true;
  // Undoes the peek, because the header reader has to start at the first byte of the header.
  if (vof_set_file_position(file, -static_cast<file_ptr>(sizeof name), SEEK_CUR) != 0) return false;
  if (memcmp(name, "ARFILENAMES/    ", 16) != 0 && memcmp(name, "//              ", 16) != 0) {
    data->long_names = nullptr;
    data->long_names_size = 0;
    return true;
  }

  member_record_ptr record(file->vector->op_read_member_header(file));
  if (!record) return false;
  uint64_t size = record->data_size;
  // With this value, size + 1 in the allocation below would wrap to 0.
  if (size == UINT64_MAX) return false;
  std::vector<uint8_t> raw;
  if (!_vof_archive_read(file, size, raw)) {
    data->long_names = nullptr;
    data->long_names_size = 0;
    return false;
  }
  auto *table = static_cast<char *>(vof_arena_zalloc(file, size + 1));
  if (!table) return false;
  if (size) memcpy(table, raw.data(), size);
  // Entries are ended in place, so offsets held in member headers still index the table. For
  // "ab.o/" plus newline the slash at index 4 becomes NUL; for "ab.o" plus newline the newline
  // itself does.
  for (uint64_t i = 0; i < size; ++i) {
    if (table[i] == '\n') {
      if (i >= 2 && table[i - 1] == '/')
        table[i - 1] = '\0';
      else
        table[i] = '\0';
    }
    // This byte is converted before the next one is examined, so a backslash just ahead of a
    // newline is also taken as the ending slash.
    if (table[i] == '\\') table[i] = '/';
  }
  table[size] = '\0';
  data->long_names = table;
  data->long_names_size = size;
  int64_t here = vof_file_position(file);
  if (here < 0) return false;
  // Member iteration has to start behind the table, at an even offset: a table ending at 101 gives
  // 102.
  data->first_member_position = round_even(static_cast<uint64_t>(here));
  return true;
}

// ---------------------------------------------------------------------------
// Fitting names into headers
// ---------------------------------------------------------------------------

const char *_vof_member_header_name(vof *archive, vof *member) {
  // The builders and the BSD 4.4 header writer both take names from here, which keeps the lengths
  // they compute in agreement.
  if (!member->file_name) return nullptr;
  return (archive->flags & FULL_MEMBER_PATHS) ? member->file_name
                                              : path_basename(member->file_name);
}

void vof_dont_truncate_arname(vof *archive, const char *path, char *header) {
  if (archive->flags & TRADITIONAL) {
    vof_cut_member_name(archive, path, header);
    return;
  }
  const char *name = (archive->flags & FULL_MEMBER_PATHS) ? path : path_basename(path);
  size_t length = strlen(name);
  size_t max = name_max(archive);
  // A longer name leaves the header untouched; a table builder fills the field in later.
  if (length <= max) put_plain_name(header, name, length, max, archive->vector->member_name_pad);
}

void vof_cut_member_name(vof *archive, const char *path, char *header) {
  const char *name = path_basename(path);
  size_t max = name_max(archive);
  size_t length = strlen(name);
  if (length > max) length = max;
  memset(header, ' ', ARCHIVE_NAME_FIELD);
  memcpy(header, name, length);
  // Unlike put_plain_name, a name that reaches max gets no pad even where max is below the field
  // width; that byte stays blank.
  if (length < max) header[length] = archive->vector->member_name_pad;
}

void vof_cut_member_name_keep_o(vof *archive, const char *path, char *header) {
  const char *name = path_basename(path);
  size_t max = name_max(archive);
  size_t full = strlen(name);
  size_t length = full > max ? max : full;
  memset(header, ' ', ARCHIVE_NAME_FIELD);
  memcpy(header, name, length);
  // Only a name that was really cut is patched. With max 15, "a_very_long_module.o" is cut to
  // "a_very_long_mod" and then becomes "a_very_long_m.o".
  if (full > max && full >= 2 && length >= 2 && name[full - 2] == '.' && name[full - 1] == 'o') {
    header[length - 2] = '.';
    header[length - 1] = 'o';
  }
  if (length < ARCHIVE_NAME_FIELD) header[length] = archive->vector->member_name_pad;
}

// ---------------------------------------------------------------------------
// Building the table
// ---------------------------------------------------------------------------

bool _vof_build_long_names(vof *archive, bool trailing_slash, char **table, vof_size_type *length) {
  *table = nullptr;
  *length = 0;
  const size_t max = name_max(archive);
  // Each entry ends in "/" and newline, or in newline alone; both passes must count the same
  // ending.
  const size_t ending = trailing_slash ? 2 : 1;
  vof_size_type total = 0;

  // Pass 1: the table's size, and short names put plainly in their headers.
  const char *previous_path = nullptr;
  for (vof *member = archive->first_member; member; member = member->next_member) {
    if (archive->thin_archive) {
      const char *source = thin_member_source(member);
      if (!source) {
        vof_set_error(vof_error_invalid_operation);
        return false;
      }
      // Only neighbours are compared, so a run of members from one container shares an entry,
      // while the same container met again later gets a new one. Pass 2 repeats this test exactly.
      if (previous_path && file_name_compare(previous_path, source) == 0) continue;
      previous_path = source;
      total += thin_member_path(archive, member).size() + ending;
      continue;
    }
    const char *name = _vof_member_header_name(archive, member);
    if (!name) {
      vof_set_error(vof_error_invalid_operation);
      return false;
    }
    size_t name_length = strlen(name);
    // Clamping keeps a traditional archive's names out of the table; put_plain_name then stores
    // the cut form.
    if ((archive->flags & TRADITIONAL) && name_length > max) name_length = max;
    if (name_length > max) {
      total += name_length + ending;
      continue;
    }
    char *header = header_of(member);
    char pad = member->vector->member_name_pad;
    // A kept header may hold a reference into its old archive's table, so a mismatch rewrites the
    // field. The pad test matters too: "foo.o" matches the first five bytes of "foo.obj".
    if (strncmp(header, name, name_length) != 0 ||
        (name_length < ARCHIVE_NAME_FIELD && header[name_length] != pad))
      put_plain_name(header, name, name_length, max, pad);
  }
  // Nothing was too long; the null table and zero length tell the caller to write no table.
  if (total == 0) return true;

  auto *text = static_cast<char *>(vof_arena_alloc(archive, total));
  if (!text) return false;

  // Pass 2: the names, and each long-named header pointing at its entry.
  vof_size_type used = 0;
  vof_size_type previous_offset = 0;
  previous_path = nullptr;
  for (vof *member = archive->first_member; member; member = member->next_member) {
    std::string path;
    vof_size_type offset = used;
    bool append = true;
    if (archive->thin_archive) {
      const char *source = thin_member_source(member);
      if (previous_path && file_name_compare(previous_path, source) == 0) {
        offset = previous_offset;
        append = false;
      } else {
        path = thin_member_path(archive, member);
        previous_path = source;
      }
    } else {
      path = _vof_member_header_name(archive, member);
      if (path.size() <= max || (archive->flags & TRADITIONAL)) continue;
    }
    if (append) {
      // Thin paths are computed afresh in this pass and depend on the file system, so a longer
      // result than pass 1 measured fails here instead of overrunning the buffer.
      if (used + path.size() + ending > total) {
        vof_set_error(vof_error_invalid_operation);
        return false;
      }
      memcpy(text + used, path.data(), path.size());
      used += path.size();
      if (trailing_slash) text[used++] = '/';
      text[used++] = '\n';
    }
    previous_offset = offset;
    char reference[48];
    int written;
    // The second number is the position of the member's header inside its container. With pad "/",
    // table offset 0 and origin 68, a 60-byte header gives "/0:8".
    if (archive->thin_archive && member->origin > 0)
      written = snprintf(reference, sizeof reference, "%c%lu:%lu", member->vector->member_name_pad,
                         static_cast<unsigned long>(offset),
                         static_cast<unsigned long>(member->origin - ARCHIVE_HEADER_SIZE));
    else
      written = snprintf(reference, sizeof reference, "%c%lu", member->vector->member_name_pad,
                         static_cast<unsigned long>(offset));
    // A reference that does not fit the name field would spill into the date.
    if (written < 0 || !put_name_field(header_of(member), reference)) {
      vof_set_error(vof_error_file_too_big);
      return false;
    }
  }
  *table = text;
  *length = used;
  // The outputs are set only on this path, so a failed build leaves them null and zero. The table
  // belongs to the archive's arena.
  return true;
}

bool _vof_build_long_names_sysv(vof *archive, char **table, vof_size_type *length,
                                const char **name) {
  *name = "//";
  return _vof_build_long_names(archive, true, table, length);
}

bool _vof_build_long_names_bsd(vof *archive, char **table, vof_size_type *length,
                               const char **name) {
  *name = "ARFILENAMES/";
  return _vof_build_long_names(archive, false, table, length);
}

bool _vof_build_long_names_bsd44(vof *archive, char **table, vof_size_type *length,
                                 const char **name) {
  *table = nullptr;
  *length = 0;
  *name = nullptr;
  const size_t max = name_max(archive);
  for (vof *member = archive->first_member; member; member = member->next_member) {
    const char *member_name = _vof_member_header_name(archive, member);
    if (!member_name || !*member_name) continue;
    size_t name_length = strlen(member_name);
    vof_member_data *record = vof_member_data_of(member);
    // Names with a blank go inline at any length, because blanks also fill the unused part of the
    // field.
    if (name_length <= max && !strchr(member_name, ' ')) {
      // A member read from another archive may carry an inline name that
      // now fits the header.
      if (strncmp(record->header, "#1/", 3) == 0) {
        put_plain_name(record->header, member_name, name_length, max,
                       member->vector->member_name_pad);
        record->extra_size = 0;
      }
      continue;
    }
    // Rounds the stored name up to a multiple of 4: 17 characters give 20 and the field "#1/20".
    // The header writer checks its own result against this value.
    record->extra_size = (name_length + 3) & ~size_t{3};
    char field[32];
    snprintf(field, sizeof field, "#1/%lu", static_cast<unsigned long>(record->extra_size));
    if (!put_name_field(record->header, field)) {
      vof_set_error(vof_error_file_too_big);
      return false;
    }
  }
  return true;
}
