// Duplicate link-once and COMDAT group sections, kept copies, input-section
// flag lists, mergeable sections, group sizes after discarding, section
// start/stop symbols, and dropping stabs of discarded code.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "vof/elf/link/eh_frame.h"
#include "vof/elf/link/elf_link.h"
#include "vof/elf/link/link_internal.h"

namespace {

// Settles which duplicate link-once sections and COMDAT groups are left out of the output, then
// runs the passes that depend on that choice. A dropped section has its output_section pointed at
// the absolute section, and kept_section may name the survivor. Merging skips sections marked this
// way, and group shrinking is handed the same mark, so both belong after duplicates are settled.
// Survivors are found by comparing the names of the symbols that two sections define. The
// remaining code matches sections against flag lists, defines section-bound symbols and trims
// stabs and unwind data whose code is gone.
bool is_group(const vof_section *s) { return (s->flags & GROUP) != 0; }

// Members form a ring through next_in_group, so the group section leads to one member and the walk
// ends on meeting it again. A non-ELF owner gives null, which callers test before they walk.
vof_section *first_member(const vof_section *group) {
  return vof_is_elf(group->owner) ? elf_data_of(group)->next_in_group : nullptr;
}

vof_section *next_member(const vof_section *s) { return elf_data_of(s)->next_in_group; }

// The key a link-once section or group is known by.
const char *link_once_key(const vof_section *s) {
  // A group goes by the name stored with its first member; if there is no member or no name, the
  // section name is used as for a plain section.
  if (is_group(s)) {
    vof_section *first = first_member(s);
    if (first && elf_data_of(first)->group.name) return elf_data_of(first)->group.name;
  }
  // The subtraction drops the terminating NUL, leaving 14 characters. For .gnu.linkonce.t.foo the
  // search starts at "t", finds the dot after it and returns "foo", so the section shares a table
  // entry with a group named foo. With no further dot the whole section name is the key.
  constexpr size_t prefix = sizeof ".gnu.linkonce." - 1;
  if (strncmp(s->name, ".gnu.linkonce.", prefix) == 0) {
    const char *dot = strchr(s->name + prefix, '.');
    if (dot) return dot + 1;
  }
  return s->name;
}

// Marks each member as dropped. The step limit stops the walk if a damaged ring loops without
// coming back to its first member. The callers pass the kept group or section itself, not a
// matching member; _vof_elf_kept_copy_of_section narrows a group down later.
void discard_members(vof_section *group, vof_section *kept) {
  vof_section *first = first_member(group);
  vof_section *m = first;
  for (unsigned steps = 0; m && steps < 1u << 20; ++steps) {
    m->output_section = vof_abs_section_ptr;
    m->kept_section = kept;
    // Advancing before the comparison lets the first member be marked too, and a one-member ring
    // stops after one pass.
    m = next_member(m);
    if (m == first) break;
  }
}

bool single_member_group(const vof_section *s) {
  vof_section *first = first_member(s);
  return first && next_member(first) == first;
}

}  // namespace

