// Reading an archive's symbol index in its three forms: the SysV "/" map
// (32-bit big-endian positions), the "/SYM64/" map (64-bit positions) and
// the BSD "__.SYMDEF" map (entries of name offset and position).
#include <cstring>
#include <vector>

#include "vof/archive/libarchive.h"
#include "vof/target.h"

namespace {

constexpr char sysv_map_name[] = "/               ";
constexpr char sym64_map_name[] = "/SYM64/         ";
constexpr char bsd_map_name[] = "__.SYMDEF       ";
constexpr char bsd_map_name_slash[] = "__.SYMDEF/      ";
constexpr char bsd44_map_name[] = "#1/20           ";
constexpr size_t bsd44_map_name_length = 20;

uint64_t round_even(uint64_t position) { return position + (position & 1); }

bool name_is(const char *field, const char *name) {
  return memcmp(field, name, ARCHIVE_NAME_FIELD) == 0;
}

// Data size of the header at the current position; the record goes.
bool map_member_size(vof *file, uint64_t *size) {
  member_record_ptr record(file->vector->op_read_member_header(file));
  if (!record) return false;
  *size = record->data_size;
  return true;
}

bool after_map(vof *file) {
  int64_t here = vof_file_position(file);
  if (here < 0) return false;
  vof_archive_data_of(file)->first_member_position = round_even(static_cast<uint64_t>(here));
  file->has_symbol_map = 1;
  return true;
}

// Entries of count N whose positions are `width`-byte big-endian values,
// followed by the NUL-separated names in `strings`.
bool install_sysv_entries(vof *file, vof_cursor positions, unsigned width, uint64_t count,
                          std::span<const uint8_t> strings) {
  uint64_t entry_bytes;
  if (__builtin_mul_overflow(count, sizeof(vof_armap_entry), &entry_bytes)) {
    vof_set_error(vof_error_malformed_archive);
    return false;
  }
  auto *block = static_cast<uint8_t *>(vof_arena_zalloc(file, entry_bytes + strings.size() + 1));
  if (!block) return false;
  auto *entries = reinterpret_cast<vof_armap_entry *>(block);
  char *area = reinterpret_cast<char *>(block + entry_bytes);
  if (!strings.empty()) memcpy(area, strings.data(), strings.size());
  size_t offset = 0;
  for (uint64_t i = 0; i < count; ++i) {
    entries[i].name = area + offset;
    entries[i].position = positions.uval(width);
    // A last name without its NUL still counts; later ones are empty.
    if (offset < strings.size()) offset += strnlen(area + offset, strings.size() - offset) + 1;
    if (offset > strings.size()) offset = strings.size();
  }
  vof_archive_data *data = vof_archive_data_of(file);
  data->symbols = entries;
  data->symbol_count = count;
  return after_map(file);
}

// Some writers emit a second "/" member after the map; skip it.
void skip_second_sysv_map(vof *file) {
  vof_archive_data *data = vof_archive_data_of(file);
  if (vof_set_file_position(file, static_cast<file_ptr>(data->first_member_position), SEEK_SET) !=
      0)
    return;
  member_record_ptr record(file->vector->op_read_member_header(file));
  if (!record || memcmp(record->header, "/ ", 2) != 0) return;
  uint64_t next = data->first_member_position + ARCHIVE_HEADER_SIZE + record->data_size;
  if (next > data->first_member_position) data->first_member_position = round_even(next);
}

bool read_sysv_armap(vof *file) {
  uint64_t size;
  if (!map_member_size(file, &size)) return false;
  uint8_t raw_count[4];
  if (vof_read_bytes(raw_count, sizeof raw_count, file) != 4) {
    _vof_archive_error_unless_system(vof_error_malformed_archive);
    return false;
  }
  uint64_t count = vof_cursor(raw_count, 4, true).u32();
  if (size < 4 || (size - 4) / 4 < count) {
    vof_set_error(vof_error_malformed_archive);
    return false;
  }
  std::vector<uint8_t> rest;
  if (!_vof_archive_read(file, size - 4, rest)) return false;
  vof_cursor body(rest.data(), rest.size(), true);
  vof_cursor positions = body.sub(count * 4);
  if (!install_sysv_entries(file, positions, 4, count, body.rest())) return false;
  skip_second_sysv_map(file);
  return true;
}

bool read_bsd_armap(vof *file) {
  uint64_t size;
  if (!map_member_size(file, &size)) return false;
  if (size < 4) {
    vof_set_error(vof_error_malformed_archive);
    return false;
  }
  std::vector<uint8_t> raw;
  if (!_vof_archive_read(file, size, raw)) return false;
  vof_cursor map(raw.data(), raw.size(), file->vector->header_byte_order == ENDIAN_BIG);
  uint64_t count = map.u32() / 8;
  // The entries and the string-area size must lie inside the map; if not,
  // it was most likely written in the other byte order.
  if (count * 8 > size - 4 || count * 8 + 8 > size) {
    vof_set_error(vof_error_wrong_format);
    return false;
  }
  vof_cursor entries_in = map.sub(count * 8);
  map.skip(4);
  std::span<const uint8_t> strings = map.rest();

  uint64_t entry_bytes = count * sizeof(vof_armap_entry);
  auto *block = static_cast<uint8_t *>(vof_arena_zalloc(file, entry_bytes + strings.size() + 1));
  if (!block) return false;
  auto *entries = reinterpret_cast<vof_armap_entry *>(block);
  char *area = reinterpret_cast<char *>(block + entry_bytes);
  if (!strings.empty()) memcpy(area, strings.data(), strings.size());
  for (uint64_t i = 0; i < count; ++i) {
    uint64_t name_offset = entries_in.u32();
    uint64_t position = entries_in.u32();
    // A name outside the string area is not followed: the map is refused.
    if (name_offset >= strings.size()) {
      vof_arena_release(file, block);
      vof_set_error(vof_error_malformed_archive);
      return false;
    }
    entries[i].name = area + name_offset;
    entries[i].position = position;
  }
  vof_archive_data *data = vof_archive_data_of(file);
  data->symbols = entries;
  data->symbol_count = count;
  return after_map(file);
}

}  // namespace

