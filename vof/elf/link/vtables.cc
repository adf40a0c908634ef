// Virtual-table garbage collection: the back ends note vtable parents and
// used slots while scanning relocations; before marking, use propagates from
// parents to children and relocations of unused slots are zeroed.
#include <cstring>

#include "vof/elf/link/elf_link.h"
#include "vof/elf/link/link_internal.h"

namespace {

constexpr vof_size_type max_vtable_size = vof_size_type{1} << 24;

}  // namespace

bool vof_elf_gc_note_vtable_parent(vof *file, vof_section *section, vof_elf_link_hash_entry *parent,
                                   vof_vma offset) {
  vof_elf_file_data *t = elf_data_of(file);
  uint64_t symbol_size = elf_backend(file)->size_info->sizeof_sym;
  uint64_t count = symbol_size ? t->symtab_header.sh_size / symbol_size : 0;
  uint64_t first = t->bad_symtab ? 0 : t->symtab_header.sh_info;
  vof_elf_link_hash_entry *child = nullptr;
  for (uint64_t i = 0; t->symbol_hashes && first + i < count; ++i) {
    vof_elf_link_hash_entry *h = t->symbol_hashes[i];
    if (h && elf_defined(h) && h->link_entry.u.def.section == section &&
        h->link_entry.u.def.value == offset) {
      child = h;
      break;
    }
  }
  if (!child) {
    _vof_report_error("%pB: %pA+%#lx: no symbol found for INHERIT", file, section,
                      (unsigned long)offset);
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  if (!child->peek().vtable_or_section.vtable) {
    child->dyn().vtable_or_section.vtable =
        static_cast<elf_vtable_info *>(vof_arena_zalloc(file, sizeof(elf_vtable_info)));
    if (!child->peek().vtable_or_section.vtable) return false;
  }
  child->peek().vtable_or_section.vtable->parent = parent ? parent : ELF_VTABLE_NO_PARENT;
  return true;
}

bool vof_elf_gc_note_vtable_slot(vof *file, vof_section *section, vof_elf_link_hash_entry *h,
                                 vof_vma addend) {
  if (!h) {
    _vof_report_error("%pB: section '%pA': corrupt VTENTRY entry", file, section);
    vof_set_error(vof_error_bad_value);
    return false;
  }
  if (!h->peek().vtable_or_section.vtable) {
    h->dyn().vtable_or_section.vtable =
        static_cast<elf_vtable_info *>(vof_arena_zalloc(file, sizeof(elf_vtable_info)));
    if (!h->peek().vtable_or_section.vtable) return false;
  }
  elf_vtable_info *v = h->peek().vtable_or_section.vtable;
  unsigned log_slot = elf_backend(file)->size_info->log_file_align;
  vof_vma slot = vof_vma{1} << log_slot;
  if (addend >= v->size) {
    vof_size_type size;
    if (elf_undefined(h))
      size = addend + slot;
    else {
      size = h->size;
      if (addend >= size) size = addend + slot;
    }
    size = (size + slot - 1) & ~(slot - 1);
    // No real vtable comes near this; a corrupt size or addend must not
    // become a huge allocation.
    if (size > max_vtable_size) {
      _vof_report_error("%pB: section '%pA': corrupt VTENTRY entry", file, section);
      vof_set_error(vof_error_bad_value);
      return false;
    }
    size_t old_count = v->used ? size_t(v->size >> log_slot) + 1 : 0;
    size_t new_count = size_t(size >> log_slot) + 1;
    // From the file's arena, so that arrays shared with children need no owner.
    auto *grown =
        static_cast<uint32_t *>(vof_arena_zalloc_array(file, new_count + 1, sizeof(uint32_t)));
    if (!grown) return false;
    if (v->used) memcpy(grown, v->used - 1, (old_count + 1) * sizeof(uint32_t));
    v->used = grown + 1;
    v->size = size;
  }
  v->used[addend >> log_slot] = 1;
  return true;
}

namespace {

// Children take the slots their parents use.
void propagate(vof_elf_link_hash_entry *h, unsigned log_slot, unsigned depth) {
  if (h->section_bound || !h->peek().vtable_or_section.vtable) return;
  elf_vtable_info *v = h->peek().vtable_or_section.vtable;
  if (!v->parent || v->parent == ELF_VTABLE_NO_PARENT) return;
  if (v->used && v->used[-1]) return;
  if (depth > 1000) return;  // a parent cycle in corrupt input
  vof_elf_link_hash_entry *parent = v->parent;
  propagate(parent, log_slot, depth + 1);
  elf_vtable_info *pv = parent->peek().vtable_or_section.vtable;
  if (!pv) return;
  if (!v->used) {
    v->used = pv->used;
    v->size = pv->size;
    return;
  }
  v->used[-1] = 1;
  if (!pv->used) return;
  size_t n = size_t((pv->size < v->size ? pv->size : v->size) >> log_slot);
  for (size_t i = 0; i < n; ++i)
    if (pv->used[i]) v->used[i] = 1;
}

struct drop_state {
  vof_link_info *info;
  bool failed;
};

bool drop_unused_slot_relocs(vof_elf_link_hash_entry *h, void *data) {
  auto *state = static_cast<drop_state *>(data);
  if (h->section_bound || !h->peek().vtable_or_section.vtable) return true;
  elf_vtable_info *v = h->peek().vtable_or_section.vtable;
  if (!v->parent) return true;
  VOF_ASSERT(elf_defined(h));
  if (!elf_defined(h) || !h->link_entry.u.def.section) return true;
  vof_section *s = h->link_entry.u.def.section;
  if (!s->owner || !vof_is_elf(s->owner)) return true;
  elf_reloc_record *relocs;
  uint64_t count;
  if (!_vof_elf_read_section_relocs(s->owner, s, state->info, true, &relocs, &count)) {
    state->failed = true;
    return false;
  }
  unsigned log_slot = elf_backend(s->owner)->size_info->log_file_align;
  vof_vma start = h->link_entry.u.def.value, end = start + h->size;
  // The final link reads the kept records: the dropped ones are cleared there.
  vof_elf_section_data *d = elf_data_of(s);
  elf_kept_reloc *kept = d->kept_reloc_count == count ? d->kept_relocs : nullptr;
  for (uint64_t i = 0; i < count; ++i) {
    const elf_reloc_record &r = relocs[i];
    if (r.r_offset < start || r.r_offset >= end) continue;
    vof_vma slot = (r.r_offset - start) >> log_slot;
    if (v->used && (r.r_offset - start) < v->size && v->used[slot]) continue;
    if (kept) kept[i] = elf_kept_reloc{};
  }
  free(relocs);
  return true;
}

}  // namespace

bool _vof_elf_gc_vtables(vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table || !info->output_file) return true;
  unsigned log_slot = elf_backend(info->output_file)->size_info->log_file_align;
  vof_elf_link_hash_for_each(
      table,
      [](vof_elf_link_hash_entry *h, void *p) {
        propagate(h, *static_cast<unsigned *>(p), 0);
        return true;
      },
      &log_slot);
  drop_state state{info, false};
  vof_elf_link_hash_for_each(table, drop_unused_slot_relocs, &state);
  return !state.failed;
}
