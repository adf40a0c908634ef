// Linking stabs: the ".stab" records of every input go to one output section
// with one shared ".stabstr"; a header file whose stabs match an earlier
// inclusion becomes one N_EXCL record, and records of discarded functions go.
#include <cstring>
#include <string>
#include <string_view>

#include "vof/compress.h"
#include "vof/handle.h"
#include "vof/link/liblink.h"
#include "vof/section.h"
#include "vof/support/bytes.h"
#include "vof/target.h"

namespace {

// Marks a dropped record in string_index, where 0 means not handled yet and other values are
// indexes into the shared string table. _vof_stab_section_offset returns the same value for an
// offset in a dropped record.
constexpr vof_size_type removed = ~vof_size_type{0};

// Work limits against hostile inputs: characters gathered for one header
// file, and records scanned for header files per section (as a multiple of
// its record count).  Past them a header file is simply kept.
constexpr size_t inclusion_char_limit = size_t{16} << 20;
constexpr vof_size_type inclusion_scan_factor = 64;

// One 12-byte record in its file order: strx at 0, type at 4, other at 5, desc at 6 and value at
// 8. The writer patches fields through these same offsets.
struct stab_record {
  uint32_t strx;
  uint8_t type;
  uint8_t other;
  uint16_t desc;
  uint32_t value;
};

stab_record record_at(const vof_cursor &stabs, vof_size_type index) {
  vof_cursor c = stabs.window(index * STAB_RECORD_SIZE, STAB_RECORD_SIZE);
  stab_record r;
  r.strx = c.u32();
  r.type = c.u8();
  r.other = c.u8();
  r.desc = c.u16();
  r.value = c.u32();
  return r;
}

bool big_endian_data(const vof *file) { return file->vector->data_byte_order != ENDIAN_LITTLE; }

// The string at base + index; false when it does not start, or end, inside
// the strings.
bool string_at(const vof_cursor &strings, vof_size_type base, uint32_t index,
               std::string_view *out) {
  // Compares against size - base rather than adding first, so a huge index cannot wrap around and
  // pass.
  if (base >= strings.size() || index >= strings.size() - base) return false;
  vof_cursor c = strings.window(base + index, strings.size() - base - index);
  *out = c.cstr();
  return c.ok();
}

// One distinct body seen for a header file name. The same name can have several, for instance when
// macros change what the header declares. Sum and length are compared first so that most
// mismatches avoid the memcmp.
struct include_totals {
  include_totals *next;
  int64_t char_sum;
  uint64_t char_count;
  // Allocated from the includes table, so it lives until release_tables.
  const char *chars;
};

struct include_entry {
  // Has to stay the first member, as entries are cast between vof_hash_entry and include_entry.
  vof_hash_entry root;
  include_totals *totals;
};

vof_hash_entry *include_new_entry(vof_hash_entry *entry, vof_hash_table *table, const char *name) {
  if (!entry)
    entry = static_cast<vof_hash_entry *>(vof_hash_allocate(table, sizeof(include_entry)));
  if (!entry) return nullptr;
  entry = vof_hash_new_entry(entry, table, name);
  reinterpret_cast<include_entry *>(entry)->totals = nullptr;
  return entry;
}

// Clearing `strings` also records that the tables are gone: _vof_write_stab_strings returns at
// once when it is null.
void release_tables(vof_stab_info *info) {
  if (info->strings) _vof_string_table_release(info->strings);
  info->strings = nullptr;
  vof_hash_table_release(&info->includes);
}

// Returns false in every case, so that a caller can report the bad record and fail in one
// statement.
bool invalid_string_index(vof_section *stab, vof_size_type record) {
  _vof_report_error("%pB(%pA+%#lx): stabs entry has invalid string index", stab->owner, stab,
                    static_cast<unsigned long>(record * STAB_RECORD_SIZE));
  vof_set_error(vof_error_bad_value);
  return false;
}

// One pass over the stabs of a section being linked.
struct stab_linker {
  vof *output;
  vof_stab_info *info;
  vof_section *stab;
  vof_stab_section_info *secinfo;
  vof_cursor stabs;
  vof_cursor strings;
  vof_size_type count;
  // Shared by all header files of the section, not renewed for each. Without it, deeply nested
  // inclusions would make every outer one scan the inner ones again.
  vof_size_type scan_budget;

