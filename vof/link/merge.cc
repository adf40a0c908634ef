// Mergeable sections: constants and strings that the link stores once for
// all inputs, a string that ends another being stored as that one's tail.
// Sections are registered, merged per group, mapped and written.
#include <algorithm>
#include <cstring>
#include <new>
#include <span>
#include <vector>

#include "vof/alloc.h"
#include "vof/compress.h"
#include "vof/debug.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/link/liblink.h"
#include "vof/support/bytes.h"
#include "vof/support/tail_order.h"

namespace {

constexpr unsigned merge_buckets = 16699;
// The result for a reference that matches no entry. _vof_merged_section_offset sets
// vof_error_bad_value before it returns this.
constexpr vof_vma no_offset = ~vof_vma{0};

// Takes one byte into the hash. The factor 131073 is 2^17 + 1, so the byte is added at bit 0 and
// again at bit 17, and the shift then folds high bits down. From h = 0, byte 1 gives 131073, then
// 131073 ^ 32768 = 163841.
uint64_t mix(uint64_t h, uint64_t c) {
  h += c * 131073;
  h ^= h >> 2;
  return h;
}

// The key that starts at `at` in a record: its length (with terminator) and
// hash.  The record's bytes always end in a zero character, so a string key
// ends inside them.
struct merge_key {
  // Points into the record's own contents, not at a copy, so a key is usable only while those
  // contents live.
  const uint8_t *bytes;
  uint32_t length;
  uint64_t hash;
};

bool zero_char(std::span<const uint8_t> c) {
  for (uint8_t b : c)
    if (b) return false;
  return true;
}

// The record's bytes with the terminator added after a string section.
vof_cursor record_bytes(const vof_merge_table *table, const vof_merge_record *record) {
  vof_size_type end = record->contents_size + (table->holds_strings ? table->entity_size : 0);
  return vof_cursor(record->contents, end, true);
}

// Reads whole characters of entity_size bytes. A constant is exactly one character, while a string
// runs up to and including its zero character. It returns false when fewer than entity_size bytes
// are left at `at`, when the bytes run out before a terminator, or when the length does not fit 32
// bits.
bool key_at(const vof_merge_table *table, const vof_merge_record *record, vof_size_type at,
            merge_key *key) {
  unsigned e = table->entity_size;
  vof_cursor c = record_bytes(table, record);
  if (!c.seek(at) || !c.has(e)) return false;
  const uint8_t *start = c.here();
  uint64_t h = 0;
  vof_size_type chars = 0;
  for (;;) {
    std::span<const uint8_t> ch = c.bytes(e);
    if (c.failed()) return false;
    if (table->holds_strings && zero_char(ch)) break;
    for (uint8_t b : ch) h = mix(h, b);
    ++chars;
    if (!table->holds_strings) break;
  }
  // The terminator counts towards the length: "ab" is 3 bytes with one-byte characters and 6 with
  // two-byte ones. So no key is shorter than entity_size, which leaves length 0 free to mark an
  // entry that matches nothing.
  vof_size_type length = table->holds_strings ? (chars + 1) * e : e;
  if (table->holds_strings) h = mix(h, chars);
  if (length > UINT32_MAX) return false;
  *key = {start, static_cast<uint32_t>(length), h};
  return true;
}

// Whether the character at `at` is all zero; false outside the bytes.
bool zero_char_at(const vof_merge_table *table, const vof_merge_record *record, vof_size_type at) {
  vof_cursor c = record_bytes(table, record);
  if (!c.seek(at)) return false;
  std::span<const uint8_t> ch = c.bytes(table->entity_size);
  return c.ok() && zero_char(ch);
}

// Makes an entry that is still inert: with length 0 it matches no key, and with alignment 0 the
// layout passes skip it. lookup fills in both, and add_entry then sets the owner and links it into
// the order list.
vof_hash_entry *merge_entry_new(vof_hash_entry *entry, vof_hash_table *table, const char *name) {
  if (!entry)
    entry = static_cast<vof_hash_entry *>(vof_hash_allocate(table, sizeof(vof_merge_entry)));
  if (!entry) return nullptr;
  entry = vof_hash_new_entry(entry, table, name);
  auto *m = reinterpret_cast<vof_merge_entry *>(entry);
  m->length = 0;
  m->alignment = 0;
  m->slot.offset = 0;
  m->owner_info = nullptr;
  m->next_entry = nullptr;
  return entry;
}

// Finds the entry with the key's bytes and at least `alignment`. With `create`, a missing entry is
// inserted, and one that is too weakly aligned is retired in favour of a new one. Without it
// nothing is changed, and an alignment of 0 accepts whatever copy is live. Null means not found,
// or with `create` that the insertion failed.
vof_merge_entry *lookup(vof_merge_table *table, const merge_key &key, uint32_t alignment,
                        bool create) {
  vof_hash_table *t = &table->table;
  for (uint32_t n = t->buckets[key.hash % t->bucket_count]; n; n = t->nodes[n].next) {
    vof_hash_entry *e = t->nodes[n].entry;
    auto *m = reinterpret_cast<vof_merge_entry *>(e);
    if (e->hash != key.hash || m->length != key.length ||
        memcmp(e->string, key.bytes, key.length) != 0)
      continue;
    if (m->alignment >= alignment) return m;
    if (!create) return nullptr;
    // A better-aligned copy takes its place.
    m->length = 0;
    m->alignment = 0;
    break;
  }
  if (!create) return nullptr;
  auto *m = reinterpret_cast<vof_merge_entry *>(
      vof_hash_insert(t, reinterpret_cast<const char *>(key.bytes), key.hash));
  if (!m) return nullptr;
  m->length = key.length;
  m->alignment = alignment;
  return m;
}

// Gives a new entry to `record` and appends it to the order list. An entry that already has an
// owner is returned as it is, so a duplicate stays with the section that brought it in first. As
// records are entered one after another, the entries of one section stand in a row on the list,
// which place_entries and the writer rely on.
vof_merge_entry *add_entry(vof_merge_table *table, vof_merge_record *record, const merge_key &key,
                           uint32_t alignment) {
  vof_merge_entry *m = lookup(table, key, alignment, true);
  if (!m || m->owner_info) return m;
  m->owner_info = record;
  ++table->entry_count;
  if (table->last_entry)
    table->last_entry->next_entry = m;
  else
    table->first_entry = m;
  table->last_entry = m;
  return m;
}

// The alignment a string had in its input, which its merged copy must keep: the lowest set bit of
// its offset, capped at the section's alignment. In a section aligned to 16, offset 12 gives 4,
// offset 32 gives 16, and offset 0 gives the full 16.
uint32_t offset_alignment(vof_size_type offset, uint32_t section_alignment) {
  if (offset == 0) return section_alignment;
  vof_size_type low = offset & (~offset + 1);
  return low > section_alignment ? section_alignment : static_cast<uint32_t>(low);
}

// Enters the constants or strings of one section into the table. For strings it also stores the
// list of pieces, in rising order of start, so that piece_entry can later search it by offset.
bool record_entries(vof *output, vof_merge_record *record) {
  vof_merge_table *table = record->table;
  vof_section *section = record->section;
  unsigned e = table->entity_size;
  uint32_t align = uint32_t{1} << section->alignment_power;
  vof_size_type size = record->contents_size;
  merge_key key;
  if (!table->holds_strings) {
    // Alignment 1 is enough for constants. They all have size e, which _vof_add_merge_section has
    // checked to be a multiple of the section's alignment, so packing them end to end keeps them
    // aligned. It must not be 0, which would mean "not kept".
    for (vof_size_type at = 0; at + e <= size; at += e)
      if (!key_at(table, record, at, &key) || !add_entry(table, record, key, 1)) return false;
    return true;
  }
  bool empty_added = false;
  vof_size_type at = 0;
  std::vector<vof_merge_piece> pieces;
  while (at < size) {
    vof_merge_entry *m = nullptr;
    if (!key_at(table, record, at, &key) ||
        !(m = add_entry(table, record, key, offset_alignment(at, align))))
      return false;
    try {
      pieces.push_back({at, key.length, m});
    } catch (const std::bad_alloc &) {
      vof_set_error(vof_error_no_memory);
      return false;
    }
    // An unterminated last string takes the added zero character, so `at` can end up one character
    // past `size`: "abc" in a 3-byte section has length 4. The loop tests use `<` for this reason.
    at += key.length;
    while (at < size && zero_char_at(table, record, at)) {
      // Zeros after a string are padding or empty strings, and the two look alike. The first one
      // at a fully aligned offset is entered once as an empty string, with the section's whole
      // alignment, so that references to such zeros have an entry to resolve to. It gets no piece.
      if (!empty_added && (at & (align - 1)) == 0) {
        if (!key_at(table, record, at, &key) || !add_entry(table, record, key, align)) return false;
        empty_added = true;
      }
      at += e;
    }
  }
  record->pieces = static_cast<vof_merge_piece *>(
      vof_arena_alloc(output, pieces.size() * sizeof(vof_merge_piece)));
  if (!record->pieces && !pieces.empty()) return false;
  std::copy(pieces.begin(), pieces.end(), record->pieces);
  record->piece_count = pieces.size();
  return true;
}

// The entry of the string that holds `offset` and the string's start in the
// record, from the record's pieces; null where the offset is in the zeros
// after a string or the entry gave way to a better-aligned copy.
vof_merge_entry *piece_entry(const vof_merge_record *record, vof_size_type offset,
                             vof_size_type *start) {
  const vof_merge_piece *first = record->pieces;
  const vof_merge_piece *last = first + record->piece_count;
  // Finds the first piece that starts after `offset` and steps back one. With pieces at 0 (length
  // 4) and 8 (length 3), offset 9 belongs to the second, while offset 5 leads to the first but
  // lies past its 4 bytes and gives null.
  const vof_merge_piece *p = std::upper_bound(
      first, last, offset, [](vof_size_type o, const vof_merge_piece &q) { return o < q.start; });
  if (p == first) return nullptr;
  --p;
  if (offset - p->start >= p->length || p->entry->length != p->length) return nullptr;
  *start = p->start;
  return p->entry;
}

// Whether `c` can be stored as the end of `e`. The start of the tail must keep c's alignment, so
// `e` must be aligned at least as well and the difference in length must be a multiple of it. "cd"
// (3 bytes) inside "abcd" (5 bytes) starts at 2, which suits alignment 2 but not 4.
bool is_tail_of(const vof_merge_entry *c, const vof_merge_entry *e) {
  if (e->alignment < c->alignment || c->length >= e->length) return false;
  if ((e->length - c->length) % c->alignment != 0) return false;
  return memcmp(e->root.string + (e->length - c->length), c->root.string, c->length) == 0;
}

// Sorting by reversed bytes puts every string right before the strings it
// ends, so one backward pass finds the tails.
bool share_tails(vof_merge_table *table) {
  std::vector<vof_merge_entry *> kept;
  // entry_count still includes retired entries, so it is an upper bound here.
  kept.reserve(table->entry_count);
  bool same_alignment = true;
  for (vof_merge_entry *m = table->first_entry; m; m = m->next_entry) {
    if (m->alignment == 0) continue;
    if (!kept.empty() && m->alignment != kept.front()->alignment) same_alignment = false;
    kept.push_back(m);
  }
  if (kept.empty()) return true;
  // Ordered by reversed bytes without the terminator; when every string has
  // the same alignment above the character size, first by the length's
  // remainder to that alignment, since only such a tail can share.
  unsigned e = table->entity_size;
  uint32_t first_alignment = kept.front()->alignment;
  // Lengths differ by multiples of the character size, so an alignment no larger than that is met
  // by every tail and needs no grouping. With alignment 4 and one-byte characters, texts of 5 and
  // 9 bytes share remainder 1 and may share storage, but 5 and 8 may not.
  uint32_t mask = same_alignment && first_alignment > e ? first_alignment - 1 : 0;
  try {
    std::vector<vof_tail_text> texts(kept.size());
    for (size_t i = 0; i < kept.size(); ++i)
      texts[i] = {reinterpret_cast<const uint8_t *>(kept[i]->root.string), kept[i]->length - e};
    std::vector<size_t> order = vof_order_by_tails(texts);
    if (mask)
      std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return (texts[a].length & mask) < (texts[b].length & mask);
      });
    texts = {};
    std::vector<vof_merge_entry *> sorted(kept.size());
    for (size_t i = 0; i < kept.size(); ++i) sorted[i] = kept[order[i]];
    kept.swap(sorted);
  } catch (const std::bad_alloc &) {
    vof_set_error(vof_error_no_memory);
    return false;
  }
  vof_merge_entry *current = kept.back();
  // Starts at the last but one, as the last string has nothing after it to be a tail of. `current`
  // is a string that stays kept, so a container is never itself a tail.
  for (size_t i = kept.size() - 1; i-- > 0;) {
    vof_merge_entry *c = kept[i];
    if (is_tail_of(c, current)) {
      c->slot.container = current;
      // Alignment 0 with a nonzero length marks a tail, whereas a retired entry has both at 0.
      // drop_unkept tells the two apart by the length.
      c->alignment = 0;
    } else {
      current = c;
    }
  }
  return true;
}