// True means the section is to be left out. Candidates with the same key are tried in order: the
// same kind or a plugin file's entry, then a one-member group against a plain section, then
// read-only data against its code. A section that gets past the first loop is added to the entry,
// so that later duplicates can be compared with it.
bool _vof_elf_link_once_test(vof *, vof_section *section, vof_link_info *info) {
  if (section->output_section == vof_abs_section_ptr || !(section->flags & LINK_ONCE)) return false;
  // A group member shares the fate of its group: discard_members marks it when the group section
  // is dropped.
  if (vof_is_elf(section->owner) && elf_data_of(section)->group_section) return false;

  const char *key = link_once_key(section);
  vof_already_linked_entry *entry = vof_already_linked_lookup(key);
  if (!entry) {
    info->callbacks->report_error(info, "%F%P: already_linked_table: %E\n");
    return false;
  }
  bool group = is_group(section);
  for (vof_already_linked *l = entry->entry; l; l = l->next) {
    bool l_group = is_group(l->section);
    // Two groups match on the key alone.
    if (group && l_group) {
      if (!_vof_handle_already_linked(section, l, info)) return false;
      discard_members(section, l->section);
      return true;
    }
    // Plain sections must agree on the full name, because the key leaves out the kind letter:
    // .gnu.linkonce.t.foo and .gnu.linkonce.d.foo both have the key foo but hold different things.
    if (!group && !l_group && strcmp(section->name, l->section->name) == 0)
      return _vof_handle_already_linked(section, l, info);
    // An entry from a plugin file matches by key even when one side is a group and the other is
    // not.
    if (l->section->owner && elf_file_is_plugin(l->section->owner)) {
      if (!_vof_handle_already_linked(section, l, info)) return false;
      if (!group) return true;
      discard_members(section, l->section);
      return true;
    }
  }

  // A single-member group and a plain link-once section that define the
  // same symbols are duplicates too.
  if (group && single_member_group(section)) {
    vof_section *member = first_member(section);
    for (vof_already_linked *l = entry->entry; l; l = l->next) {
      if (is_group(l->section)) continue;
      if (!vof_elf_sections_define_same_symbols(member, l->section, info)) continue;
      // The member gets the kept_section link since it is the one with a counterpart; the group
      // section itself just gets the mark.
      member->output_section = vof_abs_section_ptr;
      member->kept_section = l->section;
      section->output_section = vof_abs_section_ptr;
      break;
    }
  } else if (!group) {
    for (vof_already_linked *l = entry->entry; l; l = l->next) {
      if (!is_group(l->section) || !single_member_group(l->section)) continue;
      vof_section *member = first_member(l->section);
      if (!vof_elf_sections_define_same_symbols(section, member, info)) continue;
      section->output_section = vof_abs_section_ptr;
      // Pointing at the member instead of its group lets _vof_elf_kept_copy_of_section go straight
      // to the size comparison.
      section->kept_section = member;
      break;
    }
  }

  // Read-only data follows its code. If the first .gnu.linkonce.t. entry under this key came from
  // another file, this file's .gnu.linkonce.r. section is dropped; if it came from the same file,
  // the section stays. Later .t. entries are not looked at, and no kept_section is set.
  if (!group && entry->entry && strncmp(section->name, ".gnu.linkonce.r.", 16) == 0) {
    for (vof_already_linked *l = entry->entry; l; l = l->next) {
      if (is_group(l->section) || strncmp(l->section->name, ".gnu.linkonce.t.", 16) != 0) continue;
      if (l->section->owner != section->owner) section->output_section = vof_abs_section_ptr;
      break;
    }
  }

  if (!vof_already_linked_insert(entry, section))
    info->callbacks->report_error(info, "%F%P: already_linked_table: %E\n");
  return section->output_section == vof_abs_section_ptr;
}

// Turns the recorded survivor into a section that can stand in for this one, or null. The answer
// is written back to kept_section, so a group link is resolved once and a failed match stays null
// on later calls.
vof_section *_vof_elf_kept_copy_of_section(vof_section *section, vof_link_info *info) {
  vof_section *kept = section->kept_section;
  if (!kept) return nullptr;
  if (is_group(kept)) {
    vof_section *first = first_member(kept), *m = first, *found = nullptr;
    for (unsigned steps = 0; m && steps < 1u << 20; ++steps) {
      if (vof_elf_sections_define_same_symbols(section, m, info)) {
        found = m;
        break;
      }
      m = next_member(m);
      if (m == first) break;
    }
    kept = found;
  }
  if (kept) {
    // A nonzero raw_size takes precedence over size on each side. A raw_size of 0x40 thus matches
    // a section with raw_size 0 and size 0x40, while any difference rules the copy out.
    vof_size_type mine = section->raw_size ? section->raw_size : section->size;
    vof_size_type theirs = kept->raw_size ? kept->raw_size : kept->size;
    if (mine != theirs) kept = nullptr;
  }
  section->kept_section = kept;
  return kept;
}

