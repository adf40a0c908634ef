// Services the generic and ELF linkers share: the table that keeps one copy
// of each link-once section, moving symbols out of excluded output sections,
// the version-script node for a symbol, and the inputs' byte-order check.
#include <cstring>

#include "vof/compress.h"
#include "vof/handle.h"
#include "vof/link.h"
#include "vof/link/liblink.h"

namespace {

constexpr unsigned already_linked_buckets = 42;

// One table serves the whole process, so links cannot overlap. The flag alone says whether the
// table exists, and setup, release, lookup, insert and the walk all test it first.
vof_hash_table already_linked_table;
bool already_linked_ready = false;

// Storage is allocated here only when the hash code passes none in. The null list head matters: it
// is how a name seen for the first time is told from a duplicate.
vof_hash_entry *already_linked_new_entry(vof_hash_entry *entry, vof_hash_table *table,
                                         const char *name) {
  if (!entry)
    entry =
        static_cast<vof_hash_entry *>(vof_hash_allocate(table, sizeof(vof_already_linked_entry)));
  if (!entry) return nullptr;
  entry = vof_hash_new_entry(entry, table, name);
  reinterpret_cast<vof_already_linked_entry *>(entry)->entry = nullptr;
  return entry;
}

bool owned_by_plugin(const vof_section *section) {
  return section->owner && (section->owner->flags & PLUGIN);
}

// The section's bytes in a heap block; a failure is reported and null.
vof_heap_ptr<uint8_t> contents_for_comparison(vof_section *section, vof_link_info *info) {
  uint8_t *bytes = nullptr;
  // A read that succeeds but leaves no buffer counts as a failure too, so callers need to test
  // only for null.
  if (!vof_get_full_section_contents(section->owner, section, &bytes) || !bytes) {
    info->callbacks->report_error(info, "%pB: could not read contents of section `%pA'\n",
                                  section->owner, section);
    return nullptr;
  }
  return vof_heap_ptr<uint8_t>(bytes);
}

// Only reports differences; the caller drops the duplicate whatever the outcome. Sizes are
// compared first, since the later memcmp uses one length for both buffers.
void compare_duplicate(vof_section *section, vof_section *kept, vof_link_info *info,
                       bool contents_too) {
  if (owned_by_plugin(kept)) return;
  if (section->size != kept->size) {
    info->callbacks->report_error(info, "%pB: duplicate section `%pA' has different size\n",
                                  section->owner, section);
    return;
  }
  // Empty sections stop here, because a null buffer for them would be reported as a read failure.
  if (!contents_too || section->size == 0) return;
  vof_heap_ptr<uint8_t> mine = contents_for_comparison(section, info);
  if (!mine) return;
  vof_heap_ptr<uint8_t> theirs = contents_for_comparison(kept, info);
  if (!theirs) return;
  if (memcmp(mine.get(), theirs.get(), section->size) != 0)
    info->callbacks->report_error(info, "%pB: duplicate section `%pA' has different contents\n",
                                  section->owner, section);
}

bool kept_section(const vof *output, const vof_section *s) {
  return !(s->flags & EXCLUDE) && !_vof_section_removed_from_list(output, s);
}

struct excluded_fix {
  vof *output;
};

// Moves a definition out of a removed output section while keeping its address. It returns true on
// every path, so the walk reaches all entries. Output addresses must already be assigned, as the
// arithmetic uses them.
bool fix_one_symbol(vof_link_hash_entry *h, void *data) {
  auto *fix = static_cast<excluded_fix *>(data);
  if (h->type != link_hash_defined && h->type != link_hash_defweak) return true;
  vof_section *s = h->u.def.section;
  if (!s || !s->output_section) return true;
  vof_section *out = s->output_section;
  // Both conditions must hold: a section that is merely flagged, or merely unlinked, keeps its
  // symbols.
  if (!(out->flags & EXCLUDE) || !_vof_section_removed_from_list(fix->output, out)) return true;
  vof_vma value = h->u.def.value + s->output_offset + out->vma;
  vof_section *nearby = _vof_nearby_section(fix->output, out, value);
  // With value 0x10, output offset 0x200 and section address 0x4000, the symbol is at 0x4210; if
  // the nearby section starts at 0x3000, the new value is 0x1210.
  h->u.def.value = value - nearby->vma;
  h->u.def.section = nearby;
  return true;
}

bool is_star(const vof_version_pattern *p) {
  return p->pattern && p->pattern[0] == '*' && p->pattern[1] == '\0';
}

}  // namespace