// Offsets in order-list order, section by section; returns the last
// section that received an entry.
vof_merge_record *place_entries(vof_merge_table *table) {
  vof_merge_record *owner = nullptr;
  vof_size_type at = 0;
  for (vof_merge_entry *m = table->first_entry; m; m = m->next_entry) {
    if (m->alignment == 0) continue;
    // A new owner means the previous section is complete, as its entries stand in a row. Its size
    // becomes the bytes used so far, and offsets start again from 0.
    if (m->owner_info != owner) {
      if (owner) owner->section->size = at;
      owner = m->owner_info;
      owner->first_kept = m;
      at = 0;
    }
    // Rounds up to the entry's alignment, a power of two: at = 5 with alignment 4 becomes 8.
    at = (at + m->alignment - 1) & ~vof_size_type{m->alignment - 1};
    m->slot.offset = at;
    at += m->length;
  }
  if (owner) owner->section->size = at;
  return owner;
}

// Leaves only kept entries on the order list; a tail takes its place in the
// string it ends.
void drop_unkept(vof_merge_table *table) {
  vof_merge_entry **link = &table->first_entry;
  vof_merge_entry *last = nullptr;
  uint32_t count = 0;
  for (vof_merge_entry *m = table->first_entry; m;) {
    vof_merge_entry *next = m->next_entry;
    if (m->alignment != 0) {
      *link = m;
      link = &m->next_entry;
      last = m;
      ++count;
    } else if (m->length != 0) {
      vof_merge_entry *container = m->slot.container;
      m->owner_info = container->owner_info;
      m->alignment = container->alignment;
      // Both strings end at the same terminator. A 3-byte "lo" inside a 6-byte "hello" at offset
      // 16 lands at 16 + (6 - 3) = 19.
      m->slot.offset = container->slot.offset + (container->length - m->length);
    }
    m = next;
  }
  *link = nullptr;
  table->last_entry = last;
  table->entry_count = count;
}