  // Characters of the records at nesting 0 of the inclusion starting after
  // `begin`, with type numbers left out; false on a bad string index.
  // `complete` is false when a work limit cut the gathering short.
  bool gather(vof_size_type begin, vof_size_type base, std::string *chars, int64_t *sum,
              bool *complete) {
    *complete = true;
    int nest = 0;
    for (vof_size_type j = begin + 1; j < count; ++j) {
      if (scan_budget == 0) {
        *complete = false;
        return true;
      }
      --scan_budget;
      stab_record r = record_at(stabs, j);
      // Type 0 is the header record of the next unit, so an inclusion that was never closed ends
      // there.
      if (r.type == 0) break;
      if (r.type == N_BINCL) {
        ++nest;
      } else if (r.type == N_EINCL) {
        if (nest == 0) break;
        --nest;
      } else if (r.type == N_EXCL) {
        // An inclusion already reduced to a marker adds nothing to the comparison.
        continue;
      } else if (nest == 0) {
        std::string_view s;
        if (!string_at(strings, base, r.strx, &s)) return invalid_string_index(stab, j);
        for (size_t k = 0; k < s.size(); ++k) {
          chars->push_back(s[k]);
          *sum += static_cast<int8_t>(s[k]);
          // Leaves out the digits right after a parenthesis, the file number of a type, which
          // depends on the order of inclusion in each unit. "(12,3)" is gathered as "(,3)", so the
          // same header matches in units that number it differently.
          if (s[k] == '(')
            while (k + 1 < s.size() && s[k + 1] >= '0' && s[k + 1] <= '9') ++k;
        }
        if (chars->size() > inclusion_char_limit) {
          *complete = false;
          return true;
        }
      }
    }
    return true;
  }

  // Drops the records directly inside the inclusion and its closing N_EINCL. The opening record
  // stays, to be rewritten as N_EXCL. Nested inclusions are left alone: run() reaches them later
  // and judges each by its own contents. The nesting rules must match those of gather, or records
  // that were never compared would be dropped.
  void mark_inclusion(vof_size_type begin) {
    int nest = 0;
    for (vof_size_type j = begin + 1; j < count; ++j) {
      stab_record r = record_at(stabs, j);
      if (r.type == 0) break;
      if (r.type == N_EINCL) {
        if (nest == 0) {
          secinfo->string_index[j] = removed;
          break;
        }
        --nest;
      } else if (r.type == N_BINCL) {
        ++nest;
      } else if (r.type == N_EXCL) {
        continue;
      } else if (nest == 0) {
        secinfo->string_index[j] = removed;
      }
    }
  }

  // Decides whether the inclusion opened by record i repeats an earlier one with the same name and
  // contents. A first occurrence is remembered in the includes table; a repeat has its body marked
  // as removed. It returns false only for real failures, so hitting a work limit returns true and
  // keeps the header whole.
  bool header_file(vof_size_type i, vof_size_type base, std::string_view name) {
    std::string chars;
    int64_t sum = 0;
    bool complete;
    if (!gather(i, base, &chars, &sum, &complete)) return false;
    if (!complete) return true;
    auto *entry = reinterpret_cast<include_entry *>(
        vof_hash_lookup(&info->includes, std::string(name).c_str(), true, true));
    if (!entry) return false;
    include_totals *match = nullptr;
    for (include_totals *t = entry->totals; t; t = t->next)
      if (t->char_sum == sum && t->char_count == chars.size() &&
          memcmp(t->chars, chars.data(), chars.size()) == 0) {
        match = t;
        break;
      }
    // A note for the writer, made for first occurrences as well as repeats. Both get the character
    // sum as their value, which is what ties an N_EXCL record to the N_BINCL it stands for.
    auto *ex =
        static_cast<vof_stab_exclusion *>(vof_arena_zalloc(output, sizeof(vof_stab_exclusion)));
    if (!ex) return false;
    ex->offset = i * STAB_RECORD_SIZE;
    ex->value = static_cast<vof_vma>(sum);
    ex->type = N_BINCL;
    ex->next = secinfo->exclusions;
    secinfo->exclusions = ex;
    if (!match) {
      auto *t =
          static_cast<include_totals *>(vof_hash_allocate(&info->includes, sizeof(include_totals)));
      char *copy = static_cast<char *>(vof_hash_allocate(&info->includes, chars.size() + 1));
      if (!t || !copy) return false;
      memcpy(copy, chars.data(), chars.size());
      t->char_sum = sum;
      t->char_count = chars.size();
      t->chars = copy;
      t->next = entry->totals;
      entry->totals = t;
    } else {
      ex->type = N_EXCL;
      mark_inclusion(i);
    }
    return true;
  }