bool vof_already_linked_table_setup() {
  // A second setup drops the earlier table, so sections recorded by a previous link cannot count
  // as duplicates in this one.
  if (already_linked_ready) vof_already_linked_table_release();
  if (!vof_hash_table_init_sized(&already_linked_table, already_linked_new_entry,
                                 sizeof(vof_already_linked_entry), already_linked_buckets))
    return false;
  already_linked_ready = true;
  return true;
}

void vof_already_linked_table_release() {
  if (!already_linked_ready) return;
  vof_hash_table_release(&already_linked_table);
  already_linked_ready = false;
}

// A missing name is entered, so null means no table or a failed allocation, not "not found". The
// key is passed with copying off: the name must outlive the table.
vof_already_linked_entry *vof_already_linked_lookup(const char *name) {
  if (!already_linked_ready) {
    vof_set_error(vof_error_invalid_operation);
    return nullptr;
  }
  return reinterpret_cast<vof_already_linked_entry *>(
      vof_hash_lookup(&already_linked_table, name, true, false));
}

bool vof_already_linked_insert(vof_already_linked_entry *entry, vof_section *section) {
  if (!already_linked_ready || !entry) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  // Nodes come from the table's own memory and go away with it. The newest is put at the head of
  // the list.
  auto *node = static_cast<vof_already_linked *>(
      vof_hash_allocate(&already_linked_table, sizeof(vof_already_linked)));
  if (!node) return false;
  node->section = section;
  node->next = entry->entry;
  entry->entry = node;
  return true;
}

void vof_already_linked_for_each(bool (*function)(vof_already_linked_entry *, void *), void *data) {
  if (!already_linked_ready) return;
  struct adapter {
    bool (*function)(vof_already_linked_entry *, void *);
    void *data;
  } a{function, data};
  // The adapter carries the typed callback through the untyped data pointer; it can live on the
  // stack because the walk ends before this function returns.
  vof_hash_for_each(
      &already_linked_table,
      [](vof_hash_entry *e, void *p) {
        auto *ad = static_cast<adapter *>(p);
        return ad->function(reinterpret_cast<vof_already_linked_entry *>(e), ad->data);
      },
      &a);
}

// True means the section was dropped in favour of an earlier one of the same name. Group members
// are left alone here.
bool _vof_generic_section_already_linked(vof *, vof_section *section, vof_link_info *info) {
  if (!(section->flags & LINK_ONCE) || (section->flags & GROUP)) return false;
  vof_already_linked_entry *entry = vof_already_linked_lookup(section->name);
  if (entry && entry->entry) return _vof_handle_already_linked(section, entry->entry, info);
  if (!entry || !vof_already_linked_insert(entry, section))
    info->callbacks->report_error(info, "%F%P: already_linked_table: %E\n");
  return false;
}

bool _vof_handle_already_linked(vof_section *section, vof_already_linked *kept,
                                vof_link_info *info) {
  switch (section->flags & LINK_DUPLICATES) {
    case LINK_ONCE_DISCARD:
      // False tells the caller to link this section; updating the node in place makes later
      // duplicates compare against the real code.
      if (section->owner && section->owner->lto_output_file && owned_by_plugin(kept->section)) {
        // The real code replaces the plug-in's stand-in.
        kept->section = section;
        return false;
      }
      break;
    case LINK_ONCE_ONE_ONLY:
      info->callbacks->report_error(info, "%pB: ignoring duplicate section `%pA'\n", section->owner,
                                    section);
      break;
    case LINK_ONCE_SAME_SIZE:
      compare_duplicate(section, kept->section, info, false);
      break;
    case LINK_ONCE_SAME_CONTENTS:
      compare_duplicate(section, kept->section, info, true);
      break;
  }
  // Reached after a reported mismatch as well. The absolute output section takes the duplicate out
  // of the output, and the kept section records which copy stands for it.
  section->output_section = vof_abs_section_ptr;
  section->kept_section = kept->section;
  return true;
}

void _vof_fix_symbols_in_excluded_sections(vof *output, vof_link_info *info) {
  excluded_fix fix{output};
  // Only each entry's type and definition are read, and only its own
  // definition is moved (seen again through a warning entry, it is in a
  // kept section by then): the entries may come in any order.
  vof_link_hash_for_each_unordered(info->hash, sizeof(vof_link_hash_entry), fix_one_symbol, &fix);
}

