// COFF link services: removing input sections nothing refers to (marking
// from the roots through relocations, then sweeping and hiding the symbols
// of removed sections) and keeping one copy of each link-once section.
#include <cstring>
#include <vector>

#include "vof/coff/coff.h"
#include "vof/link.h"
#include "vof/link/liblink.h"

namespace {

// A null name matches no prefix, so callers may pass a section's name unchecked.
bool starts_with(const char *name, const char *prefix) {
  return name && std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

// Null files and files without a vector count as not COFF. Sections without an owner can therefore
// be passed through their owner field.
bool is_coff(const vof *file) {
  return file && file->vector && vof_flavour_of(file) == FLAVOUR_COFF;
}

// Gates every call into mark_targets, so the record buffer there is never sized zero.
bool has_relocs(const vof_section *s) { return (s->flags & RELOC) && s->reloc_count > 0; }

// Follows indirect and warning entries to the real one, stopping on a loop.
vof_link_hash_entry *real_entry(vof_link_hash_entry *h) {
  // Follows at most 64 links. The test after the loop still accepts a real entry reached by the
  // 64th link; a longer chain, a loop or a null link gives null.
  for (unsigned steps = 0; h && steps < 64; ++steps) {
    if (h->type != link_hash_indirect && h->type != link_hash_warning) return h;
    h = h->u.indirect.link;
  }
  return h && h->type != link_hash_indirect && h->type != link_hash_warning ? h : nullptr;
}

// The link entry a relocation's symbol stands for, when it is global.
vof_link_hash_entry *link_entry_for(vof_link_info *info, const coff_native_entry &native) {
  unsigned sclass = native.symbol.storage_class;
  // Other storage classes are local to their file. For those the null result makes mark_targets
  // use the symbol's own section number.
  if (!info->hash || (sclass != COFF_C_EXT && sclass != COFF_C_WEAKEXT && sclass != COFF_C_SYSTEM))
    return nullptr;
  if (!native.symbol.name) return nullptr;
  return real_entry(vof_link_hash_lookup(info->hash, native.symbol.name, false, false, false));
}

// Marks the targets of one section's relocations; sections newly marked go
// on the work list.
bool mark_targets(vof_link_info *info, vof_section *section, coff_gc_mark_hook hook,
                  std::vector<vof_section *> &work) {
  vof *owner = section->owner;
  const coff_backend *backend = coff_backend_of(owner);
  // Symbols must be loaded before the native table is indexed below. A failure here stops the
  // whole collection.
  if (!backend->load_symbols(owner)) return false;
  coff_object_data *data = coff_data(owner);
  std::vector<coff_reloc_record> buffer(section->reloc_count);
  // Reads go through the returned pointer, not through buffer, because the two need not be the
  // same. The buffer must outlive the loop.
  coff_reloc_record *records =
      _vof_coff_internal_relocs(owner, section, false, nullptr, false, buffer.data());
  if (!records) return false;
  for (uint32_t i = 0; i < section->reloc_count; ++i) {
    const coff_reloc_record &r = records[i];
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. Relocations without a usable symbol index keep nothing alive.
    if (r.symbol_index < 0 || uint64_t(r.symbol_index) >= data->raw_count) continue;
    const coff_native_entry &native = data->native[r.symbol_index];
    // An index can land on an auxiliary entry, which has no symbol fields to read.
    if (!native.is_symbol) continue;
    vof_link_hash_entry *h = link_entry_for(info, native);
    // The hook gets either the link entry or the native symbol, never both.
    vof_section *target =
        h ? hook(section, info, &r, h, nullptr) : hook(section, info, &r, nullptr, &native);
    // The mark doubles as the visited flag. Setting it before the push means a section is queued
    // at most once, so reference cycles such as A to B to A come to an end.
    if (!target || target->gc_mark) continue;
    target->gc_mark = 1;
    // Sections of other formats, or without relocations, are marked but not scanned.
    if (is_coff(target->owner) && has_relocs(target)) work.push_back(target);
  }
  return true;
}

const char *comdat_key(vof_section *section) {
  // The section's format data is read as COFF data only after the owner is known to be a COFF
  // object.
  if (!is_coff(section->owner) || section->owner->format != vof_object) return nullptr;
  coff_section_data *data = coff_section_data_of(section);
  return data ? data->comdat_key : nullptr;
}

}  // namespace

// The link entry takes precedence over the native symbol. An undefined entry gives null, so the
// reference marks nothing.
vof_section *coff_gc_section_for_reloc(vof_section *section, vof_link_info *,
                                       const coff_reloc_record *, vof_link_hash_entry *h,
                                       const coff_native_entry *native) {
  if (h) {
    switch (h->type) {
      case link_hash_defined:
      case link_hash_defweak:
        return h->u.def.section;
      case link_hash_common:
        return h->u.common.info ? h->u.common.info->section : nullptr;
      default:
        return nullptr;
    }
  }
  if (!native) return nullptr;
  return coff_section_by_index(section->owner, native->symbol.section_number);
}

// The caller must have set the mark on the starting section already, as it is not set here. On
// failure the marks made so far remain.
bool coff_gc_mark_section(vof_link_info *info, vof_section *section, coff_gc_mark_hook hook) {
  // A work list rather than recursion: a long chain of sections must not
  // run the stack out.
  std::vector<vof_section *> work{section};
  while (!work.empty()) {
    vof_section *s = work.back();
    work.pop_back();
    if (!mark_targets(info, s, hook, work)) return false;
  }
  return true;
}

// Runs once per link table entry and always returns true, also for entries it leaves alone. A
// defined symbol whose section was not marked is pointed at the undefined section, and its output
// symbol, if any, gets the hidden class. Sections of dynamic files are exempt.
bool coff_gc_hide_symbol(vof_link_hash_entry *h, void *data) {
  auto *info = static_cast<vof_link_info *>(data);
  if (h->type == link_hash_warning) h = h->u.indirect.link;
  if (!h || (h->type != link_hash_defined && h->type != link_hash_defweak)) return true;
  vof_section *s = h->u.def.section;
  if (!s || s->gc_mark || (s->owner && (s->owner->flags & DYNAMIC))) return true;
  h->u.def.section = vof_und_section_ptr;
  if (vof_generic_link_hash_entry *g = _vof_generic_entry(info, h)) {
    if (g->symbol && coff_symbol_from(g->symbol))
      static_cast<void>(vof_coff_set_symbol_class(g->symbol->owner, g->symbol, COFF_C_HIDDEN));
  }
  return true;
}

// Works in strict phases: flag the sections of root symbols KEEP, mark from every kept section,
// sweep the rest, then hide symbols. Marking must finish for all inputs before the sweep, because
// a section in the first file may be referenced only from the last.
bool vof_coff_gc_sections(vof *, vof_link_info *info) {
  for (vof_link_name_list *root = info->gc_roots; root; root = root->next) {
    if (!info->hash || !root->name) break;
    vof_link_hash_entry *h = vof_link_hash_lookup(info->hash, root->name, false, false, false);
    // The absolute section is shared by all files, so it must not take a flag meant for one link.
    if (h && (h->type == link_hash_defined || h->type == link_hash_defweak) && h->u.def.section &&
        !vof_is_abs_section(h->u.def.section))
      h->u.def.section->flags |= KEEP;
  }
  for (vof *input = info->input_files; input; input = static_cast<vof *>(input->link_slot)) {
    if (!is_coff(input)) continue;
    for (vof_section *s = input->first_section; s; s = s->next) {
      if (s->gc_mark) continue;
      // EXCLUDE cancels KEEP, but the three name prefixes make a section a root regardless of its
      // flags.
      bool kept = ((s->flags & KEEP) && !(s->flags & EXCLUDE)) ||
                  starts_with(s->name, ".vectors") || starts_with(s->name, ".ctors") ||
                  starts_with(s->name, ".dtors");
      if (!kept) continue;
      s->gc_mark = 1;
      if (has_relocs(s) && !coff_gc_mark_section(info, s, coff_gc_section_for_reloc)) return false;
    }
  }
  for (vof *input = info->input_files; input; input = static_cast<vof *>(input->link_slot)) {
    if (!is_coff(input)) continue;
    for (vof_section *s = input->first_section; s; s = s->next) {
      // These sections are kept, but marking them only now means their relocations are never
      // followed. A debugging or ".pdata" section that refers to an otherwise unused function does
      // not keep that function.
      if ((s->flags & (DEBUGGING | CREATED_BY_LINKER)) || !(s->flags & (ALLOC | LOAD | RELOC)) ||
          starts_with(s->name, ".idata") || starts_with(s->name, ".pdata") ||
          starts_with(s->name, ".xdata") || starts_with(s->name, ".rsrc"))
        s->gc_mark = 1;
      if (s->gc_mark || (s->flags & EXCLUDE)) continue;
      s->flags |= EXCLUDE;
      // Empty sections are excluded too, just without a message.
      if (info->report_removed_sections && s->size != 0)
        _vof_report_error("Removing unused section '%s' in file '%pB'", s->name, input);
    }
  }
  // Must come after the sweep, which still sets marks; run earlier, it would hide symbols in
  // sections that are about to be kept.
  if (info->hash) vof_link_hash_for_each(info->hash, coff_gc_hide_symbol, info);
  return true;
}

// Returns false when the section is the first of its kind or does not take part; otherwise the
// answer comes from _vof_handle_already_linked. Group members are left out.
bool _vof_coff_section_already_linked(vof *, vof_section *section, vof_link_info *info) {
  if (!(section->flags & LINK_ONCE) || (section->flags & GROUP)) return false;
  const char *name = section->name ? section->name : "";
  const char *comdat = comdat_key(section);
  const char *key = name;
  static constexpr char linkonce[] = ".gnu.linkonce.";
  if (comdat) {
    key = comdat;
  } else if (starts_with(name, linkonce)) {
    // For ".gnu.linkonce.t.foo" the search starts after the 14-character prefix at "t.foo", and
    // the key becomes "foo". Without a further dot the whole name is the key.
    const char *dot = std::strchr(name + sizeof linkonce - 1, '.');
    key = dot ? dot + 1 : name;
  }
  vof_already_linked_entry *entry = vof_already_linked_lookup(key);
  if (entry) {
    for (vof_already_linked *l = entry->entry; l; l = l->next) {
      // Sections of different kinds can share a key: ".gnu.linkonce.t.foo" and
      // ".gnu.linkonce.d.foo" both use "foo". Only an equal section name, with both or neither
      // having a COMDAT key, makes a duplicate. A listed section from a plugin file matches
      // whatever its name.
      bool listed_comdat = comdat_key(l->section) != nullptr;
      bool same = (listed_comdat == (comdat != nullptr)) && l->section->name &&
                  std::strcmp(name, l->section->name) == 0;
      if (same || (l->section->owner && (l->section->owner->flags & PLUGIN)))
        return _vof_handle_already_linked(section, l, info);
    }
  }
  // With no match the section is recorded, so later copies find it. A failure is reported, and the
  // section still counts as not yet linked.
  if (!entry || !vof_already_linked_insert(entry, section))
    info->callbacks->report_error(info, "%F%P: already_linked_table: %E\n");
  return false;
}