  // Gives every surviving record its index in the shared string table. The order matters:
  // header_file marks later records as removed, and the test at the top of the loop then passes
  // over them, so their strings are never added.
  bool run(bool keep_first_header, vof_size_type *string_offset) {
    vof_size_type base = 0;
    vof_size_type next_base = string_offset ? *string_offset : 0;
    for (vof_size_type i = 0; i < count; ++i) {
      if (secinfo->string_index[i] != 0) continue;
      stab_record r = record_at(stabs, i);
      // A header record opens a unit, and its value is the size of that unit's strings. String
      // indexes count from the unit's base: with sizes 100 and 60 the bases are 0 and 100. Writing
      // the running total to *string_offset lets the next call go on where this one ended.
      if (r.type == 0) {
        base = next_base;
        next_base += r.value;
        if (string_offset) *string_offset = next_base;
        // Only the very first header of the link is kept, as the output has one string table.
        if (!keep_first_header) {
          secinfo->string_index[i] = removed;
          continue;
        }
        keep_first_header = false;
      }
      std::string_view s;
      if (!string_at(strings, base, r.strx, &s)) return invalid_string_index(stab, i);
      // The view ends at a NUL inside the strings, so it can be used as a C string.
      uint64_t index = _vof_string_table_add(info->strings, s.data(), true, true);
      if (index == removed) return false;
      secinfo->string_index[i] = index;
      if (r.type == N_BINCL && !header_file(i, base, s)) return false;
    }
    return true;
  }
};

// Stores for each record how many bytes were dropped before it. With records 0 and 2 of four
// removed, the skips are 0, 12, 12 and 24. A second call reuses the array and counts afresh, which
// discarding needs after linking has already built it.
bool build_skips(vof *file, vof_stab_section_info *secinfo) {
  if (!secinfo->cumulative_skips) {
    secinfo->cumulative_skips = static_cast<vof_size_type *>(
        vof_arena_zalloc_array(file, secinfo->record_count, sizeof(vof_size_type)));
    if (!secinfo->cumulative_skips) return false;
  }
  vof_size_type skip = 0;
  for (vof_size_type i = 0; i < secinfo->record_count; ++i) {
    secinfo->cumulative_skips[i] = skip;
    if (secinfo->string_index[i] == removed) skip += STAB_RECORD_SIZE;
  }
  VOF_ASSERT(skip != 0);
  return true;
}

vof_size_type removed_count(const vof_stab_section_info *secinfo) {
  vof_size_type n = 0;
  for (vof_size_type i = 0; i < secinfo->record_count; ++i)
    if (secinfo->string_index[i] == removed) ++n;
  return n;
}

}  // namespace

// Takes in one input's stabs and sets up the shared tables on the first call. Sections that cannot
// be handled return true with *section_info untouched. Contents are not moved here: only marks,
// sizes and skips are recorded, and _vof_write_section_stabs applies them.
bool _vof_link_section_stabs(vof *output, vof_stab_info *info, vof_section *stab,
                             vof_section *stabstr, void **section_info,
                             vof_size_type *string_offset) {
  if (stab->size == 0 || stabstr->size == 0 || stab->size % STAB_RECORD_SIZE != 0 ||
      (stabstr->flags & RELOC) || vof_is_abs_section(stab->output_section) ||
      vof_is_abs_section(stabstr->output_section) || !stab->owner || !stabstr->owner)
    return true;

  bool first = false;
  if (!info->stabstr_section) {
    info->strings = _vof_string_table_create();
    if (!info->strings) return false;
    if (_vof_string_table_add(info->strings, "", true, false) == removed ||
        !vof_hash_table_init(&info->includes, include_new_entry, sizeof(include_entry))) {
      release_tables(info);
      return false;
    }
    // Made in the first input that has stabs, so that the script places it
    // as it places that input's own string section.
    info->stabstr_section = vof_new_section_always_with_flags(
        stabstr->owner, ".stabstr", HAS_CONTENTS | READONLY | DEBUGGING | CREATED_BY_LINKER);
    if (!info->stabstr_section) {
      release_tables(info);
      return false;
    }
    first = true;
  }

  vof_size_type count = stab->size / STAB_RECORD_SIZE;
  auto *secinfo =
      static_cast<vof_stab_section_info *>(vof_arena_zalloc(output, sizeof(vof_stab_section_info)));
  if (!secinfo) return false;
  secinfo->record_count = count;
  secinfo->string_index =
      static_cast<vof_size_type *>(vof_arena_zalloc_array(output, count, sizeof(vof_size_type)));
  if (!secinfo->string_index) return false;
  // Input offsets go on being checked against this size after `size` shrinks.
  stab->raw_size = stab->size;

  uint8_t *stab_bytes = nullptr;
  if (!vof_get_full_section_contents(stab->owner, stab, &stab_bytes)) return false;
  vof_heap_ptr<uint8_t> stab_owner(stab_bytes);
  uint8_t *string_bytes = nullptr;
  if (!vof_get_full_section_contents(stabstr->owner, stabstr, &string_bytes)) return false;
  vof_heap_ptr<uint8_t> string_owner(string_bytes);

  stab_linker linker{output,
                     info,
                     stab,
                     secinfo,
                     vof_cursor(stab_bytes, stab->size, big_endian_data(stab->owner)),
                     vof_cursor(string_bytes, stabstr->size, big_endian_data(stabstr->owner)),
                     count,
                     count * inclusion_scan_factor + 4096};
  if (!linker.run(first, string_offset)) return false;

  // Counted only after the whole pass, because an inclusion marks records that lie ahead of it.
  vof_size_type gone = removed_count(secinfo);
  stab->size = (count - gone) * STAB_RECORD_SIZE;
  if (stab->size == 0) stab->flags |= EXCLUDE | KEEP;
  // The strings still in use now live in the shared table, so the input's own string section is
  // left out.
  stabstr->flags |= EXCLUDE | KEEP;
  // Brought up to date after each input, so that the size is right whichever section turns out to
  // be the last.
  info->stabstr_section->size = _vof_string_table_size(info->strings);
  if (gone && !build_skips(output, secinfo)) return false;
  *section_info = secinfo;
  return true;
}

