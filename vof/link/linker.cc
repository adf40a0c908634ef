// Link hash tables: the global symbol table of a link with its undefined
// list, traversal, and lookups that honour symbol wrapping ("__wrap_" and
// "__real_" prefixes).
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vof/alloc.h"
#include "vof/core/libvof.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/link.h"

namespace {

void generic_table_free(vof *output) { _vof_link_hash_table_free(output); }

vof_link_hash_entry *follow_links(vof_link_hash_entry *entry) {
  while (entry && (entry->type == link_hash_indirect || entry->type == link_hash_warning))
    entry = entry->u.indirect.link;
  return entry;
}

bool in_wrap_table(vof_link_info *info, const char *name) {
  return vof_hash_lookup(info->wrap_hash, name, false, false) != nullptr;
}

}  // namespace

bool _vof_link_hash_table_setup(vof_link_hash_table *table, vof *output,
                                vof_hash_new_entry_fn new_entry, unsigned entry_size) {
  VOF_ASSERT(!output->link_slot && !output->linker_output);
  table->undefined_head = nullptr;
  table->undefined_tail = nullptr;
  table->had_commons = false;
  table->kind = link_hash_table_generic;
  if (!vof_hash_table_init(&table->table, new_entry, entry_size)) return false;
  // Symbols are entered by the hundred thousand before the first walk.
  vof_hash_defer_chains(&table->table);
  table->free_function = generic_table_free;
  output->linker_output = 1;
  output->link_slot = table;
  return true;
}

void _vof_link_hash_table_free(vof *output) {
  auto *table = static_cast<vof_link_hash_table *>(output->link_slot);
  if (!output->linker_output || !table) {
    VOF_FAIL();
    return;
  }
  vof_hash_table_release(&table->table);
  free(table);
  output->link_slot = nullptr;
  output->linker_output = 0;
}

vof_hash_entry *_vof_link_hash_new_entry(vof_hash_entry *entry, vof_hash_table *table,
                                         const char *name) {
  if (!entry)
    entry = static_cast<vof_hash_entry *>(vof_hash_allocate(table, sizeof(vof_link_hash_entry)));
  if (!entry) return nullptr;
  entry = vof_hash_new_entry(entry, table, name);
  auto *link = reinterpret_cast<vof_link_hash_entry *>(entry);
  link->type = link_hash_new;
  link->non_plugin_ref_regular = 0;
  link->non_plugin_ref_dynamic = 0;
  link->linker_defined = 0;
  link->script_defined_early = 0;
  link->side_record = 0;
  link->next = nullptr;
  memset(&link->u, 0, sizeof link->u);
  return entry;
}

vof_hash_entry *_vof_generic_link_hash_new_entry(vof_hash_entry *entry, vof_hash_table *table,
                                                 const char *name) {
  if (!entry)
    entry = static_cast<vof_hash_entry *>(
        vof_hash_allocate(table, sizeof(vof_generic_link_hash_entry)));
  if (!entry) return nullptr;
  entry = _vof_link_hash_new_entry(entry, table, name);
  auto *generic = reinterpret_cast<vof_generic_link_hash_entry *>(entry);
  generic->written = 0;
  generic->symbol = nullptr;
  return entry;
}

vof_link_hash_table *vof_generic_link_hash_table_create(vof *output) {
  vof_heap_ptr<vof_link_hash_table> table(
      static_cast<vof_link_hash_table *>(vof_allocate_zeroed(sizeof(vof_link_hash_table))));
  if (!table) return nullptr;
  if (!_vof_link_hash_table_setup(table.get(), output, _vof_generic_link_hash_new_entry,
                                  sizeof(vof_generic_link_hash_entry)))
    return nullptr;
  return table.release();
}

vof_link_hash_entry *vof_link_hash_lookup(vof_link_hash_table *table, const char *name, bool create,
                                          bool copy, bool follow) {
  if (!table || !name) return nullptr;
  auto *entry =
      reinterpret_cast<vof_link_hash_entry *>(vof_hash_lookup(&table->table, name, create, copy));
  return follow ? follow_links(entry) : entry;
}

