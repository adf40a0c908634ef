// ELF symbol resolution: merging a new global symbol with the entry of its
// name (ordinary objects against shared libraries, strong against weak,
// commons, TLS, visibility), the default-version indirections, the flag
// fix-up before dynamic sizing, and the versioned-definition check.
#include <cstring>
#include <vector>

#include "vof/elf/link/elf_link.h"
#include "vof/elf/link/link_internal.h"
#include "vof/plugin/libplugin.h"

namespace {

bool is_common_entry(const vof_elf_link_hash_entry *h) {
  return h->link_entry.type == link_hash_common;
}

// The text after the last "@" of a versioned entry's name, else null.
const char *entry_version(const vof_elf_link_hash_entry *h) {
  if (h->version_state != VSTATE_DEFAULT && h->version_state != VSTATE_HIDDEN) return nullptr;
  const char *at = strrchr(elf_entry_name(h), '@');
  return at && at[1] ? at + 1 : nullptr;
}

bool same_version(const char *a, const char *b) {
  if (!a || !b) return a == b;
  return strcmp(a, b) == 0;
}

void set_version_state(vof_elf_link_hash_entry *h, const char *name, const char **new_version) {
  *new_version = nullptr;
  if (h->version_state == VSTATE_NONE) return;
  const char *at = strrchr(name, '@');
  if (!at) {
    h->version_state = VSTATE_NONE;
    return;
  }
  if (h->version_state == VSTATE_UNKNOWN)
    h->version_state = (at == name || at[-1] == '@') ? VSTATE_DEFAULT : VSTATE_HIDDEN;
  if (at[1]) *new_version = at + 1;
}

void old_side(vof_elf_link_hash_entry *h, vof **file, vof_section **section, vof_elf_resolution *r,
              bool want_alignment) {
  *file = nullptr;
  *section = nullptr;
  vof_link_hash_entry *e = &h->link_entry;
  switch (e->type) {
    case link_hash_undefined:
    case link_hash_undefweak:
      *file = e->u.undef.file;
      break;
    case link_hash_defined:
    case link_hash_defweak:
      *section = e->u.def.section;
      *file = *section ? (*section)->owner : nullptr;
      break;
    case link_hash_common:
      if (e->u.common.info) {
        *section = e->u.common.info->section;
        *file = *section ? (*section)->owner : nullptr;
        if (want_alignment) {
          r->old_alignment = e->u.common.info->alignment_power;
          r->old_alignment_found = true;
        }
      }
      break;
    default:
      break;
  }
}

// A plug-in object's definitions live in the plug-in target's fixed
// sections, which name no owner: being in one is what marks them.
bool plugin_side(const vof *file, const vof_section *section) {
  return elf_file_is_plugin(file) || section == &_vof_plugin_code_section ||
         section == &_vof_plugin_common_section;
}

struct tls_side {
  vof *file;
  vof_section *section;
  bool definition;
};

void report_tls_mismatch(const char *name, const tls_side &tls, const tls_side &other) {
  if (tls.definition && other.definition)
    _vof_report_error(
        "%s: TLS definition in %pB section %pA mismatches non-TLS definition in %pB section %pA",
        name, tls.file, tls.section, other.file, other.section);
  else if (!tls.definition && !other.definition)
    _vof_report_error("%s: TLS reference in %pB mismatches non-TLS reference in %pB", name,
                      tls.file, other.file);
  else if (tls.definition)
    _vof_report_error("%s: TLS definition in %pB section %pA mismatches non-TLS reference in %pB",
                      name, tls.file, tls.section, other.file);
  else
    _vof_report_error("%s: TLS reference in %pB mismatches non-TLS definition in %pB section %pA",
                      name, tls.file, other.file, other.section);
}

// The library's definition gives way to a non-default-visibility reference
// or definition from an ordinary object.
void drop_library_definition(vof_link_info *info, vof *input, vof_elf_link_hash_entry *h,
                             unsigned visibility) {
  elf_make_undefined_or_new(info, h, input);
  if (visibility != STV_PROTECTED) {
    elf_hide_symbol(info, h, true);
    h->made_local = 0;
    h->referenced_dynamic = 0;
  } else {
    h->referenced_dynamic = 1;
  }
  h->defined_dynamic = 0;
  h->size = 0;
  h->elf_type = STT_NOTYPE;
}

void make_indirect(vof_elf_link_hash_entry *from, vof_elf_link_hash_entry *to) {
  from->link_entry.type = link_hash_indirect;
  from->link_entry.u.indirect.link = &to->link_entry;
  from->link_entry.u.indirect.warning = nullptr;
}

char *table_copy(vof_link_info *info, const char *text, size_t length) {
  char *copy = static_cast<char *>(vof_hash_allocate(&info->hash->table, length + 1));
  if (!copy) return nullptr;
  memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

}  // namespace

bool _vof_elf_resolve_definition(vof *input, vof_link_info *info, const char *name,
                                 const elf_symbol_record *symbol, vof_section **section,
                                 vof_vma *value, bool want_old_alignment, vof_elf_resolution *r) {
  r->skip = false;
  r->override = false;
  r->old_weak = false;
  bool default_symbol = r->matched;

  vof_link_hash_entry *found =
      r->entry ? &r->entry->link_entry
      : vof_is_und_section(*section)
          ? vof_link_hash_lookup_wrapped(input, info, name, true, false, false)
          : vof_link_hash_lookup(info->hash, name, true, false, false);
  if (!found) return false;
  vof_elf_link_hash_entry *hi = elf_entry(found);
  r->entry = hi;

  const char *new_version = nullptr;
  set_version_state(hi, name, &new_version);

  vof_elf_link_hash_entry *h = elf_follow_links(hi);
  if (!r->matched) {
    if (h == hi || h->link_entry.type == link_hash_new)
      r->matched = true;
    else if (h->version_state != VSTATE_HIDDEN && hi->version_state != VSTATE_HIDDEN)
      r->matched = true;
    else
      r->matched = same_version(entry_version(h), new_version);
  }

  vof *old_file;
  vof_section *old_section;
  old_side(h, &old_file, &old_section, r, want_old_alignment);
  if (!r->old_file) r->old_file = old_file;

  bool old_weak =
      h->link_entry.type == link_hash_defweak || h->link_entry.type == link_hash_undefweak;
  bool new_weak = elf_st_bind(symbol->st_info) == STB_WEAK;
  r->old_weak = old_weak;

  vof_elf_mark_dynamic_symbol(info, h, symbol);

  bool new_dynamic = elf_file_is_dynamic(input);
  if (new_dynamic) {
    if (vof_is_und_section(*section)) {
      if (!new_weak) {
        h->referenced_dynamic_strong = 1;
        hi->referenced_dynamic_strong = 1;
      }
    } else if (!vof_is_com_section(*section)) {
      hi->defined_in_library = 1;
      if (r->matched) h->defined_in_library = 1;
    }
  }

  if (h->link_entry.type == link_hash_new) {
    h->from_non_elf = 0;
    return true;
  }

  if (input == old_file && (new_weak || old_weak) &&
      (!elf_file_is_dynamic(input) || !h->defined_regular))
    return true;

  bool old_dynamic;
  if (old_file)
    old_dynamic = elf_file_is_dynamic(old_file);
  else
    old_dynamic = old_section && old_section->symbol && (old_section->symbol->flags & SYM_DYNAMIC);

  bool old_plugin = plugin_side(old_file, old_section);
  if ((old_file || old_plugin) && elf_file_is_plugin(input) != old_plugin &&
      new_dynamic != old_dynamic) {
    h->link_entry.non_plugin_ref_dynamic = 1;
    hi->link_entry.non_plugin_ref_dynamic = 1;
  }

  bool new_definition = !vof_is_und_section(*section) && !vof_is_com_section(*section);
  vof_link_hash_type old_type = h->link_entry.type;
  bool old_definition = old_type != link_hash_undefined && old_type != link_hash_undefweak &&
                        old_type != link_hash_common;
  unsigned new_type = elf_st_type(symbol->st_info);
  bool new_function = new_type != STT_NOTYPE && elf_is_function_type(input, new_type);
  bool old_function = h->elf_type != STT_NOTYPE && elf_is_function_type(input, h->elf_type);

  if (h->elf_type != STT_NOTYPE && new_type != STT_NOTYPE && h->elf_type != new_type &&
      !(new_function && old_function) && (new_definition || vof_is_com_section(*section)) &&
      (old_definition || is_common_entry(h))) {
    if (new_dynamic && !old_dynamic) {
      // A variable of the program is not replaced by a library function.
      r->skip = true;
      return true;
    }
    if (!new_dynamic && old_dynamic && hi != h) {
      elf_hide_symbol(info, hi, true);
      hi->made_local = 0;
      hi->referenced_dynamic = 0;
      hi->defined_dynamic = 0;
      hi->defined_in_library = 0;
      elf_make_undefined_or_new(info, hi, input);
      return true;
    }
  }

  if (old_file && !elf_file_is_plugin(input) && !elf_file_is_plugin(old_file) &&
      new_type != h->elf_type && (new_type == STT_TLS || h->elf_type == STT_TLS)) {
    tls_side incoming{input, *section, new_definition};
    tls_side existing{old_file, old_section, old_definition};
    if (new_type == STT_TLS)
      report_tls_mismatch(name, incoming, existing);
    else
      report_tls_mismatch(name, existing, incoming);
    vof_set_error(vof_error_bad_value);
    return false;
  }

  unsigned new_visibility = elf_visibility(symbol->st_other);
  if (new_dynamic && elf_visibility(h->st_other) != STV_DEFAULT && !vof_is_und_section(*section)) {
    r->skip = true;
    h->referenced_dynamic = 1;
    hi->referenced_dynamic = 1;
    if (elf_visibility(h->st_other) == STV_PROTECTED) return vof_elf_record_dynamic_symbol(info, h);
    return true;
  }
  if (!new_dynamic && new_visibility != STV_DEFAULT && h->defined_dynamic) {
    if (hi->link_entry.type == link_hash_indirect) {
      if (h->referenced_regular) {
        hi->link_entry.type = h->link_entry.type;
        hi->link_entry.u = h->link_entry.u;
        make_indirect(h, hi);
        elf_copy_indirect(info, hi, h);
        if (new_visibility != STV_PROTECTED) {
          elf_hide_symbol(info, h, true);
          h->made_local = 0;
          h->referenced_dynamic = 0;
        } else {
          h->referenced_dynamic = 1;
        }
        h->defined_dynamic = 0;
        h->size = 0;
        h->elf_type = STT_NOTYPE;
      }
      h = hi;
    }
    drop_library_definition(info, input, h, new_visibility);
    return true;
  }

  if (new_definition && !new_dynamic && (old_dynamic || h->link_entry.script_defined_early))
    new_weak = false;
  if (old_definition && new_dynamic) old_weak = false;

  if (new_function && old_function) r->type_change_ok = true;
  bool h_undefined = elf_undefined(h);
  if (old_weak || new_weak || (new_definition && h_undefined)) r->type_change_ok = true;
  if (r->type_change_ok || h_undefined) r->size_change_ok = true;

  bool new_library_common = new_dynamic && new_definition && !new_weak &&
                            ((*section)->flags & (ALLOC | LOAD)) == ALLOC && symbol->st_size > 0 &&
                            !new_function;
  bool old_library_common =
      old_dynamic && old_definition && old_type == link_hash_defined && h->defined_dynamic &&
      old_section && (old_section->flags & (ALLOC | LOAD)) == ALLOC && h->size > 0 && !old_function;

  const vof_elf_backend *backend = elf_backend(input);
  if (backend->merge_symbol && !backend->merge_symbol(h, symbol, section, new_definition,
                                                      old_definition, old_file, old_section))
    return false;

  if (old_definition && !old_dynamic && !old_weak && new_definition && !new_dynamic && !new_weak &&
      !default_symbol && h->defined_regular && !(old_plugin && !elf_file_is_plugin(input))) {
    info->callbacks->on_multiple_definition(info, &h->link_entry, input, *section, *value);
    r->skip = true;
    return true;
  }

  if (old_library_common && new_library_common && h->size != symbol->st_size) {
    info->callbacks->on_multiple_common(info, &h->link_entry, input, link_hash_common,
                                        symbol->st_size);
    if (symbol->st_size > h->size) h->size = symbol->st_size;
    r->size_change_ok = true;
  }

  if (new_dynamic && new_definition &&
      (old_definition || (is_common_entry(h) && (new_weak || new_function ||
                                                 (!old_dynamic && elf_output_executable(info)))))) {
    r->override = true;
    new_definition = false;
    new_library_common = false;
    *section = vof_und_section_ptr;
    r->size_change_ok = true;
    if (is_common_entry(h)) r->type_change_ok = true;
  }

  if (new_library_common && is_common_entry(h)) {
    r->override = true;
    *value = symbol->st_size;
    *section = backend->common_section ? backend->common_section(old_section)
                                       : _vof_elf_common_section(old_section);
    r->size_change_ok = true;
    new_definition = false;
  }

  if (new_definition && old_definition && new_weak) {
    if (!(old_plugin && !elf_file_is_plugin(input))) {
      new_definition = false;
      r->skip = true;
    }
    _vof_elf_merge_visibility(info, input, h, symbol, *section, new_definition, new_dynamic);
    unsigned visibility = elf_visibility(h->st_other);
    if (h->peek().dynamic_index != -1 && (visibility == STV_INTERNAL || visibility == STV_HIDDEN))
      elf_hide_symbol(info, h, true);
  }

  vof_elf_link_hash_entry *flip = nullptr;
  bool new_common_section = vof_is_com_section(*section);
  if (!new_dynamic && (new_definition || (new_common_section && (old_weak || old_function))) &&
      old_dynamic && old_definition && h->defined_dynamic) {
    h->link_entry.type = link_hash_undefined;
    h->link_entry.u.undef.file = old_section ? old_section->owner : nullptr;
    r->size_change_ok = true;
    if (new_common_section) {
      r->type_change_ok = true;
      if (old_function) {
        h->defined_dynamic = 0;
        h->elf_type = STT_NOTYPE;
      }
    }
    if (hi->link_entry.type == link_hash_indirect)
      flip = hi;
    else
      h->dyn().version_info.verdef = nullptr;
  }

  if (!new_dynamic && new_common_section && old_library_common) {
    info->callbacks->on_multiple_common(info, &h->link_entry, input, link_hash_common,
                                        symbol->st_size);
    if (h->size > *value) *value = h->size;
    VOF_ASSERT(want_old_alignment);
    if (want_old_alignment && old_section) {
      r->old_alignment = old_section->alignment_power;
      r->old_alignment_found = true;
    }
    h->link_entry.type = link_hash_undefined;
    h->link_entry.u.undef.file = old_section ? old_section->owner : nullptr;
    r->size_change_ok = true;
    r->type_change_ok = true;
    if (hi->link_entry.type == link_hash_indirect)
      flip = hi;
    else
      h->dyn().version_info.verdef = nullptr;
  }

  if (flip) {
    flip->link_entry.type = h->link_entry.type;
    flip->link_entry.u.undef.file = h->link_entry.u.undef.file;
    make_indirect(h, flip);
    elf_copy_indirect(info, flip, h);
    if (h->defined_dynamic) {
      h->defined_dynamic = 0;
      flip->referenced_dynamic = 1;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// Default-version names
// ---------------------------------------------------------------------------

namespace {

bool add_indirect(vof *input, vof_link_info *info, const char *name, const char *target,
                  vof_elf_link_hash_entry **entry) {
  vof_link_hash_entry *added = *entry ? &(*entry)->link_entry : nullptr;
  if (!_vof_generic_link_add_one_symbol(info, input, name, SYM_INDIRECT, vof_ind_section_ptr, 0,
                                        target, false, elf_backend(input)->collect, &added))
    return false;
  *entry = added ? elf_entry(added) : nullptr;
  return added != nullptr;
}

// The non-default name f@V of f@@V.
bool add_hidden_name(vof *input, vof_link_info *info, vof_elf_link_hash_entry *h, const char *name,
                     const char *p, const elf_symbol_record *symbol, vof_section *section,
                     vof_vma value, bool *dynamic) {
  size_t prefix = size_t(p - name) + 1;
  size_t length = strlen(name);
  char *hidden = static_cast<char *>(vof_hash_allocate(&info->hash->table, length));
  if (!hidden) return false;
  memcpy(hidden, name, prefix);
  memcpy(hidden + prefix, p + 2, length - prefix - 1);
  hidden[length - 1] = '\0';

  vof_elf_resolution r{};
  r.matched = true;
  vof_section *s = section;
  vof_vma v = value;
  if (!_vof_elf_resolve_definition(input, info, hidden, symbol, &s, &v, false, &r)) return false;
  if (r.skip) return true;
  vof_elf_link_hash_entry *it = r.entry;
  if (r.override) {
    if (!elf_defined(it))
      _vof_report_error("%pB: unexpected redefinition of indirect versioned symbol `%s'", input,
                        hidden);
    return true;
  }
  if (!add_indirect(input, info, hidden, name, &it)) return false;
  if (it->link_entry.type == link_hash_indirect) {
    elf_copy_indirect(info, h, it);
    h->referenced_dynamic_strong |= it->referenced_dynamic_strong;
    it->defined_in_library |= h->defined_in_library;
    if (!*dynamic) {
      if (!elf_file_is_dynamic(input)) {
        if (!elf_output_executable(info) || it->referenced_dynamic) *dynamic = true;
      } else if (it->referenced_regular) {
        *dynamic = true;
      }
    }
  }
  return true;
}

}  // namespace

bool _vof_elf_add_default_version(vof *input, vof_link_info *info, vof_elf_link_hash_entry *h,
                                  const char *name, const elf_symbol_record *symbol,
                                  vof_section *section, vof_vma value, bool *dynamic) {
  if (h->version_state == VSTATE_NONE || h->version_state == VSTATE_HIDDEN) return true;
  const char *p = strchr(name, '@');
  if (h->version_state == VSTATE_UNKNOWN) {
    if (!p) {
      h->version_state = VSTATE_NONE;
      return true;
    }
    if (p[1] != '@') {
      h->version_state = VSTATE_HIDDEN;
      return true;
    }
    h->version_state = VSTATE_DEFAULT;
  } else if (!p) {
    return true;
  }
  // Only an "@@" name has a non-default form to add.
  const char *double_at = strstr(name, "@@");
  if (!double_at) return true;
  const char *version = double_at + 2;

  char *short_name = table_copy(info, name, size_t(p - name));
  if (!short_name) return false;
  vof_elf_resolution r{};
  r.matched = true;
  vof_section *s = section;
  vof_vma v = value;
  if (!_vof_elf_resolve_definition(input, info, short_name, symbol, &s, &v, false, &r))
    return false;
  if (!r.skip) {
    vof_elf_link_hash_entry *hi = r.entry;
    bool hidden_by_script = false;
    if (hi->defined_regular || elf_common_definition(hi)) {
      if (!hi->peek().version_info.node && info->version_script) {
        bool hide = false;
        hi->dyn().version_info.node =
            vof_find_version_node(info->version_script, short_name, &hide);
        if (hide) {
          elf_hide_symbol(info, hi, true);
          hidden_by_script = true;
        }
      }
      if (!hidden_by_script && hi->peek().version_info.node && hi->peek().version_info.node->name &&
          strcmp(hi->peek().version_info.node->name, version) != 0)
        hidden_by_script = true;
    }
    if (!hidden_by_script) {
      if (!r.override) {
        if (!vof_link_relocatable(info)) {
          if (elf_defined(hi) && hi->link_entry.u.def.section &&
              elf_file_is_plugin(hi->link_entry.u.def.section->owner)) {
            vof *owner = hi->link_entry.u.def.section->owner;
            hi->link_entry.type = link_hash_undefined;
            hi->link_entry.u.undef.file = owner;
          }
          if (!add_indirect(input, info, short_name, name, &hi)) return false;
        }
      } else {
        hi = elf_follow_links(hi);
        make_indirect(h, hi);
        if (h->defined_dynamic) {
          h->defined_dynamic = 0;
          hi->referenced_dynamic = 1;
          if ((hi->referenced_regular || hi->defined_regular) &&
              !vof_elf_record_dynamic_symbol(info, hi))
            return false;
        }
        hi = h;
      }
      vof_elf_link_hash_entry *past_warning = hi;
      if (past_warning->link_entry.type == link_hash_warning &&
          past_warning->link_entry.u.indirect.link)
        past_warning = elf_entry(past_warning->link_entry.u.indirect.link);
      if (past_warning->link_entry.type == link_hash_indirect &&
          past_warning->link_entry.u.indirect.link) {
        vof_elf_link_hash_entry *target = elf_entry(past_warning->link_entry.u.indirect.link);
        elf_copy_indirect(info, target, past_warning);
        target->referenced_dynamic_strong |= past_warning->referenced_dynamic_strong;
        past_warning->defined_in_library |= target->defined_in_library;
        if (!*dynamic) {
          if (!elf_file_is_dynamic(input)) {
            if (!elf_output_executable(info) || past_warning->defined_dynamic ||
                past_warning->referenced_dynamic)
              *dynamic = true;
          } else if (past_warning->referenced_regular) {
            *dynamic = true;
          }
        }
      }
    }
  }
  return add_hidden_name(input, info, h, name, double_at, symbol, section, value, dynamic);
}

// ---------------------------------------------------------------------------
// Flag fix-up before dynamic sizing
// ---------------------------------------------------------------------------

namespace {

bool owner_is_elf(const vof_section *section) {
  return section && section->owner && vof_is_elf(section->owner);
}

vof_elf_link_hash_entry *alias_end(vof_elf_link_hash_entry *h) {
  vof_elf_link_hash_entry *d = h;
  // The ring is finite; a corrupt one must not spin.
  for (unsigned steps = 0; d && d->weak_alias && steps < 1u << 20; ++steps)
    d = d->peek().alias_link.next;
  return d;
}

}  // namespace

bool _vof_elf_settle_symbol_flags(vof_elf_link_hash_entry *h, void *data) {
  auto *record = static_cast<vof_elf_settle_record *>(data);
  vof_link_info *info = record->info;
  vof_elf_link_hash_table *table = elf_hash_table(info);

  if (h->from_non_elf) {
    h = elf_follow_links(h);
    if (!elf_defined(h) || owner_is_elf(h->link_entry.u.def.section)) {
      h->referenced_regular = 1;
      h->referenced_regular_strong = 1;
    } else {
      h->defined_regular = 1;
    }
    if (h->peek().dynamic_index == -1 && (h->defined_dynamic || h->referenced_dynamic) &&
        !vof_elf_record_dynamic_symbol(info, h)) {
      record->failed = true;
      return false;
    }
  } else if (elf_defined(h) && !h->defined_regular) {
    vof_section *section = h->link_entry.u.def.section;
    if ((section && section->owner && !vof_is_elf(section->owner)) ||
        (section && !section->owner && vof_is_abs_section(section) && !h->defined_dynamic))
      h->defined_regular = 1;
  }

  const vof_elf_backend *backend = info->output_file ? elf_backend(info->output_file) : nullptr;
  if (backend && backend->fixup_symbol && !backend->fixup_symbol(info, h)) {
    record->failed = true;
    return false;
  }

  if (h->link_entry.type == link_hash_defined && h->referenced_regular && !h->defined_regular &&
      !h->defined_dynamic) {
    vof_section *section = h->link_entry.u.def.section;
    vof *owner = section ? section->owner : nullptr;
    if (!elf_file_is_dynamic(owner) && !elf_file_is_plugin(owner)) h->defined_regular = 1;
  }

  unsigned visibility = elf_visibility(h->st_other);
  if ((h->link_entry.type == link_hash_undefined && h->output_index == OUTPUT_INDEX_DISCARDED) ||
      (h->link_entry.type == link_hash_undefweak && visibility != STV_DEFAULT) ||
      (elf_output_executable(info) && h->version_state == VSTATE_HIDDEN &&
       !info->export_all_dynamic && !h->export_listed && !h->referenced_dynamic &&
       h->defined_regular)) {
    elf_hide_symbol(info, h, true);
  } else if (h->wants_plt && elf_output_pic(info) && table &&
             (_vof_elf_symbolic_binding(h, info) || visibility != STV_DEFAULT) &&
             h->defined_regular) {
    elf_hide_symbol(info, h, visibility == STV_INTERNAL || visibility == STV_HIDDEN);
  }

  if (h->weak_alias) {
    vof_elf_link_hash_entry *d = alias_end(h);
    if (!d) return true;
    if (d->defined_regular || d->link_entry.type != link_hash_defined) {
      // Every other member of the ring stops being an alias.
      vof_elf_link_hash_entry *member = d->peek().alias_link.next;
      for (unsigned steps = 0; member && member != d && steps < 1u << 20; ++steps) {
        vof_elf_link_hash_entry *next = member->peek().alias_link.next;
        member->weak_alias = 0;
        member = next;
      }
    } else {
      vof_elf_link_hash_entry *e = elf_follow_links(h);
      VOF_ASSERT(elf_defined(e));
      VOF_ASSERT(d->defined_dynamic);
      elf_copy_indirect(info, d, e);
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// A versioned definition in another loaded library
// ---------------------------------------------------------------------------

bool elf_link_check_versioned_symbol(vof_link_info *info, const vof_elf_backend *,
                                     vof_elf_link_hash_entry *h) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return false;
  h = elf_follow_links(h);
  vof *file = nullptr;
  switch (h->link_entry.type) {
    case link_hash_undefined:
    case link_hash_undefweak:
      file = h->link_entry.u.undef.file;
      if (!file || !elf_file_is_dynamic(file) ||
          !(elf_data_of(file)->library_class & LIB_CLASS_FROM_NEEDED))
        return false;
      break;
    case link_hash_defined:
    case link_hash_defweak:
      file = h->link_entry.u.def.section ? h->link_entry.u.def.section->owner : nullptr;
      break;
    case link_hash_common:
      file = h->link_entry.u.common.info && h->link_entry.u.common.info->section
                 ? h->link_entry.u.common.info->section->owner
                 : nullptr;
      break;
    default:
      return false;
  }
  VOF_ASSERT(file != nullptr);
  if (!file) return false;

  for (elf_loaded_library *l = table->loaded_libraries; l; l = l->next) {
    vof *library = l->file;
    if (library == file || !elf_file_is_dynamic(library) || !vof_is_elf(library)) continue;
    vof_elf_file_data *t = elf_data_of(library);
    if (t->versym_index == 0) continue;
    elf_section_header *symtab = &t->dynsymtab_header;
    uint64_t symbol_size = elf_backend(library)->size_info->sizeof_sym;
    if (!symbol_size) continue;
    uint64_t count = symtab->sh_size / symbol_size;
    uint64_t first = t->bad_symtab ? 0 : symtab->sh_info;
    if (first > count) continue;
    uint64_t external = count - first;
    if (external == 0) continue;
    vof_heap_ptr<elf_symbol_record> symbols(
        vof_elf_get_elf_syms(library, symtab, external, first, nullptr, nullptr, nullptr));
    if (!symbols) return false;
    // The version index of each symbol, two bytes per symbol.
    elf_section_header *versym = &t->versym_header;
    uint64_t need = count * 2;
    if (versym->sh_size < need || !_vof_elf_size_fits_file(library, versym->sh_offset, need))
      continue;
    std::vector<uint8_t> raw;
    if (!_vof_read_range(library, file_ptr(versym->sh_offset), need, raw)) return false;
    bool big = vof_header_big_endian(library);
    for (uint64_t i = 0; i < external; ++i) {
      const elf_symbol_record &s = symbols.get()[i];
      unsigned bind = elf_st_bind(s.st_info);
      if (bind == STB_LOCAL || s.st_shndx == SHN_UNDEF) continue;
      const char *name = vof_elf_string_from_section(library, symtab->sh_link, unsigned(s.st_name));
      if (!name || strcmp(name, elf_entry_name(h)) != 0) continue;
      uint64_t at = (first + i) * 2;
      unsigned version = big ? (raw[at] << 8 | raw[at + 1]) : (raw[at + 1] << 8 | raw[at]);
      if (!(version & 0x8000) && !(h->defined_regular && h->made_local)) {
        // Such a definition should have satisfied the reference; a library
        // built that way is corrupt, which is no reason to end the process.
        VOF_FAIL();
        continue;
      }
      version &= 0x7fff;
      if (version == 1 || version == 2) return true;
    }
  }
  return false;
}
