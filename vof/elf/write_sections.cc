// ELF output: each section's header from its generic flags, relocation
// headers, group contents, section numbering, the layout driver that the
// first contents write or the close runs once, and the final write-out.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "vof/elf/write_internal.h"

using namespace elf_write;

// Turns generic sections into an ELF file in two stages. lay_out fills the file and section
// headers, numbers the sections and assigns file positions; it runs at the first contents write
// or, if none came, from write_out. write_out then handles relocations, places the remaining
// sections, checks the fields against the class and writes out buffered contents, names and
// headers. Until then sh_name holds a slot in the shared section-name table, not an offset.
// Failures set a flag in the output data, which _vof_elf_close_output reads when deciding whether
// to remove the file.
void elf_write::mark_failed(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t != nullptr && t->output != nullptr) t->output->write_failed = true;
}

namespace {

elf_section_header *this_hdr(vof_section *s) { return &elf_data_of(s)->this_header; }

// A name slot of the section-name table kept in a 32-bit header field.
bool store_name_slot(uint64_t slot, uint32_t *field) {
  // 0xffffffff is refused along with larger values, because a header whose name is still to come
  // carries ~0u in the same field.
  if (slot >= 0xffffffffu) return false;
  *field = uint32_t(slot);
  return true;
}

bool enter_name(vof *file, const char *name, uint32_t *field) {
  return store_name_slot(
      vof_elf_strtab_add(elf_data_of(file)->output->shstrtab_builder, name, false), field);
}

// Entry size that follows from a header type set before this step.
void entry_size_for_type(vof *file, elf_section_header *h) {
  const vof_elf_backend *bed = elf_backend(file);
  const vof_elf_file_data *t = elf_data_of(file);
  switch (h->sh_type) {
    case SHT_RELA:
      // A form the backend does not use keeps the entry size already in the header.
      if (bed->may_use_rela) h->sh_entsize = bed->size_info->sizeof_rela;
      break;
    case SHT_REL:
      if (bed->may_use_rel) h->sh_entsize = bed->size_info->sizeof_rel;
      break;
    case SHT_HASH:
      h->sh_entsize = bed->size_info->sizeof_hash_entry;
      break;
    case SHT_DYNAMIC:
      h->sh_entsize = bed->size_info->sizeof_dyn;
      break;
    case SHT_DYNSYM:
      h->sh_entsize = bed->size_info->sizeof_sym;
      break;
    case SHT_INIT_ARRAY:
    case SHT_FINI_ARRAY:
    case SHT_PREINIT_ARRAY:
      h->sh_entsize = bed->size_info->arch_size / 8;
      break;
    case SHT_GROUP:
      h->sh_entsize = 4;
      break;
    case SHT_GNU_HASH:
      // The 64-bit GNU hash table mixes 8-byte filter words with 4-byte buckets and chains, so no
      // single entry size describes it and 0 is stored.
      h->sh_entsize = bed->size_info->arch_size == 64 ? 0 : 4;
      break;
    case SHT_GNU_versym:
      h->sh_entsize = 2;
      break;
    case SHT_GNU_verdef:
    case SHT_GNU_verneed: {
      uint32_t n =
          h->sh_type == SHT_GNU_verdef ? t->version_definition_count : t->version_need_count;
      h->sh_entsize = 0;
      // A count already in the header, such as one copied from the input, is kept. It must match
      // the version table unless that table is empty, in which case there is nothing to compare it
      // with.
      if (h->sh_info == 0)
        h->sh_info = n;
      else
        VOF_ASSERT(n == 0 || h->sh_info == n);
      break;
    }
    default:
      break;
  }
}

// Name used for the header of a section renamed on output (compressed
// debugging sections), or the section's own name.
const char *output_name(vof *file, vof_section *s, bool *failed) {
  const char *name = s->name;
  if ((s->flags & BLOCK) == 0) return name;
  // A file being decompressed, or using the ELF compression header, goes back to the plain name,
  // so ".zdebug_info" becomes ".debug_info". Otherwise a section that has been compressed takes
  // the "z" name. A null result from either conversion reaches the caller through *failed.
  if ((file->flags & (DECOMPRESS | COMPRESS_ELF_HEADER)) != 0) {
    if (name[0] != '\0' && name[1] == 'z') name = _vof_elf_zdebug_to_debug_name(file, name);
  } else if (s->compress_status == COMPRESS_DONE) {
    if (name[0] != '\0' && name[1] == 'z')
      VOF_FAIL();
    else
      name = _vof_elf_debug_to_zdebug_name(file, name);
  }
  if (name == nullptr) *failed = true;
  return name;
}

// Looks at the last link order alone, so it relies on that order reaching furthest: one at offset
// 0x10 with size 8 gives 0x18. Without orders the result is 0.
vof_size_type last_link_order_end(vof_section *s) {
  auto *order = static_cast<vof_link_order *>(s->map_tail);
  return order != nullptr ? order->offset + order->size : 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Section headers from sections
// ---------------------------------------------------------------------------

void _vof_elf_fake_section(vof *file, vof_section *s, void *state_arg) {
  // The loop in lay_out cannot be stopped from here, so a failure is kept in the state and later
  // sections return at once. The name table must already exist, which is why the file header is
  // set up first.
  auto *state = static_cast<vof_elf_fake_section_state *>(state_arg);
  if (state->failed) return;
  const vof_elf_backend *bed = elf_backend(file);
  vof_elf_section_data *esd = elf_data_of(s);
  elf_section_header *h = &esd->this_header;
  vof_link_info *info = state->info;

  bool delay_name = false;
  const char *name = s->name;
  if (info != nullptr && compresses_debug(info) && (s->flags & DEBUGGING) != 0 &&
      std::strlen(name) >= 7 && name[1] == 'd' && name[6] == '_') {
    s->flags |= SHARED;
    delay_name = true;
  } else if (info == nullptr) {
    name = output_name(file, s, &state->failed);
    if (state->failed) return;
  }
  if (delay_name) {
    h->sh_name = ~0u;
  } else if (!enter_name(file, name, &h->sh_name)) {
    state->failed = true;
    return;
  }

  // A section that is not loaded gets address 0 unless its address was set on request.
  h->sh_addr = (s->flags & ALLOC) != 0 || s->vma_set_by_user ? s->vma : 0;
  h->sh_offset = 0;
  h->sh_size = s->size;
  h->sh_link = 0;
  // Refused before the shift that forms sh_addralign, so the largest alignment that can be written
  // is 2 to the power 62.
  if (s->alignment_power >= 63) {
    _vof_report_error("%pB: error: alignment power %d of section `%pA' is too big", file,
                      int(s->alignment_power), s);
    vof_set_error(vof_error_bad_value);
    state->failed = true;
    return;
  }
  // A section the class cannot describe would be written with its size cut.
  if (s->size > field_limit(file)) {
    _vof_report_error("%pB: section `%pA' is too large for this file format", file, s);
    vof_set_error(vof_error_file_too_big);
    state->failed = true;
    return;
  }
  h->sh_addralign = uint64_t(1) << s->alignment_power;
  h->section = s;
  h->contents = nullptr;

  uint32_t sh_type = (s->flags & GROUP) != 0 ? SHT_GROUP : vof_elf_section_type_for_flags(s->flags);
  // A type already set, for instance by _vof_elf_init_copied_section, outranks the one worked out
  // from the flags. The exception follows: an allocated section marked as taking no file space,
  // whose flags now call for contents, becomes PROGBITS with a warning, or its bytes would have no
  // place in the file.
  if (h->sh_type == SHT_NULL) {
    h->sh_type = sh_type;
    if (sh_type == SHT_GROUP) h->sh_entsize = 4;
  } else if (h->sh_type == SHT_NOBITS && sh_type == SHT_PROGBITS && (s->flags & ALLOC) != 0) {
    _vof_report_error("warning: section `%pA' type changed to PROGBITS", s);
    h->sh_type = sh_type;
  } else {
    entry_size_for_type(file, h);
  }

  // Bits are only added here, so those copied from an input header stay set.
  if ((s->flags & ALLOC) != 0) h->sh_flags |= SHF_ALLOC;
  if ((s->flags & READONLY) == 0) h->sh_flags |= SHF_WRITE;
  if ((s->flags & CODE) != 0) h->sh_flags |= SHF_EXECINSTR;
  if ((s->flags & MERGE) != 0) {
    h->sh_flags |= SHF_MERGE;
    h->sh_entsize = s->entry_size;
  }
  if ((s->flags & STRINGS) != 0) h->sh_flags |= SHF_STRINGS;
  // Marks members of a group. The group section also carries a group name but is not a member of
  // itself, hence the test on GROUP.
  if ((s->flags & GROUP) == 0 && esd->group.name != nullptr) h->sh_flags |= SHF_GROUP;
  if ((s->flags & THREAD_LOCAL) != 0) {
    h->sh_flags |= SHF_TLS;
    // In a link, an empty thread-local section without contents may still have space reserved
    // through its link orders. The header takes its size from their end and becomes NOBITS, so the
    // template covers that space without using room in the file.
    if (s->size == 0 && (s->flags & HAS_CONTENTS) == 0) {
      h->sh_size = last_link_order_end(s);
      if (h->sh_size != 0) h->sh_type = SHT_NOBITS;
    }
  }
  if ((s->flags & (EXCLUDE | GROUP)) == EXCLUDE) h->sh_flags |= SHF_EXCLUDE;

  if ((s->flags & RELOC) != 0) {
    // A link that keeps relocations may need both forms for one section, so each form with a
    // nonzero count gets a header unless it has one already. In other cases a single header is
    // made, in the form that uses_rela selects.
    if (info != nullptr && (vof_link_relocatable(info) || emits_relocs(info)) &&
        esd->rel.count + uint64_t(esd->rela.count) != 0) {
      if (esd->rel.count != 0 && esd->rel.hdr == nullptr &&
          !_vof_elf_init_reloc_header(file, &esd->rel, name, false, delay_name))
        state->failed = true;
      if (esd->rela.count != 0 && esd->rela.hdr == nullptr &&
          !_vof_elf_init_reloc_header(file, &esd->rela, name, true, delay_name))
        state->failed = true;
    } else {
      bool rela = s->uses_rela;
      if (!_vof_elf_init_reloc_header(file, rela ? &esd->rela : &esd->rel, name, rela, delay_name))
        state->failed = true;
    }
  }

  // The backend hook may change the type, but a section with a size that was NOBITS before the
  // hook is put back to NOBITS. Otherwise layout would set aside file space for bytes that do not
  // exist.
  uint32_t type_before_hook = h->sh_type;
  if (bed->fake_section != nullptr && !bed->fake_section(file, h, s)) state->failed = true;
  if (type_before_hook == SHT_NOBITS && s->size != 0) h->sh_type = SHT_NOBITS;
}

bool _vof_elf_init_reloc_header(vof *file, vof_elf_reloc_data *reldata, const char *name,
                                bool use_rela, bool delay_name) {
  const vof_elf_size_info *si = size_info(file);
  // A second header for the same slot would replace the first one, so callers must come here with
  // the slot empty. The size stays zero for now; the link, info and index are filled in when
  // sections are numbered.
  VOF_ASSERT(reldata->hdr == nullptr);
  auto *h = static_cast<elf_section_header *>(vof_arena_zalloc(file, sizeof(elf_section_header)));
  if (h == nullptr) return false;
  reldata->hdr = h;
  if (delay_name)
    h->sh_name = ~0u;
  else if (!_vof_elf_set_reloc_section_name(file, h, name, use_rela))
    return false;
  h->sh_type = use_rela ? SHT_RELA : SHT_REL;
  h->sh_entsize = use_rela ? si->sizeof_rela : si->sizeof_rel;
  h->sh_addralign = uint64_t(1) << si->log_file_align;
  return true;
}

bool _vof_elf_set_reloc_section_name(vof *file, elf_section_header *h, const char *name,
                                     bool use_rela) {
  // Six more bytes cover the longer prefix, ".rela", and the terminating null.
  size_t size = std::strlen(name) + 6;
  auto *buffer = static_cast<char *>(vof_arena_alloc(file, size));
  if (buffer == nullptr) return false;
  std::snprintf(buffer, size, "%s%s", use_rela ? ".rela" : ".rel", name);
  return enter_name(file, buffer, &h->sh_name);
}

// ---------------------------------------------------------------------------
// Group contents
// ---------------------------------------------------------------------------

namespace {

// Output index of the symbol that names a group.
uint64_t group_signature_index(vof *file, vof_section *g) {
  vof_elf_section_data *d = elf_data_of(g);
  uint64_t index = d->group.symbol != nullptr ? d->group.symbol->client_data.i : 0;
  // Zero means that the signature symbol has no output index yet. The symbol of the group section
  // itself then serves, and if that is missing too the result stays 0.
  if (index != 0) return index;
  vof_elf_output_data *out = elf_data_of(file)->output;
  if (out->section_symbols == nullptr) {
    VOF_FAIL();
    return 0;
  }
  if (g->index >= 0 && g->index < out->section_symbol_count &&
      out->section_symbols[g->index] != nullptr)
    index = out->section_symbols[g->index]->client_data.i;
  return index;
}

}  // namespace

void vof_elf_set_group_contents(vof *file, vof_section *sec, void *failed_arg) {
  auto *failed = static_cast<bool *>(failed_arg);
  if ((sec->flags & (GROUP | CREATED_BY_LINKER)) != GROUP || sec->size == 0 || *failed) return;
  vof_elf_section_data *d = elf_data_of(sec);
  if (d->this_header.sh_info == 0) {
    d->this_header.sh_info = uint32_t(group_signature_index(file, sec));
  } else if (d->this_header.sh_info == 0xfffffffeu) {
    // A global signature placed by the ELF linker is resolved through its
    // link hash table, which this library does not build yet.
    VOF_FAIL();
  }

  // Contents that already exist mean that the ring links this file's own sections. Otherwise the
  // ring links input sections, and each must be followed to its output section before its index is
  // taken.
  bool gas = true;
  uint8_t *contents = sec->contents;
  if (contents == nullptr) {
    gas = false;
    contents = static_cast<uint8_t *>(vof_arena_alloc(file, sec->size));
    if (contents == nullptr) {
      *failed = true;
      return;
    }
    sec->contents = contents;
    d->this_header.contents = contents;
  }
  // Fill from the end; a list longer than the section would run past its
  // start, so each word is checked against the room left above the flag word.
  uint8_t *loc = contents + sec->size;
  auto put = [&](uint64_t value) {
    // Eight bytes must remain: four for this word and four for the flag word at the start. A
    // 12-byte group thus has room for two words, for example a member and its relocation section.
    if (loc - contents < 8) {
      _vof_report_error("%pB: group section `%pA' is too small for its members", file, sec);
      vof_set_error(vof_error_bad_value);
      *failed = true;
      return false;
    }
    loc -= 4;
    vof_put_bits(value, loc, 32, vof_header_big_endian(file));
    return true;
  };
  vof_section *first = d->next_in_group;
  for (vof_section *elt = first; elt != nullptr;) {
    vof_section *s = gas ? elt : elt->output_section;
    if (s != nullptr && !vof_is_abs_section(s) && !vof_is_const_section(s)) {
      vof_elf_section_data *sd = elf_data_of(s);
      vof_elf_section_data *in = elf_data_of(elt);
      // Relocation sections belong to the group as well. In the copied case the input relocation
      // header must have been a member, so that a copy does not enlarge the group.
      if (sd->rel.hdr != nullptr &&
          (gas || (in->rel.hdr != nullptr && (in->rel.hdr->sh_flags & SHF_GROUP) != 0))) {
        sd->rel.hdr->sh_flags |= SHF_GROUP;
        if (!put(sd->rel.index)) return;
      }
      if (sd->rela.hdr != nullptr &&
          (gas || (in->rela.hdr != nullptr && (in->rela.hdr->sh_flags & SHF_GROUP) != 0))) {
        sd->rela.hdr->sh_flags |= SHF_GROUP;
        if (!put(sd->rela.index)) return;
      }
      // Words are stored from the end backwards, so in the finished section a member's index comes
      // before those of its relocation sections.
      if (!put(sd->this_index)) return;
    }
    // The members form a ring, so the walk stops on returning to the first; a null link also ends
    // it.
    elt = elf_data_of(elt)->next_in_group;
    if (elt == first) break;
  }
  // The words must fill the section exactly down to the flag word. With size 12 and two words
  // stored, loc ends at contents + 4.
  VOF_ASSERT(loc == contents + 4);
  vof_put_bits((sec->flags & LINK_ONCE) != 0 ? GRP_COMDAT : 0, contents, 32,
               vof_header_big_endian(file));
}

// ---------------------------------------------------------------------------
// File header hooks
// ---------------------------------------------------------------------------

bool _vof_elf_init_file_header(vof *file, vof_link_info *) {
  vof_elf_file_data *t = elf_data_of(file);
  const vof_elf_backend *bed = elf_backend(file);
  vof_elf_output_data *out = t->output;
  // A builder left from an earlier attempt is freed first, so the slots handed out below all
  // belong to the new table.
  vof_elf_strtab_free(out->shstrtab_builder);
  out->shstrtab_builder = vof_elf_strtab_new();
  if (out->shstrtab_builder == nullptr) return false;
  elf_file_header *h = &t->header;
  std::memcpy(h->e_ident, elf::ELFMAG, 4);
  h->e_ident[elf::EI_CLASS] = bed->size_info->elfclass;
  h->e_ident[elf::EI_DATA] = vof_header_big_endian(file) ? elf::ELFDATA2MSB : elf::ELFDATA2LSB;
  h->e_ident[elf::EI_VERSION] = bed->size_info->ev_current;
  if ((file->flags & DYNAMIC) != 0)
    h->e_type = ET_DYN;
  else if ((file->flags & EXEC_P) != 0)
    h->e_type = ET_EXEC;
  else if (vof_format_of(file) == vof_core)
    h->e_type = ET_CORE;
  else
    h->e_type = ET_REL;
  h->e_machine = vof_arch_of(file) != vof_arch_unknown ? uint16_t(bed->machine_code) : 0;
  h->e_version = bed->size_info->ev_current;
  h->e_entry = file->entry_address;
  h->e_phoff = 0;
  h->e_ehsize = bed->size_info->sizeof_ehdr;
  h->e_phentsize = 0;
  h->e_shentsize = bed->size_info->sizeof_shdr;
  // These three names are entered now because assign_section_numbers takes references through
  // their slots. The headers they label come from the writer and not from sections, so
  // _vof_elf_fake_section does not cover them.
  return enter_name(file, ".symtab", &t->symtab_header.sh_name) &&
         enter_name(file, ".strtab", &t->strtab_header.sh_name) &&
         enter_name(file, ".shstrtab", &t->shstrtab_header.sh_name);
}

bool _vof_elf_modify_headers(vof *file, vof_link_info *info) {
  if (info == nullptr || info->output_kind != output_pie) return true;
  vof_elf_file_data *t = elf_data_of(file);
  bool found = false;
  uint64_t lowest = ~uint64_t(0);
  // Has to run after file positions are assigned, because it reads the finished program headers. A
  // position-independent executable whose lowest loadable segment is not at address 0, or that has
  // none, is marked ET_EXEC.
  for (uint32_t i = 0; t->program_headers != nullptr && i < t->header.e_phnum; ++i) {
    const elf_program_header *p = &t->program_headers[i];
    if (p->p_type != PT_LOAD) continue;
    found = true;
    if (p->p_vaddr < lowest) lowest = p->p_vaddr;
  }
  if (!found || lowest != 0) t->header.e_type = ET_EXEC;
  return true;
}

bool _vof_elf_only_notes_and_nobits_allocated(vof *file) {
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    const elf_section_header *h = this_hdr(s);
    // A single allocated section of another type settles the answer. A file without sections gives
    // true.
    if ((h->sh_flags & SHF_ALLOC) != 0 && h->sh_type != SHT_NOTE && h->sh_type != SHT_NOBITS)
      return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Section numbering
// ---------------------------------------------------------------------------

namespace {

void unlink_section(vof *file, vof_section *s) {
  if (s->prev != nullptr)
    s->prev->next = s->next;
  else
    file->first_section = s->next;
  if (s->next != nullptr)
    s->next->prev = s->prev;
  else
    file->last_section = s->prev;
  // Clearing the links means that a caller walking the list must save the next section before
  // calling.
  s->next = s->prev = nullptr;
  file->section_count--;
}

bool symbol_table_needed(vof *file, vof_link_info *info) {
  // Without a link record, a relocatable file with relocations gets a symbol table even when it
  // has no symbols, since its relocation headers link to one. Executables and shared objects need
  // symbols of their own for that.
  return file->symbol_count > 0 ||
         (info == nullptr && (file->flags & (HAS_RELOC | EXEC_P | DYNAMIC)) == HAS_RELOC);
}

uint32_t index_of_named(vof *file, const char *name) {
  vof_section *s = vof_section_by_name(file, name);
  return s != nullptr ? elf_data_of(s)->this_index : 0;
}

// The header's link for SHF_LINK_ORDER; false when the linked-to section
// was dropped.
bool link_order_target(vof *file, vof_section *s, vof_link_info *info, uint32_t *link) {
  vof_elf_section_data *d = elf_data_of(s);
  vof_section *linked = d->linked_to;
  // When copying, linked_to still names the input section, so its output section is the one whose
  // index counts. A section already in this file is used directly.
  vof_section *target = linked->owner == file ? linked : linked->output_section;
  // In a link, a target mapped to the absolute section has been discarded. Merged sections and
  // those included for their symbols alone can be mapped there without being dropped, so they are
  // exempt.
  if (info != nullptr && target != nullptr && vof_is_abs_section(target) &&
      linked->info_type != INFO_MERGE && linked->info_type != INFO_JUST_SYMS) {
    _vof_report_error("%pB: sh_link of section `%pA' points to discarded section `%pA' of `%pB'",
                      file, s, linked, linked->owner);
    // The kept section of the same group comes from the ELF linker.
    vof_set_error(vof_error_bad_value);
    return false;
  }
  if (target == nullptr || vof_is_const_section(target)) {
    if (info == nullptr) {
      _vof_report_error("%pB: sh_link of section `%pA' points to removed section `%pA' of `%pB'",
                        file, s, linked, linked->owner);
      vof_set_error(vof_error_bad_value);
      return false;
    }
    VOF_FAIL();
    *link = 0;
    return true;
  }
  *link = elf_data_of(target)->this_index;
  return true;
}

bool link_by_type(vof *file, vof_section *s) {
  elf_section_header *h = this_hdr(s);
  switch (h->sh_type) {
    case SHT_STRTAB: {
      size_t len = std::strlen(s->name);
      // Strips "str" to find the table that these strings serve, so ".stabstr" leads to ".stab".
      // The shortest accepted name has 8 characters, of which 5 are copied, and the buffer of len
      // - 2 leaves one byte for the null.
      if (!name_starts(s->name, ".stab") || len < 8 || std::strcmp(s->name + len - 3, "str") != 0)
        break;
      auto *base = static_cast<char *>(vof_allocate(len - 2));
      if (base == nullptr) return false;
      std::memcpy(base, s->name, len - 3);
      base[len - 3] = '\0';
      vof_section *stab = vof_section_by_name(file, base);
      std::free(base);
      if (stab != nullptr) {
        elf_section_header *sh = this_hdr(stab);
        sh->sh_link = elf_data_of(s)->this_index;
        // A missing entry size is worked out from the address size: 4 + 2 * 4 = 12 for a 32-bit
        // file and 4 + 2 * 8 = 20 for a 64-bit one.
        if (sh->sh_entsize == 0) sh->sh_entsize = 4 + 2 * (vof_arch_size(file) / 8);
      }
      break;
    }
    case SHT_REL:
    case SHT_RELA: {
      h->sh_link = index_of_named(file, ".dynsym");
      const char *prefix = h->sh_type == SHT_RELA ? ".rela" : ".rel";
      if (!name_starts(s->name, prefix)) break;
      const vof_elf_backend *bed = elf_backend(file);
      auto finder = bed->reloc_target_section != nullptr ? bed->reloc_target_section
                                                         : vof_elf_plt_reloc_target_section;
      // The name after the prefix leads to the section being relocated, so ".rela.text" asks for
      // ".text". Without a target sh_info and its flag stay as they are.
      vof_section *target = finder(file, s->name + std::strlen(prefix));
      if (target != nullptr) {
        h->sh_info = elf_data_of(target)->this_index;
        h->sh_flags |= SHF_INFO_LINK;
      }
      break;
    }
    case SHT_HASH:
    case SHT_GNU_HASH:
    case SHT_GNU_versym:
      h->sh_link = index_of_named(file, ".dynsym");
      break;
    case SHT_DYNAMIC:
    case SHT_DYNSYM:
    case SHT_GNU_verdef:
    case SHT_GNU_verneed:
      h->sh_link = index_of_named(file, ".dynstr");
      break;
    case SHT_GNU_LIBLIST:
      h->sh_link = index_of_named(file, (s->flags & ALLOC) != 0 ? ".dynstr" : ".gnu.libstr");
      break;
    case SHT_GROUP:
      // Relies on symtab_index being final, which is why links are set after all numbers have been
      // given out.
      h->sh_link = elf_data_of(file)->symtab_index;
      break;
    default:
      break;
  }
  return true;
}

bool assign_section_numbers(vof *file, vof_link_info *info) {
  vof_elf_file_data *t = elf_data_of(file);
  vof_elf_output_data *out = t->output;
  vof_elf_strtab *names = out->shstrtab_builder;
  // References are dropped and then taken again for each header that gets a number, so the name of
  // a section unlinked below is left without one.
  vof_elf_strtab_clear_all_refs(names);

  // Counted wide: up to three headers per section can pass 2^32.
  uint64_t number = 1;
  // ELF wants a group's header to come before those of its members, so groups are numbered in a
  // pass of their own. A link that resolves groups skips that pass.
  bool groups_first = !(info != nullptr && resolves_groups(info));
  if (groups_first) {
    uint64_t relocs = 0;
    for (vof_section *s = file->first_section, *next; s != nullptr; s = next) {
      // Saved up front because unlink_section clears the section's links.
      next = s->next;
      vof_elf_section_data *d = elf_data_of(s);
      if (d->this_header.sh_type == SHT_GROUP) {
        if ((s->flags & CREATED_BY_LINKER) != 0) {
          unlink_section(file, s);
          continue;
        }
        d->this_index = uint32_t(number++);
        // Its name is written like any other section's.
        vof_elf_strtab_addref(names, d->this_header.sh_name);
      }
      relocs += s->reloc_count;
    }
    // Must come before symbol_table_needed, which reads this flag: a copy whose relocations have
    // all gone, and which has no symbols, then gets no symbol table.
    if (relocs == 0) file->flags &= ~HAS_RELOC;
  }

  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    vof_elf_section_data *d = elf_data_of(s);
    if (groups_first && d->this_header.sh_type == SHT_GROUP) continue;
    // Relocation headers directly follow their section. With .text relocated and .data not, .text
    // gets 1, its relocations 2 and .data 3; the symbol table, its strings and the section names
    // then take 4, 5 and 6, and e_shnum is 7.
    d->this_index = uint32_t(number++);
    vof_elf_strtab_addref(names, d->this_header.sh_name);
    d->rel.index = 0;
    if (d->rel.hdr != nullptr) {
      d->rel.index = uint32_t(number++);
      vof_elf_strtab_addref(names, d->rel.hdr->sh_name);
    }
    d->rela.index = 0;
    if (d->rela.hdr != nullptr) {
      d->rela.index = uint32_t(number++);
      vof_elf_strtab_addref(names, d->rela.hdr->sh_name);
    }
  }

  bool need_symtab = symbol_table_needed(file, info);
  t->symtab_index = 0;
  out->strtab_index = 0;
  if (need_symtab) {
    t->symtab_index = uint32_t(number++);
    vof_elf_strtab_addref(names, t->symtab_header.sh_name);
    // Beyond this point an index may no longer fit the 16-bit field of a symbol, so a table of
    // extended indexes is added. If number is 0xfefe here the table is left out, and the two
    // string tables take 0xfefe and 0xfeff.
    if (number > 0xfefe) {
      VOF_ASSERT(t->symtab_shndx_list == nullptr);
      auto *entry =
          static_cast<vof_elf_section_list *>(vof_arena_zalloc(file, sizeof(vof_elf_section_list)));
      if (entry == nullptr) return false;
      entry->index = uint32_t(number++);
      if (!enter_name(file, ".symtab_shndx", &entry->hdr.sh_name)) return false;
      t->symtab_shndx_list = entry;
    }
    out->strtab_index = uint32_t(number++);
    vof_elf_strtab_addref(names, t->strtab_header.sh_name);
  }
  out->shstrtab_index = uint32_t(number++);
  vof_elf_strtab_addref(names, t->shstrtab_header.sh_name);
  t->header.e_shstrndx = out->shstrtab_index;

  // The counter is 64 bits wide, so this test sees the true total even if an index stored above
  // was cut. Returning false keeps such indexes from being used.
  if (number >= 0xffffff00u) {
    _vof_report_error("%pB: too many sections: %u", file, unsigned(number));
    vof_set_error(vof_error_file_too_big);
    return false;
  }
  t->header.e_shnum = uint32_t(number);
  t->section_count = uint32_t(number);

  auto **headers = static_cast<elf_section_header **>(
      vof_arena_zalloc_array(file, number, sizeof(elf_section_header *)));
  if (headers == nullptr) return false;
  // Slot 0 is the null header that ELF requires. Real sections start at 1, so index 0 can stand
  // for "no section" elsewhere.
  headers[0] =
      static_cast<elf_section_header *>(vof_arena_zalloc(file, sizeof(elf_section_header)));
  if (headers[0] == nullptr) {
    vof_arena_release(file, headers);
    return false;
  }
  t->section_headers = headers;
  headers[out->shstrtab_index] = &t->shstrtab_header;
  if (need_symtab) {
    headers[t->symtab_index] = &t->symtab_header;
    if (t->symtab_shndx_list != nullptr) {
      headers[t->symtab_shndx_list->index] = &t->symtab_shndx_list->hdr;
      t->symtab_shndx_list->hdr.sh_link = t->symtab_index;
    }
    headers[out->strtab_index] = &t->strtab_header;
    t->symtab_header.sh_link = out->strtab_index;
  }

  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    vof_elf_section_data *d = elf_data_of(s);
    headers[d->this_index] = &d->this_header;
    for (vof_elf_reloc_data *r : {&d->rel, &d->rela}) {
      if (r->hdr == nullptr) continue;
      headers[r->index] = r->hdr;
      // A relocation header links to the symbol table and names in sh_info the section that it
      // applies to; SHF_INFO_LINK says that sh_info is a section index.
      r->hdr->sh_link = t->symtab_index;
      r->hdr->sh_info = d->this_index;
      r->hdr->sh_flags |= SHF_INFO_LINK;
    }
  }

  // A separate pass, because a section may link to one further down the list and each index must
  // be settled first.
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    vof_elf_section_data *d = elf_data_of(s);
    elf_section_header *h = &d->this_header;
    if ((h->sh_flags & SHF_LINK_ORDER) != 0) {
      if (d->linked_to != nullptr) {
        if (!link_order_target(file, s, info, &h->sh_link)) return false;
      } else {
        auto report = elf_backend(file)->link_order_error != nullptr
                          ? elf_backend(file)->link_order_error
                          : _vof_report_error;
        report("%pB: warning: sh_link not set for section `%pA'", file, s);
      }
    }
    if (!link_by_type(file, s)) return false;
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// The layout driver
// ---------------------------------------------------------------------------

namespace {

bool lay_out(vof *file, vof_link_info *info) {
  vof_elf_file_data *t = elf_data_of(file);
  vof_elf_output_data *out = t->output;
  const vof_elf_backend *bed = elf_backend(file);
  if (out == nullptr) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  if (bed->begin_write_processing != nullptr) bed->begin_write_processing(file, info);
  // A backend hook replaces the default instead of adding to it, so it has to make the
  // section-name table that the next step enters names into.
  auto init_header =
      bed->init_file_header != nullptr ? bed->init_file_header : _vof_elf_init_file_header;
  if (!init_header(file, info)) return false;

  vof_elf_fake_section_state state{info, false};
  for (vof_section *s = file->first_section; s != nullptr; s = s->next)
    _vof_elf_fake_section(file, s, &state);
  if (state.failed) return false;

  if (!assign_section_numbers(file, info)) return false;

  vof_elf_strtab *strtab = nullptr;
  bool build_symtab = info == nullptr && symbol_table_needed(file, info);
  if (build_symtab &&
      !_vof_elf_build_symbol_table(file, (file->flags & (EXEC_P | DYNAMIC)) == 0, &strtab))
    return false;
  // The ".strtab" builder is ours until it has been written.
  struct strtab_owner {
    vof_elf_strtab *&table;
    ~strtab_owner() { vof_elf_strtab_free(table); }
  } owner{strtab};

  if (info == nullptr) {
    bool failed = false;
    // Follows numbering because group words are section indexes. In a link neither the symbol
    // table nor the group contents are built here.
    for (vof_section *s = file->first_section; s != nullptr; s = s->next)
      vof_elf_set_group_contents(file, s, &failed);
    if (failed) return false;
  }

  elf_section_header *sh = &t->shstrtab_header;
  // The size is not set here, since the section-name table may still change.
  sh->sh_type = SHT_STRTAB;
  sh->sh_flags = bed->string_table_flags;
  sh->sh_addr = 0;
  sh->sh_link = 0;
  sh->sh_info = 0;
  sh->sh_addralign = 1;
  sh->sh_entsize = 0;

  if (!_vof_elf_assign_file_positions(file, info)) return false;
  // Called once positions exist and before the program headers are written, so that the hook works
  // on final segments and its changes to them reach the file.
  auto modify = bed->modify_headers != nullptr ? bed->modify_headers : _vof_elf_modify_headers;
  if (!modify(file, info)) return false;
  if (t->header.e_phnum != 0) {
    if (vof_set_file_position(file, file_ptr(t->header.e_phoff), SEEK_SET) != 0 ||
        bed->size_info->write_program_headers(file, t->program_headers, t->header.e_phnum) != 0)
      return false;
  }

  if (strtab != nullptr) {
    // The symbol table and its strings go after what has been placed so far, and the new end is
    // stored back so that later sections start behind them.
    file_ptr off = out->next_file_position;
    off = _vof_elf_assign_file_position(&t->symtab_header, off, true);
    if (t->symtab_shndx_list != nullptr && t->symtab_shndx_list->hdr.sh_size != 0)
      off = _vof_elf_assign_file_position(&t->symtab_shndx_list->hdr, off, true);
    off = _vof_elf_assign_file_position(&t->strtab_header, off, true);
    if (off < 0) {
      vof_set_error(vof_error_file_too_big);
      return false;
    }
    out->next_file_position = off;
    if (vof_set_file_position(file, t->strtab_header.sh_offset, SEEK_SET) != 0 ||
        !vof_elf_strtab_emit(file, strtab))
      return false;
  }
  // Set last, so a failed layout is never taken for a finished one by _vof_elf_lay_out_file and
  // the functions that test this flag.
  file->output_started = 1;
  return true;
}

}  // namespace

bool _vof_elf_lay_out_file(vof *file, vof_link_info *info) {
  // Lets callers ask for layout without tracking whether it has been done. Later changes to
  // section sizes or flags do not reach the headers through this path.
  if (file->output_started) return true;
  if (lay_out(file, info)) return true;
  mark_failed(file);
  return false;
}

// ---------------------------------------------------------------------------
// Writing out
// ---------------------------------------------------------------------------

namespace {

// Every field of the section and program headers must fit the class: a
// larger value would be written cut to its low bits.
bool headers_fit_class(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  uint64_t limit = field_limit(file);
  for (uint32_t i = 1; i < t->header.e_shnum; ++i) {
    const elf_section_header *h = t->section_headers[i];
    if (h == nullptr) continue;
    // A SHT_NOBITS section takes no file room, so its size is no part of
    // the end whose wrap-around is checked.
    uint64_t in_file = h->sh_type == SHT_NOBITS ? 0 : h->sh_size;
    // The sum can pass the limit though both parts fit: for ELF32, offset 0xfffffff0 with size
    // 0x20 ends at 0x100000010. The end < in_file test catches a sum that wraps in 64 bits, and a
    // negative offset means that the section was not given a place.
    uint64_t end = uint64_t(h->sh_offset) + in_file;
    if (h->sh_offset < 0 || h->sh_size > limit || end > limit || end < in_file ||
        h->sh_addr > limit) {
      _vof_report_error("%pB: section `%s' lies beyond the reach of this file format", file,
                        h->section != nullptr ? h->section->name : "*unknown*");
      vof_set_error(vof_error_file_too_big);
      return false;
    }
  }
  uint64_t table_end = t->header.e_shoff + uint64_t(t->header.e_shnum) * t->header.e_shentsize;
  if (table_end > limit || t->header.e_entry > limit) {
    _vof_report_error("%pB: the section header table lies beyond the reach of this file format",
                      file);
    vof_set_error(vof_error_file_too_big);
    return false;
  }
  return true;
}

bool relocs_fit_class(vof *file) {
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    if ((s->flags & RELOC) == 0 || s->reloc_count == 0) continue;
    vof_elf_section_data *d = elf_data_of(s);
    elf_section_header *h = d->rela.hdr != nullptr ? d->rela.hdr : d->rel.hdr;
    // Multiplied in 64 bits. With the 12-byte entries of ELF32, 357913941 relocations take
    // 0xfffffffc bytes and still fit, while one more passes the limit.
    if (h != nullptr && uint64_t(s->reloc_count) * h->sh_entsize > field_limit(file)) {
      _vof_report_error("%pB: too many relocations for section `%pA'", file, s);
      vof_set_error(vof_error_file_too_big);
      return false;
    }
  }
  return true;
}

bool write_out(vof *file) {
  if (!file->output_started && !_vof_elf_lay_out_file(file, nullptr)) return false;
  // A file opened for update stops here once it is laid out; its headers and names are not written
  // again by this function.
  if (file->direction == both_direction) {
    VOF_ASSERT(file->output_started);
    return true;
  }
  vof_elf_file_data *t = elf_data_of(file);
  vof_elf_output_data *out = t->output;
  const vof_elf_backend *bed = elf_backend(file);

  if (!relocs_fit_class(file)) return false;
  bool failed = false;
  for (vof_section *s = file->first_section; s != nullptr && !failed; s = s->next)
    bed->size_info->write_relocs(file, s, &failed);
  if (failed) return false;

  // The range check comes after this call because it needs the position of every section and of
  // the header table itself.
  if (!_vof_elf_assign_file_positions_for_non_load(file)) return false;
  if (!headers_fit_class(file)) return false;

  for (uint32_t i = 1; i < t->header.e_shnum; ++i) {
    elf_section_header *h = t->section_headers[i];
    if (h == nullptr) continue;
    // Replaces the slot with the final offset in the name table. This may be done just once per
    // header, since a second pass would read the offset as a slot.
    h->sh_name = uint32_t(vof_elf_strtab_offset(out->shstrtab_builder, h->sh_name));
    if (bed->section_processing != nullptr && !bed->section_processing(file, h)) return false;
    // Headers with a buffer of their own are written from it. Contents that went through
    // _vof_elf_set_section_contents to a placed section are in the file already.
    if (h->contents != nullptr) {
      if (vof_set_file_position(file, h->sh_offset, SEEK_SET) != 0 ||
          vof_write_bytes(h->contents, int64_t(h->sh_size), file) != int64_t(h->sh_size))
        return false;
    }
  }
  if (out->shstrtab_builder != nullptr) {
    if (vof_set_file_position(file, t->shstrtab_header.sh_offset, SEEK_SET) != 0 ||
        !vof_elf_strtab_emit(file, out->shstrtab_builder))
      return false;
  }
  auto final_write = bed->final_write_processing != nullptr ? bed->final_write_processing
                                                            : _vof_elf_generic_final_write;
  if (!final_write(file)) return false;
  if (!bed->size_info->write_headers(file)) return false;
  // Runs after the headers have been written, and its result decides whether the whole write-out
  // succeeded.
  if (out->build_id_writer != nullptr) return out->build_id_writer(file);
  return true;
}

}  // namespace

bool _vof_elf_write_object_out(vof *file) {
  // A file without output data, for instance one opened for reading, is refused before write_out
  // can touch that data.
  if (elf_data_of(file) == nullptr || elf_data_of(file)->output == nullptr) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  if (write_out(file)) {
    elf_data_of(file)->output->write_failed = false;
    return true;
  }
  mark_failed(file);
  return false;
}

bool _vof_elf_write_core_out(vof *file) { return _vof_elf_write_object_out(file); }

bool _vof_elf_close_output(vof *file) {
  if (!_vof_elf_close_cleanup(file)) return false;
  if (file->format != vof_object && file->format != vof_core) return true;
  vof_elf_file_data *t = elf_data_of(file);
  if (t == nullptr || t->output == nullptr) return true;
  // Freed before the failure flag is looked at, so the table goes on both paths; clearing the
  // pointer prevents a second free.
  vof_elf_strtab_free(t->output->shstrtab_builder);
  t->output->shstrtab_builder = nullptr;
  if (!t->output->write_failed) return true;
  // Only a file this library created and wrote itself is removed; one opened
  // for update, held in memory or handed over as a descriptor (whose name
  // may be another file's: the caller's temporary carries its
  // destination's) is not ours to drop.
  if (file->direction != write_direction || (file->flags & IN_MEMORY) != 0 ||
      !file->cache_managed || file->file_name == nullptr)
    return true;
  struct stat st;
  // lstat does not follow a symbolic link, so a link or a device given as the output name is left
  // alone and a regular file alone is removed.
  if (lstat(file->file_name, &st) == 0 && S_ISREG(st.st_mode)) unlink(file->file_name);
  return true;
}

bool _vof_elf_set_section_contents(vof *file, vof_section *s, const void *data, file_ptr offset,
                                   vof_size_type count) {
  // Comes before the test for an empty write, so even a write of 0 bytes fixes the layout.
  if (!file->output_started && !_vof_elf_lay_out_file(file, nullptr)) return false;
  if (count == 0) return true;
  elf_section_header *h = this_hdr(s);
  // An offset of -1 marks a section that has no place in the file yet. For CTF sections the data
  // is dropped and success reported; other sections need a buffer to hold it.
  if (h->sh_offset == -1) {
    if (is_ctf_name(s->name)) return true;
    // Contents kept for compression wait in the header's buffer.
    if (h->contents == nullptr || (s->flags & SHARED) == 0 || offset < 0 ||
        uint64_t(offset) + count > h->sh_size) {
      _vof_report_error("%pB: cannot write section `%pA' before it is placed", file, s);
      vof_set_error(vof_error_invalid_operation);
      return false;
    }
    std::memcpy(h->contents + offset, data, count);
    return true;
  }
  // The offset is relative to the section and is added to its place in the file. A short write
  // counts as a failure and flags the output.
  if (vof_set_file_position(file, h->sh_offset + offset, SEEK_SET) != 0 ||
      vof_write_bytes(data, int64_t(count), file) != int64_t(count)) {
    mark_failed(file);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Private data of copied sections and groups
// ---------------------------------------------------------------------------

bool _vof_elf_init_copied_section(vof *ibfd, vof_section *isec, vof *obfd, vof_section *osec,
                                  vof_link_info *info) {
  if (!vof_is_elf(ibfd) || !vof_is_elf(obfd)) return true;
  VOF_ASSERT(elf_data_of(osec) != nullptr);
  if (elf_data_of(osec) == nullptr) return true;
  elf_section_header *ihdr = this_hdr(isec);
  elf_section_header *ohdr = this_hdr(osec);
  bool final_link = info != nullptr && !vof_link_relocatable(info);
  // The input type carries over if the flags agree, since changed flags may call for another type.
  // In a final link, differences in relocation and link-once flags are ignored. If the type stays
  // null, _vof_elf_fake_section works it out from the flags.
  if (ohdr->sh_type == SHT_NULL) {
    constexpr uint32_t ignored = RELOC | LINK_ONCE | LINK_DUPLICATES;
    if (osec->flags == isec->flags ||
        (final_link && (osec->flags & ~ignored) == (isec->flags & ~ignored)))
      ohdr->sh_type = ihdr->sh_type;
  }
  // The mask keeps the bits reserved for the operating system and the processor, which generic
  // section flags cannot express. The ordinary bits are worked out again later.
  ohdr->sh_flags |= ihdr->sh_flags & 0xfff00000u;
  if (elf_data_of(obfd)->uses_mbind && (ihdr->sh_flags & SHF_GNU_MBIND) != 0)
    ohdr->sh_info = ihdr->sh_info;
  vof_elf_section_data *id = elf_data_of(isec);
  vof_elf_section_data *od = elf_data_of(osec);
  bool linker_group =
      id->group_section != nullptr && (id->group_section->flags & CREATED_BY_LINKER) != 0;
  // Membership is copied as it stands, so next_in_group still points at input sections;
  // vof_elf_set_group_contents follows them to their outputs. Groups that the linker made, or is
  // to resolve, are not carried over.
  if (!(info != nullptr && resolves_groups(info)) && !linker_group) {
    if ((ihdr->sh_flags & SHF_GROUP) != 0) ohdr->sh_flags |= SHF_GROUP;
    od->group = id->group;
    od->next_in_group = id->next_in_group;
  }
  // The compressed mark must not outlive the compression, so it is dropped for a final link and
  // when the input is being decompressed.
  if (!final_link && (ibfd->flags & DECOMPRESS) == 0)
    ohdr->sh_flags |= ihdr->sh_flags & SHF_COMPRESSED;
  if ((ihdr->sh_flags & SHF_LINK_ORDER) != 0) {
    ohdr->sh_flags |= SHF_LINK_ORDER;
    // Still the input section at this point; link_order_target turns it into an output index once
    // numbers exist.
    od->linked_to = id->linked_to;
  }
  osec->uses_rela = isec->uses_rela;
  return true;
}

bool _vof_elf_copy_section_data(vof *ibfd, vof_section *isec, vof *obfd, vof_section *osec) {
  if (!vof_is_elf(ibfd) || !vof_is_elf(obfd)) return true;
  elf_section_header *ihdr = this_hdr(isec);
  elf_section_header *ohdr = this_hdr(osec);
  ohdr->sh_entsize = ihdr->sh_entsize;
  // In these types sh_info holds a count or a symbol index that the section's flags do not reveal,
  // so it is copied from the input.
  if (ihdr->sh_type == SHT_SYMTAB || ihdr->sh_type == SHT_DYNSYM ||
      ihdr->sh_type == SHT_GNU_verneed || ihdr->sh_type == SHT_GNU_verdef)
    ohdr->sh_info = ihdr->sh_info;
  return _vof_elf_init_copied_section(ibfd, isec, obfd, osec, nullptr);
}

bool _vof_elf_shrink_group_sections(vof *ibfd, vof_section *discarded) {
  if (!vof_is_elf(ibfd)) return true;
  for (vof_section *isec = ibfd->first_section; isec != nullptr; isec = isec->next) {
    if (this_hdr(isec)->sh_type != SHT_GROUP) continue;
    vof_section *first = elf_data_of(isec)->next_in_group;
    if (first == nullptr) continue;
    vof_section *s = first;
    uint64_t removed = 0;
    do {
      vof_elf_section_data *sd = elf_data_of(s);
      if (s->output_section == discarded && isec->output_section != discarded) {
        // A dropped member frees its 4-byte word, plus 4 for each relocation section that was in
        // the group. A member with one such section therefore takes 8 bytes away.
        removed += 4;
        if (sd->rel.hdr != nullptr && (sd->rel.hdr->sh_flags & SHF_GROUP) != 0) removed += 4;
        if (sd->rela.hdr != nullptr && (sd->rela.hdr->sh_flags & SHF_GROUP) != 0) removed += 4;
      } else if (s->output_section != discarded && isec->output_section == discarded &&
                 s->output_section != nullptr && !vof_is_const_section(s->output_section)) {
        // The group goes but this member stays, so its output must lose both the flag and the
        // group name; with the name left, _vof_elf_fake_section would set the flag again.
        vof_elf_section_data *od = elf_data_of(s->output_section);
        od->this_header.sh_flags &= ~SHF_GROUP;
        od->group.name = nullptr;
      }
      s = sd->next_in_group;
    } while (s != nullptr && s != first);
    if (removed == 0) continue;
    // With a discard section given, the input group is resized; with null, the output section is.
    vof_section *target = discarded != nullptr ? isec : isec->output_section;
    if (target == nullptr || vof_is_const_section(target)) continue;
    // The first size is remembered, and later calls subtract from it again. Without that, a second
    // call would take the same members off twice.
    if (discarded != nullptr && isec->raw_size == 0) isec->raw_size = isec->size;
    vof_size_type before = discarded != nullptr ? isec->raw_size : target->size;
    vof_size_type after = before > removed ? before - removed : 0;
    target->size = after;
    // Four bytes hold just the flag word, so the group is empty and is excluded. A 12-byte group
    // that loses 8 bytes ends here, while a 16-byte one keeps 8.
    if (after <= 4) {
      target->size = 0;
      target->flags |= EXCLUDE;
    }
  }
  return true;
}

bool _vof_elf_generic_final_write(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  const vof_elf_backend *bed = elf_backend(file);
  unsigned char &osabi = t->header.e_ident[elf::EI_OSABI];
  // A value already in the header takes precedence over the backend's default.
  if (osabi == 0) osabi = uint8_t(bed->os_abi);
  bool ifunc = false, unique = false;  // not yet tracked by the reader
  if (!t->uses_mbind && !ifunc && !unique) return true;
  // An output that uses mbind sections needs an ABI that knows them. An unset byte becomes 3, the
  // values 3 and 9 are accepted as they are, and other values end in the error below.
  if (osabi == 0) {
    osabi = 3;
    return true;
  }
  if (osabi == 3 || osabi == 9) return true;
  if (t->uses_mbind) _vof_report_error("GNU_MBIND section is unsupported");
  if (ifunc) _vof_report_error("symbol type STT_GNU_IFUNC is unsupported");
  if (unique) _vof_report_error("symbol binding STB_GNU_UNIQUE is unsupported");
  vof_set_error(vof_error_sorry);
  return false;
}