// Nulls the callers' record pointers after a failed merge. _vof_merged_section_offset then hands
// offsets back unchanged instead of using a half-built table.
void clear_slots(vof_merge_record *first) {
  for (vof_merge_record *r = first; r; r = r->next_record)
    if (r->slot_ref) *r->slot_ref = nullptr;
}

}  // namespace

// Registers a section for merging. Returning true with *record_out null means the section does not
// qualify and is left alone; false is a real failure. A section joins a group only if its flags of
// kind, entry size, alignment and output section all agree, because a group shares one table.
bool _vof_add_merge_section(vof *output, vof_merge_group **groups, vof_section *section,
                            void **record_out) {
  *record_out = nullptr;
  if (!section->owner || (section->owner->flags & DYNAMIC) || !(section->flags & MERGE)) {
    // Not ours to merge: the caller links it as it is.
    VOF_FAIL();
    return true;
  }
  vof_size_type e = section->entry_size;
  // Sizes that are not whole entries cannot be split into keys. The limit on alignment_power keeps
  // the 32-bit shift in record_entries defined.
  if (section->size == 0 || (section->flags & (EXCLUDE | RELOC)) || e == 0 ||
      section->size % e != 0 || section->alignment_power >= 32)
    return true;
  vof_size_type a = vof_size_type{1} << section->alignment_power;
  bool strings = (section->flags & STRINGS) != 0;
  // Entries smaller than the alignment work only for strings, which are padded into place one by
  // one. Constants are packed without padding: with e = 4 and alignment 8 the second one would
  // land at 4.
  if (e < a && (!strings || (e & (e - 1)) != 0)) return true;
  if (e > a && e % a != 0) return true;

  constexpr uint32_t kind_flags = MERGE | STRINGS;
  vof_merge_group *group = *groups;
  for (; group; group = group->next_group) {
    vof_section *s = group->ring->section;
    if ((s->flags & kind_flags) == (section->flags & kind_flags) && s->entry_size == e &&
        s->alignment_power == section->alignment_power &&
        s->output_section == section->output_section)
      break;
  }

  // Read first: the reader checks the size against the file before it
  // allocates.
  uint8_t *bytes = nullptr;
  if (!vof_get_full_section_contents(section->owner, section, &bytes)) return false;
  vof_heap_ptr<uint8_t> read(bytes);
  if (!bytes) return true;

  if (!group) {
    group = static_cast<vof_merge_group *>(vof_arena_zalloc(output, sizeof(vof_merge_group)));
    if (!group) return false;
    // The heap pointer owns the table until its hash table is ready. After release() the group
    // holds it, and _vof_merge_sections_free gives it back.
    vof_heap_ptr<vof_merge_table> table(
        static_cast<vof_merge_table *>(vof_allocate_zeroed(sizeof(vof_merge_table))));
    if (!table) return false;
    if (!vof_hash_table_init_sized(&table->table, merge_entry_new, sizeof(vof_merge_entry),
                                   merge_buckets))
      return false;
    table->entity_size = static_cast<uint32_t>(e);
    table->holds_strings = strings;
    group->table = table.release();
    group->next_group = *groups;
    *groups = group;
  }

  auto *record =
      static_cast<vof_merge_record *>(vof_arena_zalloc(output, sizeof(vof_merge_record)));
  // Strings get one extra character of room. The arena memory is zeroed, so that character serves
  // as terminator for a last string that has none.
  vof_size_type room = section->size + (strings ? e : 0);
  uint8_t *contents = static_cast<uint8_t *>(vof_arena_zalloc(output, room));
  if (!record || !contents) return false;
  memcpy(contents, bytes, section->size);
  record->section = section;
  record->slot_ref = record_out;
  record->table = group->table;
  record->contents = contents;
  record->contents_size = section->size;
  // The ring is circular: group->ring is the newest record and its next_record is the oldest. This
  // appends in constant time and keeps the order of registration.
  if (group->ring) {
    record->next_record = group->ring->next_record;
    group->ring->next_record = record;
  } else {
    record->next_record = record;
  }
  group->ring = record;
  // Keeps the input size, as merging overwrites `size`. References are later checked against
  // raw_size.
  section->raw_size = section->size;
  *record_out = record;
  return true;
}

