// The output symbol table of an ELF final link: symbols are staged with
// string-builder names while inputs are processed (locals of each input,
// then the link's global entries, forced-local ones first) and written with
// the string table once every name is known.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include "libmoru/signal_cleanup.h"
#include "vof/elf/link/eh_frame.h"
#include "vof/elf/link/final_link.h"
#include "vof/elf/link/versions.h"
#include "vof/support/work_split.h"
#include "vof/target.h"

vof_elf_globals_split_switch vof_elf_globals_split;

namespace {

unsigned st_bind(const elf_symbol_record &s) { return s.st_info >> 4; }
unsigned st_type(const elf_symbol_record &s) { return s.st_info & 0xf; }
unsigned char st_info(unsigned bind, unsigned type) {
  return static_cast<unsigned char>((bind << 4) | (type & 0xf));
}

bool stripped_by_name(const vof_link_info *info, const char *name) {
  if (info->strip == strip_all) return true;
  if (info->strip != strip_some) return false;
  return info->keep_hash == nullptr || name == nullptr ||
         vof_hash_lookup(info->keep_hash, name, false, false) == nullptr;
}

bool section_removed_from_output(vof *output, const vof_section *osec) {
  return osec != nullptr && !vof_is_const_section(osec) &&
         _vof_section_removed_from_list(output, osec);
}

// The output index and value of a symbol defined in `section` (an input
// section or a standard one); false with a message when the output section
// has no header.
[[nodiscard]] bool place_in_output(vof_elf_final_link_state *state, elf_symbol_record *sym,
                                   vof_section *section, vof *input) {
  vof *output = state->output;
  vof_section *osec = elf_output_section_of(section, output);
  if (osec == nullptr) {
    sym->st_shndx = SHN_UNDEF;
    return true;
  }
  unsigned index = vof_elf_section_index_of(output, osec);
  if (index == SHN_BAD) {
    _vof_report_error("%pB: could not find output section %pA for input section %pA", input, osec,
                      section);
    vof_set_error(vof_error_nonrepresentable_section);
    return false;
  }
  sym->st_shndx = index;
  if (vof_is_const_section(section)) return true;
  sym->st_value += section->output_offset;
  if (!vof_link_relocatable(state->info)) {
    sym->st_value += osec->vma;
    if (st_type(*sym) == STT_TLS) {
      vof_elf_link_hash_table *table = elf_hash_table(state->info);
      if (table != nullptr && table->tls_section != nullptr)
        sym->st_value -= table->tls_section->vma;
      else
        sym->st_info = st_info(st_bind(*sym), STT_NOTYPE);
    }
  }
  return true;
}

[[nodiscard]] bool stage_file_symbol(vof_elf_final_link_state *state, const char *name) {
  elf_symbol_record file{};
  file.st_info = st_info(STB_LOCAL, STT_FILE);
  file.st_shndx = SHN_ABS;
  return _vof_elf_link_output_symbol(state, name, &file, vof_abs_section_ptr, nullptr) == 1;
}

}  // namespace

int _vof_elf_link_output_symbol(vof_elf_final_link_state *state, const char *name,
                                elf_symbol_record *symbol, vof_section *input_section,
                                vof_elf_link_hash_entry *entry) {
  uint64_t slot = 0;
  bool excluded = input_section != nullptr && (input_section->flags & EXCLUDE) != 0;
  if (name != nullptr && *name != '\0' && !excluded) {
    // A global's name was hashed when it was entered, by the same function
    // the string table uses: no need to hash it again.  The names of the
    // link table's entries differ from each other, so an entry written for
    // the first time adds its name once.
    if (entry != nullptr && name == elf_entry_name(entry) && entry->output_index < 0) {
      slot = state->name_position != UINT32_MAX
                 ? vof_elf_strtab_add_expected(state->symbol_names, name,
                                               entry->link_entry.root.hash, state->name_position)
                 : vof_elf_strtab_add_once(state->symbol_names, name, entry->link_entry.root.hash);
    } else {
      if (entry != nullptr && name == elf_entry_name(entry))
        vof_hash_hint(&state->symbol_names->table, name, entry->link_entry.root.hash);
      slot = vof_elf_strtab_add(state->symbol_names, name, false);
    }
    if (slot == ~uint64_t(0)) return 0;
    if (slot > UINT32_MAX) {
      vof_set_error(vof_error_file_too_big);
      return 0;
    }
  }
  vof *output = state->output;
  size_t size = elf_backend(output)->size_info->sizeof_sym;
  auto &staged = state->staged;
  size_t index = staged.size();
  elf_symbol_record record = *symbol;
  record.st_name = 0;
  if (staged.records.size() < (index + 1) * size) {
    // Doubled, so that each byte is cleared once however many come.
    size_t records = std::max<size_t>(64, 2 * index);
    staged.records.resize(records * size);
    if (state->extended_indices) staged.shndx.resize(records * 4);
  }
  elf_backend(output)->size_info->swap_symbol_out(
      output, &record, staged.records.data() + index * size,
      state->extended_indices ? staged.shndx.data() + index * 4 : nullptr);
  staged.names.push_back(uint32_t(slot));
  return 1;
}

