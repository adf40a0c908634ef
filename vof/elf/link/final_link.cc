// The ELF final link driver: counts the relocations each output section will
// carry, lays the output out, stages section and input symbols, relocates
// and copies every input through the back end, writes the symbol table and
// gives the carried relocations their final symbol indices.  Dynamic outputs
// are refused until the dynamic link exists.
#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "vof/elf/link/eh_frame.h"
#include "vof/elf/link/final_link.h"

vof_elf_final_link_state::~vof_elf_final_link_state() { vof_elf_strtab_free(symbol_names); }

void _vof_elf_final_link_release(vof *output, vof_elf_final_link_state *state) {
  vof_elf_strtab_free(state->symbol_names);
  state->symbol_names = nullptr;
  state->staged.clear();
  state->internal_relocs_buffer.clear();
  for (vof_section *o = output->first_section; o != nullptr; o = o->next) {
    vof_elf_section_data *d = elf_data_of(o);
    if (d == nullptr) continue;
    d->rel.hashes = nullptr;
    d->rela.hashes = nullptr;
  }
}

namespace {

vof_link_order *orders_of(vof_section *o) { return static_cast<vof_link_order *>(o->map_head); }

bool reloc_order(const vof_link_order *p) {
  return p->kind == link_order_section_reloc || p->kind == link_order_symbol_reloc;
}

// An input handled by elf_link_input_vof: an ordinary ELF file of the
// output's class.
bool elf_input_of_output_class(const vof *input, const vof *output) {
  return vof_is_elf(input) && input->vector->format_family == output->vector->format_family &&
         elf_backend(input)->size_info->elfclass == elf_backend(output)->size_info->elfclass;
}

void remove_output_section(vof *output, vof_section *o) {
  o->flags |= EXCLUDE;
  if (o->prev != nullptr)
    o->prev->next = o->next;
  else
    output->first_section = o->next;
  if (o->next != nullptr)
    o->next->prev = o->prev;
  else
    output->last_section = o->prev;
  --output->section_count;
}

// The attributes section takes the merged attributes in place of its
// inputs; empty group sections go.
void settle_attributes_and_groups(vof *output, vof_section **attributes) {
  const vof_elf_backend *bed = elf_backend(output);
  const char *name =
      bed->attributes_section_name != nullptr ? bed->attributes_section_name : ".gnu.attributes";
  *attributes = nullptr;
  for (vof_section *o = output->first_section, *next; o != nullptr; o = next) {
    next = o->next;
    if (std::strcmp(o->name, name) == 0) {
      for (vof_link_order *p = orders_of(o); p != nullptr; p = p->next)
        if (p->kind == link_order_indirect && p->u.indirect.section != nullptr)
          p->u.indirect.section->flags &= ~HAS_CONTENTS;
      o->size = vof_elf_attributes_section_size(output);
      o->map_head = o->map_tail = nullptr;
      if (o->size == 0)
        remove_output_section(output, o);
      else
        *attributes = o;
    } else if ((o->flags & GROUP) != 0 && o->size == 0) {
      remove_output_section(output, o);
    }
  }
}

struct link_sizes {
  bool merged = false;
};

// Step one of the driver: what each output section carries, and which input
// sections are part of the link.
void count_relocations(vof *output, bool emit_relocs, link_sizes *sizes) {
  const vof_elf_backend *bed = elf_backend(output);
  for (vof_section *o = output->first_section; o != nullptr; o = o->next) {
    vof_elf_section_data *od = elf_data_of(o);
    uint64_t count = 0;
    o->reloc_count = 0;
    od->rel.count = od->rela.count = 0;
    bool rela_default = o->uses_rela || bed->default_use_rela;
    for (vof_link_order *p = orders_of(o); p != nullptr; p = p->next) {
      if (reloc_order(p)) {
        ++count;
        ++(rela_default ? od->rela.count : od->rel.count);
        continue;
      }
      if (p->kind != link_order_indirect || p->u.indirect.section == nullptr) continue;
      vof_section *sec = p->u.indirect.section;
      sec->linker_mark = 1;
      if ((sec->flags & MERGE) != 0) sizes->merged = true;
      vof *input = sec->owner;
      if (input == nullptr || !vof_is_elf(input) || (input->flags & DYNAMIC) != 0 || !emit_relocs ||
          (sec->flags & RELOC) == 0)
        continue;
      vof_elf_section_data *id = elf_data_of(sec);
      uint64_t rel = id->rel.hdr != nullptr && id->rel.hdr->sh_entsize != 0
                         ? id->rel.hdr->sh_size / id->rel.hdr->sh_entsize
                         : 0;
      uint64_t rela = id->rela.hdr != nullptr && id->rela.hdr->sh_entsize != 0
                          ? id->rela.hdr->sh_size / id->rela.hdr->sh_entsize
                          : 0;
      count += rel + rela;
      od->rel.count += uint32_t(rel);
      od->rela.count += uint32_t(rela);
    }
    o->reloc_count = uint32_t(count);
    if (count != 0)
      o->flags |= RELOC;
    else
      o->flags &= ~RELOC;
    if ((o->flags & ALLOC) == 0 && !o->vma_set_by_user) o->vma = 0;
  }
}

// Symbols defined in merged sections move with the merged contents.
bool merge_symbol_value(vof_elf_link_hash_entry *h, void *data) {
  vof_link_hash_entry *e = link_entry_of(h);
  if (e->type != link_hash_defined && e->type != link_hash_defweak) return true;
  vof_section *sec = e->u.def.section;
  if (sec == nullptr || vof_is_const_section(sec) || (sec->flags & MERGE) == 0 ||
      sec->info_type != INFO_MERGE || elf_data_of(sec)->merge_info == nullptr)
    return true;
  e->u.def.value = _vof_merged_section_offset(static_cast<vof *>(data), &e->u.def.section,
                                              elf_data_of(sec)->merge_info, e->u.def.value);
  return true;
}

// The first thread-local output section and the size of the TLS segment.
void size_tls_segment(vof *output, vof_elf_link_hash_table *table) {
  if (table->tls_section == nullptr)
    for (vof_section *o = output->first_section; o != nullptr; o = o->next)
      if ((o->flags & THREAD_LOCAL) != 0) {
        table->tls_section = o;
        break;
      }
  vof_section *first = table->tls_section;
  if (first == nullptr) return;
  vof_vma end = first->vma;
  for (vof_section *o = first; o != nullptr && (o->flags & THREAD_LOCAL) != 0; o = o->next) {
    vof_vma size = o->size;
    if (size == 0 && (o->flags & HAS_CONTENTS) == 0) {
      vof_link_order *last = nullptr;
      for (vof_link_order *p = orders_of(o); p != nullptr; p = p->next) last = p;
      if (last != nullptr) size = last->offset + last->size;
    }
    end = o->vma + size;
  }
  if (elf_backend(output)->static_tls_alignment == 1) {
    vof_vma align = vof_vma(1) << first->alignment_power;
    end = (end + align - 1) & ~(align - 1);
  }
  table->tls_size = end - first->vma;
}

// An input section that must follow the order of the section it is linked
// to (SHF_LINK_ORDER).
vof_section *ordered_input(const vof_link_order *p) {
  if (p->kind != link_order_indirect) return nullptr;
  vof_section *sec = p->u.indirect.section;
  if (sec == nullptr || sec->owner == nullptr || !vof_is_elf(sec->owner) ||
      (sec->flags & CREATED_BY_LINKER) != 0 || elf_data_of(sec)->linked_to == nullptr)
    return nullptr;
  return sec;
}

bool linked_before(const vof_link_order *a, const vof_link_order *b) {
  const vof_section *x = elf_data_of(a->u.indirect.section)->linked_to;
  const vof_section *y = elf_data_of(b->u.indirect.section)->linked_to;
  auto load = [](const vof_section *s) {
    return (s->output_section != nullptr ? s->output_section->lma : 0) + s->output_offset;
  };
  auto address = [](const vof_section *s) {
    return (s->output_section != nullptr ? s->output_section->vma : 0) + s->output_offset;
  };
  if (load(x) != load(y)) return load(x) < load(y);
  if (x->size != y->size) return x->size < y->size;
  if (address(x) != address(y)) return address(x) < address(y);
  return x->id < y->id;
}

// Output sections of ordered inputs are laid out again in the order of the
// sections they describe.
[[nodiscard]] bool order_linked_sections(vof *output) {
  for (vof_section *o = output->first_section; o != nullptr; o = o->next) {
    std::vector<vof_link_order *> orders;
    vof_section *ordered = nullptr;
    vof_section *unordered = nullptr;
    bool any_unordered = false;
    for (vof_link_order *p = orders_of(o); p != nullptr; p = p->next) {
      orders.push_back(p);
      vof_section *sec = ordered_input(p);
      if (sec != nullptr) {
        if (ordered == nullptr) ordered = sec;
      } else {
        any_unordered = true;
        if (unordered == nullptr && p->kind == link_order_indirect)
          unordered = p->u.indirect.section;
      }
    }
    if (ordered == nullptr) continue;
    if (any_unordered) {
      if (unordered != nullptr)
        _vof_report_error(
            "%pA has both ordered [`%pA' in %pB] and unordered [`%pA' in %pB] "
            "sections",
            o, ordered, ordered->owner, unordered, unordered->owner);
      else
        _vof_report_error("%pA has both ordered and unordered sections", o);
      vof_set_error(vof_error_bad_value);
      return false;
    }
    std::stable_sort(orders.begin(), orders.end(), linked_before);
    unsigned opb = vof_section_octets_per_byte(output, o);
    vof_vma offset = 0;
    for (size_t i = 0; i < orders.size(); ++i) {
      vof_link_order *p = orders[i];
      vof_section *sec = p->u.indirect.section;
      vof_vma align = vof_vma(1) << sec->alignment_power;
      offset = (offset + align - 1) & ~(align - 1);
      sec->output_offset = offset / opb;
      p->offset = offset;
      offset += p->size;
      p->next = i + 1 < orders.size() ? orders[i + 1] : nullptr;
    }
    o->map_head = orders.front();
    o->map_tail = orders.back();
  }
  return true;
}

[[nodiscard]] bool stage_section_symbols(vof_elf_final_link_state *state) {
  vof *output = state->output;
  vof_elf_file_data *t = elf_data_of(output);
  elf_symbol_record null_symbol{};
  if (_vof_elf_link_output_symbol(state, nullptr, &null_symbol, vof_und_section_ptr, nullptr) != 1)
    return false;
  state->section_symbol_index.assign(t->section_count, 0);
  for (uint32_t i = 1; i < t->section_count; ++i) {
    elf_section_header *h = t->section_headers[i];
    if (h == nullptr || h->section == nullptr) continue;
    state->section_symbol_index[i] = state->staged.size();
    elf_symbol_record sym{};
    sym.st_info = STT_SECTION;
    sym.st_shndx = i;
    sym.st_value = vof_link_relocatable(state->info) ? 0 : h->section->vma;
    if (_vof_elf_link_output_symbol(state, nullptr, &sym, h->section, nullptr) != 1) return false;
  }
  return true;
}

[[nodiscard]] bool link_every_input(vof_elf_final_link_state *state) {
  vof *output = state->output;
  vof_link_info *info = state->info;
  std::unordered_set<vof *> done;
  for (vof_section *o = output->first_section; o != nullptr; o = o->next) {
    for (vof_link_order *p = orders_of(o); p != nullptr; p = p->next) {
      if (p->kind == link_order_indirect && p->u.indirect.section != nullptr &&
          p->u.indirect.section->owner != nullptr &&
          elf_input_of_output_class(p->u.indirect.section->owner, output)) {
        vof *input = p->u.indirect.section->owner;
        if (done.insert(input).second && !elf_link_input_vof(state, input)) return false;
        continue;
      }
      if (reloc_order(p)) {
        if (!elf_reloc_link_order(output, info, state, o, p)) return false;
        continue;
      }
      if (!_vof_default_link_order(output, info, o, p)) {
        if (p->kind == link_order_indirect && p->u.indirect.section != nullptr &&
            p->u.indirect.section->owner != nullptr && vof_is_elf(p->u.indirect.section->owner)) {
          vof *input = p->u.indirect.section->owner;
          static const char *const names[] = {"ELFCLASSNONE", "ELFCLASS32", "ELFCLASS64"};
          unsigned in_class = elf_backend(input)->size_info->elfclass;
          unsigned out_class = elf_backend(output)->size_info->elfclass;
          _vof_report_error("%pB: file class %s incompatible with %s", input,
                            in_class < 3 ? names[in_class] : "?",
                            out_class < 3 ? names[out_class] : "?");
          vof_set_error(vof_error_wrong_format);
        }
        return false;
      }
    }
  }
  return true;
}

[[nodiscard]] bool write_attributes(vof *output, vof_section *attributes) {
  if (attributes == nullptr) return true;
  vof_size_type size = vof_elf_attributes_section_size(output);
  std::vector<uint8_t> buffer(size);
  vof_elf_set_obj_attr_contents(output, buffer.data(), size);
  return vof_set_section_contents(output, attributes, buffer.data(), 0, size);
}

[[nodiscard]] bool final_link(vof *output, vof_link_info *info, vof_elf_final_link_state *state) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  vof_elf_file_data *t = elf_data_of(output);
  const vof_elf_backend *bed = elf_backend(output);
  bool relocatable = vof_link_relocatable(info);
  bool emit_relocs = relocatable || info->keep_relocs;