bool _vof_merge_sections(vof *output, vof_link_info *, vof_merge_group *groups,
                         void (*remove_hook)(vof *, vof_section *)) {
  for (vof_merge_group *group = groups; group; group = group->next_group) {
    if (!group->ring) continue;
    vof_merge_record *first = group->ring->next_record;
    // Opens the ring into a plain list that starts at the oldest record, so the loops below end at
    // null.
    group->ring->next_record = nullptr;
    vof_merge_table *table = group->table;

    vof_size_type align = 0;
    bool align_known = true;
    for (vof_merge_record *r = first; r; r = r->next_record) {
      vof_section *s = r->section;
      if (s->flags & EXCLUDE) {
        if (r->slot_ref) *r->slot_ref = nullptr;
        if (remove_hook) remove_hook(output, s);
        continue;
      }
      if (!record_entries(output, r)) {
        clear_slots(first);
        return false;
      }
      vof_size_type a = vof_size_type{1} << s->alignment_power;
      // `align` ends up nonzero only if every section that was entered had an input size that is a
      // multiple of its alignment. One odd size switches the final padding off for the whole
      // group.
      if (align_known && r->contents_size % a == 0)
        align = a;
      else
        align_known = false, align = 0;
    }
    if (table->entry_count == 0) continue;

    if (table->holds_strings && !share_tails(table)) {
      clear_slots(first);
      return false;
    }
    vof_merge_record *last = place_entries(table);
    drop_unkept(table);
    // Keeps the property the inputs had, a total that is a multiple of the alignment: 13 bytes
    // with alignment 4 become 16.
    if (align && last) last->section->size = (last->section->size + align - 1) & ~(align - 1);
    for (vof_merge_record *r = first; r; r = r->next_record)
      if (!r->first_kept) r->section->flags |= EXCLUDE | KEEP;
  }
  return true;
}

