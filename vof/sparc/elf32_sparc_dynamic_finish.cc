// SPARC dynamic linking, second half: after every input is relocated, the
// PLT entries with their R_SPARC_JMP_SLOT relocations, GOT words that need
// dynamic relocations, copy relocations, the .dynamic fix-ups, the .plt
// header and trailer and .got's first word.
#include <cstring>

#include "vof/byteorder.h"
#include "vof/elf/link/dynamic.h"
#include "vof/elf/link/link_internal.h"
#include "vof/sparc/elf32_sparc_dynamic.h"
#include "vof/sparc/elf_sparc.h"

namespace {

// Offset value that marks a symbol without a PLT or GOT slot.
constexpr uint64_t ALL_ONES = ~uint64_t{0};
// Encodes sethi 0, %g0.
constexpr uint32_t SPARC_NOP = 0x01000000;

// Without an output section the address counts from zero, leaving just the offset.
vof_vma address_of(const vof_section *s) {
  return (s->output_section ? s->output_section->vma : 0) + s->output_offset;
}

// Reads the defined half of the entry's union, so the caller must know the symbol is defined. A
// definition without a section keeps its plain value.
vof_vma symbol_address(const vof_elf_link_hash_entry *h) {
  const vof_section *s = h->link_entry.u.def.section;
  return h->link_entry.u.def.value + (s ? address_of(s) : 0);
}

// Writes a relocation at slot `index` of a section sized for it.
bool put_reloc_at(vof *output, vof_section *section, uint64_t index,
                  const elf_reloc_record *reloc) {
  // Slot `index` needs (index + 1) * size bytes. With 12-byte records in a 24-byte section, index
  // 1 ends at 24 and fits, while index 2 would end at 36 and is refused.
  unsigned size = elf_backend(output)->size_info->sizeof_rela;
  if (!section->contents || (index + 1) * size > section->size) {
    VOF_FAIL();
    return false;
  }
  elf_backend(output)->size_info->swap_reloca_out(output, reloc, section->contents + index * size);
  return true;
}

// Local indirect functions have no output symbol record to adjust here, so the shared routine gets
// a null symbol and fills just their PLT and GOT entries.
bool finish_local_ifuncs(vof *output, vof_link_info *info, sparc_elf_link_hash_table *t) {
  if (!t->local_ifuncs) return true;
  for (auto &e : t->local_ifuncs->storage)
    if (!_vof_sparc_elf_finish_dynamic_symbol(output, info, &e->elf, nullptr)) return false;
  return true;
}

struct pie_walk {
  vof *output;
  vof_link_info *info;
};

// A position-independent executable's undefined weak symbols without a
// dynamic index still get their PLT and GOT entries filled.
bool finish_pie_undefweak(vof_elf_link_hash_entry *h, void *data) {
  auto *w = static_cast<pie_walk *>(data);
  // The filter leaves symbols with a dynamic index alone. The result is dropped, and returning
  // true keeps the table walk going.
  if (h->link_entry.type == link_hash_undefweak && h->peek().dynamic_index == -1)
    (void)_vof_sparc_elf_finish_dynamic_symbol(w->output, w->info, h, nullptr);
  return true;
}

}  // namespace

// Stores the low 32 bits of the value in the output's byte order, so a wider value is cut without
// notice.
void sparc_put_word32(vof *output, vof_vma value, uint8_t *place) {
  if (vof_big_endian(output))
    vof_put_be32(value, place);
  else
    vof_put_le32(value, place);
}

// The symbol index sits above an 8-bit type: index 5 with type 21 gives 0x515, and
// sparc_r_symndx32 shifts the type off again to give 5.
uint64_t sparc_make_r_info32(uint64_t index, unsigned type) { return (index << 8) | (type & 0xff); }

uint64_t sparc_r_symndx32(uint64_t info) { return info >> 8; }

// Builds a 12-byte entry: sethi puts the entry's own offset into %g1, an annulled branch goes back
// to the start of the PLT, and a nop follows. For offset 48 the words are 0x03000030 and
// 0x30bffff3, the latter branching 13 words back from byte 52 to 0. The returned relocation index
// is 48 / 12 - 4 = 0, since four entry-sized slots are the header.
uint64_t sparc_build_plt_entry32(vof *output, vof_section *plt, vof_vma offset, vof_vma size,
                                 vof_vma *reloc_offset) {
  (void)size;
  uint8_t *entry = plt->contents + offset;
  sparc_put_word32(output, 0x03000000 + offset, entry);
  sparc_put_word32(output, 0x30800000 + (((-4 - int64_t(offset)) >> 2) & 0x3fffff), entry + 4);
  sparc_put_word32(output, SPARC_NOP, entry + 8);
  *reloc_offset = offset;
  return offset / 12 - 4;
}

