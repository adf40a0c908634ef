// Pulling archive members into a link: passes over the archive's symbol
// index that include each member defining a symbol still undefined, until a
// pass adds no new undefined symbol; and the generic test of one member.
#include <algorithm>
#include <cstring>
#include <vector>

#include "vof/archive/libarchive.h"
#include "vof/byteorder.h"
#include "vof/link.h"
#include "vof/link/liblink.h"
#include "vof/target.h"

namespace {

constexpr uint64_t no_position = ~uint64_t{0};

// An archive without an index is fine only when it has no members at all.
bool scan_without_index(vof *archive) {
  vof *first = vof_next_archive_member(archive, nullptr);
  if (!first && vof_last_error() == vof_error_no_more_archived_files) return true;
  vof_set_error(vof_error_no_armap);
  return false;
}

// A dense number per member position, so that "this member is in" is one
// flag shared by all of its index entries.
std::vector<uint32_t> member_numbers(const vof_armap_entry *map, uint64_t count,
                                     uint32_t *member_count) {
  std::vector<std::pair<uint64_t, uint32_t>> order(count);
  for (uint64_t i = 0; i < count; ++i) order[i] = {map[i].position, uint32_t(i)};
  std::sort(order.begin(), order.end());
  std::vector<uint32_t> numbers(count);
  uint32_t n = 0;
  for (uint64_t i = 0; i < count; ++i) {
    if (i > 0 && order[i].first != order[i - 1].first) ++n;
    numbers[order[i].second] = n;
  }
  *member_count = count ? n + 1 : 0;
  return numbers;
}

}  // namespace

bool _vof_generic_link_scan_archive(vof *archive, vof_link_info *info, vof_archive_check_fn check) {
  if (!archive->has_symbol_map) return scan_without_index(archive);
  const vof_archive_data *data = vof_archive_data_of(archive);
  if (!data || data->symbol_count == 0) return true;
  const vof_armap_entry *map = data->symbols;
  uint64_t count = data->symbol_count;
  if (count > UINT32_MAX) {
    vof_set_error(vof_error_malformed_archive);
    return false;
  }

  uint32_t member_count = 0;
  std::vector<uint32_t> member_of = member_numbers(map, count, &member_count);
  std::vector<uint8_t> settled(count, 0);
  std::vector<uint8_t> included(member_count, 0);

  bool again;
  do {
    again = false;
    uint64_t position = no_position;
    vof *member = nullptr;
    for (uint64_t i = 0; i < count; ++i) {
      if (settled[i]) continue;
      if (included[member_of[i]]) {
        settled[i] = 1;
        continue;
      }
      const char *name = map[i].name;
      if (!name) {
        vof_set_error(vof_error_malformed_archive);
        return false;
      }
      vof_link_hash_entry *h = vof_link_hash_lookup(info->hash, name, false, false, true);
      if (!h && info->auto_import && strncmp(name, "__imp_", 6) == 0)
        h = vof_link_hash_lookup(info->hash, name + 6, false, false, true);
      if (!h) continue;
      if (h->type != link_hash_undefined && h->type != link_hash_common) {
        if (h->type != link_hash_undefweak) settled[i] = 1;
        continue;
      }
      if (map[i].position != position) {
        member = _vof_get_member_at(archive, map[i].position);
        if (!member) {
          // The index names a member that is not there.
          if (vof_last_error() == vof_error_no_more_archived_files)
            vof_set_error(vof_error_malformed_archive);
          return false;
        }
        if (!vof_test_format(member, vof_object)) return false;
        position = map[i].position;
      }
      vof_link_hash_entry *tail = info->hash->undefined_tail;
      bool needed = false;
      if (!check(member, info, h, name, &needed)) return false;
      if (needed) {
        settled[i] = 1;
        included[member_of[i]] = 1;
        if (info->hash->undefined_tail != tail) again = true;
      }
    }
  } while (again);
  return true;
}

bool _vof_generic_link_check_member(vof *member, vof_link_info *info, vof_link_hash_entry *,
                                    const char *, bool *needed) {
  *needed = false;
  if (!vof_generic_link_load_symbols(member)) return false;
  asymbol **symbols = member->output_symbols;
  for (uint32_t i = 0; i < member->symbol_count; ++i) {
    asymbol *p = symbols[i];
    if (!p || !p->name || !p->section) continue;
    bool common = vof_is_com_section(p->section);
    if (!common && !(p->flags & (SYM_GLOBAL | SYM_INDIRECT | SYM_WEAK))) continue;
    // A member that only refers to the name does not define it.
    if (vof_is_und_section(p->section)) continue;
    vof_link_hash_entry *h = vof_link_hash_lookup(info->hash, p->name, false, false, true);
    if (!h || (h->type != link_hash_undefined && h->type != link_hash_common)) continue;

    if (!common || (h->type == link_hash_undefined && !h->u.undef.file)) {
      *needed = true;
      vof *added = member;
      if (!info->callbacks->on_archive_member(info, member, p->name, &added)) return false;
      if (!added) {
        vof_set_error(vof_error_invalid_operation);
        return false;
      }
      return added->vector->op_link_add_symbols(added, info);
    }

    if (h->type == link_hash_undefined) {
      // Made common without pulling the member in; its section lives in the
      // file that made the name undefined.
      vof *file = h->u.undef.file;
      auto *record = static_cast<vof_link_common *>(
          vof_hash_allocate(&info->hash->table, sizeof(vof_link_common)));
      if (!record) return false;
      const char *name = "COMMON";
      if (p->section != vof_com_section_ptr && p->section->name) {
        size_t length = strlen(p->section->name) + 1;
        char *copy = static_cast<char *>(vof_arena_alloc(file, length));
        if (!copy) return false;
        memcpy(copy, p->section->name, length);
        name = copy;
      }
      vof_section *section = vof_section_find_or_create(file, name);
      if (!section) return false;
      section->flags |= ALLOC;
      unsigned power = vof_ceil_log2(p->value);
      record->alignment_power = power > 4 ? 4 : power;
      record->section = section;
      h->type = link_hash_common;
      info->hash->had_commons = true;
      h->u.common.info = record;
      h->u.common.size = p->value;
    } else if (p->value > h->u.common.size) {
      h->u.common.size = p->value;
    }
  }
  return true;
}