vof_link_hash_entry *vof_link_hash_lookup_wrapped(vof *file, vof_link_info *info, const char *name,
                                                  bool create, bool copy, bool follow) {
  if (!info->wrap_hash) return vof_link_hash_lookup(info->hash, name, create, copy, follow);
  char prefix = 0;
  const char *stripped = name;
  char leading = vof_leading_char(file);
  if (*name && ((leading && *name == leading) || (info->wrap_char && *name == info->wrap_char))) {
    prefix = *name;
    ++stripped;
  }
  std::string lead = prefix ? std::string(1, prefix) : std::string();
  if (in_wrap_table(info, stripped)) {
    std::string wrapped = lead + "__wrap_" + stripped;
    return vof_link_hash_lookup(info->hash, wrapped.c_str(), create, true, follow);
  }
  constexpr size_t real_length = sizeof "__real_" - 1;
  if (strncmp(stripped, "__real_", real_length) == 0 &&
      in_wrap_table(info, stripped + real_length)) {
    std::string real = lead + (stripped + real_length);
    return vof_link_hash_lookup(info->hash, real.c_str(), create, true, follow);
  }
  return vof_link_hash_lookup(info->hash, name, create, copy, follow);
}

vof_link_hash_entry *vof_link_unwrap_lookup(vof_link_info *info, vof *input,
                                            vof_link_hash_entry *entry) {
  if (!info->wrap_hash) return entry;
  const char *name = entry->root.string;
  char leading = vof_leading_char(input);
  char prefix = 0;
  if (*name && ((leading && *name == leading) || (info->wrap_char && *name == info->wrap_char))) {
    prefix = *name;
    ++name;
  }
  constexpr size_t wrap_length = sizeof "__wrap_" - 1;
  if (strncmp(name, "__wrap_", wrap_length) != 0 || !in_wrap_table(info, name + wrap_length))
    return entry;
  std::string real = (prefix ? std::string(1, prefix) : std::string()) + (name + wrap_length);
  return vof_link_hash_lookup(info->hash, real.c_str(), false, false, false);
}

namespace {

// The walk, fetching ahead the lines of each entry that hold its bytes
// `from` to `to` and, if `name`, its name.
void walk(vof_link_hash_table *table, size_t from, size_t to, bool name,
          bool (*function)(vof_link_hash_entry *, void *), void *data) {
  vof_hash_table *t = &table->table;
  if (!vof_hash_build_chains(t)) return;  // out of memory, the error set
  t->frozen = 1;
  // Growing lays the nodes out in the order of the walk, so the node some
  // way after this one in the array is, but for entries added since, the
  // one visited that much later: its entry (as much as the caller reads)
  // and name, which lie anywhere, are fetched early, the name further
  // ahead (fetched with the entry, it slowed the entry's own fetch).  A
  // walk that fetches a line or two of each entry keeps more entries in
  // flight.  The walk itself follows the live chains.
  const uint32_t entry_ahead = name ? 16 : 32;
  constexpr uint32_t name_ahead = 48;
  constexpr uint32_t line = 64;
  // About half the buckets of a large table are empty: they are found 32
  // at a time, so that skipping them costs no guess per bucket.  A
  // function that adds entries may fill a bucket further on: the rest of
  // the group is looked at again, as the walk bucket by bucket would.
  constexpr uint32_t group = 32;
  const uint32_t *heads = t->buckets;
  const uint32_t bucket_count = t->bucket_count;
  auto occupied = [&](uint32_t g) {
    uint32_t used = 0;
    if (bucket_count - g >= group) {
      for (uint32_t k = 0; k < group; ++k) used |= uint32_t{heads[g + k] != 0} << k;
    } else {
      for (uint32_t k = 0; g + k < bucket_count; ++k) used |= uint32_t{heads[g + k] != 0} << k;
    }
    return used;
  };
  for (uint32_t g = 0; g < bucket_count; g += group) {
    uint32_t used = occupied(g);
    uint32_t known = t->entry_count;
    while (used) {
      uint32_t k = static_cast<uint32_t>(__builtin_ctz(used));
      used &= used - 1;
      for (uint32_t n = heads[g + k]; n; n = t->nodes[n].next) {
        if (n + entry_ahead <= t->entry_count) {
          const vof_hash_node &later = t->nodes[n + entry_ahead];
          const char *first = reinterpret_cast<const char *>(later.entry);
          for (size_t at = from; at < to; at += line) __builtin_prefetch(first + at);
          if (to < t->entry_size) __builtin_prefetch(first + to - 1);
        }
        if (name && n + name_ahead <= t->entry_count)
          __builtin_prefetch(t->nodes[n + name_ahead].string);
        auto *entry = reinterpret_cast<vof_link_hash_entry *>(t->nodes[n].entry);
        if (entry->type == link_hash_warning) entry = entry->u.indirect.link;
        if (!function(entry, data)) {
          t->frozen = 0;
          return;
        }
      }
      if (t->entry_count != known) {
        known = t->entry_count;
        used = occupied(g) & ~((uint32_t{2} << k) - 1);
      }
    }
  }
  t->frozen = 0;
}

}  // namespace