vof_section *_vof_nearby_section(vof *output, vof_section *section, vof_vma address) {
  vof_section *prev = section->prev;
  while (prev && !kept_section(output, prev)) prev = prev->prev;
  // The removed section is no longer in the list, so the forward search starts from the kept
  // predecessor, or from the list's head, rather than from the section's own next pointer.
  vof_section *next = prev ? prev->next : output->first_section;
  while (next && !kept_section(output, next)) next = next->next;
  if (!prev && !next) return vof_abs_section_ptr;
  if (!prev) return next;
  if (!next) return prev;

  // Only flags in which the two neighbours differ can decide, tested from most to least important;
  // the address is the last resort.
  uint32_t differ = prev->flags ^ next->flags;
  uint32_t next_vs_section = next->flags ^ section->flags;
  if (differ & (ALLOC | LOAD | THREAD_LOCAL)) {
    // If the neighbours differ only in LOAD and the previous one has it, the previous one wins,
    // provided the next matches the section in ALLOC and THREAD_LOCAL.
    if ((next_vs_section & (ALLOC | THREAD_LOCAL)) ||
        ((prev->flags & LOAD) && !(next->flags & LOAD)))
      return prev;
    return next;
  }
  // For a read-only section between a read-only and a writable neighbour, the next one differs
  // from it, so the previous one is taken.
  if (differ & READONLY) return (next_vs_section & READONLY) ? prev : next;
  if (differ & CODE) return (next_vs_section & CODE) ? prev : next;
  return address < next->vma ? prev : next;
}

// A literal match ends the search at once; otherwise later nodes override earlier ones. Specific
// patterns beat a bare "*", and global beats local within the same rank.
vof_version_node *vof_find_version_node(vof_version_node *first, const char *name, bool *hide) {
  vof_version_node *global = nullptr, *wild_global = nullptr, *existing = nullptr;
  vof_version_node *local = nullptr, *wild_local = nullptr;
  for (vof_version_node *t = first; t; t = t->next) {
    if (t->global.list) {
      for (vof_version_pattern *d = t->match(&t->global, nullptr, name); d;
           d = t->match(&t->global, d, name)) {
        if (!is_star(d))
          global = t;
        else
          wild_global = t;
        if (d->versioned) existing = t;
        d->used_by_script = 1;
        if (d->literal) goto decided;
      }
    }
    if (t->local.list) {
      for (vof_version_pattern *d = t->match(&t->local, nullptr, name); d;
           d = t->match(&t->local, d, name)) {
        if (d->literal) {
          // Globals are tested first at the end, so earlier wildcard matches must be cleared: with
          // global "foo*" in one node and local "foo" in a later one, "foo" becomes local.
          local = t;
          global = nullptr;
          wild_global = nullptr;
          goto decided;
        }
        if (!is_star(d))
          local = t;
        else
          wild_local = t;
      }
    }
  }
decided:
  // A global "*" yields to a specific local pattern: given local "foo_*", "foo_bar" is hidden
  // while "bar" takes the global node.
  if (!global && !local) global = wild_global;
  if (global) {
    *hide = global == existing;
    return global;
  }
  if (!local) local = wild_local;
  if (local) {
    *hide = true;
    return local;
  }
  // Without a match the hide flag is left untouched, so callers must initialise it, as
  // vof_version_for_symbol does.
  return nullptr;
}

bool vof_version_for_symbol(vof_version_node *first, const char *name) {
  bool hide = false;
  vof_find_version_node(first, name, &hide);
  return hide;
}

bool _vof_verify_endian_match(vof *input, vof_link_info *info) {
  vof *output = info->output_file;
  bool in_big = vof_big_endian(input);
  bool out_big = vof_big_endian(output);
  // A file whose byte order is neither big nor little, on either side, is accepted without
  // comparison.
  bool known = (in_big || vof_little_endian(input)) && (out_big || vof_little_endian(output));
  if (!known || in_big == out_big) return true;
  if (in_big)
    _vof_report_error("%pB: compiled for a big endian system and target is little endian", input);
  else
    _vof_report_error("%pB: compiled for a little endian system and target is big endian", input);
  vof_set_error(vof_error_wrong_format);
  return false;
}
