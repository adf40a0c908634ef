// SPARC relocation of input sections during the ELF final link: the value of
// each relocation from its symbol, TLS GOT slots and the cheaper TLS models
// an executable allows, indirect functions through their PLT entries, and
// the field updates with their overflow reports.  GOT slots are filled here
// when the link can, PLT calls go to their entries and data relocations the
// loader must finish are copied out.
#include <algorithm>
#include <cstring>

#include "vof/elf/link/final_link.h"
#include "vof/sparc/elf32_sparc_dynamic.h"
#include "vof/sparc/elf_sparc.h"
#include "vof/target.h"

namespace {

// Encodes sethi 0, %g0, put over instructions a cheaper TLS model no longer needs.
constexpr uint32_t INSN_NOP = 0x01000000;
// Encodes or %g0, %g0, %o0, which sets %o0 to zero.
constexpr uint32_t INSN_CLEAR_O0 = 0x90100000;

// Everything one section's relocations share. It is passed by const reference, yet contents,
// relocations and the two flags are changed through its pointers. The section loop clears both
// flags before each relocation and reads them afterwards to choose the next index.
struct sparc_relocation_pass {
  vof *output;
  vof_link_info *info;
  vof *input;
  vof_section *section;
  uint8_t *contents;
  elf_symbol_record *local_symbols;
  vof_section **local_sections;
  vof_elf_link_hash_table *table;
  // Equals the whole symbol count when the file's locals are not all first; first_external is then
  // 0.
  uint64_t local_count;
  uint64_t symbol_count;  // the local GOT arrays hold one slot per symbol
  uint64_t first_external;
  bool relocatable;
  // True for position-independent executables too, so it selects TLS models and says nothing about
  // fixed addresses.
  bool executable;
  elf_reloc_record *first_reloc;
  bool *removed;    // set when the relocation in hand was taken out
  bool *skip_next;  // set when the relocation in hand consumed the next one
};

// Uses the input's byte order. The offset must already have passed field_inside_section or an
// equivalent test.
uint32_t get_word(const sparc_relocation_pass &p, vof_vma offset) {
  return uint32_t(p.input->vector->data_get32(p.contents + offset));
}

void put_word(const sparc_relocation_pass &p, vof_vma offset, uint32_t word) {
  p.input->vector->data_put32(word, p.contents + offset);
}

vof_vma output_address_of(const vof_section *section) {
  return (section->output_section != nullptr ? section->output_section->vma : 0) +
         section->output_offset;
}

// The thread pointer sits at the end of the static TLS block.
vof_vma tp_offset(const sparc_relocation_pass &p, vof_vma address) {
  // The block size is rounded up to the alignment first. With the TLS section at 0x1000, size 0x14
  // and alignment 8, the block ends at 0x1018, so address 0x1004 gives -0x14, held as a wrapped
  // unsigned value.
  if (p.table == nullptr || p.table->tls_section == nullptr) return 0;
  vof_vma align = elf_backend(p.output)->static_tls_alignment;
  vof_vma size = p.table->tls_size;
  if (align > 1) size = (size + align - 1) / align * align;
  return address - (p.table->tls_section->vma + size);
}

// Subtracting this from an address gives the offset inside the module's own TLS block. Without a
// TLS section it is zero and the address passes unchanged.
vof_vma dtp_base(const sparc_relocation_pass &p) {
  return p.table != nullptr && p.table->tls_section != nullptr ? p.table->tls_section->vma : 0;
}

bool not_supported(const sparc_relocation_pass &p, const elf_reloc_record &rel,
                   const vof_reloc_howto *row, const char *why) {
  _vof_report_error("%pB(%pA+%#lx): relocation %s is not supported %s", p.input, p.section,
                    (unsigned long)rel.r_offset, row->name, why);
  vof_set_error(vof_error_sorry);
  return false;
}

// The bytes a relocation reads or writes at its offset: its field, or the
// instruction word that marker rows and the HIX22/LOX10 forms rewrite.
unsigned bytes_touched(unsigned type, const vof_reloc_howto *row) {
  // R_SPARC_NONE touches nothing, so its offset may equal the section's end. Rows without a field
  // still count four bytes, because the TLS markers among them rewrite a whole instruction.
  if (type == R_SPARC_NONE) return 0;
  if (type == R_SPARC_HIX22 || type == R_SPARC_LOX10) return 4;
  if (row->bit_size == 0 && row->dst_mask == 0) return 4;
  return vof_get_reloc_size(row);
}

// Unaligned fields are written byte by byte; the section's contents need no
// alignment.
bool field_inside_section(const sparc_relocation_pass &p, const elf_reloc_record &rel,
                          const vof_reloc_howto *row) {
  unsigned size = bytes_touched(vof_elf32_r_type(rel.r_info), row);
  // The buffer holds the larger of the section's sizes in the file and now.
  vof_size_type limit = std::max(p.section->size, p.section->raw_size);
  // Comparing with the remaining room avoids a sum that could wrap. With limit 0x10, offset 0xe
  // and size 4, just 2 bytes remain and the relocation is refused.
  if (rel.r_offset <= limit && size <= limit - rel.r_offset) return true;
  _vof_report_error("%pB: relocation %s at offset %#lx lies outside section `%pA'", p.input,
                    row->name, (unsigned long)rel.r_offset, p.section);
  vof_set_error(vof_error_bad_value);
  return false;
}

// The symbol of one relocation as the rest of the pass sees it.
struct resolved_symbol {
  vof_elf_link_hash_entry *entry = nullptr;  // null for a local symbol
  elf_symbol_record *local = nullptr;
  vof_section *section = nullptr;
  vof_vma value = 0;
  // The entry of an indirect function defined in the link (a local one's
  // stand-in entry included), whose references go through its PLT entry.
  vof_elf_link_hash_entry *ifunc = nullptr;
  // Set when the definition's section has no place in this output. The GOT, PLT and TLS steps
  // clear it once the loader or a PLT entry supplies the address; if still set at the end, it is
  // reported.
  bool unresolved = false;
  bool undefined_weak = false;
};

// Turns the symbol index into a value, section and hash entry. It returns false just for damaged
// or unscanned input. An undefined symbol goes to the callback and still returns true, so one pass
// can report several.
[[nodiscard]] bool resolve_symbol(const sparc_relocation_pass &p, elf_reloc_record *rel,
                                  resolved_symbol *out) {
  uint64_t index = vof_elf32_r_symbol(rel->r_info);
  // In a file whose locals are not all first, a slot without section is global.
  if (index < p.local_count && (p.first_external != 0 || p.local_sections[index] != nullptr)) {
    out->local = &p.local_symbols[index];
    out->section = p.local_sections[index];
    out->value = _vof_elf_local_symbol_relocation(p.output, out->local, &out->section, rel);
    if (!p.relocatable && elf_st_type(out->local->st_info) == STT_GNU_IFUNC) {
      // The scan created this entry, and its absence means the PLT was never sized for the symbol.
      vof_elf_link_hash_entry *proxy =
          _vof_sparc_elf_local_ifunc_entry(sparc_hash_table(p.info), p.input, index, false);
      if (proxy == nullptr) {
        _vof_report_error(
            "%pB(%pA+%#lx): indirect function symbol %lu was not scanned: internal "
            "error in %s",
            p.input, p.section, (unsigned long)rel->r_offset, (unsigned long)index,
            "_vof_sparc_elf_relocate_section");
        vof_set_error(vof_error_bad_value);
        return false;
      }
      // The finishing step reads value and section from here to form the resolver address in the
      // PLT relocation, so they must be set even though this pass uses the PLT entry instead.
      proxy->link_entry.u.def.value = out->local->st_value;
      proxy->link_entry.u.def.section = out->section;
      out->ifunc = proxy;
    }
    return true;
  }
  vof_elf_link_hash_entry **hashes = elf_data_of(p.input)->symbol_hashes;
  // The hash array starts at the first global symbol. With 5 locals, symbol 7 is found in slot 2.
  vof_elf_link_hash_entry *h = hashes != nullptr ? hashes[index - p.first_external] : nullptr;
  if (h == nullptr) {
    _vof_report_error(
        "%pB: relocation in section `%pA' refers to global symbol %lu that is not "
        "in the link",
        p.input, p.section, (unsigned long)index);
    vof_set_error(vof_error_bad_value);
    return false;
  }
  // Under symbol wrapping, debugging information must describe the symbol it was written for and
  // not the wrapper.
  if ((p.section->flags & DEBUGGING) != 0 && p.info->wrap_hash != nullptr)
    h = elf_entry(vof_link_unwrap_lookup(p.info, p.input, link_entry_of(h)));
  // The entry may just point to another one. The tests that follow need the final entry, whose
  // type and definition are the real ones.
  h = elf_follow_links(h);
  out->entry = h;
  if (h->elf_type == STT_GNU_IFUNC && h->defined_regular) out->ifunc = h;
  vof_link_hash_entry *e = link_entry_of(h);
  switch (e->type) {
    case link_hash_defined:
    case link_hash_defweak:
      out->section = e->u.def.section;
      // The value stays zero here, and later steps decide whether a GOT slot or PLT entry makes up
      // for it.
      if (elf_output_section_of(out->section, p.output) == nullptr) {
        out->unresolved = true;
        out->value = 0;
      } else if (out->section->output_section == nullptr) {
        out->value = e->u.def.value + out->section->vma;  // a section of the output
      } else {
        out->value = e->u.def.value + output_address_of(out->section);
      }
      return true;
    case link_hash_undefweak:
      // An undefined weak symbol is no error; value zero and the null section stay as initialised.
      out->undefined_weak = true;
      return true;
    default:
      break;
  }
  bool default_visibility = elf_visibility(h->st_other) == 0;
  if (p.info->unresolved_in_objects == 1 && default_visibility) return true;
  if (!p.relocatable) {
    // A symbol with non-default visibility cannot be supplied by another module, so leaving it
    // undefined is an error whatever the policy says.
    bool is_error = p.info->unresolved_in_objects == 3 || !default_visibility;
    if (p.info->callbacks != nullptr && p.info->callbacks->on_undefined != nullptr)
      p.info->callbacks->on_undefined(p.info, elf_entry_name(h), p.input, p.section, rel->r_offset,
                                      is_error);
    // After the report, an address in the same output section stands in, so a branch usually stays
    // in range and does not add an overflow message.
    out->value = p.section->output_section != nullptr ? p.section->output_section->vma : 0;
  }
  return true;
}

// A discarded section is mapped to the absolute output section. Merged and symbols-only sections
// can look the same although their symbols still count, so they are excepted.
bool section_discarded(const vof_section *s) {
  return s != nullptr && !vof_is_abs_section(s) && s->output_section != nullptr &&
         vof_is_abs_section(s->output_section) && s->info_type != INFO_MERGE &&
         s->info_type != INFO_JUST_SYMS;
}

// The name an overflow report gives: none for globals (the entry speaks), the
// symbol's or else its section's for locals.
const char *local_name(const sparc_relocation_pass &p, const resolved_symbol &sym) {
  return vof_elf_symbol_name(p.input, &elf_data_of(p.input)->symtab_header, sym.local, sym.section);
}

// Turns the status of a field update into go on or stop. An overflow is passed to the callback and
// still returns true, so the rest of the section is processed and further overflows show up in the
// same run.
[[nodiscard]] bool report_status(const sparc_relocation_pass &p, const elf_reloc_record &rel,
                                 unsigned type, const vof_reloc_howto *row,
                                 const resolved_symbol &sym, vof_reloc_status status) {
  if (status == RELOC_OK) return true;
  if (status == RELOC_OVERFLOW) {
    bool stab = std::strcmp(p.section->name, ".stab") == 0 &&
                (type == R_SPARC_32 || type == R_SPARC_UA32 || type == R_SPARC_DISP32);
    // Two overflows are accepted silently: 32-bit words in .stab, and PC-relative fields against
    // an undefined weak symbol, whose address zero may lie out of reach of code that tests for it
    // first.
    if (stab || (sym.undefined_weak && row->pc_relative)) return true;
    const char *name = sym.entry != nullptr ? nullptr : local_name(p, sym);
    if (p.info->callbacks != nullptr && p.info->callbacks->on_reloc_overflow != nullptr)
      p.info->callbacks->on_reloc_overflow(
          p.info, sym.entry != nullptr ? link_entry_of(sym.entry) : nullptr, name, row->name, 0,
          p.input, p.section, rel.r_offset);
    return true;
  }
  // The field was checked against the section before anything was read, so
  // nothing in the input can lead here; still a link error, not an abort.
  _vof_report_error("%pB(%pA+%#lx): relocation %s could not be applied", p.input, p.section,
                    (unsigned long)rel.r_offset, row->name);
  vof_set_error(vof_error_bad_value);
  return false;
}

// Applies the field of the computed value (the final step of every kind).
vof_reloc_status apply_field(const sparc_relocation_pass &p, const elf_reloc_record &rel,
                             unsigned type, const vof_reloc_howto *row, vof_vma relocation) {
  vof_vma offset = rel.r_offset;
  vof_vma addend = vof_vma(rel.r_addend);
  unsigned address_bits = vof_address_bits(p.input);
  switch (type) {
    // The word displacement is split: its bits 15-14 go to instruction bits 21-20, the low 14 stay
    // in place. A distance of 0x14008 bytes is 0x5002 words, giving 0x100000 and 0x1002. The bits
    // are ORed in, so the field must be zero in the input.
    case R_SPARC_WDISP16: {
      vof_vma v = relocation + addend - output_address_of(p.section) - offset;
      uint32_t x = get_word(p, offset);
      x |= uint32_t((((v >> 2) & 0xc000) << 6) | ((v >> 2) & 0x3fff));
      put_word(p, offset, x);
      return vof_check_overflow(vof_overflow_check(row->overflow_check), row->bit_size,
                                row->right_shift, address_bits, v);
    }
    // Here word-displacement bits 9-8 go to instruction bits 20-19 and the low eight to bits 12-5.
    // A distance of 0x404 bytes is 0x101 words and sets 0x80020.
    case R_SPARC_WDISP10: {
      vof_vma v = relocation + addend - output_address_of(p.section) - offset;
      uint32_t x = get_word(p, offset);
      x |= uint32_t((((v >> 2) & 0x300) << 11) | (((v >> 2) & 0xff) << 5));
      put_word(p, offset, x);
      return vof_check_overflow(vof_overflow_check(row->overflow_check), row->bit_size,
                                row->right_shift, address_bits, v);
    }
    case R_SPARC_REV32: {
      uint32_t sum = get_word(p, offset) + uint32_t(relocation + addend);
      // The bytes go out lowest first whatever the input's order: a sum of 0x11223344 is stored as
      // 44 33 22 11.
      uint8_t *place = p.contents + offset;
      for (unsigned i = 0; i < 4; ++i) place[i] = uint8_t(sum >> (8 * i));
      return RELOC_OK;
    }
    case R_SPARC_TLS_LDO_HIX22:
    case R_SPARC_TLS_LE_HIX22: {
      vof_vma v = relocation + addend;
      // Local-exec offsets are negative, so sethi gets the complement and the paired xor turns the
      // upper bits back. For -0x14 the complement is 0x13, whose bits above the tenth are zero, so
      // the sethi field is 0.
      if (type == R_SPARC_TLS_LE_HIX22) v = ~v;
      uint32_t x = get_word(p, offset);
      put_word(p, offset, (x & ~0x3fffffu) | uint32_t((v >> 10) & 0x3fffff));
      return RELOC_OK;
    }
    case R_SPARC_TLS_LDO_LOX10:
    case R_SPARC_TLS_LE_LOX10: {
      vof_vma v = relocation + addend;
      uint32_t x = get_word(p, offset);
      // The low ten bits stay uncomplemented, and 0x1c00 makes the 13-bit immediate negative for
      // local exec. For -0x14 it becomes 0x1fec, sign-extended to 0xffffffec; xor with the sethi
      // result 0 gives -0x14.
      x = (x & ~0x1fffu) | uint32_t(v & 0x3ff) | (type == R_SPARC_TLS_LE_LOX10 ? 0x1c00u : 0u);
      put_word(p, offset, x);
      return RELOC_OK;
    }
    case R_SPARC_HIX22:
    case R_SPARC_GOTDATA_HIX22:
    case R_SPARC_GOTDATA_OP_HIX22: {
      vof_vma v = relocation + addend;
      // R_SPARC_HIX22 always takes the complement, the GOT-data forms just for a negative offset.
      // The LOX10 half tests the same sign, and the pair gives a right sum only while both agree.
      if (type == R_SPARC_HIX22 || vof_signed_vma(v) < 0) v = ~v;
      uint32_t x = get_word(p, offset);
      put_word(p, offset, (x & ~0x3fffffu) | uint32_t((v >> 10) & 0x3fffff));
      // The row has no field width to check against (bit size 0).
      return RELOC_OK;
    }
    case R_SPARC_LOX10:
    case R_SPARC_GOTDATA_LOX10:
    case R_SPARC_GOTDATA_OP_LOX10: {
      vof_vma v = relocation + addend;
      // For a positive GOT offset of 0x1234 no sign bits are set: sethi supplies 0x1000, the
      // immediate is 0x234, and xor joins them to 0x1234. A negative offset needs 0x1c00 to undo
      // the complement in the upper half.
      bool sign_bits = type == R_SPARC_LOX10 || vof_signed_vma(v) < 0;
      uint32_t x = get_word(p, offset);
      x = (x & ~0x1fffu) | uint32_t(v & 0x3ff) | (sign_bits ? 0x1c00u : 0u);
      put_word(p, offset, x);
      return RELOC_OK;
    }
    default:
      // The library routine handles the plain fields, including the PC-relative subtraction and
      // overflow test their rows ask for.
      return _vof_apply_final_reloc(row, p.input, p.section, p.contents, offset, relocation,
                                    addend);
  }
}

// The first test relies on the instruction-level TLS numbers being consecutive; the two DTPOFF
// data words lie outside that range and are named separately.
bool is_tls_number(unsigned type) {
  return (type >= R_SPARC_TLS_GD_HI22 && type <= R_SPARC_TLS_LE_LOX10) ||
         type == R_SPARC_TLS_DTPOFF32 || type == R_SPARC_TLS_DTPOFF64;
}

// Numbers that are applied by their rows alone: never data relocations,
// so the scan counts no dynamic copy for them.
bool applied_by_row(unsigned type) {
  switch (type) {
    case R_SPARC_NONE:
    case R_SPARC_COPY:
    case R_SPARC_GLOB_DAT:
    case R_SPARC_JMP_SLOT:
    case R_SPARC_RELATIVE:
    case R_SPARC_UNUSED_42:
    case R_SPARC_REGISTER:
    case R_SPARC_TLS_DTPMOD32:
    case R_SPARC_TLS_DTPMOD64:
    case R_SPARC_TLS_TPOFF32:
    case R_SPARC_TLS_TPOFF64:
    case R_SPARC_SIZE32:
    case R_SPARC_SIZE64:
      return true;
    default:
      return false;
  }
}

// Also keeps these types away from the dynamic copies in relocate_one. The two plain GOT-data
// forms are listed although they use no slot there: relocate_one takes them before it asks this
// function.
bool needs_got(unsigned type) {
  switch (type) {
    case R_SPARC_GOT10:
    case R_SPARC_GOT13:
    case R_SPARC_GOT22:
    case R_SPARC_GOTDATA_HIX22:
    case R_SPARC_GOTDATA_LOX10:
    case R_SPARC_GOTDATA_OP_HIX22:
    case R_SPARC_GOTDATA_OP_LOX10:
      return true;
    default:
      return false;
  }
}

// PLT32 and PLT64 are data words, unlike the others. relocate_one may therefore still copy them
// for the loader after pointing them at the PLT entry.
bool is_plt_call(unsigned type) {
  switch (type) {
    case R_SPARC_WPLT30:
    case R_SPARC_HIPLT22:
    case R_SPARC_LOPLT10:
    case R_SPARC_PCPLT32:
    case R_SPARC_PCPLT22:
    case R_SPARC_PCPLT10:
    case R_SPARC_PLT32:
    case R_SPARC_PLT64:
      return true;
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------
// GOT, PLT and dynamic relocations
// ---------------------------------------------------------------------------

bool pic_output(const sparc_relocation_pass &p) {
  return p.info->output_kind == output_shared || p.info->output_kind == output_pie;
}

// The value of _GLOBAL_OFFSET_TABLE_, 0 without one.
vof_vma got_base(const sparc_relocation_pass &p) {
  // This is the symbol's value within its section, without an output address. It pairs with the
  // GOT's output offset: a slot at 8 and a symbol value of 0x1000 give -0xff8, which fits a signed
  // 13-bit immediate.
  vof_elf_link_hash_entry *h =
      vof_elf_link_hash_lookup(p.table, "_GLOBAL_OFFSET_TABLE_", false, false, true);
  if (h == nullptr) return 0;
  vof_link_hash_entry *e = link_entry_of(h);
  return e->type == link_hash_defined || e->type == link_hash_defweak ? e->u.def.value : 0;
}

// Unlike got_base this includes the output address, as needed when the symbol's full address is
// subtracted for GOT-data offsets.
vof_vma got_symbol_address(const sparc_relocation_pass &p) {
  vof_elf_link_hash_entry *h =
      vof_elf_link_hash_lookup(p.table, "_GLOBAL_OFFSET_TABLE_", false, false, true);
  if (h == nullptr) return 0;
  vof_link_hash_entry *e = link_entry_of(h);
  if (e->type != link_hash_defined && e->type != link_hash_defweak) return 0;
  return e->u.def.value + output_address_of(e->u.def.section);
}

[[nodiscard]] bool internal_error(const sparc_relocation_pass &p, const elf_reloc_record &rel,
                                  const vof_reloc_howto *row) {
  // The scan reserves GOT, PLT and dynamic entries for loaded sections
  // only: a relocation that wants one in any other section (debugging
  // information, say) is the file's error, not ours.
  if ((p.section->flags & ALLOC) == 0)
    return _vof_sparc_elf_unsupported_type(p.input, vof_elf32_r_type(rel.r_info));
  _vof_report_error("%pB(%pA+%#lx): %s: internal error in %s", p.input, p.section,
                    (unsigned long)rel.r_offset, row->name, "_vof_sparc_elf_relocate_section");
  vof_set_error(vof_error_bad_value);
  return false;
}

[[nodiscard]] bool append_dynamic(const sparc_relocation_pass &p, vof_section *section,
                                  const elf_reloc_record &reloc) {
  // Room was reserved during sizing, so a missing or full section means that sizing and relocation
  // disagreed about this entry. The link stops, as a lost record would leave a word unrelocated at
  // run time.
  if (section == nullptr || !sparc_append_dyn_reloc(p.output, section, &reloc)) {
    VOF_FAIL();
    vof_set_error(vof_error_bad_value);
    return false;
  }
  return true;
}

// Fills (once) the GOT word of the relocation's symbol and turns the value
// into the slot's GOT-relative offset.
[[nodiscard]] bool relocate_got(const sparc_relocation_pass &p, const elf_reloc_record &rel,
                                const vof_reloc_howto *row, resolved_symbol &sym,
                                vof_vma *relocation) {
  sparc_elf_link_hash_table *t = sparc_hash_table(p.info);
  vof_section *got = p.table->got_section;
  if (t == nullptr || got == nullptr || got->contents == nullptr)
    return internal_error(p, rel, row);
  bool pic = pic_output(p);
  uint64_t *slot = nullptr;
  bool fill = true;
  bool relative = false;
  if (sym.entry != nullptr) {
    vof_elf_link_hash_entry *h = sym.entry;
    // An all-ones offset means that the scan reserved no slot for this symbol.
    if (h->peek().got_slot.offset == ~uint64_t(0)) return internal_error(p, rel, row);
    slot = &h->dyn().got_slot.offset;
    // The slot is filled here when the link settles its contents: no dynamic sections exist, or
    // the symbol cannot be bound to another module. Otherwise _vof_sparc_elf_finish_dynamic_symbol
    // writes the word and its relocation, and the symbol no longer counts as unresolved.
    fill = !p.table->dynamic_sections_made || (h->made_local && !pic) ||
           (h->peek().dynamic_index == -1 && !h->made_local) ||
           (pic && _vof_elf_symbol_binds_locally(h, p.info, false));
    // A position-independent output moves when loaded, so a symbol without a dynamic index needs
    // its address adjusted. An undefined weak one must stay zero and gets no such relocation.
    relative = h->peek().dynamic_index == -1 && !h->made_local && !sym.undefined_weak && pic;
    if (!fill) sym.unresolved = false;
  } else {
    vof_elf_file_data *d = elf_data_of(p.input);
    uint64_t index = vof_elf32_r_symbol(rel.r_info);
    // By now the array holds slot offsets instead of counts, -1 still meaning none. The index is
    // tested against both limits before it is used.
    if (d->local_got_counts == nullptr || index >= p.local_count || index >= p.symbol_count ||
        d->local_got_counts[index] == -1)
      return internal_error(p, rel, row);
    slot = reinterpret_cast<uint64_t *>(&d->local_got_counts[index]);
    relative = pic;
  }
  // Slots are word-aligned, which leaves bit 0 free as the filled mark. The mark makes several
  // references to one symbol produce one word and at most one loader relocation.
  vof_vma offset = *slot & ~vof_vma{1};
  if (offset + t->bytes_per_word > got->size) return internal_error(p, rel, row);
  if (fill && (*slot & 1) == 0) {
    if (relative) {
      elf_reloc_record reloc{};
      reloc.r_offset = output_address_of(got) + offset;
      reloc.r_info = t->make_r_info(0, R_SPARC_RELATIVE);
      // This is the bare symbol value. The relocation's own addend is applied to the instruction
      // field later, so references with different addends can share the slot.
      reloc.r_addend = int64_t(*relocation);
      if (!append_dynamic(p, p.table->got_reloc_section, reloc)) return false;
      t->put_word(p.output, 0, got->contents + offset);
    } else {
      // The final address is known, so the word is complete without help from the loader.
      t->put_word(p.output, *relocation, got->contents + offset);
    }
    *slot |= 1;
  }
  *relocation = got->output_offset + offset - got_base(p);
  return true;
}

// Tells copy_dynamic which values stay constant when the whole module moves, provided that the
// symbol is in the same module.
bool pc_relative(unsigned type) {
  switch (type) {
    case R_SPARC_DISP8:
    case R_SPARC_DISP16:
    case R_SPARC_DISP32:
    case R_SPARC_DISP64:
    case R_SPARC_WDISP30:
    case R_SPARC_WDISP22:
    case R_SPARC_WDISP19:
    case R_SPARC_WDISP16:
    case R_SPARC_WDISP10:
    case R_SPARC_PC10:
    case R_SPARC_PC22:
    case R_SPARC_PC_HH22:
    case R_SPARC_PC_HM10:
    case R_SPARC_PC_LM22:
    case R_SPARC_WPLT30:
      return true;
    default:
      return false;
  }
}

// `none` means no loader record was wanted, `done` leaves the value to the loader, and `apply`
// means a record was written but the field must still be computed here.
enum class dynamic_copy { none, done, apply };

// Copies a data relocation into the section's dynamic relocation section
// when the loader must finish it.
[[nodiscard]] bool copy_dynamic(const sparc_relocation_pass &p, const elf_reloc_record &rel,
                                unsigned type, const resolved_symbol &sym, vof_vma relocation,
                                dynamic_copy *outcome) {
  *outcome = dynamic_copy::none;
  // Sections that are not loaded are out of the loader's reach, so their fields are resolved here.
  if ((p.section->flags & ALLOC) == 0) return true;
  vof_elf_link_hash_entry *h = sym.entry;
  bool pic = pic_output(p);
  bool pcrel = pc_relative(type);
  bool wanted;
  if (pic) {
    // In movable output absolute words need the loader, except for weak symbols that stay zero. A
    // PC-relative word needs it just when the symbol may come from another module, since a
    // distance within one module does not change.
    wanted = (h == nullptr || !((elf_visibility(h->st_other) != 0 && sym.undefined_weak) ||
                                sparc_resolved_to_zero(p.info, h))) &&
             (!pcrel || (h != nullptr && !_vof_elf_symbol_binds_locally(h, p.info, true)));
  } else {
    // The same test sizing used: an entry still marked with non-GOT
    // references had its dynamic relocations dropped there.
    wanted = h != nullptr && h->peek().dynamic_index != -1 && !h->direct_reference &&
             ((h->defined_dynamic && !h->defined_regular) ||
              (sym.undefined_weak && !sparc_resolved_to_zero(p.info, h)) ||
              link_entry_of(h)->type == link_hash_undefined);
  }
  if (!wanted) return true;
  sparc_elf_link_hash_table *t = sparc_hash_table(p.info);
  // The scan attached this section to the input section, and it must exist whenever a copy is
  // wanted.
  vof_section *target = elf_data_of(p.section)->dynamic_reloc_section;
  if (t == nullptr || target == nullptr) {
    VOF_FAIL();
    vof_set_error(vof_error_bad_value);
    return false;
  }
  elf_reloc_record out{};
  vof_vma offset = _vof_elf_adjusted_section_offset(p.output, p.info, p.section, rel.r_offset);
  // The two highest values mean that the place has no ordinary output offset. Sizing has already
  // counted a record for it, so an empty one fills the room; the highest value ends the work, the
  // next one still applies the field.
  if (offset == ~vof_vma{0} || offset == ~vof_vma{0} - 1) {
    if (!append_dynamic(p, target, out)) return false;
    *outcome = offset == ~vof_vma{0} ? dynamic_copy::done : dynamic_copy::apply;
    return true;
  }
  out.r_offset = offset + output_address_of(p.section);
  unsigned number = type;
  // The number must match the final alignment, since an aligned store to an odd place would trap
  // in the loader. R_SPARC_32 at 0x1002 becomes R_SPARC_UA32, and R_SPARC_UA32 at 0x1004 becomes
  // R_SPARC_32.
  if (number == R_SPARC_32 && (out.r_offset & 3) != 0)
    number = R_SPARC_UA32;
  else if (number == R_SPARC_UA32 && (out.r_offset & 3) == 0)
    number = R_SPARC_32;
  else if (number == R_SPARC_16 && (out.r_offset & 1) != 0)
    number = R_SPARC_UA16;
  else if (number == R_SPARC_UA16 && (out.r_offset & 1) == 0)
    number = R_SPARC_16;
  // The loader has no symbol to measure this distance to, so it is computed here. The empty record
  // takes the counted slot.
  if ((type == R_SPARC_DISP8 || type == R_SPARC_DISP16 || type == R_SPARC_DISP32 ||
       type == R_SPARC_DISP64) &&
      (h == nullptr || h->peek().dynamic_index == -1)) {
    if (!append_dynamic(p, target, elf_reloc_record{})) return false;
    *outcome = dynamic_copy::apply;
    return true;
  }
  // The relocation keeps the symbol's name when the loader may choose another definition. It then
  // adds the symbol value itself, so only the input addend is stored.
  if (h != nullptr && h->peek().dynamic_index != -1 &&
      (pcrel || !pic || !_vof_elf_symbolic_binding(h, p.info) || !h->defined_regular)) {
    out.r_info = t->make_r_info(uint64_t(h->peek().dynamic_index), number);
    out.r_addend = rel.r_addend;
  } else if (number == R_SPARC_32) {
    // An aligned 32-bit word against a local definition just needs the load address; the addend
    // already holds symbol value plus input addend.
    out.r_info = t->make_r_info(0, R_SPARC_RELATIVE);
    out.r_addend = int64_t(relocation + vof_vma(rel.r_addend));
  } else {
    // The remaining numbers have no relative form here, so they are expressed against a section
    // symbol. An absolute symbol uses index 0.
    vof_section *s = sym.section;
    int64_t index = 0;
    if (s != nullptr && !vof_is_abs_section(s)) {
      // A local symbol of a damaged file may name no section (an index out
      // of range reads as undefined): nothing in the output to count from.
      vof_section *o = s->output_section;
      if (o == nullptr || vof_is_const_section(o) || elf_data_of(o) == nullptr) {
        _vof_report_error("%pB(%pA+%#lx): %s relocation against a symbol in no output section",
                          p.input, p.section, (unsigned long)rel.r_offset,
                          sparc_elf_howtos[type].name);
        vof_set_error(vof_error_bad_value);
        return false;
      }
      // An output section without a dynamic symbol falls back to the one chosen for text. If
      // neither has an index, nothing can carry the relocation and the link fails.
      index = elf_data_of(o)->dynamic_index;
      if (index <= 0 && p.table->text_index_section != nullptr)
        index = elf_data_of(p.table->text_index_section)->dynamic_index;
      if (index <= 0) {
        _vof_report_error("%pB: probably compiled without -fPIC?", p.input);
        vof_set_error(vof_error_bad_value);
        return false;
      }
    }
    out.r_info = t->make_r_info(uint64_t(index), number);
    out.r_addend = int64_t(relocation + vof_vma(rel.r_addend));
  }
  if (!append_dynamic(p, target, out)) return false;
  *outcome = dynamic_copy::done;
  return true;
}

// ---------------------------------------------------------------------------
// Thread-local storage
// ---------------------------------------------------------------------------

constexpr uint32_t INSN_ADD_G7_O0_O0 = 0x9001c008;
// Marks a symbol for which no GOT or PLT entry was reserved.
constexpr uint64_t NO_SLOT = ~uint64_t{0};

// A symbol the output resolves itself: no entry, or none in .dynsym.
bool binds_here(const resolved_symbol &sym) {
  return sym.entry == nullptr || sym.entry->peek().dynamic_index == -1;
}

// The scan settled on one slot kind per symbol. It can be initial exec although the relocation at
// hand is general dynamic, and the code must then be changed to suit the slot.
uint8_t tls_kind(const sparc_relocation_pass &p, const elf_reloc_record &rel,
                 const resolved_symbol &sym) {
  if (sym.entry != nullptr) return sparc_tls_type(sparc_entry(sym.entry));
  return sparc_local_tls_type(p.input, vof_elf32_r_symbol(rel.r_info));
}

// The GOT slot of a local symbol (its offset, low bit set once filled).
uint64_t *local_got_slot(const sparc_relocation_pass &p, const elf_reloc_record &rel) {
  // Returns null if the file has no array or the index is out of range. fill_tls_slot turns null
  // into an error, so the caller needs no test.
  vof_elf_file_data *d = elf_data_of(p.input);
  uint64_t index = vof_elf32_r_symbol(rel.r_info);
  if (d->local_got_counts == nullptr || index >= p.local_count || index >= p.symbol_count)
    return nullptr;
  return reinterpret_cast<uint64_t *>(&d->local_got_counts[index]);
}

// General and local dynamic take two GOT words, module and offset; initial exec takes one, the
// offset from the thread pointer.
enum class tls_slot_kind { general_dynamic, initial_exec, local_dynamic };

// Fills a TLS GOT slot the first time a relocation reaches it (the module
// and offset words, or the static offset) with the relocations the loader
// completes, and turns the value into the slot's GOT-relative offset.
[[nodiscard]] bool fill_tls_slot(const sparc_relocation_pass &p, const elf_reloc_record &rel,
                                 const vof_reloc_howto *row, uint64_t *slot, tls_slot_kind kind,
                                 resolved_symbol &sym, vof_vma *relocation) {
  sparc_elf_link_hash_table *t = sparc_hash_table(p.info);
  vof_section *got = p.table != nullptr ? p.table->got_section : nullptr;
  // Rejects reserved offset values before bit 0 is masked, as masking would hide them.
  if (t == nullptr || got == nullptr || got->contents == nullptr || slot == nullptr ||
      *slot == NO_SLOT || *slot == NO_SLOT - 1)
    return internal_error(p, rel, row);
  vof_vma offset = *slot & ~vof_vma{1};
  unsigned words = kind == tls_slot_kind::initial_exec ? 1 : 2;
  // Tests offset and remaining room separately, so a huge offset cannot wrap the sum. With 4-byte
  // words, a two-word slot at 0x1c in a GOT of 0x20 has 4 bytes left and fails.
  if (offset > got->size || got->size - offset < vof_vma(words) * t->bytes_per_word)
    return internal_error(p, rel, row);
  if ((*slot & 1) == 0) {
    *slot |= 1;
    // Index 0 tells the loader that the relocation concerns this module itself.
    uint64_t index = sym.entry != nullptr && sym.entry->peek().dynamic_index != -1
                         ? uint64_t(sym.entry->peek().dynamic_index)
                         : 0;
    unsigned number = kind == tls_slot_kind::initial_exec ? t->tpoff_reloc : t->dtpmod_reloc;
    elf_reloc_record out{};
    out.r_offset = output_address_of(got) + offset;
    out.r_info = t->make_r_info(index, number);
    // Without a symbol the loader needs the variable's place in the block, so the addend carries
    // it. A named symbol supplies its own offset.
    if (number == t->tpoff_reloc && index == 0) out.r_addend = int64_t(*relocation - dtp_base(p));
    t->put_word(p.output, 0, got->contents + offset);
    if (!append_dynamic(p, p.table->got_reloc_section, out)) return false;
    uint8_t *second = got->contents + offset + t->bytes_per_word;
    if (kind == tls_slot_kind::general_dynamic) {
      // For a variable of this module the offset is fixed at link time, and just the module number
      // needs the loader. A named symbol needs a second relocation on the next word for its
      // offset.
      if (index == 0) {
        VOF_ASSERT(!sym.unresolved);
        t->put_word(p.output, *relocation - dtp_base(p), second);
      } else {
        t->put_word(p.output, 0, second);
        out.r_offset += t->bytes_per_word;
        out.r_info = t->make_r_info(index, t->dtpoff_reloc);
        out.r_addend = 0;
        if (!append_dynamic(p, p.table->got_reloc_section, out)) return false;
      }
    } else if (kind == tls_slot_kind::local_dynamic) {
      // The offset is zero because the call is to return the block's start; each access adds its
      // own offset through the LDO relocations.
      t->put_word(p.output, 0, second);
    }
  }
  *relocation = got->output_offset + offset - got_base(p);
  // The slot and its loader relocation now stand for the symbol, so the final unresolved report
  // must not fire.
  sym.unresolved = false;
  return true;
}

// `apply` leaves a value for the final field update, while `done` means that the instruction needs
// nothing more.
enum class tls_outcome { apply, done, failed };

// A general-dynamic call turned into the initial-exec add of the thread
// pointer; the delay slot's add moves into the call's place.
void call_to_initial_exec(const sparc_relocation_pass &p, elf_reloc_record *rel) {
  // The caller has checked that the delay slot lies inside the section, as both words are
  // rewritten. Afterwards the first loads or prepares the offset in %o0 and the second adds %g7 to
  // it.
  vof_vma offset = rel->r_offset;
  elf_reloc_record *end = p.first_reloc + p.section->reloc_count;
  elf_reloc_record *next = rel + 1;
  // The special case needs the marked add exactly in the delay slot, for the same symbol, with its
  // result in %o0. Anything else there is treated as an ordinary instruction.
  bool add_follows = next < end && vof_elf32_r_type(next->r_info) == R_SPARC_TLS_GD_ADD &&
                     vof_elf32_r_symbol(next->r_info) == vof_elf32_r_symbol(rel->r_info) &&
                     next->r_offset == offset + 4 &&
                     ((get_word(p, offset + 4) >> 25) & 0x1f) == 8 /* %o0 */;
  if (add_follows) {
    // Setting the two top bits turns the add into a load with the same operands: 0x9005c008, add
    // %l7, %o0, %o0, becomes 0xd005c008, ld [%l7 + %o0], %o0. The add's relocation is then
    // skipped, because handling it again would alter the new word behind it.
    put_word(p, offset, get_word(p, offset + 4) | 0xc0000000u);
    put_word(p, offset + 4, INSN_ADD_G7_O0_O0);
    *p.skip_next = true;
    return;
  }
  // The delay-slot instruction ran before the called function's first instruction, so moving it
  // ahead of the thread-pointer add keeps the order of effects.
  put_word(p, offset, get_word(p, offset + 4));
  put_word(p, offset + 4, INSN_ADD_G7_O0_O0);
  // What the delay slot carried now sits in the call's word.
  for (elf_reloc_record *r = next; r < end; ++r)
    if (r->r_offset == offset + 4) r->r_offset -= 4;
}

// A shared library's GD and LDM calls go through __tls_get_addr's PLT entry.
void call_tls_get_addr(const sparc_relocation_pass &p, vof_vma *relocation, resolved_symbol &sym) {
  vof_elf_link_hash_entry *h =
      vof_elf_link_hash_lookup(p.table, "__tls_get_addr", false, false, true);
  VOF_ASSERT(h != nullptr);
  if (h == nullptr) return;
  // The PLT entry is preferred, since the function normally lives in the loader or C library. The
  // cleared flag keeps the call from being reported as unresolved.
  if (h->plt_slot.offset != NO_SLOT && p.table->plt_section != nullptr) {
    *relocation = output_address_of(p.table->plt_section) + h->plt_slot.offset;
    sym.unresolved = false;
    return;
  }
  // Called directly when the library defines it itself.
  vof_link_hash_entry *e = link_entry_of(h);
  if ((e->type == link_hash_defined || e->type == link_hash_defweak) &&
      e->u.def.section != nullptr && elf_output_section_of(e->u.def.section, p.output) != nullptr) {
    *relocation = e->u.def.value + output_address_of(e->u.def.section);
    sym.unresolved = false;
  }
}

// The TLS numbers: GOT slots and their loader relocations where the output
// is shared, the cheaper models (GD to IE or LE, IE to LE, LDM and LDO to
// LE) where it is an executable.
tls_outcome relocate_tls(const sparc_relocation_pass &p, elf_reloc_record *rel, unsigned *type,
                         const vof_reloc_howto **row, vof_vma *relocation, resolved_symbol &sym) {
  // The switch first settles which model applies, then either rewrites the instruction or leaves
  // type, row and value for the final update. `exec` with `here` means local exec; `exec` without
  // it means initial exec.
  bool exec = p.executable;
  bool here = binds_here(sym);
  vof_vma offset = rel->r_offset;
  sparc_elf_link_hash_table *t = sparc_hash_table(p.info);
  switch (*type) {
    case R_SPARC_TLS_GD_HI22:
    case R_SPARC_TLS_GD_LO10:
    case R_SPARC_TLS_IE_HI22:
    case R_SPARC_TLS_IE_LO10: {
      // In a section not recorded as holding general-dynamic code, this number is taken as the
      // byte-reversed data word, which has a row of its own.
      if (*type == R_SPARC_TLS_GD_HI22 && !sparc_section_has_tlsgd(t, p.section)) {
        *type = R_SPARC_REV32;
        *row = &sparc_rev32_howto;
        return tls_outcome::apply;
      }
      if (exec) *type = sparc_tls_transition(p.info, *type, here);
      // The scan reserved a single offset word, so even a general-dynamic access in a shared
      // library must be turned into an initial-exec one.
      if (tls_kind(p, *rel, sym) == SPARC_GOT_TLS_IE) {
        if (*type == R_SPARC_TLS_GD_HI22) *type = R_SPARC_TLS_IE_HI22;
        if (*type == R_SPARC_TLS_GD_LO10) *type = R_SPARC_TLS_IE_LO10;
      }
      *row = &sparc_elf_howtos[*type];
      if (*type == R_SPARC_TLS_LE_HIX22 || *type == R_SPARC_TLS_LE_LOX10) {
        *relocation = tp_offset(p, *relocation);
        // Setting these bits changes an add or or into xor with an immediate operand, as the
        // complemented sethi half requires.
        if (*type == R_SPARC_TLS_LE_LOX10)
          put_word(p, offset, get_word(p, offset) | 0x80182000u);  // xor with immediate
        return tls_outcome::apply;
      }
      // Globals keep the slot in their hash entry, locals in the per-file array; both mark it as
      // filled through bit 0.
      uint64_t *slot =
          sym.entry != nullptr ? &sym.entry->dyn().got_slot.offset : local_got_slot(p, *rel);
      bool ie = *type == R_SPARC_TLS_IE_HI22 || *type == R_SPARC_TLS_IE_LO10;
      if (!fill_tls_slot(p, *rel, *row, slot,
                         ie ? tls_slot_kind::initial_exec : tls_slot_kind::general_dynamic, sym,
                         relocation))
        return tls_outcome::failed;
      return tls_outcome::apply;
    }
    case R_SPARC_TLS_LDM_HI22:
    case R_SPARC_TLS_LDM_LO10:
      // With the thread pointer at hand there is no module block to look up, so the sequence
      // before the call is emptied and no slot is used.
      if (exec) {
        put_word(p, offset, INSN_NOP);
        return tls_outcome::done;
      }
      if (t == nullptr) {
        (void)internal_error(p, *rel, *row);
        return tls_outcome::failed;
      }
      // One slot serves the whole link, because the module number is the same for every
      // local-dynamic access.
      if (!fill_tls_slot(p, *rel, *row, &t->tls_ldm_got.offset, tls_slot_kind::local_dynamic, sym,
                         relocation))
        return tls_outcome::failed;
      return tls_outcome::apply;
    case R_SPARC_TLS_GD_ADD:
      // The sequence depends on the target model. For local exec the first source becomes %g7, so
      // 0x9005c008 turns into 0x9001c008, add %g7, %o0, %o0. For initial exec the add becomes a
      // load from the GOT slot.
      if (exec || tls_kind(p, *rel, sym) == SPARC_GOT_TLS_IE) {
        uint32_t x = get_word(p, offset);
        if (exec && here)
          x = (x & ~0x7c000u) | 0x1c000u;  // %g7 as first source: local exec
        else
          x |= 0xc0000000u;  // the add becomes a load: initial exec
        put_word(p, offset, x);
      }
      return tls_outcome::done;
    case R_SPARC_TLS_GD_CALL:
    case R_SPARC_TLS_LDM_CALL:
      if (exec && *type == R_SPARC_TLS_LDM_CALL) {
        // The call would have returned the block address in %o0. The later LDO adds take %g7
        // instead, so the register is just cleared.
        put_word(p, offset, INSN_CLEAR_O0);
        return tls_outcome::done;
      }
      if (exec && here) {
        // The preceding add has already formed the address from %g7, and no function needs to be
        // called.
        put_word(p, offset, INSN_NOP);
        return tls_outcome::done;
      }
      if (*type == R_SPARC_TLS_GD_CALL && (exec || tls_kind(p, *rel, sym) == SPARC_GOT_TLS_IE)) {
        // The rewrite reads and writes the word after the call, beyond the four bytes checked for
        // the relocation itself.
        if (offset + 8 > std::max(p.section->size, p.section->raw_size)) {
          _vof_report_error("%pB(%pA+%#lx): %s has no delay slot", p.input, p.section,
                            (unsigned long)offset, (*row)->name);
          vof_set_error(vof_error_bad_value);
          return tls_outcome::failed;
        }
        call_to_initial_exec(p, rel);
        return tls_outcome::done;
      }
      // What remains is a real call in a shared library. It is redirected and then handled as a
      // plain PLT call, so the displacement field gets its usual treatment.
      call_tls_get_addr(p, relocation, sym);
      *type = R_SPARC_WPLT30;
      *row = &sparc_elf_howtos[R_SPARC_WPLT30];
      return tls_outcome::apply;
    case R_SPARC_TLS_LDM_ADD:
      if (exec) put_word(p, offset, INSN_NOP);
      return tls_outcome::done;
    case R_SPARC_TLS_LDO_HIX22:
    case R_SPARC_TLS_LDO_LOX10:
      // An executable measures from the thread pointer and switches to the local-exec field forms;
      // a shared library measures from the start of its own block, which __tls_get_addr returns.
      if (exec) {
        *relocation = tp_offset(p, *relocation);
        *type = *type == R_SPARC_TLS_LDO_HIX22 ? R_SPARC_TLS_LE_HIX22 : R_SPARC_TLS_LE_LOX10;
        *row = &sparc_elf_howtos[*type];
      } else {
        *relocation -= dtp_base(p);
      }
      return tls_outcome::apply;
    case R_SPARC_TLS_LDO_ADD:
      // Replaces the first source, bits 18-14, by %g7 (7 << 14 is 0x1c000), since the offset is
      // now relative to the thread pointer.
      if (exec) put_word(p, offset, (get_word(p, offset) & ~0x7c000u) | 0x1c000u);
      return tls_outcome::done;
    case R_SPARC_TLS_IE_LD:
    case R_SPARC_TLS_IE_LDX:
      // After the change to local exec the register already holds the offset, so the GOT load
      // becomes a move of the index register: into %o2 from %o1 it is 0x94100009. When both
      // registers are the same, a nop is enough.
      if (exec && here) {
        uint32_t x = get_word(p, offset);
        unsigned rs2 = x & 0x1f;
        unsigned rd = (x >> 25) & 0x1f;
        put_word(p, offset, rs2 == rd ? INSN_NOP : 0x80100000u | (x & 0x3e00001fu));
      }
      return tls_outcome::done;
    case R_SPARC_TLS_IE_ADD:
      // The add of %g7 is needed in initial and local exec alike, so it stays.
      return tls_outcome::done;
    case R_SPARC_TLS_LE_HIX22:
    case R_SPARC_TLS_LE_LOX10: {
      if (exec) {
        *relocation = tp_offset(p, *relocation);
        return tls_outcome::apply;
      }
      // A shared library leaves the thread-pointer offset to the loader.
      vof_section *target = elf_data_of(p.section)->dynamic_reloc_section;
      if (t == nullptr || target == nullptr) {
        (void)internal_error(p, *rel, *row);
        return tls_outcome::failed;
      }
      elf_reloc_record out{};
      vof_vma at = _vof_elf_adjusted_section_offset(p.output, p.info, p.section, offset);
      // A place without an ordinary output offset still uses up the record counted for it, left
      // empty.
      if (at != ~vof_vma{0} && at != ~vof_vma{0} - 1) {
        out.r_offset = at + output_address_of(p.section);
        out.r_info = t->make_r_info(0, *type);
        // The addend is the variable's offset in the module's block, to which the loader adds the
        // block's place.
        out.r_addend = int64_t(*relocation - dtp_base(p) + vof_vma(rel->r_addend));
      }
      return append_dynamic(p, target, out) ? tls_outcome::done : tls_outcome::failed;
    }
    case R_SPARC_TLS_DTPOFF32:
    case R_SPARC_TLS_DTPOFF64:
      *relocation -= dtp_base(p);
      return tls_outcome::apply;
    default:
      return tls_outcome::apply;
  }
}

// ---------------------------------------------------------------------------
// Indirect functions
// ---------------------------------------------------------------------------

enum class ifunc_outcome { not_here, done, failed };

ifunc_outcome ifunc_failure(const sparc_relocation_pass &p, const elf_reloc_record &rel,
                            const vof_reloc_howto *row) {
  (void)internal_error(p, rel, row);
  return ifunc_outcome::failed;
}

// References to an indirect function defined in the link go through its
// PLT entry (or its GOT slot), whose resolver the loader or the start-up
// code runs.
ifunc_outcome relocate_ifunc(const sparc_relocation_pass &p, const elf_reloc_record &rel,
                             unsigned type, resolved_symbol &sym, vof_vma relocation) {
  // The PLT address replaces the symbol value, as calling or storing the resolver's address would
  // run the wrong function. The original value is kept for IRELATIVE records, which do name the
  // resolver.
  vof_elf_link_hash_entry *h = sym.ifunc;
  const vof_reloc_howto *row = &sparc_elf_howtos[type];
  // Debugging and note sections name the resolver itself.
  if ((p.section->flags & ALLOC) == 0) return ifunc_outcome::not_here;
  sparc_elf_link_hash_table *t = sparc_hash_table(p.info);
  vof_section *plt = nullptr;
  if (t != nullptr)
    plt = t->elf.plt_section != nullptr ? t->elf.plt_section : t->elf.ifunc_plt_section;
  // A loaded note section may lack a PLT entry and then falls back to ordinary handling; elsewhere
  // a missing entry means that the scan did not reserve it.
  if (h->plt_slot.offset == NO_SLOT || plt == nullptr) {
    if (elf_data_of(p.section)->this_header.sh_type == SHT_NOTE) return ifunc_outcome::not_here;
    return ifunc_failure(p, rel, row);
  }
  vof_vma plt_address = output_address_of(plt) + h->plt_slot.offset;
  bool pic = p.info->output_kind == output_shared || p.info->output_kind == output_pie;
  switch (type) {
    case R_SPARC_GOTDATA_OP:
      // The load stays as it is, because the address has to come from the GOT slot and the access
      // cannot be relaxed.
      return ifunc_outcome::done;
    case R_SPARC_GOTDATA_OP_HIX22:
    case R_SPARC_GOTDATA_OP_LOX10:
    case R_SPARC_GOT10:
    case R_SPARC_GOT13:
    case R_SPARC_GOT22: {
      // The slot is used, so the pair gets the ordinary GOT forms, whose fields hold the slot's
      // offset instead of an xor-coded one.
      if (type == R_SPARC_GOTDATA_OP_HIX22) type = R_SPARC_GOT22;
      if (type == R_SPARC_GOTDATA_OP_LOX10) type = R_SPARC_GOT10;
      row = &sparc_elf_howtos[type];
      vof_section *got = p.table->got_section;
      if (got == nullptr || h->peek().got_slot.offset == NO_SLOT) return ifunc_failure(p, rel, row);
      // Only the slot's offset is needed here. The word itself is written by the dynamic-symbol
      // step, through the proxy entry for local functions.
      relocation = got->output_offset + (h->peek().got_slot.offset & ~vof_vma{1}) - got_base(p);
      break;
    }
    case R_SPARC_WPLT30:
    case R_SPARC_WDISP30:
      relocation = plt_address;
      break;
    case R_SPARC_32:
    case R_SPARC_64:
      // A pointer in movable data must be finished by the loader. IRELATIVE makes it call the
      // resolver and store the result; a symbol visible to other modules is named instead, so that
      // they agree on its address.
      if (pic && h->direct_reference) {
        vof_section *target = elf_data_of(p.section)->dynamic_reloc_section;
        vof_vma at = _vof_elf_adjusted_section_offset(p.output, p.info, p.section, rel.r_offset);
        if (target == nullptr || at == ~vof_vma{0} || at == ~vof_vma{0} - 1)
          return ifunc_failure(p, rel, row);
        elf_reloc_record out{};
        out.r_offset = at + output_address_of(p.section);
        if (h->peek().dynamic_index == -1 || h->made_local || p.executable) {
          out.r_info = t->make_r_info(0, R_SPARC_IRELATIVE);
          out.r_addend = int64_t(relocation + vof_vma(rel.r_addend));
        } else {
          out.r_info = t->make_r_info(uint64_t(h->peek().dynamic_index), type);
          out.r_addend = rel.r_addend;
        }
        return append_dynamic(p, target, out) ? ifunc_outcome::done : ifunc_outcome::failed;
      }
      relocation = plt_address;
      break;
    case R_SPARC_HI22:
    case R_SPARC_LO10:
      // These instructions hold an absolute address, which position-independent code has no way to
      // adjust at load time.
      if (pic) return ifunc_failure(p, rel, row);
      relocation = plt_address;
      break;
    default:
      _vof_report_error("%pB: relocation %s against STT_GNU_IFUNC symbol `%s' isn't handled by %s",
                        p.input, row->name,
                        sym.entry != nullptr ? elf_entry_name(sym.entry) : local_name(p, sym),
                        "_vof_sparc_elf_relocate_section");
      vof_set_error(vof_error_bad_value);
      return ifunc_outcome::failed;
  }
  vof_reloc_status status = _vof_apply_final_reloc(row, p.input, p.section, p.contents,
                                                   rel.r_offset, relocation, vof_vma(rel.r_addend));
  // The field is final at this point, so the caller must not fall through to the GOT or PLT steps.
  return report_status(p, rel, type, row, sym, status) ? ifunc_outcome::done
                                                       : ifunc_outcome::failed;
}

// `apply` covers both outcomes that need more work: a relaxed pair with a new type, and an access
// left unrelaxed on its slot.
enum class gotdata_outcome { done, failed, apply };

// A GOT-data access to a symbol that binds locally needs no GOT slot: the
// sethi/xor pair takes the symbol's offset from the GOT and the load
// becomes an add.  Local symbols (string constants through their section
// symbol) get no slot at all, so for them this is the only way.
gotdata_outcome relax_gotdata(const sparc_relocation_pass &p, const elf_reloc_record &rel,
                              unsigned *type, const vof_reloc_howto **row,
                              const resolved_symbol &sym) {
  // Only loaded code uses the GOT; elsewhere the access stays the file's
  // error.
  if ((p.section->flags & ALLOC) == 0) return gotdata_outcome::apply;
  bool pic = pic_output(p);
  vof_elf_link_hash_entry *h = sym.entry;
  if (h != nullptr) {
    // A symbol that another module may replace must be read through its slot.
    if (!_vof_elf_symbol_binds_locally(h, p.info, false)) return gotdata_outcome::apply;
    vof_link_hash_entry *e = link_entry_of(h);
    // An undefined symbol has no address at a fixed distance from a GOT that moves, so it keeps
    // the slot as well.
    if (pic && (sym.undefined_weak || e->type == link_hash_undefined))
      return gotdata_outcome::apply;
  }
  // Within 2^32 of the GOT either way, which every 32-bit address is.
  if (*type == R_SPARC_GOTDATA_OP_HIX22 || *type == R_SPARC_GOTDATA_OP_LOX10) {
    *type = *type == R_SPARC_GOTDATA_OP_HIX22 ? R_SPARC_GOTDATA_HIX22 : R_SPARC_GOTDATA_LOX10;
    *row = &sparc_elf_howtos[*type];
    return gotdata_outcome::apply;
  }
  // ld [rs1 + rs2], rd becomes add rs1, rs2, rd.
  put_word(p, rel.r_offset, 0x80000000u | (get_word(p, rel.r_offset) & 0x3e07c01fu));
  // Sizing counted a dynamic relocation for a position-independent slot
  // that is now never filled: it gets an empty one.
  if (h != nullptr && pic && h->peek().dynamic_index == -1 && !h->made_local &&
      !sym.undefined_weak && !sparc_has_old_style_got_reloc(sparc_entry(h)) &&
      h->peek().got_slot.offset != NO_SLOT && (h->peek().got_slot.offset & 1) == 0) {
    // The record section must receive as many entries as sizing counted. The conditions repeat the
    // case in which relocate_got would have added a relative relocation.
    if (!append_dynamic(p, p.table->got_reloc_section, elf_reloc_record{}))
      return gotdata_outcome::failed;
    // Marks the slot as dealt with, so that further loads of the same symbol do not add another
    // empty record.
    h->dyn().got_slot.offset |= 1;
  }
  return gotdata_outcome::done;
}

unsigned field(uint32_t word, unsigned shift, unsigned mask) { return (word >> shift) & mask; }

constexpr unsigned REG_G0 = 0;
constexpr unsigned REG_O7 = 15;

// A call whose delay slot leaves %o7 unused afterwards may become a branch
// when its target is near enough; true when it was rewritten.
bool call_to_branch(const sparc_relocation_pass &p, const elf_reloc_record &rel,
                    vof_vma relocation) {
  // The rewrite is tried just when relaxation was requested for the section and the delay slot
  // lies inside it. Until the checks have passed nothing is written, and false leaves the call for
  // the normal update.
  vof_vma offset = rel.r_offset;
  if (!p.section->target_flag0 || offset + 8 > std::max(p.section->size, p.section->raw_size))
    return false;
  uint32_t call = get_word(p, offset);
  uint32_t delay = get_word(p, offset + 4);
  // Top bits 1 identify a call and 2 an arithmetic instruction in the delay slot.
  if (field(call, 30, 3) != 1 || field(delay, 30, 3) != 2) return false;
  unsigned op3 = field(delay, 19, 0x3f);
  // After a restore the caller's %o7 is current again, so the return address written by the call
  // is lost. The other accepted case is a simple arithmetic or logical instruction that overwrites
  // %o7 itself.
  bool restore = op3 == 0x3d;
  bool sets_o7 = (op3 & 0x28) == 0 && field(delay, 25, 0x1f) == REG_O7;
  if (!restore && !sets_o7) return false;
  // A branch does not write %o7, so a delay slot that reads it would see a different value. The
  // second source counts only in the register form, where bit 13 is clear.
  if (field(delay, 14, 0x1f) == REG_O7) return false;
  if ((delay & 0x2000) == 0 && field(delay, 0, 0x1f) == REG_O7) return false;
  vof_vma disp = relocation + vof_vma(rel.r_addend) - offset - output_address_of(p.section);
  if ((disp & 3) != 0) return false;
  // A 22-bit word displacement reaches 8 MB either way. The bits from 23 up must be all zero or
  // all one: 0x7ffffc passes, 0x800000 does not, and -0x800000 does.
  if ((disp & ~vof_vma(0x7fffff)) != 0 && (disp | 0x7fffff) != ~vof_vma(0)) return false;
  vof_vma words = disp >> 2;
  unsigned top = unsigned((words >> 18) & 0xf);
  bool v9 = (elf_data_of(p.output)->header.e_flags & EF_SPARC_32PLUS) != 0;
  // When bits 21-18 agree, the displacement also fits the 19-bit field of the V9 branch, used if
  // the output is marked for it. A distance of 0x100 bytes is 0x40 words, giving 0x10680040 in
  // that form and 0x10800040 in the older one.
  if ((top == 0 || top == 0xf) && v9)
    put_word(p, offset, 0x10680000u | uint32_t(words & 0x7ffff));
  else
    put_word(p, offset, 0x10800000u | uint32_t(words & 0x3fffff));
  // mov %rN, %o7; call; mov %o7... restored in the delay slot: with a branch
  // %o7 never changes, so the restoring move goes.
  if (offset >= 4 && (delay & ~(0x1fu << 14)) == 0x9e100000u) {
    uint32_t before = get_word(p, offset - 4);
    unsigned saved = field(before, 25, 0x1f);
    // Both moves must name the same register, otherwise %o7 is really being set to something new.
    // %g0 and %o7 are excluded because they do not hold a saved copy. The saving move stays, as
    // later code may read that register.
    if ((before & ~(0x1fu << 25)) == 0x8013c000u && saved == field(delay, 14, 0x1f) &&
        saved != REG_G0 && saved != REG_O7)
      put_word(p, offset + 4, INSN_NOP);
  }
  return true;
}

// In a relocatable link a debugging section's relocation against a
// discarded section goes altogether, from the input's list and from the
// room the output keeps for it; the next relocation moves into its place.
bool drop_relocation(const sparc_relocation_pass &p, elf_reloc_record *rel) {
  // Returns false without changes if the headers cannot be adjusted, and the caller then blanks
  // the relocation instead.
  vof_elf_section_data *in = elf_data_of(p.section);
  uint64_t index = uint64_t(rel - p.first_reloc);
  // The list holds the REL entries first and the RELA entries after them, so the index tells which
  // input header shrinks.
  uint64_t rel_entries = in->rel.hdr != nullptr && in->rel.hdr->sh_entsize != 0
                             ? in->rel.hdr->sh_size / in->rel.hdr->sh_entsize
                             : 0;
  elf_section_header *in_header = index < rel_entries ? in->rel.hdr : in->rela.hdr;
  vof_section *osec = p.section->output_section;
  if (in_header == nullptr || osec == nullptr || vof_is_const_section(osec)) return false;
  vof_elf_section_data *out = elf_data_of(osec);
  elf_section_header *out_header = nullptr;
  // The output header is recognised by its entry size, which differs between the two kinds.
  for (elf_section_header *h : {out->rel.hdr, out->rela.hdr})
    if (h != nullptr && h->sh_entsize == in_header->sh_entsize) out_header = h;
  uint64_t size = in_header->sh_entsize;
  // The output's table must keep at least one entry, so its last one is not dropped but blanked by
  // the caller.
  if (out_header == nullptr || out_header->sh_size <= size || in_header->sh_size < size)
    return false;
  out_header->sh_size -= size;
  in_header->sh_size -= size;
  elf_reloc_record *end = p.first_reloc + p.section->reloc_count;
  // The count must shrink together with the move. The section loop rereads it and visits the same
  // index again, where the next relocation now stands.
  std::copy(rel + 1, end, rel);
  --p.section->reloc_count;
  *p.removed = true;
  return true;
}

// The order of steps matters: bounds before contents are touched, discarded sections before a
// value is used, indirect functions before the GOT, and dynamic copies before the field update.
// True means go on, false stops the link of this section.
[[nodiscard]] bool relocate_one(const sparc_relocation_pass &p, elf_reloc_record *rel) {
  unsigned type = vof_elf32_r_type(rel->r_info);
  // These two carry information about virtual tables and have no field to change.
  if (type == R_SPARC_GNU_VTINHERIT || type == R_SPARC_GNU_VTENTRY) return true;
  // Must come before the table lookup, which is indexed by the type.
  if (type >= R_SPARC_max_std) {
    vof_set_error(vof_error_bad_value);
    return _vof_unrecognized_reloc(p.input, p.section, type);
  }
  const vof_reloc_howto *row = &sparc_elf_howtos[type];
  // Later steps write instructions directly and rely on this test.
  if (!field_inside_section(p, *rel, row)) return false;

  resolved_symbol sym;
  if (!resolve_symbol(p, rel, &sym)) return false;
  vof_vma relocation = sym.value;

  // The target no longer exists, so its field is cleared instead of receiving a stale address.
  // R_SPARC_NONE has no field to clear.
  if (section_discarded(sym.section)) {
    if (type != R_SPARC_NONE) {
      vof_reloc_status cleared =
          _vof_clear_contents(row, p.input, p.section, p.contents, rel->r_offset);
      if (!report_status(p, *rel, type, row, sym, cleared)) return false;
    }
    if (p.relocatable && (p.section->flags & DEBUGGING) != 0 && drop_relocation(p, rel))
      return true;
    // Where the entry cannot be removed it becomes R_SPARC_NONE with no symbol and no addend, so
    // that it has no effect later.
    rel->r_info = 0;
    rel->r_addend = 0;
    return true;
  }
  // A relocatable output keeps its relocations for the final link, and the fields are computed
  // there.
  if (p.relocatable) return true;

  if (sym.ifunc != nullptr) {
    // `not_here` sends debugging and note sections on to ordinary handling, with the resolver's
    // address as the value.
    switch (relocate_ifunc(p, *rel, type, sym, relocation)) {
      case ifunc_outcome::done:
        return true;
      case ifunc_outcome::failed:
        return false;
      case ifunc_outcome::not_here:
        break;
    }
  }

  if (type == R_SPARC_GOTDATA_OP_HIX22 || type == R_SPARC_GOTDATA_OP_LOX10 ||
      type == R_SPARC_GOTDATA_OP) {
    // May change type and row, so the tests below must look at the updated pair.
    switch (relax_gotdata(p, *rel, &type, &row, sym)) {
      case gotdata_outcome::done:
        return true;
      case gotdata_outcome::failed:
        return false;
      case gotdata_outcome::apply:
        break;
    }
  }
  // A GOT-data load that cannot be relaxed keeps its GOT slot.
  if (type == R_SPARC_GOTDATA_OP) return true;
  if (type == R_SPARC_GOTDATA_HIX22 || type == R_SPARC_GOTDATA_LOX10) {
    // The relaxed pair encodes the distance from the GOT to the symbol itself, with no slot
    // involved.
    relocation -= got_symbol_address(p);
  } else if (needs_got(type)) {
    if (p.table == nullptr || p.table->got_section == nullptr)
      return not_supported(p, *rel, row, "without a global offset table");
    // From here the value is an offset inside the GOT, no longer the symbol's address.
    if (!relocate_got(p, *rel, row, sym, &relocation)) return false;
  }
  if (row->special_function == sparc_reloc_unsupported)
    return not_supported(p, *rel, row, "by this linker");
  bool plt_word = false;
  // Without a PLT entry the call goes straight to the symbol, as for locals and for functions
  // bound in this output.
  if (is_plt_call(type) && sym.entry != nullptr && p.table != nullptr &&
      p.table->plt_section != nullptr && sym.entry->plt_slot.offset != ~uint64_t(0)) {
    relocation = output_address_of(p.table->plt_section) + sym.entry->plt_slot.offset;
    sym.unresolved = false;
    // Unlike a call, a stored PLT address is absolute and may have to move with the module, so it
    // stays open for a dynamic copy.
    plt_word = type == R_SPARC_PLT32 || type == R_SPARC_PLT64;
  }
  // Code that finds the GOT relative to its own address gets a constant distance within the
  // module, so the loader must not be asked about it.
  bool got_pc = (type == R_SPARC_PC10 || type == R_SPARC_PC22 || type == R_SPARC_PC_HH22 ||
                 type == R_SPARC_PC_HM10 || type == R_SPARC_PC_LM22) &&
                sym.entry != nullptr &&
                std::strcmp(elf_entry_name(sym.entry), "_GLOBAL_OFFSET_TABLE_") == 0;
  // GOT and TLS types arrange their own loader records, so copying them here would add records
  // that sizing did not count in this section.
  if (!got_pc && !needs_got(type) && !is_tls_number(type) && p.table != nullptr &&
      p.table->dynamic_sections_made && (!is_plt_call(type) || plt_word) && !applied_by_row(type)) {
    dynamic_copy outcome;
    if (!copy_dynamic(
            p, *rel,
            plt_word ? (type == R_SPARC_PLT32 ? unsigned(R_SPARC_32) : unsigned(R_SPARC_64)) : type,
            sym, relocation, &outcome))
      return false;
    // The loader writes this field completely, taking the value from the record's addend.
    if (outcome == dynamic_copy::done) return true;
  }
  if (is_tls_number(type)) {
    // Comes last, because it may turn the relocation into a call or a local-exec form that the
    // update below then finishes.
    switch (relocate_tls(p, rel, &type, &row, &relocation, sym)) {
      case tls_outcome::done:
        return true;
      case tls_outcome::failed:
        return false;
      case tls_outcome::apply:
        break;
    }
  }

  // Reported, but the field is still filled from the value at hand and the pass goes on.
  if (sym.unresolved)
    _vof_report_error("%pB(%pA+%#lx): unresolvable %s relocation against symbol `%s'", p.input,
                      p.section, (unsigned long)rel->r_offset, row->name,
                      sym.entry != nullptr ? elf_entry_name(sym.entry) : local_name(p, sym));
  // Calls redirected to __tls_get_addr arrive here as WPLT30 and may become branches too. A
  // rewritten call already holds its displacement.
  if ((type == R_SPARC_WDISP30 || type == R_SPARC_WPLT30) && call_to_branch(p, *rel, relocation))
    return true;
  return report_status(p, *rel, type, row, sym, apply_field(p, *rel, type, row, relocation));
}

}  // namespace

// Returns 1 when the whole section was processed and 0 at the first relocation that fails. The
// relocation list itself may come back changed: entries blanked, moved or dropped.
int _vof_sparc_elf_relocate_section(vof *output, vof_link_info *info, vof *input,
                                    vof_section *section, uint8_t *contents,
                                    elf_reloc_record *relocs, elf_symbol_record *local_symbols,
                                    vof_section **local_sections) {
  vof_elf_file_data *t = elf_data_of(input);
  sparc_relocation_pass p{};
  p.output = output;
  p.info = info;
  p.input = input;
  p.section = section;
  p.contents = contents;
  p.local_symbols = local_symbols;
  p.local_sections = local_sections;
  p.table = elf_hash_table(info);
  uint64_t symbol_count = t->symtab_header.sh_size / elf::SYM_SIZE;
  // sh_info gives the number of locals only in a well-ordered table; otherwise each symbol may be
  // local and is judged by its section.
  p.local_count = t->bad_symtab ? symbol_count : t->symtab_header.sh_info;
  p.symbol_count = symbol_count;
  p.first_external = t->bad_symtab ? 0 : p.local_count;
  p.relocatable = vof_link_relocatable(info);
  // Position-independent executables relax TLS accesses as well.
  p.executable = info->output_kind == output_executable || info->output_kind == output_pie;
  bool removed = false;
  bool skip_next = false;
  p.first_reloc = relocs;
  p.removed = &removed;
  p.skip_next = &skip_next;
  // The entries the relocations name lie all over the link table.
  constexpr uint32_t entry_ahead = 16;
  // The count is read afresh on every turn, because drop_relocation may lower it.
  for (uint32_t i = 0; i < section->reloc_count;) {
    if (i + entry_ahead < section->reloc_count)
      elf_prefetch_named_entry(t->symbol_hashes, vof_elf32_r_symbol(relocs[i + entry_ahead].r_info),
                               p.first_external, symbol_count, sizeof(sparc_elf_link_hash_entry));
    removed = skip_next = false;
    if (!relocate_one(p, &relocs[i])) return 0;
    // A removed entry leaves its successor at this index, so the index stays. A consumed GD_ADD
    // moves it one further, past the word that was already rewritten.
    if (!removed) ++i;
    if (skip_next) ++i;
  }
  return 1;
}

// No bytes change here. The flag lets call_to_branch rewrite calls during relocation, when
// distances are final; sections keep their size, so no further relaxation round is asked for.
bool _vof_sparc_elf_relax_section(vof *, vof_section *section, vof_link_info *info, bool *again) {
  // A relocatable link has no final distances to judge calls by, so the combination is refused.
  if (vof_link_relocatable(info)) {
    if (info->callbacks != nullptr && info->callbacks->report_error != nullptr)
      info->callbacks->report_error(info, "%P%F: --relax and -r may not be used together\n");
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  *again = false;
  section->target_flag0 = 1;
  return true;
}