void vof_link_hash_for_each(vof_link_hash_table *table,
                            bool (*function)(vof_link_hash_entry *, void *), void *data) {
  walk(table, 0, table->table.entry_size, true, function, data);
}

void vof_link_hash_for_each_reading(vof_link_hash_table *table, size_t bytes,
                                    bool (*function)(vof_link_hash_entry *, void *), void *data) {
  // A warning entry is followed to its target, through the entry's head;
  // the key in front of the head is not read.
  bytes = std::min<size_t>(std::max(bytes, sizeof(vof_link_hash_entry)), table->table.entry_size);
  walk(table, offsetof(vof_link_hash_entry, type), bytes, false, function, data);
}

void vof_link_hash_for_each_unordered(vof_link_hash_table *table, size_t bytes,
                                      bool (*function)(vof_link_hash_entry *, void *), void *data) {
  vof_hash_table *t = &table->table;
  if (!vof_hash_build_chains(t)) return;  // out of memory, the error set
  vof_hash_entry *const *made = vof_hash_made_order(t);
  if (!made) {
    vof_link_hash_for_each_reading(table, bytes, function, data);
    return;
  }
  // Entries were made one after another from the table's arena: in that
  // order the memory is read mostly forwards, not all over as in the
  // chains' order.
  bytes = std::min<size_t>(std::max(bytes, sizeof(vof_link_hash_entry)), t->entry_size);
  const size_t from = offsetof(vof_link_hash_entry, type);
  constexpr uint32_t ahead = 32;
  constexpr uint32_t line = 64;
  const uint32_t count = t->made_count;
  t->frozen = 1;
  for (uint32_t i = 0; i < count; ++i) {
    // A function that adds or replaces entries breaks the contract; the
    // list it would have read may be gone.
    if (t->made_order != made || t->entry_count != count) {
      VOF_FAIL();
      break;
    }
    if (i + ahead < count) {
      const char *first = reinterpret_cast<const char *>(made[i + ahead]);
      for (size_t at = from; at < bytes; at += line) __builtin_prefetch(first + at);
      if (bytes < t->entry_size) __builtin_prefetch(first + bytes - 1);
    }
    auto *entry = reinterpret_cast<vof_link_hash_entry *>(made[i]);
    if (entry->type == link_hash_warning) entry = entry->u.indirect.link;
    if (!function(entry, data)) break;
  }
  t->frozen = 0;
}

void vof_link_append_undefined(vof_link_hash_table *table, vof_link_hash_entry *entry) {
  VOF_ASSERT(entry->next == nullptr);
  if (table->undefined_tail)
    table->undefined_tail->next = entry;
  else
    table->undefined_head = entry;
  table->undefined_tail = entry;
}

void vof_link_repair_undefined_list(vof_link_hash_table *table) {
  vof_link_hash_entry **link = &table->undefined_head;
  vof_link_hash_entry *previous = nullptr;
  while (*link) {
    vof_link_hash_entry *entry = *link;
    if (entry->type == link_hash_new || entry->type == link_hash_undefweak) {
      *link = entry->next;
      entry->next = nullptr;
      if (entry == table->undefined_tail) {
        table->undefined_tail = previous;
        break;
      }
    } else {
      previous = entry;
      link = &entry->next;
    }
  }
}
