// Writing the symbol index: collecting the defined global symbols of every
// object member, then the SysV map (switching to the 64-bit form when a
// member lies past 4 GiB) or the BSD map of the a.out family.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "vof/archive/libarchive.h"
#include "vof/target.h"

namespace {

// "plugin needed" is reported once per process.
bool lto_report_pending = true;

uint64_t round_even(uint64_t value) { return value + (value & 1); }

bool write_all(vof *archive, const void *data, size_t size) {
  return vof_write_bytes(data, static_cast<int64_t>(size), archive) == static_cast<int64_t>(size);
}

void report_lto(vof *member) {
  if (!lto_report_pending) return;
  lto_report_pending = false;
  _vof_report_error("%pB: plugin needed to handle lto object", member);
}

bool goes_in_map(const asymbol *symbol) {
  bool visible = (symbol->flags & (SYM_GLOBAL | SYM_WEAK | SYM_INDIRECT | SYM_UNIQUE)) != 0 ||
                 vof_is_com_section(symbol->section);
  return visible && !vof_is_und_section(symbol->section);
}

bool is_lto_marker(const char *name) {
  if (name[0] == '_' && name[1] == '_' && name[2] == '_') ++name;
  return strcmp(name, "__tolk_lto_slim") == 0;
}

// Header positions of the members owning each map entry (entries come
// grouped by member in list order); false when one does not fit `limit`.
bool member_positions(vof *archive, const vof_map_symbol *map, unsigned count, uint64_t first,
                      bool with_extra, uint64_t limit, std::vector<uint64_t> &positions) {
  positions.assign(count, 0);
  uint64_t position = first;
  unsigned entry = 0;
  for (vof *member = archive->first_member; member && entry < count; member = member->next_member) {
    for (; entry < count && map[entry].member == member; ++entry) {
      if (position > limit) return false;
      positions[entry] = position;
    }
    const vof_member_data *record = vof_member_data_of(member);
    position += ARCHIVE_HEADER_SIZE;
    if (!archive->thin_archive) {
      position += record->data_size;
      if (with_extra) position += record->extra_size;
    }
    position = round_even(position);
  }
  return true;
}

bool map_header(char *header, const char *name, uint64_t size, long date, long uid, long gid,
                bool with_mode) {
  memset(header, ' ', ARCHIVE_HEADER_SIZE);
  memcpy(header, name, strlen(name));
  _vof_ar_fill_field(header + AR_DATE_OFFSET, AR_DATE_WIDTH, "%ld", date);
  _vof_ar_fill_field(header + AR_UID_OFFSET, AR_UID_WIDTH, "%ld", uid);
  _vof_ar_fill_field(header + AR_GID_OFFSET, AR_GID_WIDTH, "%ld", gid);
  if (with_mode) _vof_ar_fill_field(header + AR_MODE_OFFSET, AR_MODE_WIDTH, "%-7lo", 0);
  header[AR_TRAILER_OFFSET] = 0x60;
  header[AR_TRAILER_OFFSET + 1] = 0x0A;
  return _vof_ar_fill_size(header + AR_SIZE_OFFSET, AR_SIZE_WIDTH, size);
}

void put_be(std::string &out, uint64_t value, unsigned width) {
  for (unsigned i = width; i-- > 0;) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

void put_names(std::string &out, const vof_map_symbol *map, unsigned count) {
  for (unsigned i = 0; i < count; ++i) out.append(*map[i].name, strlen(*map[i].name) + 1);
}

}  // namespace

bool _vof_collect_armap_symbols(vof *archive, unsigned long_names_length) {
  unsigned long_names_size =
      long_names_length == 0
          ? 0
          : static_cast<unsigned>(round_even(ARCHIVE_HEADER_SIZE + uint64_t{long_names_length}));
  void *mark = vof_arena_alloc(archive, 1);
  if (!mark) return false;
  struct release_names {
    vof *archive;
    void *mark;
    ~release_names() { vof_arena_release(archive, mark); }
  } release{archive, mark};

  while (archive->first_member && archive->first_member->file_name &&
         strcmp(archive->first_member->file_name, "__.SYMDEF") == 0)
    archive->first_member = archive->first_member->next_member;

  std::vector<vof_map_symbol> map;
  map.reserve(1024);
  std::vector<asymbol *> symbols;
  int64_t string_size = 0;
  for (vof *member = archive->first_member; member; member = member->next_member) {
    if (!vof_test_format(member, vof_object) || !(member->flags & HAS_SYMS)) continue;
    if (member->lto_slim) report_lto(member);
    int64_t bytes = member->vector->op_symtab_size(member);
    if (bytes < 0) return false;
    if (bytes > 0) {
      symbols.assign(static_cast<size_t>(bytes) / sizeof(asymbol *) + 1, nullptr);
      int64_t count = member->vector->op_read_symtab(member, symbols.data());
      if (count < 0) return false;
      for (int64_t i = 0; i < count && symbols[i]; ++i) {
        const asymbol *symbol = symbols[i];
        if (!symbol->name || !goes_in_map(symbol)) continue;
        if (is_lto_marker(symbol->name)) report_lto(member);
        size_t length = strlen(symbol->name);
        auto **slot = static_cast<char **>(vof_arena_alloc(archive, sizeof(char *)));
        auto *copy = static_cast<char *>(vof_arena_alloc(archive, length + 1));
        if (!slot || !copy) return false;
        memcpy(copy, symbol->name, length + 1);
        *slot = copy;
        if (string_size > INT_MAX - static_cast<int64_t>(length) - 1 || map.size() >= UINT_MAX) {
          vof_set_error(vof_error_file_too_big);
          return false;
        }
        map.push_back({slot, member, static_cast<int>(string_size)});
        string_size += static_cast<int64_t>(length) + 1;
      }
    }
    if (!member->vector->op_free_cached(member)) return false;
  }
  return archive->vector->op_write_armap(archive, long_names_size, map.data(),
                                         static_cast<unsigned>(map.size()),
                                         static_cast<int>(string_size));
}

bool _vof_write_sysv_armap(vof *archive, unsigned long_names_size, vof_map_symbol *map,
                           unsigned count, int string_size) {
  uint64_t map_size = uint64_t(string_size) + 4 * uint64_t(count) + 4;
  bool padded = map_size & 1;
  map_size += padded;
  uint64_t first = ARCHIVE_MAGIC_SIZE + map_size + ARCHIVE_HEADER_SIZE + long_names_size;
  std::vector<uint64_t> positions;
  if (!member_positions(archive, map, count, first, false, UINT32_MAX, positions))
    return _vof_write_armap64(archive, long_names_size, map, count, string_size);

  char header[ARCHIVE_HEADER_SIZE];
  long date = (archive->flags & DETERMINISTIC) ? 0 : static_cast<long>(time(nullptr));
  if (!map_header(header, "/", map_size, date, 0, 0, true)) return false;

  std::string body;
  body.reserve(map_size);
  put_be(body, count, 4);
  for (unsigned i = 0; i < count; ++i) put_be(body, positions[i], 4);
  put_names(body, map, count);
  if (padded) body += '\0';
  return write_all(archive, header, sizeof header) && write_all(archive, body.data(), body.size());
}

bool _vof_write_armap64(vof *archive, unsigned long_names_size, vof_map_symbol *map, unsigned count,
                        int string_size) {
  uint64_t unpadded = uint64_t(string_size) + 8 * uint64_t(count) + 8;
  uint64_t map_size = (unpadded + 7) & ~uint64_t{7};
  uint64_t first = ARCHIVE_MAGIC_SIZE + map_size + ARCHIVE_HEADER_SIZE + long_names_size;
  std::vector<uint64_t> positions;
  member_positions(archive, map, count, first, false, UINT64_MAX, positions);

  char header[ARCHIVE_HEADER_SIZE];
  if (!map_header(header, "/SYM64/", map_size, static_cast<long>(time(nullptr)), 0, 0, true))
    return false;

  std::string body;
  body.reserve(map_size);
  put_be(body, count, 8);
  for (unsigned i = 0; i < count; ++i) put_be(body, positions[i], 8);
  put_names(body, map, count);
  body.append(map_size - unpadded, '\0');
  return write_all(archive, header, sizeof header) && write_all(archive, body.data(), body.size());
}

bool _vof_write_bsd_armap(vof *archive, unsigned long_names_size, vof_map_symbol *map,
                          unsigned count, int string_size) {
  uint64_t pad = string_size & 1;
  uint64_t entry_area = 8 * uint64_t(count);
  uint64_t string_area = uint64_t(string_size) + pad;
  uint64_t map_size = entry_area + string_area + 8;
  uint64_t first = ARCHIVE_MAGIC_SIZE + map_size + ARCHIVE_HEADER_SIZE + long_names_size;
  std::vector<uint64_t> positions;
  if (!member_positions(archive, map, count, first, true, UINT32_MAX, positions))
    return _vof_write_armap64(archive, long_names_size, map, count, string_size);

  vof_archive_data *data = vof_archive_data_of(archive);
  long uid = 0, gid = 0;
  data->map_time = 0;
  if (!(archive->flags & DETERMINISTIC)) {
    struct stat st;
    if (vof_stat(archive, &st) == 0) data->map_time = static_cast<int64_t>(st.st_mtime) + 60;
    uid = static_cast<long>(getuid());
    gid = static_cast<long>(getgid());
  }
  data->map_date_position = ARCHIVE_MAGIC_SIZE + AR_DATE_OFFSET;

  char header[ARCHIVE_HEADER_SIZE];
  if (!map_header(header, "__.SYMDEF", map_size, static_cast<long>(data->map_time), uid, gid,
                  false))
    return false;

  const vof_put_fn put32 = archive->vector->header_put32;
  std::string body(map_size, '\0');
  auto *out = reinterpret_cast<uint8_t *>(body.data());
  put32(entry_area, out);
  for (unsigned i = 0; i < count; ++i) {
    put32(static_cast<vof_vma>(map[i].name_offset), out + 4 + 8 * i);
    put32(positions[i], out + 8 + 8 * i);
  }
  put32(string_area, out + 4 + entry_area);
  size_t at = 8 + entry_area;
  for (unsigned i = 0; i < count; ++i) {
    size_t length = strlen(*map[i].name) + 1;
    memcpy(out + at, *map[i].name, length);
    at += length;
  }
  return write_all(archive, header, sizeof header) && write_all(archive, body.data(), body.size());
}