// Maps an input offset to the section and offset where those bytes now live, and redirects
// *section_ref to the owning section. It depends on the owners and offsets that
// _vof_merge_sections has settled.
vof_vma _vof_merged_section_offset(vof *, vof_section **section_ref, void *record_p,
                                   vof_vma offset) {
  if (!record_p) return offset;
  auto *record = static_cast<vof_merge_record *>(record_p);
  vof_merge_table *table = record->table;
  vof_section *section = *section_ref;
  // An offset equal to the input size is a legal end-of-section reference and maps to the merged
  // end; only one beyond it is reported.
  if (offset >= section->raw_size) {
    if (offset > section->raw_size)
      _vof_report_error("%pB: access beyond end of merged section (%ld)", section->owner,
                        static_cast<long>(offset));
    return record->first_kept ? section->size : 0;
  }

  unsigned e = table->entity_size;
  vof_size_type start;
  vof_merge_entry *m = nullptr;
  if (!table->holds_strings) {
    start = offset - offset % e;
  } else if ((m = piece_entry(record, offset, &start)) == nullptr) {
    // Back to the character after the previous terminator.
    start = offset - offset % e;
    while (start >= e && !zero_char_at(table, record, start - e)) start -= e;
  }

  merge_key key;
  if (!m) m = key_at(table, record, start, &key) ? lookup(table, key, 0, false) : nullptr;
  if (!m && table->holds_strings && table->first_entry) {
    // A reference into the zero bytes between strings: any terminator holds
    // the same bytes, so it goes to the end of the first string.
    m = table->first_entry;
    // Chosen so that offset - start falls on the terminator. With one-byte characters, offset 3
    // and a 6-byte first string, start is 4 - 6, which wraps, and 3 - start is 5, the string's
    // last byte. The wrap is harmless in unsigned arithmetic.
    start = (offset / e + 1) * e - m->length;
  }
  if (!m || !m->owner_info) {
    _vof_report_error("%pB: reference to offset %#lx of merged section `%pA' matches no entry",
                      section->owner, static_cast<unsigned long>(offset), section);
    vof_set_error(vof_error_bad_value);
    return no_offset;
  }
  *section_ref = m->owner_info->section;
  // The distance into the entry is kept, so a reference into the middle of a string works: offset
  // 10 in a string that began at 8 and now lies at 32 gives 34.
  return m->slot.offset + (offset - start);
}