// Drops the stabs of functions and static variables whose code or data was discarded. It must
// follow _vof_link_section_stabs, whose marks it extends. True means that more records went and
// the section's size changed; false also covers sections it cannot handle.
bool _vof_discard_section_stabs(vof *file, vof_section *stab, void *section_info,
                                bool (*is_deleted)(vof_size_type offset, void *cookie),
                                void *cookie) {
  auto *secinfo = static_cast<vof_stab_section_info *>(section_info);
  if (stab->size == 0 || stab->size % STAB_RECORD_SIZE != 0 ||
      vof_is_abs_section(stab->output_section) || !secinfo || !stab->owner)
    return false;
  uint8_t *bytes = nullptr;
  if (!vof_get_full_section_contents(stab->owner, stab, &bytes) || !bytes) return false;
  vof_heap_ptr<uint8_t> owner(bytes);
  // string_index is laid out by input record, so the walk needs the input size and not the one
  // already reduced by linking.
  vof_size_type raw = stab->raw_size ? stab->raw_size : stab->size;
  vof_cursor stabs(bytes, raw, big_endian_data(stab->owner));
  vof_size_type count = raw / STAB_RECORD_SIZE;
  if (count > secinfo->record_count) count = secinfo->record_count;

  vof_size_type gone = 0;
  bool in_function = false;
  bool deleting = false;
  for (vof_size_type i = 0; i < count; ++i) {
    // Records dropped earlier are already taken off the size and must not be counted twice.
    if (secinfo->string_index[i] == removed) continue;
    stab_record r = record_at(stabs, i);
    // The position of the value field, which holds the address: record 3 gives 36 + 8 = 44.
    vof_size_type value_offset = i * STAB_RECORD_SIZE + 8;
    bool drop = false;
    // An N_FUN without a name closes a function. It goes only together with the opening record
    // that was dropped, so the pair stays balanced.
    if (r.type == N_FUN && r.strx == 0) {
      drop = in_function && deleting;
      in_function = false;
      deleting = false;
    } else if (r.type == N_FUN) {
      in_function = true;
      deleting = is_deleted(value_offset, cookie);
      drop = deleting;
    } else if (in_function) {
      // Everything between the two N_FUN records shares the fate of the function, with no question
      // to is_deleted.
      drop = deleting;
    } else if (r.type == N_STSYM || r.type == N_LCSYM) {
      drop = is_deleted(value_offset, cookie);
    }
    if (drop) {
      secinfo->string_index[i] = removed;
      ++gone;
    }
  }
  if (gone == 0) return false;
  vof_size_type cut = gone * STAB_RECORD_SIZE;
  stab->size = cut > stab->size ? 0 : stab->size - cut;
  if (stab->size == 0) stab->flags |= EXCLUDE | KEEP;
  if (!build_skips(file, secinfo)) VOF_FAIL();
  return true;
}