  if ((info->output_kind != output_executable && !relocatable) || table->dynamic_sections_made) {
    _vof_report_error("%pB: dynamic and position-independent outputs are not supported yet",
                      output);
    vof_set_error(vof_error_sorry);
    return false;
  }
  if (info->import_library != nullptr) {
    _vof_report_error("%pB: failed to generate import library", info->import_library);
    vof_set_error(vof_error_sorry);
    return false;
  }
  state->symbol_names = vof_elf_strtab_new();
  if (state->symbol_names == nullptr) return false;

  vof_section *attributes = nullptr;
  settle_attributes_and_groups(output, &attributes);
  link_sizes sizes;
  count_relocations(output, emit_relocs, &sizes);

  if (!relocatable && sizes.merged) vof_elf_link_hash_for_each(table, merge_symbol_value, output);

  bool symbols = info->strip != strip_all || emit_relocs;
  output->symbol_count = symbols ? 1 : 0;
  if (output->output_started) {
    VOF_FAIL();
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  if (!_vof_elf_lay_out_file(output, info)) return false;

  for (vof_section *o = output->first_section; o != nullptr; o = o->next) {
    if ((o->flags & RELOC) == 0) continue;
    vof_elf_section_data *od = elf_data_of(o);
    for (vof_elf_reloc_data *data : {&od->rel, &od->rela}) {
      if (data->hdr != nullptr && !_vof_elf_size_output_reloc_data(output, data)) return false;
      data->count = 0;
    }
  }
  output->symbol_count = 0;
  state->extended_indices = t->symtab_shndx_list != nullptr;
  if (symbols && !stage_section_symbols(state)) return false;

  size_tls_segment(output, table);
  if (!order_linked_sections(output)) return false;
  if (!link_every_input(state)) return false;
  if (!relocatable && !_vof_elf_write_section_eh_frame_hdr(output, info)) return false;

  if (symbols || emit_relocs) {
    if (!_vof_elf_link_output_global_symbols(state, true)) return false;
    t->symtab_header.sh_info = uint32_t(state->staged.size());
    if (!_vof_elf_link_output_global_symbols(state, false)) return false;
  }
  if (!_vof_elf_link_write_symbol_table(state)) return false;
  output->symbol_count = uint32_t(state->staged.size());
  state->staged.clear();

  for (vof_section *o = output->first_section; o != nullptr; o = o->next) {
    if ((o->flags & RELOC) == 0) continue;
    vof_elf_section_data *od = elf_data_of(o);
    bool sort = bed->sort_relocs_test == nullptr || bed->sort_relocs_test(o);
    for (vof_elf_reloc_data *data : {&od->rel, &od->rela})
      if (data->hdr != nullptr && !elf_link_adjust_relocs(output, o, data, sort, info))
        return false;
    o->reloc_count = 0;
  }

  for (auto &[osec, entry] : state->group_signatures) {
    if (entry->output_index < 0) {
      _vof_report_error("%pB: signature `%s' of group section `%pA' is not in the symbol table",
                        output, elf_entry_name(entry), osec);
      vof_set_error(vof_error_bad_value);
      return false;
    }
    elf_data_of(osec)->this_header.sh_info = uint32_t(entry->output_index);
  }
  if (!info->resolve_groups) {
    bool failed = false;
    for (vof_section *o = output->first_section; o != nullptr && !failed; o = o->next)
      if ((o->flags & GROUP) != 0) vof_elf_set_group_contents(output, o, &failed);
    if (failed) return false;
  }
  if (table->stab_info.stabstr_section != nullptr &&
      !_vof_write_stab_strings(output, &table->stab_info))
    return false;
  if (info->callbacks != nullptr && info->callbacks->write_type_section != nullptr)
    info->callbacks->write_type_section(info);
  return write_attributes(output, attributes);
}

}  // namespace

bool vof_elf_final_link(vof *output, vof_link_info *info) {
  if (!vof_is_elf(output) || !is_elf_hash_table(info)) {
    vof_set_error(vof_error_wrong_format);
    return false;
  }
  vof_elf_final_link_state state;
  state.info = info;
  state.output = output;
  bool ok = final_link(output, info, &state);
  _vof_elf_final_link_release(output, &state);
  return ok;
}