bool vof_read_armap(vof *file) {
  char name[ARCHIVE_NAME_FIELD];
  int64_t got = vof_read_bytes(name, sizeof name, file);
  if (got == 0) {
    file->has_symbol_map = 0;
    return true;
  }
  if (got != static_cast<int64_t>(sizeof name)) return false;
  if (vof_set_file_position(file, -static_cast<file_ptr>(sizeof name), SEEK_CUR) != 0) return false;

  if (name_is(name, bsd_map_name) || name_is(name, bsd_map_name_slash)) return read_bsd_armap(file);
  if (name_is(name, sysv_map_name)) return read_sysv_armap(file);
  if (name_is(name, sym64_map_name)) return _vof_read_armap64(file);
  if (name_is(name, bsd44_map_name)) {
    char raw[ARCHIVE_HEADER_SIZE + bsd44_map_name_length + 1];
    constexpr int64_t want = ARCHIVE_HEADER_SIZE + bsd44_map_name_length;
    if (vof_read_bytes(raw, want, file) != want) return false;
    if (vof_set_file_position(file, -want, SEEK_CUR) != 0) return false;
    raw[want] = '\0';
    if (strncmp(raw + ARCHIVE_HEADER_SIZE, "__.SYMDEF", 9) == 0) return read_bsd_armap(file);
  }
  file->has_symbol_map = 0;
  return true;
}

bool _vof_read_armap64(vof *file) {
  vof_archive_data *data = vof_archive_data_of(file);
  data->symbols = nullptr;
  char name[ARCHIVE_NAME_FIELD];
  int64_t got = vof_read_bytes(name, sizeof name, file);
  if (got == 0) {
    file->has_symbol_map = 0;
    return true;
  }
  if (got != static_cast<int64_t>(sizeof name)) return false;
  if (vof_set_file_position(file, -static_cast<file_ptr>(sizeof name), SEEK_CUR) != 0) return false;
  if (name_is(name, sysv_map_name)) return vof_read_armap(file);
  if (!name_is(name, sym64_map_name)) {
    file->has_symbol_map = 0;
    return true;
  }

  uint64_t size;
  if (!map_member_size(file, &size)) return false;
  uint8_t raw_count[8];
  if (vof_read_bytes(raw_count, sizeof raw_count, file) != 8) {
    _vof_archive_error_unless_system(vof_error_malformed_archive);
    return false;
  }
  uint64_t count = vof_cursor(raw_count, 8, true).u64();
  if (size < 8 || (size - 8) / 8 < count) {
    vof_set_error(vof_error_malformed_archive);
    return false;
  }
  std::vector<uint8_t> rest;
  if (!_vof_archive_read(file, size - 8, rest)) return false;
  vof_cursor body(rest.data(), rest.size(), true);
  vof_cursor positions = body.sub(count * 8);
  return install_sysv_entries(file, positions, 8, count, body.rest());
}

unsigned long vof_next_armap_entry(vof *archive, unsigned long previous, vof_armap_entry **entry) {
  const vof_archive_data *data =
      archive->format == vof_archive ? vof_archive_data_of(archive) : nullptr;
  if (!data || !archive->has_symbol_map) {
    vof_set_error(vof_error_invalid_operation);
    return VOF_ARMAP_END;
  }
  unsigned long next = previous == VOF_ARMAP_END ? 0 : previous + 1;
  if (next >= data->symbol_count) return VOF_ARMAP_END;
  *entry = &data->symbols[next];
  return next;
}