namespace {

// The sorted names of the global and local symbols defined in a section.
bool names_in_section(vof_section *section, std::vector<std::string> *names) {
  vof *file = section->owner;
  vof_elf_file_data *t = elf_data_of(file);
  unsigned index = elf_data_of(section)->this_index;
  uint64_t symbol_size = elf_backend(file)->size_info->sizeof_sym;
  uint64_t count = symbol_size ? t->symtab_header.sh_size / symbol_size : 0;
  // Index 0 is the ELF index for undefined symbols, so searching for it would collect undefined
  // names as if they were defined here.
  if (count == 0 || index == 0) return false;
  vof_heap_ptr<elf_symbol_record> symbols(
      vof_elf_get_elf_syms(file, &t->symtab_header, count, 0, nullptr, nullptr, nullptr));
  if (!symbols) return false;
  for (uint64_t i = 0; i < count; ++i) {
    const elf_symbol_record &s = symbols.get()[i];
    if (s.st_shndx != index) continue;
    // The string lookup takes a 32-bit offset, so a larger st_name is treated as a failure rather
    // than cut down to some other name.
    const char *name =
        s.st_name > 0xffffffffu
            ? nullptr
            : vof_elf_string_from_section(file, t->symtab_header.sh_link, unsigned(s.st_name));
    if (!name) return false;
    names->emplace_back(name);
  }
  // Sorting makes the later comparison independent of the order of the two symbol tables.
  std::sort(names->begin(), names->end());
  return true;
}

}  // namespace

bool vof_elf_sections_define_same_symbols(vof_section *first, vof_section *second,
                                          vof_link_info *) {
  vof *a = first->owner, *b = second->owner;
  if (!a || !b || !vof_is_elf(a) || !vof_is_elf(b)) return false;
  if (_vof_elf_file_class(a) != _vof_elf_file_class(b)) return false;
  std::vector<std::string> names_a, names_b;
  if (!names_in_section(first, &names_a) || !names_in_section(second, &names_b)) return false;
  // Repeated names count, so {a, b} equals {b, a} but {a} differs from {a, a}. Two empty lists do
  // not match, or all sections without symbols would pass for copies of one another.
  return !names_a.empty() && names_a == names_b;
}

// ---------------------------------------------------------------------------
// Input-section flag lists
// ---------------------------------------------------------------------------

namespace {

struct flag_name {
  const char *name;
  uint64_t value;
};

// Generic sh_flags bits, consulted when the back end does not know the name.
constexpr flag_name section_flag_names[] = {
    {"SHF_WRITE", 0x1},        {"SHF_ALLOC", 0x2},
    {"SHF_EXECINSTR", 0x4},    {"SHF_MERGE", 0x10},
    {"SHF_STRINGS", 0x20},     {"SHF_INFO_LINK", 0x40},
    {"SHF_LINK_ORDER", 0x80},  {"SHF_OS_NONCONFORMING", 0x100},
    {"SHF_GROUP", 0x200},      {"SHF_TLS", 0x400},
    {"SHF_MASKOS", 0xff00000}, {"SHF_EXCLUDE", 0x80000000},
};

}  // namespace