// The section's reloc_count is the write cursor, moved on only after a successful write. Sizing
// must have reserved the room beforehand.
bool sparc_append_dyn_reloc(vof *output, vof_section *section, const elf_reloc_record *reloc) {
  if (!put_reloc_at(output, section, section->reloc_count, reloc)) return false;
  ++section->reloc_count;
  return true;
}

// In this PLT layout the jump-slot relocation is placed on the entry itself, so its address is
// already the answer.
vof_vma _vof_sparc_elf_plt_entry_address(vof_vma, const vof_section *,
                                         const vof_reloc_entry *reloc) {
  return reloc->address;
}

// Completes one symbol after layout is final. `symbol` may be null, as it is for local indirect
// functions and the weak symbols of the PIE walk; the changes to the output symbol are then
// skipped.
bool _vof_sparc_elf_finish_dynamic_symbol(vof *output, vof_link_info *info,
                                          vof_elf_link_hash_entry *h, elf_symbol_record *symbol) {
  sparc_elf_link_hash_table *t = sparc_hash_table(info);
  VOF_ASSERT(t != nullptr);
  if (!t) return true;
  sparc_elf_link_hash_entry *sh = sparc_entry(h);
  bool zero = sparc_resolved_to_zero(info, h);
  bool ifunc_regular = h->elf_type == STT_GNU_IFUNC && h->defined_regular;

  if (h->plt_slot.offset != ALL_ONES) {
    // The PLT and its relocation section are picked by the same test, so both come from the
    // regular pair or both from the indirect-function pair.
    vof_section *plt = t->elf.plt_section ? t->elf.plt_section : t->elf.ifunc_plt_section;
    vof_section *rel =
        t->elf.plt_section ? t->elf.plt_reloc_section : t->elf.ifunc_plt_reloc_section;
    if (!plt || !rel || !plt->contents) VOF_ABORT("_vof_sparc_elf_finish_dynamic_symbol");
    if (h->plt_slot.offset + t->plt_entry_size > plt->size) {
      VOF_FAIL();
      return true;
    }
    vof_vma reloc_offset = 0;
    // The builder returns the index of the matching relocation. It is written to that exact slot
    // instead of being appended, because PLT entry and relocation must correspond by position.
    uint64_t index = t->build_plt_entry(output, plt, h->plt_slot.offset, plt->size, &reloc_offset);
    elf_reloc_record reloc{};
    reloc.r_offset = address_of(plt) + reloc_offset;
    // A symbol the loader can look up gets a named jump slot. An indirect function defined here
    // gets that only when a shared output exports it with default visibility; otherwise the
    // relocation has no symbol and carries the resolver's address as addend.
    if (h->peek().dynamic_index != -1 &&
        !(ifunc_regular &&
          !(elf_output_shared(info) && elf_visibility(h->st_other) == STV_DEFAULT))) {
      reloc.r_info = t->make_r_info(uint64_t(h->peek().dynamic_index), R_SPARC_JMP_SLOT);
    } else {
      VOF_ASSERT(ifunc_regular && elf_defined(h));
      reloc.r_info = t->make_r_info(0, R_SPARC_JMP_IREL);
      reloc.r_addend = int64_t(symbol_address(h));
    }
    (void)put_reloc_at(output, rel, index, &reloc);
    if (!zero && !h->defined_regular && symbol) {
      // The symbol is defined elsewhere, so it must not look defined in the PLT. Its value
      // survives only with a strong reference from a regular object, where it can serve as the
      // function's address.
      symbol->st_shndx = 0;  // SHN_UNDEF
      if (!h->referenced_regular_strong) symbol->st_value = 0;
    }
  }

  bool undef_weak = h->link_entry.type == link_hash_undefweak;
  // TLS slots are filled while sections are relocated and must not be overwritten here. Undefined
  // weak symbols that stay zero need no loader relocation.
  if (h->peek().got_slot.offset != ALL_ONES && sparc_tls_type(sh) != SPARC_GOT_TLS_GD &&
      sparc_tls_type(sh) != SPARC_GOT_TLS_IE &&
      (!undef_weak || (elf_visibility(h->st_other) == STV_DEFAULT && !zero))) {
    vof_section *got = t->elf.got_section;
    vof_section *rel = t->elf.got_reloc_section;
    VOF_ASSERT(got && rel);
    if (got && rel && got->contents) {
      // Bit 0 of the offset marks a slot as already filled, so it is masked off before use.
      vof_vma slot = h->peek().got_slot.offset & ~vof_vma{1};
      if (slot + t->bytes_per_word > got->size) {
        VOF_FAIL();
        return true;
      }
      elf_reloc_record reloc{};
      reloc.r_offset = address_of(got) + slot;
      // A locally bound symbol just needs the load address added, so the relocation names no
      // symbol. For an indirect function the addend is the resolver the loader calls.
      if (elf_output_pic(info) && _vof_elf_symbol_binds_locally(h, info, false)) {
        reloc.r_info =
            t->make_r_info(0, h->elf_type == STT_GNU_IFUNC ? R_SPARC_IRELATIVE : R_SPARC_RELATIVE);
        reloc.r_addend = int64_t(symbol_address(h));
      } else if (!elf_output_pic(info) && ifunc_regular) {
        vof_section *plt = t->elf.plt_section ? t->elf.plt_section : t->elf.ifunc_plt_section;
        // At a fixed address the slot can hold the PLT entry's address directly, with no
        // relocation appended.
        t->put_word(output, plt ? address_of(plt) + h->plt_slot.offset : 0, got->contents + slot);
        return true;
      } else {
        reloc.r_info = t->make_r_info(uint64_t(h->peek().dynamic_index), R_SPARC_GLOB_DAT);
      }
      t->put_word(output, 0, got->contents + slot);
      (void)sparc_append_dyn_reloc(output, rel, &reloc);
    }
  }

  if (h->wants_copy) {
    VOF_ASSERT(h->peek().dynamic_index != -1);
    vof_section *defined_in = h->link_entry.u.def.section;
    // The relocation must go to the section sized for the place of the copy, read-only after
    // relocation or ordinary .dynbss.
    vof_section *rel = defined_in == t->elf.relro_copy_section ? t->elf.relro_copy_reloc_section
                                                               : t->elf.dynbss_reloc_section;
    if (h->peek().dynamic_index != -1 && rel) {
      elf_reloc_record reloc{};
      reloc.r_offset = symbol_address(h);
      reloc.r_info = t->make_r_info(uint64_t(h->peek().dynamic_index), R_SPARC_COPY);
      (void)sparc_append_dyn_reloc(output, rel, &reloc);
    }
  }

  if (symbol &&
      (h == t->elf.dynamic_label || std::strcmp(elf_entry_name(h), "_GLOBAL_OFFSET_TABLE_") == 0 ||
       std::strcmp(elf_entry_name(h), "_PROCEDURE_LINKAGE_TABLE_") == 0))
    symbol->st_shndx = SHN_ABS;
  return true;
}