bool _vof_elf_write_local_symbol(vof_elf_final_link_state *state, vof *input, uint64_t index) {
  vof_link_info *info = state->info;
  if (info->strip == strip_all) {
    _vof_report_error("%pB: a relocation names local symbol %lu while all symbols are stripped",
                      input, (unsigned long)index);
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  elf_symbol_record sym = state->internal_symbols_buffer[index];
  vof_section *section = state->local_sections[index];
  vof_elf_file_data *t = elf_data_of(input);
  const char *name = vof_elf_symbol_name(input, &t->symtab_header, &sym, nullptr);
  if (st_type(sym) == STT_FILE) {
    ++state->file_symbol_count;
    state->file_symbol_written = true;
  } else if (!state->file_symbol_written) {
    if (!stage_file_symbol(state, input->file_name)) return false;
    ++state->file_symbol_count;
    state->file_symbol_written = true;
  }
  if (section == nullptr) section = vof_und_section_ptr;
  if (!place_in_output(state, &sym, section, input)) return false;
  int64_t out_index = int64_t(state->staged.size());
  if (_vof_elf_link_output_symbol(state, name, &sym, section, nullptr) != 1) return false;
  state->local_indices[index] = out_index;
  return true;
}

namespace {

// A local label or object in an edited .eh_frame stays with its record
// (relocations against it read the same value).
void move_with_eh_frame_record(vof *input, elf_symbol_record *sym) {
  unsigned type = sym->st_info & 0xf;
  if (st_bind(*sym) != STB_LOCAL || (type != STT_NOTYPE && type != STT_OBJECT) ||
      sym->st_shndx == SHN_UNDEF || sym->st_shndx >= SHN_LORESERVE)
    return;
  vof_section *section = vof_elf_section_of_index(input, sym->st_shndx);
  if (section == nullptr || section->info_type != INFO_EH_FRAME) return;
  sym->st_value += uint64_t(_vof_elf_eh_frame_symbol_delta(section, sym->st_value));
}

}  // namespace

bool _vof_elf_link_output_local_symbols(vof_elf_final_link_state *state, vof *input,
                                        uint64_t local_count, uint64_t first_external) {
  vof_link_info *info = state->info;
  vof *output = state->output;
  vof_elf_file_data *t = elf_data_of(input);
  state->internal_symbols_buffer.assign(local_count, elf_symbol_record{});
  state->local_indices.assign(local_count, -1);
  state->local_sections.assign(local_count, nullptr);
  state->file_symbol_written = false;
  if (local_count == 0) return true;
  if (vof_elf_get_elf_syms(input, &t->symtab_header, local_count, 0,
                           state->internal_symbols_buffer.data(), nullptr, nullptr) == nullptr) {
    _vof_report_error("%pB: cannot read its symbol table", input);
    return false;
  }
  for (uint64_t i = 1; i < local_count; ++i) {
    elf_symbol_record &sym = state->internal_symbols_buffer[i];
    if (first_external == 0 && st_bind(sym) != STB_LOCAL) continue;
    move_with_eh_frame_record(input, &sym);
    vof_section *section;
    bool known = true;
    if (sym.st_shndx == SHN_UNDEF) {
      section = vof_und_section_ptr;
    } else if (sym.st_shndx == SHN_ABS) {
      section = vof_abs_section_ptr;
    } else if (sym.st_shndx == SHN_COMMON) {
      section = vof_com_section_ptr;
    } else if (sym.st_shndx < SHN_LORESERVE && sym.st_shndx >= t->section_count) {
      // As add_symbols refuses a global one: no such section in the file.
      const char *name = vof_elf_symbol_name(input, &t->symtab_header, &sym, nullptr);
      if (name != nullptr && *name != 0)
        _vof_report_error("%pB: symbol `%s' has a section index %u out of range", input, name,
                          unsigned(sym.st_shndx));
      else
        _vof_report_error("%pB: symbol %lu has a section index %u out of range", input,
                          (unsigned long)i, unsigned(sym.st_shndx));
      vof_set_error(vof_error_bad_value);
      return false;
    } else {
      section = vof_elf_section_of_index(input, sym.st_shndx);
      if (section == nullptr) {
        section = vof_und_section_ptr;
        known = false;
      } else if ((section->flags & MERGE) != 0 && section->info_type == INFO_MERGE &&
                 st_type(sym) != STT_SECTION && elf_data_of(section)->merge_info != nullptr) {
        sym.st_value = _vof_merged_section_offset(output, &section,
                                                  elf_data_of(section)->merge_info, sym.st_value);
      }
    }
    state->local_sections[i] = section;
    if (!known || vof_is_und_section(section) || st_type(sym) == STT_SECTION) continue;
    if (info->strip == strip_all || info->discard == discard_all) continue;
    if (!vof_is_const_section(section) &&
        section_removed_from_output(output, section->output_section))
      continue;
    const char *name = vof_elf_symbol_name(input, &t->symtab_header, &sym, nullptr);
    if (info->strip == strip_some && stripped_by_name(info, name)) continue;
    bool label_test = info->discard == discard_l ||
                      (info->discard == discard_sec_merge && (section->flags & MERGE) != 0 &&
                       !vof_link_relocatable(info));
    if (label_test && name != nullptr && input->vector->op_is_local_label_name(input, name))
      continue;
    // A section the front end never mapped has no place in the output.
    if (!vof_is_const_section(section) && elf_output_section_of(section, output) == nullptr)
      continue;
    if (!_vof_elf_write_local_symbol(state, input, i)) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Global symbols
// ---------------------------------------------------------------------------

namespace {

struct extsym_pass {
  vof_elf_final_link_state *state;
  bool failed;
  bool locals;
  bool file_symbol_written;
  bool localize_hidden;  // a static final link: see localize_hidden_definition
  uint32_t position;     // where the walk is
};

bool defined_kind(const vof_link_hash_entry *e) {
  return e->type == link_hash_defined || e->type == link_hash_defweak;
}

bool undefined_kind(const vof_link_hash_entry *e) {
  return e->type == link_hash_undefined || e->type == link_hash_undefweak;
}

// Whether an entry stays out of .symtab by the strip settings.
bool stripped_entry(const vof_link_info *info, vof_elf_link_hash_entry *h,
                    const vof_link_hash_entry *e) {
  if (h->output_index == OUTPUT_INDEX_NEEDED) return false;
  if ((h->defined_dynamic || h->referenced_dynamic || e->type == link_hash_new) &&
      !h->defined_regular && !h->referenced_regular)
    return true;
  if (stripped_by_name(info, elf_entry_name(h))) return true;
  return defined_kind(e) && info->strip_discarded_symbols && e->u.def.section != nullptr &&
         !vof_is_const_section(e->u.def.section) && e->u.def.section->output_section != nullptr &&
         vof_is_abs_section(e->u.def.section->output_section);
}

enum class placed { written, skipped, failed };

// Below this many entries the string table is ordered after the walk.
// From it, while the chains are built: at 100,000 entries that takes a
// tenth off the link's wall time, at 400,000 a seventh and at 1.6M a fifth.
constexpr uint32_t expected_names_threshold = 65536;

// Section index and value of an entry's symbol, and the input section it
// stands in.
placed place_entry(vof_elf_final_link_state *state, vof_elf_link_hash_entry *h,
                   vof_link_hash_entry *e, elf_symbol_record *sym, vof_section **input_section) {
  vof *output = state->output;
  *input_section = vof_und_section_ptr;
  switch (e->type) {
    case link_hash_undefined:
    case link_hash_undefweak:
      sym->st_shndx = SHN_UNDEF;
      return placed::written;
    case link_hash_defined:
    case link_hash_defweak: {
      vof_section *section = e->u.def.section;
      if (section == nullptr) {
        sym->st_shndx = SHN_UNDEF;
        return placed::written;
      }
      if (elf_output_section_of(section, output) == nullptr) {
        // Only a shared library's symbol lands nowhere.
        VOF_ASSERT(section->owner == nullptr || (section->owner->flags & DYNAMIC) != 0);
        sym->st_shndx = SHN_UNDEF;
        return placed::written;
      }
      *input_section = section;
      sym->st_value = e->u.def.value;
      sym->st_info = st_info(STB_GLOBAL, h->elf_type);
      return place_in_output(state, sym, section, output) ? placed::written : placed::failed;
    }
    case link_hash_common: {
      vof_link_common *common = e->u.common.info;
      *input_section =
          common != nullptr && common->section != nullptr ? common->section : vof_com_section_ptr;
      sym->st_shndx = SHN_COMMON;
      sym->st_value = vof_vma(1) << (common != nullptr ? common->alignment_power & 63 : 0);
      return placed::written;
    }
    default:
      // Indirect entries are written under the name they lead to; a name
      // only looked up has nothing to write.
      return placed::skipped;
  }
}

// The output type of an object or common entry; false when a common
// reaches a final link unallocated.
bool entry_type(vof_elf_final_link_state *state, vof_elf_link_hash_entry *h,
                const vof_link_hash_entry *e, unsigned *type) {
  *type = h->elf_type;
  if (*type != STT_OBJECT && *type != STT_COMMON) return true;
  vof_link_info *info = state->info;
  if (e->type == link_hash_common) {
    if (!vof_link_relocatable(info)) {
      _vof_report_error("%pB: common symbol `%s' was not allocated before the final link",
                        state->output, elf_entry_name(h));
      vof_set_error(vof_error_bad_value);
      return false;
    }
    if (info->common_symbol_type == 1)
      *type = STT_COMMON;
    else if (info->common_symbol_type == 2)
      *type = STT_OBJECT;
  } else if (defined_kind(e)) {
    *type = STT_OBJECT;
  }
  return true;
}

unsigned entry_binding(vof_elf_link_hash_entry *h, const vof_link_hash_entry *e,
                       elf_symbol_record *sym, unsigned *type) {
  unsigned bind;
  if (h->made_local) {
    bind = STB_LOCAL;
    sym->st_other &= ~3u;
  } else if (h->unique_binding && h->defined_regular) {
    bind = STB_GNU_UNIQUE;
  } else if (e->type == link_hash_defweak || e->type == link_hash_undefweak) {
    bind = STB_WEAK;
  } else {
    bind = STB_GLOBAL;
  }
  // An undefined reference is as strong as the strongest ordinary reference.
  if (undefined_kind(e) && h->referenced_regular && (bind == STB_GLOBAL || bind == STB_WEAK)) {
    bind = h->referenced_regular_strong ? STB_GLOBAL : STB_WEAK;
    if (*type == STT_GNU_IFUNC) *type = STT_FUNC;
  }
  return bind;
}

uint64_t get_hash_word(const vof *output, const uint8_t *place, unsigned size) {
  bool big = vof_big_endian(output);
  uint64_t value = 0;
  for (unsigned i = 0; i < size; ++i) value |= uint64_t(place[i]) << (8 * (big ? size - 1 - i : i));
  return value;
}

void put_hash_word(const vof *output, uint64_t value, uint8_t *place, unsigned size) {
  bool big = vof_big_endian(output);
  for (unsigned i = 0; i < size; ++i) place[big ? size - 1 - i : i] = uint8_t(value >> (8 * i));
}

// The back end fills the entry's PLT and GOT slots and their relocations.
[[nodiscard]] bool finish_dynamic_symbol(vof_elf_final_link_state *state,
                                         vof_elf_link_hash_entry *h, vof_link_hash_entry *e,
                                         elf_symbol_record *sym) {
  vof_link_info *info = state->info;
  vof_elf_link_hash_table *table = elf_hash_table(info);
  const vof_elf_backend *bed = elf_backend(state->output);
  if (bed->finish_dynamic_symbol == nullptr) return true;
  bool ifunc = h->elf_type == STT_GNU_IFUNC && h->defined_regular && !vof_link_relocatable(info);
  bool pic = info->output_kind == output_shared || info->output_kind == output_pie;
  bool dynamic = (h->peek().dynamic_index != -1 || h->made_local) &&
                 ((pic && (elf_visibility(h->st_other) == 0 || e->type != link_hash_undefweak)) ||
                  !h->made_local) &&
                 table != nullptr && table->dynamic_sections_made;
  if (!ifunc && !dynamic) return true;
  return bed->finish_dynamic_symbol(state->output, info, h, sym);
}

// The entry's .dynsym record and its place in the .hash chains.
[[nodiscard]] bool write_dynamic_symbol(vof_elf_final_link_state *state, vof_elf_link_hash_entry *h,
                                        elf_symbol_record sym) {
  vof *output = state->output;
  vof_elf_link_hash_table *table = elf_hash_table(state->info);
  if (h->peek().dynamic_index == -1 || table == nullptr || !table->dynamic_sections_made)
    return true;
  vof_section *dynsym = table->dynsym_section;
  if (dynsym == nullptr || dynsym->output_section == nullptr ||
      dynsym->output_section == vof_abs_section_ptr || (dynsym->flags & EXCLUDE) != 0)
    return true;
  const char *name = elf_entry_name(h);
  const char *at = std::strchr(name, '@');
  // Without a version record a versioned name cannot reach .dynsym, unless
  // an executable defines it for itself alone.
  unsigned kind = state->info->output_kind;
  bool executable = kind == output_executable || kind == output_pie;
  bool version_needed = h->peek().version_info.node == nullptr &&
                        (!executable || h->referenced_dynamic || !h->defined_regular);
  if (version_needed && at != nullptr && at[1] != '\0') {
    _vof_report_error("%pB: no symbol version section for versioned symbol `%s'", output, name);
    vof_set_error(vof_error_bad_value);
    return false;
  }
  if (sym.st_shndx >= SHN_LORESERVE_FILE && sym.st_shndx < SHN_LORESERVE &&
      !_vof_elf_check_dynsym_index(output))
    return false;
  const vof_elf_size_info *si = elf_backend(output)->size_info;
  uint64_t at_byte = uint64_t(h->peek().dynamic_index) * si->sizeof_sym;
  if (dynsym->contents == nullptr || at_byte + si->sizeof_sym > dynsym->size) {
    VOF_FAIL();
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  sym.st_name = h->peek().dynstr_offset;
  si->swap_symbol_out(output, &sym, dynsym->contents + at_byte, nullptr);

  vof_section *hash = vof_linker_created_section(table->dynamic_file, ".hash");
  if (hash != nullptr && hash->contents != nullptr && table->hash_bucket_count != 0) {
    unsigned e = unsigned(hash->entry_size ? hash->entry_size : si->sizeof_hash_entry);
    if (e != 1 && e != 2 && e != 4 && e != 8) VOF_ABORT("elf_link_output_extsym");
    uint64_t bucket = h->peek().alias_link.sysv_hash_value % table->hash_bucket_count;
    uint64_t bucket_at = (bucket + 2) * e;
    uint64_t chain_at = (table->hash_bucket_count + 2 + uint64_t(h->peek().dynamic_index)) * e;
    if (bucket_at + e > hash->size || chain_at + e > hash->size) {
      VOF_FAIL();
      vof_set_error(vof_error_invalid_operation);
      return false;
    }
    uint64_t old = get_hash_word(output, hash->contents + bucket_at, e);
    put_hash_word(output, uint64_t(h->peek().dynamic_index), hash->contents + bucket_at, e);
    put_hash_word(output, old, hash->contents + chain_at, e);
  }
  return _vof_elf_write_symbol_version(output, state->info, h);
}

// A hidden or internal symbol defined by the program may not stay global in
// a linked output.  In a dynamic link the dynamic-symbol steps already made
// such definitions local, before the back end sized its GOT and PLT; a
// static link has no such step, so the locals pass makes them local as it
// meets them.
void localize_hidden_definition(vof_elf_link_hash_entry *h) {
  unsigned visibility = elf_visibility(h->st_other);
  if (h->made_local || h->peek().dynamic_index != -1 ||
      (visibility != STV_INTERNAL && visibility != STV_HIDDEN))
    return;
  vof_link_hash_type type = link_entry_of(h)->type;
  bool defined = type == link_hash_defined || type == link_hash_defweak;
  if ((defined && h->defined_regular) || type == link_hash_common) h->made_local = 1;
}

// A library of the link refers to a symbol that the executable keeps to
// itself: the reference would stay unresolved at run time.
[[nodiscard]] bool referenced_local_allowed(vof_elf_final_link_state *state,
                                            vof_elf_link_hash_entry *h) {
  vof_link_info *info = state->info;
  bool executable = info->output_kind == output_executable || info->output_kind == output_pie;
  if (!executable || !h->made_local || !h->referenced_dynamic || !h->defined_regular ||
      h->defined_in_library || !h->referenced_dynamic_strong ||
      elf_link_check_versioned_symbol(info, elf_backend(state->output), h))
    return true;
  vof_elf_link_hash_entry *d = elf_follow_links(h);
  vof_link_hash_entry *de = link_entry_of(d);
  vof *defining = nullptr;
  if (de->type == link_hash_defined || de->type == link_hash_defweak)
    defining = de->u.def.section == vof_abs_section_ptr ? state->output
               : de->u.def.section != nullptr           ? de->u.def.section->owner
                                                        : nullptr;
  switch (elf_visibility(h->st_other)) {
    case STV_INTERNAL:
      _vof_report_error("%pB: internal symbol `%s' in %pB is referenced by DSO", state->output,
                        elf_entry_name(h), defining);
      break;
    case STV_HIDDEN:
      _vof_report_error("%pB: hidden symbol `%s' in %pB is referenced by DSO", state->output,
                        elf_entry_name(h), defining);
      break;
    default:
      _vof_report_error("%pB: local symbol `%s' in %pB is referenced by DSO", state->output,
                        elf_entry_name(h), defining);
      break;
  }
  vof_set_error(vof_error_bad_value);
  return false;
}

// Returns false to stop the traversal (with pass->failed set).
bool output_extsym(vof_elf_link_hash_entry *h, void *data) {
  auto *pass = static_cast<extsym_pass *>(data);
  vof_elf_final_link_state *state = pass->state;
  vof_link_info *info = state->info;
  vof *output = state->output;
  auto fail = [pass] {
    pass->failed = true;
    return false;
  };
  uint32_t position = pass->position++;
  vof_link_hash_entry *e = link_entry_of(h);
  if (e->type == link_hash_warning) {
    h = elf_entry(e->u.indirect.link);
    if (h == nullptr) return true;
    e = link_entry_of(h);
    if (e->type == link_hash_new) return true;
  }
  if (pass->localize_hidden) localize_hidden_definition(h);
  if (pass->locals ? !h->made_local : h->made_local) return true;

  const vof_elf_backend *bed = elf_backend(output);
  if (undefined_kind(e) && h->referenced_dynamic_strong &&
      (!h->referenced_regular || info->collect_garbage) && info->unresolved_in_libraries != 1 &&
      info->callbacks != nullptr && info->callbacks->on_undefined != nullptr &&
      !elf_link_check_versioned_symbol(info, bed, h))
    info->callbacks->on_undefined(info, elf_entry_name(h),
                                  h->referenced_regular ? nullptr : e->u.undef.file, nullptr, 0,
                                  info->unresolved_in_libraries == 3);
  if (h->output_index == OUTPUT_INDEX_DISCARDED) return true;
  if (!referenced_local_allowed(state, h)) return fail();

  bool strip = stripped_entry(info, h, e);
  if (strip && h->peek().dynamic_index == -1 && h->elf_type != STT_GNU_IFUNC && !h->made_local)
    return true;

  elf_symbol_record sym{};
  sym.st_size = h->size;
  sym.st_other = h->st_other;
  vof_section *input_section = nullptr;
  switch (place_entry(state, h, e, &sym, &input_section)) {
    case placed::failed:
      return fail();
    case placed::skipped:
      return true;
    case placed::written:
      break;
  }
  unsigned type;
  if (!entry_type(state, h, e, &type)) return fail();
  unsigned bind = entry_binding(h, e, &sym, &type);
  if (undefined_kind(e) && h->defined_dynamic && !h->defined_regular) sym.st_size = 0;
  sym.st_info = st_info(bind, type);
  sym.backend_byte = h->target_flags;
  if (!finish_dynamic_symbol(state, h, e, &sym)) return fail();

  if (!vof_link_relocatable(info) && e->type == link_hash_undefined &&
      elf_visibility(h->st_other) != 0 && !h->defined_regular) {
    static const char *const kinds[] = {"", "internal", "hidden", "protected"};
    _vof_report_error("%pB: %s symbol `%s' isn't defined", output,
                      kinds[elf_visibility(h->st_other)], elf_entry_name(h));
    vof_set_error(vof_error_bad_value);
    return fail();
  }
  if (!write_dynamic_symbol(state, h, sym)) return fail();
  // Outside a relocatable link an undefined symbol is written only when a
  // relocation needs it or garbage collection kept it.
  if (undefined_kind(e) && h->output_index != OUTPUT_INDEX_NEEDED && !vof_link_relocatable(info) &&
      !(h->gc_marked && bind == STB_GLOBAL))
    strip = true;
  if (strip || (input_section->flags & EXCLUDE) != 0) return true;

  if (pass->locals && state->file_symbol_count != 0 && !pass->file_symbol_written) {
    if (!stage_file_symbol(state, nullptr)) return fail();
    pass->file_symbol_written = true;
  }
  int64_t index = int64_t(state->staged.size());
  if (!pass->locals) state->name_position = position;
  int written = _vof_elf_link_output_symbol(state, elf_entry_name(h), &sym, input_section, h);
  state->name_position = UINT32_MAX;
  if (written != 1) return fail();
  h->output_index = index;
  return true;
}

// A large table's names are measured and put in tail order on a helper
// thread while the global pass writes them, unless most strings come some
// other way.  Once the chains are built (as the walk would build them
// first) the nodes lie in the walk's order: the global pass gives each name
// the place it has there.
void announce_names(vof_elf_final_link_state *state, vof_hash_table *t) {
  vof_elf_link_hash_table *table = elf_hash_table(state->info);
  vof_elf_tails_ahead *ahead = nullptr;
  if (table != nullptr) std::swap(ahead, table->tails_ahead);
  uint32_t count = t->entry_count;
  const char **names = nullptr;
  if (count >= expected_names_threshold && vof_hash_build_chains(t) && t->nodes != nullptr)
    names = vof_elf_strtab_expect(state->symbol_names, count, ahead == nullptr);
  if (names == nullptr) {
    vof_elf_tails_ahead_free(ahead);
    return;
  }
  for (uint32_t n = 1; n <= count; ++n) names[n - 1] = t->nodes[n].string;
  vof_elf_strtab_expect_start(state->symbol_names,
                              vof_elf_strtab_count(state->symbol_names) <= count / 16, ahead);
}

}  // namespace

void _vof_elf_order_tails_ahead(vof_elf_link_hash_table *table) {
  vof_hash_table *t = &table->link_table.table;
  uint32_t count = t->entry_count;
  // One started while an input's symbols went in is told the entries' names.
  vof_elf_tails_ahead *early = table->tails_ahead;
  if (early != nullptr && !vof_elf_tails_ahead_is_early(early)) return;
  if (!t->chains_deferred || count < expected_names_threshold) return;
  table->tails_ahead = nullptr;
  vof_elf_tails_ahead *ahead = early ? early : vof_elf_tails_ahead_start(t->nodes, count);
  if (ahead == nullptr) return;
  // Node n + 1 was the entry made n-th; the built chains note its node.
  if ((early && !vof_elf_tails_ahead_final_names(early, t->nodes, count)) ||
      !vof_hash_build_chains(t) || t->made_nodes == nullptr || t->made_count != count) {
    vof_elf_tails_ahead_free(ahead);
    return;
  }
  vof_elf_tails_ahead_place(ahead, t->made_nodes);
  table->tails_ahead = ahead;
}

namespace {

// ---------------------------------------------------------------------------
// The global pass of a large plain link, worked out by ranges of the walk
// ---------------------------------------------------------------------------

// A static final link with every entry either skipped or written as a
// plain symbol takes most of the pass's time in working out each record.
// That part touches nothing shared, so ranges of buckets are worked out on
// helper threads; the main thread then names and stages the records in
// walk order.  Whenever an entry would call out, report, or touch dynamic
// state, the ordinary pass runs instead, over an unchanged table.

// At most this many ranges, the main thread's among them.
constexpr unsigned split_ranges = 4;

// The walk's nodes lie in its order once the chains are built, so that a
// range of buckets is a range of nodes: range k holds nodes `first_node`
// to the next range's, which it checks as it walks.  What it writes goes
// to its part of arrays with a place per node, taken by the main thread
// (in the heap made ready for the link, not in a helper's own arena).
struct split_range {
  uint32_t first_bucket = 0;
  uint32_t end_bucket = 0;
  uint32_t first_node = 0;
  uint32_t end_node = 0;
  uint32_t written = 0;
  bool unsure = false;
};

struct split_work {
  const vof_elf_final_link_state *state;
  const vof_hash_table *table;
  uint32_t *written_nodes;  // per range from its first node's place on
  uint8_t *records;         // swapped out, st_name zero, in the same places
  int8_t *old_index;        // the entries' output_index before, in the same places
  // When the table still has the order its entries were made in: those
  // entries and their nodes, read in that order (mostly that of their
  // memory) rather than in the walk's, each record first written at its
  // node's place and the ranges then closed up.
  vof_hash_entry *const *made = nullptr;
  const uint32_t *made_nodes = nullptr;
};

enum class foreseen { skipped, written, unsure };

// What output_extsym does with `h` in the global pass of a link that
// split_pass_fits allows, without doing it: the record to write, or
// `unsure` for anything beyond a plain symbol.
foreseen foresee_extsym(const vof_elf_final_link_state *state, vof_elf_link_hash_entry *h,
                        elf_symbol_record *sym, vof_section **input_section) {
  vof *output = state->output;
  vof_link_hash_entry *e = link_entry_of(h);
  if (e->type == link_hash_warning) return foreseen::unsure;
  if (h->made_local) return foreseen::skipped;
  if (undefined_kind(e) && h->referenced_dynamic_strong) return foreseen::unsure;
  if (h->output_index == OUTPUT_INDEX_DISCARDED) return foreseen::skipped;
  if (h->peek().dynamic_index != -1 || h->elf_type == STT_GNU_IFUNC) return foreseen::unsure;
  if (stripped_entry(state->info, h, e)) return foreseen::skipped;

  *sym = elf_symbol_record{};
  sym->st_size = h->size;
  sym->st_other = h->st_other;
  *input_section = vof_und_section_ptr;
  switch (e->type) {
    case link_hash_undefined:
    case link_hash_undefweak:
      // An undefined hidden one is refused, needed or not.
      if (e->type == link_hash_undefined && elf_visibility(h->st_other) != 0 && !h->defined_regular)
        return foreseen::unsure;
      sym->st_shndx = SHN_UNDEF;
      break;
    case link_hash_defined:
    case link_hash_defweak: {
      vof_section *section = e->u.def.section;
      vof_section *osec = elf_output_section_of(section, output);
      if (osec == nullptr) return foreseen::unsure;
      unsigned index = vof_elf_section_index_known(output, osec);
      if (index == SHN_BAD) return foreseen::unsure;
      *input_section = section;
      sym->st_value = e->u.def.value;
      sym->st_shndx = index;
      if (!vof_is_const_section(section)) {
        sym->st_value += section->output_offset + osec->vma;
        // Without a TLS segment only the type, set again below, changes.
        vof_elf_link_hash_table *table = elf_hash_table(state->info);
        if ((h->elf_type & 0xf) == STT_TLS && table != nullptr && table->tls_section != nullptr)
          sym->st_value -= table->tls_section->vma;
      }
      break;
    }
    case link_hash_common: {
      // A final link refuses an unallocated common of an object type.
      if (h->elf_type == STT_OBJECT || h->elf_type == STT_COMMON) return foreseen::unsure;
      vof_link_common *common = e->u.common.info;
      *input_section =
          common != nullptr && common->section != nullptr ? common->section : vof_com_section_ptr;
      sym->st_shndx = SHN_COMMON;
      sym->st_value = vof_vma(1) << (common != nullptr ? common->alignment_power & 63 : 0);
      break;
    }
    default:
      return foreseen::skipped;
  }
  unsigned type = h->elf_type;
  if ((type == STT_OBJECT || type == STT_COMMON) && defined_kind(e)) type = STT_OBJECT;
  unsigned bind = entry_binding(h, e, sym, &type);
  // Written only when a relocation needs it or garbage collection kept it.
  if (undefined_kind(e) && h->output_index != OUTPUT_INDEX_NEEDED &&
      !(h->gc_marked && bind == STB_GLOBAL))
    return foreseen::skipped;
  if (undefined_kind(e) && h->defined_dynamic && !h->defined_regular) sym->st_size = 0;
  sym->st_info = st_info(bind, type);
  sym->backend_byte = h->target_flags;
  if (((*input_section)->flags & EXCLUDE) != 0) return foreseen::skipped;
  // Written entries' indices are put back if the pass fails: the few
  // marks an entry has before it is written are kept in a byte.
  if (h->output_index >= 0 || h->output_index < INT8_MIN) return foreseen::unsure;
  return foreseen::written;
}

// An entry's dynamic record lies apart from it, anywhere among the
// records: fetched once the entry, fetched before, is at hand.
void prefetch_record(const vof_hash_entry *entry) {
  uint32_t record = reinterpret_cast<const vof_link_hash_entry *>(entry)->side_record;
  if (record != 0) __builtin_prefetch(&elf_dynamic_part_at(record));
}

// Whether the global pass may be worked out by ranges: a large static
// final link that keeps every symbol and writes only plain records.
bool split_pass_fits(const vof_elf_final_link_state *state, const vof_elf_link_hash_table *table) {
  const vof_link_info *info = state->info;
  const vof_hash_table *t = &table->link_table.table;
  return vof_elf_globals_split.enabled && t->entry_count >= vof_elf_globals_split.min_entries &&
         t->buckets != nullptr && t->nodes != nullptr && !vof_link_relocatable(info) &&
         table->dynamic_sections_made == 0 && info->strip == strip_none &&
         !state->extended_indices && state->symbol_names != nullptr;
}

// Records for the entries made[begin] to made[end - 1], each at its node's
// place (old_index 0 for one not written: a written entry's is below 0);
// false when one is beyond the pass.
bool foresee_made(const split_work *work, uint32_t begin, uint32_t end) {
  const vof_elf_final_link_state *state = work->state;
  const vof_hash_table *t = work->table;
  vof *output = state->output;
  const vof_elf_size_info *si = elf_backend(output)->size_info;
  size_t size = si->sizeof_sym;
  constexpr uint32_t ahead = 16;
  for (uint32_t i = begin; i < end; ++i) {
    if (i + ahead < end) {
      const char *later = reinterpret_cast<const char *>(work->made[i + ahead]);
      for (size_t at = 0; at < t->entry_size; at += 64) __builtin_prefetch(later + at);
      uint32_t node = work->made_nodes[i + ahead / 2];
      __builtin_prefetch(work->records + size_t(node - 1) * size, 1);
      prefetch_record(work->made[i + ahead / 2]);
    }
    auto *e = reinterpret_cast<vof_link_hash_entry *>(work->made[i]);
    uint32_t place = work->made_nodes[i] - 1;
    elf_symbol_record sym;
    vof_section *input_section = nullptr;
    switch (foresee_extsym(state, elf_entry(e), &sym, &input_section)) {
      case foreseen::unsure:
        return false;
      case foreseen::skipped:
        work->old_index[place] = 0;
        continue;
      case foreseen::written:
        break;
    }
    work->old_index[place] = int8_t(elf_entry(e)->output_index);
    si->swap_symbol_out(output, &sym, work->records + size_t(place) * size, nullptr);
  }
  return true;
}

// A range's records, written at its nodes' places, closed up from its first
// node's place on, as foresee_range leaves them.
void close_up_range(const split_work *work, split_range *range) {
  size_t size = elf_backend(work->state->output)->size_info->sizeof_sym;
  uint32_t from = range->first_node - 1;
  uint32_t count = 0;
  for (uint32_t place = from; place + 1 < range->end_node; ++place) {
    int8_t old = work->old_index[place];
    if (old == 0) continue;
    uint32_t to = from + count++;
    work->written_nodes[to] = place + 1;
    work->old_index[to] = old;
    if (to != place)
      std::memcpy(work->records + size_t(to) * size, work->records + size_t(place) * size, size);
  }
  range->written = count;
}

void foresee_range(const split_work *work, split_range *range) {
  const vof_elf_final_link_state *state = work->state;
  const vof_hash_table *t = work->table;
  vof *output = state->output;
  const vof_elf_size_info *si = elf_backend(output)->size_info;
  size_t size = si->sizeof_sym;
  uint32_t *written = work->written_nodes + (range->first_node - 1);
  uint8_t *records = work->records + size_t(range->first_node - 1) * size;
  int8_t *old_index = work->old_index + (range->first_node - 1);
  uint32_t expected = range->first_node;
  const uint32_t end_node = range->end_node;
  // Counted here, not in `range`, whose line the other ranges share.
  uint32_t count = 0;
  constexpr uint32_t ahead = 16;
  for (uint32_t b = range->first_bucket; b < range->end_bucket; ++b) {
    for (uint32_t n = t->buckets[b]; n != 0; n = t->nodes[n].next) {
      if (n != expected++ || n >= end_node) {
        range->unsure = true;
        return;
      }
      if (n + ahead <= t->entry_count) {
        const char *later = reinterpret_cast<const char *>(t->nodes[n + ahead].entry);
        for (size_t at = 0; at < t->entry_size; at += 64) __builtin_prefetch(later + at);
        prefetch_record(t->nodes[n + ahead / 2].entry);
      }
      auto *e = reinterpret_cast<vof_link_hash_entry *>(t->nodes[n].entry);
      elf_symbol_record sym;
      vof_section *input_section = nullptr;
      switch (foresee_extsym(state, elf_entry(e), &sym, &input_section)) {
        case foreseen::unsure:
          range->unsure = true;
          return;
        case foreseen::skipped:
          continue;
        case foreseen::written:
          break;
      }
      written[count] = n;
      old_index[count] = int8_t(elf_entry(e)->output_index);
      si->swap_symbol_out(output, &sym, records + size_t(count) * size, nullptr);
      ++count;
    }
  }
  range->written = count;
  if (expected != end_node) range->unsure = true;
}

// Indices from `index` on for the entries of nodes numbers[0] to
// numbers[count - 1].
void set_output_indices(const vof_hash_node *nodes, const uint32_t *numbers, uint32_t count,
                        size_t index) {
  // The entries lie anywhere: fetched ahead.
  constexpr uint32_t ahead = 32;
  auto entry_of = [&](uint32_t i) {
    return elf_entry(reinterpret_cast<vof_link_hash_entry *>(nodes[numbers[i]].entry));
  };
  for (uint32_t i = 0; i < count; ++i) {
    if (i + ahead < count) __builtin_prefetch(&entry_of(i + ahead)->output_index, 1);
    entry_of(i)->output_index = int64_t(index + i);
  }
}

// The global pass worked out by ranges; false when it does not apply (or
// some entry is beyond it), with nothing changed, so that the ordinary
// pass runs.  Otherwise `*ok` is the pass's outcome.
bool split_global_pass(vof_elf_final_link_state *state, vof_elf_link_hash_table *table, bool *ok,
                       bool *announced) {
  vof_hash_table *t = &table->link_table.table;
  if (!split_pass_fits(state, table) || !vof_hash_build_chains(t)) return false;
  uint32_t count = t->entry_count;
  vof *output = state->output;
  size_t size = elf_backend(output)->size_info->sizeof_sym;
  // Each range starts at the first node of its buckets.
  split_range ranges[split_ranges];
  uint32_t buckets = t->bucket_count;
  uint32_t next_first = count + 1;
  for (unsigned k = split_ranges; k-- > 0;) {
    split_range &range = ranges[k];
    range.first_bucket = uint32_t(uint64_t{buckets} * k / split_ranges);
    range.end_bucket = uint32_t(uint64_t{buckets} * (k + 1) / split_ranges);
    range.end_node = next_first;
    range.first_node = next_first;
    for (uint32_t b = range.first_bucket; b < range.end_bucket; ++b)
      if (t->buckets[b] != 0) {
        range.first_node = t->buckets[b];
        break;
      }
    if (range.first_node > range.end_node || range.first_node == 0) return false;
    next_first = range.first_node;
  }
  if (next_first != 1) return false;
  auto &staged = state->staged;
  size_t first = staged.size();
  // With room reserved for a record per entry, the ranges write straight
  // into the staged records, each from its first node's place, and are
  // then closed up from the front: a record never moves to the right, so
  // a range's new place ends where the next range's writing begins.
  bool in_place = staged.records.size() / size >= first + count;
  std::unique_ptr<uint32_t[]> written_nodes;
  std::unique_ptr<uint8_t[]> own_records;
  std::unique_ptr<int8_t[]> old_index;
  try {
    // Filled in before they are read: not cleared.
    written_nodes.reset(new uint32_t[count]);
    if (!in_place) own_records.reset(new uint8_t[size_t{count} * size]);
    old_index.reset(new int8_t[count]);
  } catch (const std::bad_alloc &) {
    return false;
  }
  uint8_t *records = in_place ? staged.records.data() + first * size : own_records.get();
  split_work work{state, t, written_nodes.get(), records, old_index.get()};
  if (vof_elf_globals_split.by_made_order) {
    work.made = vof_hash_made_order(t);
    work.made_nodes = vof_hash_made_nodes(t);
    if (work.made_nodes == nullptr) work.made = nullptr;
  }
  // The split_ranges parts on as many threads as there are processors to
  // run them, the main thread's among them: thread t takes parts t,
  // t + threads, and so on.
  const unsigned threads = std::clamp(vof_processors_allowed(), 1u, split_ranges);
  auto on_threads = [threads](auto &&part) {
    auto parts_of = [&part, threads](unsigned t) {
      for (unsigned k = t; k < split_ranges; k += threads) part(k);
    };
    std::thread helpers[split_ranges];
    bool on_main[split_ranges] = {true};
    {
      // The ending signals stay with the main thread.
      ending_signals_held held;
      for (unsigned t = 1; t < threads; ++t) {
        try {
          helpers[t] = std::thread(parts_of, t);
        } catch (const std::system_error &) {
          on_main[t] = true;
        }
      }
    }
    for (unsigned t = 0; t < threads; ++t)
      if (on_main[t]) parts_of(t);
    for (std::thread &helper : helpers)
      if (helper.joinable()) helper.join();
  };
  if (work.made != nullptr) {
    std::atomic<bool> beyond{false};
    on_threads([&](unsigned k) {
      uint32_t begin = uint32_t(uint64_t{count} * k / split_ranges);
      uint32_t end = uint32_t(uint64_t{count} * (k + 1) / split_ranges);
      if (!foresee_made(&work, begin, end)) beyond = true;
    });
    // Read for the last time: the memory goes to the passes after.
    vof_hash_forget_made_order(t);
    if (beyond) return false;
    on_threads([&](unsigned k) { close_up_range(&work, &ranges[k]); });
  } else {
    on_threads([&](unsigned k) { foresee_range(&work, &ranges[k]); });
  }
  size_t writing = 0;
  for (const split_range &range : ranges) {
    if (range.unsure) return false;
    writing += range.written;
  }
  // Only now, with the made order gone: the names' helper takes its memory
  // for the rest of the link.
  announce_names(state, t);
  *announced = true;

  // From here on as the ordinary pass, entry by entry in walk order.
  try {
    // The records grow as the ordinary pass grows them.
    size_t room = staged.records.size() / size;
    if (room < first + writing) {
      while (room < first + writing) room = std::max<size_t>(64, 2 * room);
      staged.records.resize(room * size);
    }
    staged.names.reserve(first + writing);
  } catch (const std::bad_alloc &) {
    return false;
  }
  ++vof_elf_globals_split.taken;
  if (work.made != nullptr) ++vof_elf_globals_split.taken_by_made_order;
  // Each range's records and indices are put in place on a helper thread
  // while the main thread adds the names in walk order.
  size_t index_of[split_ranges];
  for (size_t k = 0, at = first; k < split_ranges; at += ranges[k++].written) index_of[k] = at;
  uint8_t *staged_records = staged.records.data();
  if (in_place)
    for (unsigned k = 0; k < split_ranges; ++k) {
      const split_range &range = ranges[k];
      uint8_t *from = records + size_t(range.first_node - 1) * size;
      uint8_t *to = staged_records + index_of[k] * size;
      if (to != from) std::memmove(to, from, size_t(range.written) * size);
    }
  auto place = [&](unsigned k) {
    const split_range &range = ranges[k];
    if (!in_place)
      std::memcpy(staged_records + index_of[k] * size,
                  records + size_t(range.first_node - 1) * size, size_t(range.written) * size);
    set_output_indices(t->nodes, written_nodes.get() + (range.first_node - 1), range.written,
                       index_of[k]);
  };
  size_t named = first;
  {
    // Beside the main thread's naming, on the processors left to it (one
    // at least).
    const unsigned placing = std::max(1u, threads - 1);
    auto places_of = [&place, placing](unsigned p) {
      for (unsigned k = p; k < split_ranges; k += placing) place(k);
    };
    std::thread placers[split_ranges];
    bool on_main[split_ranges] = {};
    {
      ending_signals_held held;
      for (unsigned p = 0; p < placing; ++p) {
        try {
          placers[p] = std::thread(places_of, p);
        } catch (const std::system_error &) {
          on_main[p] = true;
        }
      }
    }
    staged.names.resize(first + writing);  // reserved: no allocation
    for (const split_range &range : ranges) {
      size_t done = vof_elf_strtab_add_expected_nodes(state->symbol_names, t->nodes,
                                                      written_nodes.get() + (range.first_node - 1),
                                                      range.written, staged.names.data() + named);
      named += done;
      if (done != range.written) break;
    }
    for (unsigned p = 0; p < placing; ++p)
      if (on_main[p]) places_of(p);
    for (std::thread &placer : placers)
      if (placer.joinable()) placer.join();
  }
  if (named == first + writing) {
    *ok = true;
    return true;
  }
  // As the ordinary pass stops: nothing staged or indexed from the name
  // that could not be added on.
  staged.names.resize(named);
  std::memset(staged_records + named * size, 0, (first + writing - named) * size);
  for (unsigned k = 0; k < split_ranges; ++k) {
    const split_range &range = ranges[k];
    for (uint32_t i = 0; i < range.written; ++i)
      if (index_of[k] + i >= named)
        elf_entry(reinterpret_cast<vof_link_hash_entry *>(
                      t->nodes[written_nodes[range.first_node - 1 + i]].entry))
            ->output_index = old_index[range.first_node - 1 + i];
  }
  *ok = false;
  return true;
}

}  // namespace

bool _vof_elf_global_pass_reads_made_order(const vof_elf_final_link_state *state) {
  const vof_elf_link_hash_table *table = elf_hash_table(state->info);
  return table != nullptr && vof_elf_globals_split.by_made_order && split_pass_fits(state, table) &&
         vof_hash_made_nodes(&table->link_table.table) != nullptr;
}

bool _vof_elf_link_output_global_symbols(vof_elf_final_link_state *state, bool locals_pass) {
  vof_elf_link_hash_table *table = elf_hash_table(state->info);
  if (table == nullptr) return true;
  extsym_pass pass{
      state,
      false,
      locals_pass,
      false,
      locals_pass && !vof_link_relocatable(state->info) && table->dynamic_sections_made == 0,
      0};
  if (locals_pass) {
    // No entry is local or can be made so: the walk would write nothing
    // and change nothing.
    if (!table->local_entries_possible) return true;
  } else {
    bool ok;
    bool announced = false;
    bool split = split_global_pass(state, table, &ok, &announced);
    // Kept for the split pass (_vof_elf_global_pass_reads_made_order).
    vof_hash_forget_made_order(&table->link_table.table);
    if (split) return ok;
    if (!announced) announce_names(state, &table->link_table.table);
  }
  vof_elf_link_hash_for_each(table, output_extsym, &pass);
  return !pass.failed;
}

bool _vof_elf_check_dynsym_index(vof *output) {
  unsigned count = elf_data_of(output)->section_count;
  _vof_report_error("%pB: too many sections: %d (>= %d)", output, int(count), 65280);
  vof_set_error(vof_error_nonrepresentable_section);
  return false;
}

// ---------------------------------------------------------------------------
// Writing .symtab and .strtab
// ---------------------------------------------------------------------------

bool _vof_elf_link_write_symbol_table(vof_elf_final_link_state *state) {
  vof *output = state->output;
  vof_link_info *info = state->info;
  vof_elf_file_data *t = elf_data_of(output);
  vof_elf_output_data *out = t->output;
  const vof_elf_size_info *si = elf_backend(output)->size_info;
  vof_elf_strtab_finalize(state->symbol_names);
  if (state->staged.empty()) return true;
  if (t->symtab_index == 0) {
    VOF_FAIL();
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  size_t count = state->staged.size();
  std::vector<uint8_t> &symbols = state->staged.records;
  std::vector<uint8_t> &shndx = state->staged.shndx;
  symbols.resize(count * si->sizeof_sym);
  if (!shndx.empty()) shndx.resize(count * 4);
  bool extended = t->symtab_shndx_list != nullptr;
  if (extended != state->extended_indices) {
    VOF_FAIL();
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  const uint32_t *names = state->staged.names.data();
  uint8_t *records = symbols.data();
  const size_t record_size = si->sizeof_sym;
  auto put32 = output->vector->header_put32;
  if (const uint32_t *offsets = vof_elf_strtab_laid_out_offsets(state->symbol_names)) {
    // Each record's name on its own: by chunks on several threads.
    const uint64_t slots = vof_elf_strtab_count(state->symbol_names);
    vof_for_chunks(count, 65536, [&](size_t begin, size_t end) {
      for (size_t i = begin; i < end; ++i)
        if (uint32_t slot = names[i]; slot != 0)
          put32(slot < slots ? offsets[slot - 1] : 0, records + i * record_size);
    });
  } else {
    for (size_t i = 0; i < count; ++i)
      if (uint32_t slot = names[i]; slot != 0)
        put32(vof_elf_strtab_offset(state->symbol_names, slot), records + i * record_size);
  }
  if (info->callbacks != nullptr && info->callbacks->examine_symbol_strings != nullptr)
    // The names live in an ELF string builder, which is not a generic table.
    info->callbacks->examine_symbol_strings(info, symbols.data(), count, nullptr);

  elf_section_header *h = &t->symtab_header;
  h->sh_type = SHT_SYMTAB;
  h->sh_entsize = si->sizeof_sym;
  h->sh_addralign = uint64_t(1) << si->log_file_align;
  h->sh_size = symbols.size();
  file_ptr off = _vof_elf_assign_file_position(h, out->next_file_position, true);
  if (off < 0 || vof_set_file_position(output, h->sh_offset, SEEK_SET) != 0 ||
      vof_write_bytes(symbols.data(), int64_t(symbols.size()), output) != int64_t(symbols.size()))
    return false;
  if (extended) {
    elf_section_header *x = &t->symtab_shndx_list->hdr;
    x->sh_type = SHT_SYMTAB_SHNDX;
    x->sh_entsize = 4;
    x->sh_size = shndx.size();
    x->sh_addralign = 4;
    off = _vof_elf_assign_file_position(x, off, true);
    if (off < 0 || vof_set_file_position(output, x->sh_offset, SEEK_SET) != 0 ||
        vof_write_bytes(shndx.data(), int64_t(shndx.size()), output) != int64_t(shndx.size()))
      return false;
  }
  elf_section_header *s = &t->strtab_header;
  s->sh_type = SHT_STRTAB;
  s->sh_flags = elf_backend(output)->string_table_flags;
  s->sh_addr = 0;
  s->sh_size = vof_elf_strtab_size(state->symbol_names);
  s->sh_link = 0;
  s->sh_addralign = 1;
  s->sh_entsize = 0;
  off = _vof_elf_assign_file_position(s, off, true);
  if (off < 0) {
    vof_set_error(vof_error_file_too_big);
    return false;
  }
  out->next_file_position = off;
  return vof_set_file_position(output, s->sh_offset, SEEK_SET) == 0 &&
         vof_elf_strtab_emit(output, state->symbol_names);
}