// Names are turned into two masks on the first call, and later calls just test the masks.
// Requiring SHF_ALLOC and excluding SHF_WRITE gives required 0x2 and excluded 0x1: sh_flags 0x6
// matches and 0x3 does not. No list at all matches any section.
bool _vof_elf_match_section_flag_list(vof_link_info *info, vof_flag_info *flags,
                                      vof_section *section) {
  if (!flags) return true;
  if (!flags->initialised) {
    const vof_elf_backend *backend = info->output_file && vof_is_elf(info->output_file)
                                         ? elf_backend(info->output_file)
                                         : nullptr;
    for (vof_flag_list_element *e = flags->list; e; e = e->next) {
      // An unknown name returns before initialised is set, so the next call comes back here;
      // elements already folded into the masks are skipped by this test.
      if (e->valid) continue;
      uint64_t value = 0;
      bool known = backend && backend->lookup_section_flags &&
                   backend->lookup_section_flags(e->name, &value);
      for (const flag_name &f : section_flag_names)
        if (!known && strcmp(f.name, e->name) == 0) {
          value = f.value;
          known = true;
        }
      if (!known) {
        info->callbacks->report_error(info, "unrecognized INPUT_SECTION_FLAG %s\n", e->name);
        return false;
      }
      if (e->without)
        flags->excluded |= value;
      else
        flags->required |= value;
      e->valid = 1;
    }
    flags->initialised = 1;
  }
  if (!section->owner || !vof_is_elf(section->owner) || vof_is_const_section(section)) return false;
  uint64_t section_flags = elf_data_of(section)->this_header.sh_flags;
  return (section_flags & flags->required) == flags->required &&
         (section_flags & flags->excluded) == 0;
}

// ---------------------------------------------------------------------------
// Mergeable sections and group sizes
// ---------------------------------------------------------------------------

namespace {

// Handed to the merger as a callback to take back the INFO_MERGE mark set below.
void merge_remove_hook(vof *, vof_section *section) {
  VOF_ASSERT(section->info_type == INFO_MERGE);
  if (section->info_type == INFO_MERGE) section->info_type = INFO_NONE;
}

}  // namespace

// Candidates from all suitable input files are collected under the table's merge_info first, and
// one call then merges them together. Having nothing to merge is a success.
bool _vof_elf_merge_sections(vof *output, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table || !vof_is_elf(output)) return false;
  int output_class = _vof_elf_file_class(output);
  bool any = false;
  for (vof *file = info->input_files; file; file = elf_next_input(file)) {
    if (elf_file_is_dynamic(file) || !vof_is_elf(file) || _vof_elf_file_class(file) != output_class)
      continue;
    for (vof_section *s = file->first_section; s; s = s->next) {
      if (!(s->flags & MERGE) || !s->output_section || vof_is_abs_section(s->output_section))
        continue;
      vof_elf_section_data *d = elf_data_of(s);
      if (!_vof_add_merge_section(output, &table->merge_info, s, &d->merge_info)) return false;
      // The add can succeed and still leave merge_info null; such a section keeps its info_type
      // and is not counted.
      if (d->merge_info) {
        s->info_type = INFO_MERGE;
        any = true;
      }
    }
  }
  if (!any) return true;
  return _vof_merge_sections(output, info, table->merge_info, merge_remove_hook);
}