// Needs final section addresses and sizes, because it writes them into .dynamic and the GOT.
bool _vof_sparc_elf_finish_dynamic_sections(vof *output, vof_link_info *info) {
  sparc_elf_link_hash_table *t = sparc_hash_table(info);
  VOF_ASSERT(t != nullptr);
  if (!t) return true;
  vof *dynobj = t->elf.dynamic_file;
  vof_section *dynamic = dynobj ? vof_linker_created_section(dynobj, ".dynamic") : nullptr;
  if (t->elf.dynamic_sections_made) {
    vof_section *plt = t->elf.plt_section;
    VOF_ASSERT(plt && dynamic);
    if (dynamic && dynamic->contents) {
      const vof_elf_size_info *si = elf_backend(output)->size_info;
      vof_section *rel_plt = t->elf.plt_reloc_section;
      // The bound tests for a whole entry, so a partial one at the end is left untouched.
      for (uint64_t at = 0; at + si->sizeof_dyn <= dynamic->size; at += si->sizeof_dyn) {
        elf_dynamic_entry d;
        si->swap_dyn_in(output, dynamic->contents + at, &d);
        // DT_PLTGOT names the PLT on SPARC, because the loader writes its own code into the PLT
        // header.
        if (d.d_tag == DT_PLTGOT)
          d.d_val = plt && plt->output_section ? address_of(plt) : 0;
        else if (d.d_tag == DT_JMPREL)
          d.d_val = rel_plt && rel_plt->output_section ? address_of(rel_plt) : 0;
        else if (d.d_tag == DT_PLTRELSZ)
          d.d_val = rel_plt && rel_plt->output_section ? rel_plt->size : 0;
        else
          continue;
        si->swap_dyn_out(output, &d, dynamic->contents + at);
      }
    }
    // The size test keeps the cleared header and the closing nop from overlapping or running past
    // the end.
    if (plt && plt->size != 0 && plt->contents && plt->size >= t->plt_header_size + 4) {
      std::memset(plt->contents, 0, t->plt_header_size);
      t->put_word(output, SPARC_NOP, plt->contents + plt->size - 4);
    }
    if (plt && plt->output_section)
      elf_data_of(plt->output_section)->this_header.sh_entsize = t->plt_entry_size;
  }
  if (vof_section *got = t->elf.got_section) {
    // A static output has no .dynamic, and the word is then zero.
    if (got->size != 0 && got->contents)
      t->put_word(output, dynamic && dynamic->output_section ? address_of(dynamic) : 0,
                  got->contents);
    if (got->output_section)
      elf_data_of(got->output_section)->this_header.sh_entsize = t->bytes_per_word;
  }
  if (!finish_local_ifuncs(output, info, t)) return false;
  if (info->output_kind == output_pie) {
    pie_walk w{output, info};
    vof_elf_link_hash_for_each(&t->elf, finish_pie_undefweak, &w);
  }
  return true;
}