bool _vof_write_merged_section(vof *output, vof_section *section, void *record_p) {
  if (!record_p) return false;
  auto *record = static_cast<vof_merge_record *>(record_p);
  if (!record->first_kept) return true;
  vof_section *out = section->output_section;
  if (!out) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  vof_size_type pad_room = out->alignment_power ? vof_size_type{1} << out->alignment_power : 16;
  if (out->alignment_power >= 63) pad_room = ~vof_size_type{0};

  // The whole of this section's share, built once and written through the
  // output's section writer (which also knows sections awaiting compression).
  std::vector<uint8_t> bytes;
  bytes.reserve(section->size);
  // The list holds only kept entries by now, and those of this record follow first_kept in a row
  // with rising offsets, so the walk stops at the first entry of another owner.
  for (vof_merge_entry *m = record->first_kept; m && m->owner_info == record; m = m->next_entry) {
    if (m->slot.offset < bytes.size()) {
      VOF_FAIL();
      return false;
    }
    vof_size_type pad = m->slot.offset - bytes.size();
    if (pad > pad_room) VOF_FAIL();
    // Checked before copying, since the final resize to the section's size would otherwise cut the
    // entry short.
    if (m->slot.offset + m->length > section->size) {
      VOF_FAIL();
      vof_set_error(vof_error_bad_value);
      return false;
    }
    bytes.resize(m->slot.offset, 0);
    const auto *p = reinterpret_cast<const uint8_t *>(m->root.string);
    bytes.insert(bytes.end(), p, p + m->length);
  }
  // Fills up to a size that _vof_merge_sections may have rounded up.
  bytes.resize(section->size, 0);
  return vof_set_section_contents(output, out, bytes.data(),
                                  static_cast<file_ptr>(section->output_offset), bytes.size());
}

// Releases only the hash tables and the heap blocks that hold them; groups and records live in the
// output's arena. Clearing the pointer lets a second call pass over the group.
void _vof_merge_sections_free(vof_merge_group *groups) {
  for (vof_merge_group *group = groups; group; group = group->next_group) {
    if (!group->table) continue;
    vof_hash_table_release(&group->table->table);
    free(group->table);
    group->table = nullptr;
  }
}