bool _vof_elf_set_group_section_sizes(vof_link_info *info) {
  for (vof *file = info->input_files; file; file = elf_next_input(file)) {
    if (!vof_is_elf(file) || !file->first_section ||
        file->first_section->info_type == INFO_JUST_SYMS)
      continue;
    // The absolute section is passed as the sign of a dropped member, so members must already have
    // been marked.
    if (!_vof_elf_shrink_group_sections(file, vof_abs_section_ptr)) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Start and stop symbols, section types
// ---------------------------------------------------------------------------

vof_link_hash_entry *vof_elf_define_bound_symbol(vof_link_info *info, const char *name,
                                                 vof_section *section) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return vof_generic_define_start_stop(info, name, section);
  vof_elf_link_hash_entry *h = vof_elf_link_hash_lookup(table, name, false, false, true);
  if (!h) return nullptr;
  // Acts just on names the link needs: undefined ones, or ones referenced here or defined by a
  // library but lacking a regular definition. For other names null is returned and the entry is
  // left as it was.
  if (!(elf_undefined(h) || ((h->referenced_regular || h->defined_dynamic) && !h->defined_regular)))
    return nullptr;
  // Must be read before defined_dynamic is cleared below, or the symbol could miss its place in
  // the dynamic table.
  bool was_dynamic = h->referenced_dynamic || h->defined_dynamic;
  h->link_entry.type = link_hash_defined;
  h->link_entry.u.def.section = section;
  h->link_entry.u.def.value = 0;
  h->defined_regular = 1;
  h->defined_dynamic = 0;
  // This flag makes _vof_elf_symbolic_binding answer true for the symbol.
  h->section_bound = 1;
  h->dyn().vtable_or_section.section = section;
  // Names with a leading dot become local. Others are narrowed from default to protected
  // visibility, so a library can still see them but cannot override them.
  if (name[0] == '.') {
    elf_hide_symbol(info, h, true);
  } else {
    if (elf_visibility(h->st_other) == STV_DEFAULT) elf_set_visibility(h, STV_PROTECTED);
    if (was_dynamic && !vof_elf_record_dynamic_symbol(info, h)) return nullptr;
  }
  return &h->link_entry;
}

// Anything without two ELF section types to compare counts as the same type.
bool _vof_elf_sections_same_type(vof *output, vof_section *output_section, vof *input,
                                 vof_section *input_section) {
  if (!output || !input || !output_section || !input_section || !vof_is_elf(output) ||
      !vof_is_elf(input) || vof_is_const_section(output_section) ||
      vof_is_const_section(input_section))
    return true;
  return elf_data_of(output_section)->this_header.sh_type ==
         elf_data_of(input_section)->this_header.sh_type;
}

// ---------------------------------------------------------------------------
// Stabs of discarded code
// ---------------------------------------------------------------------------

int vof_elf_drop_unneeded_info(vof *output, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  // The result is -1 on failure, 1 if something was changed and 0 if not.
  if (info->traditional || !table) return 0;
  bool changed = false;
  vof_section *stab = vof_section_by_name(output, ".stab");
  for (vof *file = info->input_files; stab && file; file = elf_next_input(file)) {
    if (!vof_is_elf(file)) continue;
    for (vof_section *s = file->first_section; s; s = s->next) {
      if (s->output_section != stab || s->size == 0 || !(s->flags & RELOC) ||
          s->info_type != INFO_STABS)
        continue;
      vof_elf_section_data *d = elf_data_of(s);
      if (!d->section_info) continue;
      vof_elf_reloc_cookie cookie;
      // Each successful set-up of the cookie is paired with _vof_elf_fini_cookie once the section
      // is done.
      if (!_vof_elf_init_cookie_for_section(&cookie, info, s)) return -1;
      if (_vof_discard_section_stabs(file, s, d->section_info, vof_elf_reloc_target_discarded,
                                     &cookie))
        changed = true;
      _vof_elf_fini_cookie(&cookie);
    }
  }
  bool compact = info->unwind_index_kind == 2;
  int edited = compact ? 0 : vof_elf_edit_eh_frame(output, info);
  if (edited < 0) return -1;
  // Edited unwind data has moved, so symbols that refer to it are adjusted before anything else
  // reads them.
  if (edited > 0) {
    changed = true;
    vof_elf_link_hash_for_each(table, _vof_elf_eh_frame_symbol_adjust, info);
  }
  for (vof *file = info->input_files; file; file = elf_next_input(file)) {
    if (!vof_is_elf(file) || !file->first_section ||
        file->first_section->info_type == INFO_JUST_SYMS)
      continue;
    const vof_elf_backend *backend = elf_backend(file);
    if (!backend->discard_info) continue;
    vof_elf_reloc_cookie cookie;
    if (!_vof_elf_init_cookie_symbols(&cookie, info, file)) return -1;
    if (backend->discard_info(file, &cookie, info)) changed = true;
    _vof_elf_fini_cookie(&cookie);
  }
  // In the compact case the edit above was skipped, and the parsing is finished here, after the
  // back ends have discarded their own data.
  if (compact) _vof_elf_finish_eh_frame_parsing(info);
  if (info->unwind_index_kind != 0 && !vof_link_relocatable(info) &&
      _vof_elf_discard_section_eh_frame_hdr(output, info))
    changed = true;
  return changed ? 1 : 0;
}