// Applies the recorded marks to the input's records in `contents`, which it compacts in place, and
// writes the result. Without section info the bytes go out unchanged.
bool _vof_write_section_stabs(vof *output, vof_stab_info *info, vof_section *stab,
                              void *section_info, uint8_t *contents) {
  auto *secinfo = static_cast<vof_stab_section_info *>(section_info);
  vof_section *out = stab->output_section;
  if (!out) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  if (!secinfo)
    return vof_set_section_contents(output, out, contents,
                                    static_cast<file_ptr>(stab->output_offset), stab->size);

  const vof_format_vector *v = stab->owner->vector;
  vof_size_type raw = secinfo->record_count * STAB_RECORD_SIZE;
  for (vof_stab_exclusion *e = secinfo->exclusions; e; e = e->next) {
    if (e->offset > raw || raw - e->offset < STAB_RECORD_SIZE) {
      VOF_FAIL();
      continue;
    }
    // Done before records move, since exclusion offsets count from the start of the input section.
    // The type byte turns a repeated inclusion into N_EXCL.
    v->data_put32(e->value & 0xffffffffu, contents + e->offset + 8);
    contents[e->offset + 4] = static_cast<uint8_t>(e->type);
  }

  vof_cursor records(contents, raw, big_endian_data(stab->owner));
  vof_size_type kept = 0;
  for (vof_size_type i = 0; i < secinfo->record_count; ++i) {
    if (secinfo->string_index[i] == removed) continue;
    // Read before the move: the record may land on bytes not yet read.
    uint8_t type = record_at(records, i).type;
    uint8_t *to = contents + kept;
    if (kept != i * STAB_RECORD_SIZE)
      memmove(to, contents + i * STAB_RECORD_SIZE, STAB_RECORD_SIZE);
    // Replaces the index into the unit's strings with the one into the shared table.
    v->data_put32(secinfo->string_index[i] & 0xffffffffu, to);
    if (type == 0) {
      // The one header left describes the whole output.
      VOF_ASSERT(kept == 0);
      // The table may already have been written and released, in which case the size recorded on
      // the section stands in.
      vof_size_type strings = info->strings           ? _vof_string_table_size(info->strings)
                              : info->stabstr_section ? info->stabstr_section->size
                                                      : 0;
      v->data_put32(strings & 0xffffffffu, to + 8);
      // The header's desc field counts the records after it: an output of 1200 bytes holds 100
      // records and gives 99. The field has 16 bits, so larger counts are cut to their low half.
      v->data_put16((out->size / STAB_RECORD_SIZE - 1) & 0xffff, to + 6);
    }
    kept += STAB_RECORD_SIZE;
  }
  VOF_ASSERT(kept == stab->size);
  return vof_set_section_contents(output, out, contents, static_cast<file_ptr>(stab->output_offset),
                                  kept);
}

// Writes the shared strings at their place in the output and then releases both tables, even if
// writing failed or the section was not placed. It must therefore come after the last
// _vof_link_section_stabs.
bool _vof_write_stab_strings(vof *output, vof_stab_info *info) {
  vof_section *s = info->stabstr_section;
  if (!s || !info->strings) return true;
  vof_section *out = s->output_section;
  bool ok = true;
  if (out && !vof_is_abs_section(out)) {
    if (s->output_offset + _vof_string_table_size(info->strings) > out->size) VOF_FAIL();
    ok = vof_set_file_position(output, out->file_offset + static_cast<file_ptr>(s->output_offset),
                               SEEK_SET) == 0 &&
         _vof_string_table_write(output, info->strings);
  }
  release_tables(info);
  return ok;
}

// Maps an input offset to its place after compaction, or to `removed` if its record is gone.
vof_vma _vof_stab_section_offset(vof_section *stab, void *section_info, vof_vma offset) {
  auto *secinfo = static_cast<vof_stab_section_info *>(section_info);
  if (!secinfo) return offset;
  // Offsets at or past the input's end keep their distance from the end: with 240 bytes reduced to
  // 180, offset 240 becomes 180.
  if (offset >= stab->raw_size) return offset - stab->raw_size + stab->size;
  vof_size_type i = offset / STAB_RECORD_SIZE;
  // Without a skip array no record was dropped, so offsets have not moved.
  if (!secinfo->cumulative_skips || i >= secinfo->record_count) return offset;
  if (secinfo->string_index[i] == removed) return removed;
  // Keeps the position inside the record: with 24 bytes dropped before it, offset 44 becomes 20.
  return offset - secinfo->cumulative_skips[i];
}
