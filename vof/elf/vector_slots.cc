// The slots every ELF vector shares for symbols and relocations: vector
// sizes bounded by what the file holds, reading through the class layer, the
// synthetic "@plt" symbols, and the small per-file queries and conversions.
#include <cinttypes>
#include <cstring>
#include <string>

#include "vof/elf/elf_vof.h"
#include "vof/elf/reader.h"
#include "vof/target.h"

namespace {

// Upper limit in bytes for the pointer vectors sized below. It is well under the largest int64_t,
// so a valid size stays positive and -1 remains free to mean failure.
constexpr uint64_t kTooMany = 0x0FFFFFFFFFFFFFFFull;

// The table's null entry is counted but not returned, and its slot serves as the terminator. Ten
// entries give nine symbols and a null pointer, or 80 bytes with 8-byte pointers. An empty table
// still needs one slot for the terminator.
int64_t symtab_bytes(vof *file, const elf_section_header *hdr) {
  // Only as many symbols as the file holds: a larger sh_size then fails
  // when the table is read, instead of sizing a vector first.
  uint64_t count = _vof_elf_entries_in_file(file, hdr, elf_backend(file)->size_info->sizeof_sym);
  // Comparing against the divided limit means the multiplication below can't wrap.
  if (count >= kTooMany / sizeof(asymbol *)) {
    vof_set_error(vof_error_file_too_big);
    return -1;
  }
  // The null symbol is not returned, but the vector is terminated.
  return int64_t(count == 0 ? sizeof(asymbol *) : count * sizeof(asymbol *));
}

}  // namespace

int64_t _vof_elf_symtab_size(vof *file) {
  return symtab_bytes(file, &elf_data_of(file)->symtab_header);
}

// allocation must have the room given by _vof_elf_symtab_size. A negative result is passed on and
// leaves the file's earlier symbol count as it was.
int64_t _vof_elf_read_symtab(vof *file, asymbol **allocation) {
  int64_t count = elf_backend(file)->size_info->read_symbols(file, allocation, false);
  if (count >= 0) file->symbol_count = uint32_t(count);
  return count;
}

int64_t _vof_elf_dynamic_symtab_size(vof *file) {
  // Section 0 is never a real table, so index 0 means that the file has no dynamic symbols. That
  // is reported as an error rather than as an empty table.
  if (elf_data_of(file)->dynsymtab_index == 0) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  return symtab_bytes(file, &elf_data_of(file)->dynsymtab_header);
}

// Works as _vof_elf_read_symtab does, but the last argument picks the dynamic table and the count
// is kept apart from that of the main one.
int64_t _vof_elf_read_dynamic_symtab(vof *file, asymbol **allocation) {
  int64_t count = elf_backend(file)->size_info->read_symbols(file, allocation, true);
  if (count >= 0) file->dynamic_symbol_count = uint32_t(count);
  return count;
}

int64_t _vof_elf_reloc_vector_size(vof *, vof_section *section) {
  // The extra slot is for the terminating null pointer. The count is widened first, so adding one
  // can't wrap even for the largest 32-bit count.
  return int64_t((uint64_t(section->reloc_count) + 1) * sizeof(vof_reloc_entry *));
}

// Fills relptr with pointers into section->relocs, not copies, so a change made through them
// changes the section's own relocations. The vector needs reloc_count + 1 slots, as
// _vof_elf_reloc_vector_size allows.
int64_t _vof_elf_read_relocs(vof *file, vof_section *section, vof_reloc_entry **relptr,
                             asymbol **symbols) {
  if (!elf_backend(file)->size_info->read_relocs(file, section, symbols, false)) return -1;
  for (unsigned i = 0; i < section->reloc_count; ++i) relptr[i] = &section->relocs[i];
  relptr[section->reloc_count] = nullptr;
  return section->reloc_count;
}

int64_t _vof_elf_dynamic_reloc_size(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t->dynsymtab_index == 0) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  // Starts at one for the terminator.
  uint64_t count = 1;
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    vof_elf_section_data *d = elf_data_of(s);
    if (d == nullptr) continue;
    const elf_section_header &h = d->this_header;
    // _vof_elf_read_dynamic_relocs picks sections by this same test and counts their entries in
    // the same way. The two must stay in step, or the vector sized here would be too small for
    // what is stored there.
    if (h.sh_link == t->dynsymtab_index && (h.sh_type == SHT_REL || h.sh_type == SHT_RELA) &&
        h.sh_entsize != 0) {
      count += _vof_elf_entries_in_file(file, &h);
      // Tested after each section rather than once at the end, so that the running sum can't wrap
      // unnoticed.
      if (count > kTooMany / sizeof(vof_reloc_entry *)) {
        vof_set_error(vof_error_file_too_big);
        return -1;
      }
    }
  }
  return int64_t(count * sizeof(vof_reloc_entry *));
}

// Joins the relocations of all matching sections into one null-terminated vector, in section
// order. The result is their number without the terminator, or -1 as soon as one section can't be
// read.
int64_t _vof_elf_read_dynamic_relocs(vof *file, vof_reloc_entry **storage, asymbol **syms) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t->dynsymtab_index == 0) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  int64_t ret = 0;
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    vof_elf_section_data *d = elf_data_of(s);
    if (d == nullptr) continue;
    const elf_section_header &h = d->this_header;
    if (h.sh_link != t->dynsymtab_index || (h.sh_type != SHT_REL && h.sh_type != SHT_RELA) ||
        h.sh_entsize == 0)
      continue;
    if (!elf_backend(file)->size_info->read_relocs(file, s, syms, true)) return -1;
    uint64_t n = _vof_elf_entries_in_file(file, &h);
    for (uint64_t i = 0; s->relocs != nullptr && i < n; ++i)
      storage[ret + int64_t(i)] = &s->relocs[i];
    ret += int64_t(n);
  }
  storage[ret] = nullptr;
  return ret;
}

// Makes a symbol such as "puts@plt" for each PLT entry. The result is a single heap block holding
// the symbols and then their names, so the caller frees it once, through *ret. Zero means there is
// nothing to make and -1 that reading or allocation failed.
int64_t _vof_elf_synthetic_symbols(vof *file, int64_t, asymbol **, int64_t dynsymcount,
                                   asymbol **dynsyms, asymbol **ret) {
  *ret = nullptr;
  const vof_elf_backend *backend = elf_backend(file);
  if ((file->flags & (DYNAMIC | EXEC_P)) == 0 || dynsymcount <= 0 ||
      backend->plt_symbol_value == nullptr)
    return 0;
  const char *relplt_name = backend->plt_reloc_section_name;
  if (relplt_name == nullptr)
    relplt_name = backend->rela_plts_and_copies ? ".rela.plt" : ".rel.plt";
  vof_section *relplt = vof_section_by_name(file, relplt_name);
  if (relplt == nullptr) return 0;
  const elf_section_header &hdr = elf_data_of(relplt)->this_header;
  // The PLT relocations must refer to the dynamic symbol table, because they are read against
  // dynsyms. The entry size is a divisor below and so must not be zero.
  if (hdr.sh_link != elf_data_of(file)->dynsymtab_index ||
      (hdr.sh_type != SHT_REL && hdr.sh_type != SHT_RELA) || hdr.sh_entsize == 0)
    return 0;
  vof_section *plt = vof_section_by_name(file, ".plt");
  if (plt == nullptr) return 0;
  if (!backend->size_info->read_relocs(file, relplt, dynsyms, true)) return -1;
  uint64_t count = hdr.sh_size / hdr.sh_entsize;
  // One relocation in the file can turn into several in memory. Multiplying by step finds the
  // first of each set: with a step of 3, file entry 2 starts at relocs[6].
  unsigned step = backend->size_info->int_rels_per_ext_rel;
  // Returns the text's length without its terminator, or zero when there is no addend. An addend
  // of 0x10 gives "+0x10", length 5. The longest text, "+0x" and 16 digits, fits easily in 32
  // bytes.
  auto addend_text = [](const vof_reloc_entry &r, char(&buf)[32]) {
    return r.addend != 0 ? std::snprintf(buf, sizeof buf, "+0x%" PRIx64, uint64_t(r.addend)) : 0;
  };
  // Names are sized from the text they will hold, whatever the addend's width.
  uint64_t size = count * sizeof(asymbol);
  for (uint64_t i = 0; i < count; ++i) {
    const vof_reloc_entry &r = relplt->relocs[i * step];
    char buf[32];
    // sizeof("@plt") is 5 and so already counts the terminator. "puts" with addend 0x10 takes 4 +
    // 5 + 5 = 14 bytes.
    size += std::strlen((*r.symbol_ref)->name) + sizeof("@plt") + size_t(addend_text(r, buf));
  }
  auto *s = static_cast<asymbol *>(vof_allocate(size));
  if (s == nullptr) return -1;
  // Names start after room for all count symbols, even though some may be skipped below, so the
  // symbol array can't run into them.
  char *names = reinterpret_cast<char *>(s + count);
  size_t used = 0;
  asymbol *out = s;
  int64_t n = 0;
  for (uint64_t i = 0; i < count; ++i) {
    vof_reloc_entry *p = &relplt->relocs[i * step];
    vof_vma addr = backend->plt_symbol_value(i, plt, p);
    // All ones means that the backend found no PLT address for this relocation. The entry is
    // dropped, so n can end up smaller than count.
    if (addr == ~vof_vma(0)) continue;
    *out = **p->symbol_ref;
    // The copied symbol may be an undefined import with no binding flag. It now has a place in
    // .plt, so it is made global unless it was local.
    if ((out->flags & SYM_LOCAL) == 0) out->flags |= SYM_GLOBAL;
    // The copy keeps the owner of the ELF symbol but has no ELF record behind it. This flag is
    // what stops elf_record_of from casting it.
    out->flags |= SYM_SYNTHETIC;
    out->section = plt;
    // Symbol values are relative to their section: address 0x1030 with .plt at 0x1000 is stored as
    // 0x30.
    out->value = addr - plt->vma;
    out->client_data.p = nullptr;
    out->name = names + used;
    size_t len = std::strlen((*p->symbol_ref)->name);
    std::memcpy(names + used, (*p->symbol_ref)->name, len);
    char buf[32];
    int w = addend_text(*p, buf);
    std::memcpy(names + used + len, buf, size_t(w));
    std::memcpy(names + used + len + size_t(w), "@plt", sizeof "@plt");
    used += len + size_t(w) + sizeof "@plt";
    ++out;
    ++n;
  }
  *ret = s;
  return n;
}

// Allocates the larger ELF record, zeroed, and returns the general symbol inside it. Code that
// casts an ELF file's symbols back to vof_elf_symbol depends on this. The memory comes from the
// file's arena, so it is not freed on its own.
asymbol *_vof_elf_new_symbol(vof *file) {
  auto *newsym = static_cast<vof_elf_symbol *>(vof_arena_zalloc(file, sizeof(vof_elf_symbol)));
  if (newsym == nullptr) return nullptr;
  newsym->symbol.owner = file;
  return &newsym->symbol;
}

void _vof_elf_symbol_info(vof *, asymbol *symbol, vof_symbol_info *ret) {
  vof_fill_symbol_info(symbol, ret);
}

// Accepts names such as ".L12", "..x" and "_.L_5", and "L", a digit and then a byte of value 1.
// "L1" by itself is an ordinary name. The tests run left to right and stop at the first mismatch,
// so a short name is not read past its terminator.
bool _vof_elf_local_label_test(vof *, const char *name) {
  if (name[0] == '.' && (name[1] == 'L' || name[1] == '.')) return true;
  if (name[0] == '_' && name[1] == '.' && name[2] == 'L' && name[3] == '_') return true;
  if (name[0] == 'L' && name[1] >= '0' && name[1] <= '9' && name[2] == 1) return true;
  return false;
}

vof_line_number *_vof_elf_get_lineno(vof *, asymbol *) { VOF_ABORT("_vof_elf_get_lineno"); }

bool _vof_elf_choose_arch_mach(vof *file, vof_architecture arch, unsigned long machine) {
  const vof_elf_backend *backend = elf_backend(file);
  // Refused only when both architectures are known and differ. An unknown one on either side
  // leaves the decision to the default function.
  if (backend->architecture != vof_arch_unknown && arch != vof_arch_unknown &&
      arch != backend->architecture)
    return false;
  return vof_default_set_arch_and_mach(file, arch, machine);
}

bool _vof_elf_close_cleanup(vof *file) {
  _vof_elf_release_line_data(file);
  return _vof_archive_close_cleanup(file);
}

// The size in bytes of the buffer that vof_elf_copy_program_headers needs. There is no terminator,
// so zero is a valid answer for a file without program headers.
int64_t vof_elf_program_header_bound(vof *file) {
  if (!vof_is_elf(file)) {
    vof_set_error(vof_error_wrong_format);
    return -1;
  }
  return int64_t(elf_data_of(file)->header.e_phnum) * int64_t(sizeof(elf_program_header));
}

// The caller provides dest with at least vof_elf_program_header_bound bytes. The result is a
// number of headers, not of bytes, and -1 means that the file is not ELF.
int vof_elf_copy_program_headers(vof *file, elf_program_header *dest) {
  if (!vof_is_elf(file)) {
    vof_set_error(vof_error_wrong_format);
    return -1;
  }
  vof_elf_file_data *t = elf_data_of(file);
  unsigned n = t->header.e_phnum;
  if (n != 0 && t->program_headers != nullptr)
    std::memcpy(dest, t->program_headers, n * sizeof(elf_program_header));
  return int(n);
}

vof *vof_elf_file_from_remote_memory(vof *templ, vof_vma header_address, vof_size_type size,
                                     vof_vma *load_base_out,
                                     int (*read_memory)(vof_vma, uint8_t *, vof_size_type)) {
  return elf_backend(templ)->image_from_memory(templ, header_address, size, load_base_out,
                                               read_memory);
}

namespace {

// The output's row of the same name and field: the name as it stands, or
// with the prefix of the output's own names (taken from its 32-bit row) for
// a table whose names carry none.
const vof_reloc_howto *same_named_howto(vof *file, const vof_reloc_howto *old) {
  if (old == nullptr || old->name == nullptr || file->vector->op_howto_by_name == nullptr)
    return nullptr;
  // A matching name is not enough, since a row with another width, shift or mask would patch other
  // bits. pc_offset is left out of the comparison because the caller corrects the addend for it.
  auto same_field = [old](const vof_reloc_howto *h) {
    return h != nullptr && h->size_code == old->size_code && h->right_shift == old->right_shift &&
           h->pc_relative == old->pc_relative && h->dst_mask == old->dst_mask;
  };
  // A lookup that finds nothing is no failure here, as the caller has another way to map the
  // relocation, so any error the lookups set is undone at the end.
  vof_error_code saved = vof_last_error();
  const vof_reloc_howto *found = file->vector->op_howto_by_name(file, old->name);
  if (!same_field(found)) {
    found = nullptr;
    const vof_reloc_howto *word = file->vector->op_howto_by_code(file, VOF_RELOC_32);
    size_t length = word != nullptr && word->name != nullptr ? std::strlen(word->name) : 0;
    // The prefix is the name of the 32-bit row without its "32": "R_SPARC_32" gives "R_SPARC_",
    // and an old name "HI22" is then tried as "R_SPARC_HI22". The length test makes sure that the
    // prefix is not empty.
    if (length > 2 && std::strcmp(word->name + length - 2, "32") == 0) {
      std::string name(word->name, length - 2);
      // A name that already has the prefix was fully tried above, and adding it twice would find
      // nothing.
      if (std::strncmp(old->name, name.c_str(), name.size()) != 0) {
        name += old->name;
        found = file->vector->op_howto_by_name(file, name.c_str());
        if (!same_field(found)) found = nullptr;
      }
    }
  }
  vof_set_error(saved);
  return found;
}

}  // namespace

// Gives a relocation from another object format a row of file's own target. It looks first for the
// same name and field, then for a generic code of the same width. True with nothing changed means
// that no conversion was needed; false means that none was found, with the error set.
bool _vof_elf_adapt_foreign_reloc(vof *file, vof_reloc_entry *reloc) {
  asymbol *sym = reloc->symbol_ref != nullptr ? *reloc->symbol_ref : nullptr;
  // The format is judged by the symbol's owner. A relocation without a symbol or an owner gives
  // nothing to compare and is left alone.
  if (sym == nullptr || sym->owner == nullptr || sym->owner->vector == file->vector) return true;
  const vof_reloc_howto *old = reloc->howto;
  vof_reloc_code code = VOF_RELOC_UNINITIALIZED;
  // Mended: mapping by bit size alone refuses every SPARC hi/lo, call and
  // branch relocation of a COFF or a.out input; a row of the same name and
  // field keeps them.
  const vof_reloc_howto *named = same_named_howto(file, old);
  if (named != nullptr) {
    // Rows differ in whether the relocation's own address is taken off when the value is computed,
    // so the addend makes up the difference. At address 0x20, an addend of 0 becomes 0x20 if only
    // the new row has pc_offset, or -0x20 if only the old one has.
    if (old->pc_relative && named->pc_offset != old->pc_offset)
      reloc->addend += named->pc_offset ? reloc->address : -reloc->address;
    reloc->howto = named;
    return true;
  }
  // The two switches cover different widths: 12 and 24 bits only when PC-relative, 14 and 26 only
  // when not. A width without a case leaves code uninitialized and is refused below.
  if (old != nullptr && old->pc_relative) {
    switch (old->bit_size) {
      case 8:
        code = VOF_RELOC_8_PCREL;
        break;
      case 12:
        code = VOF_RELOC_12_PCREL;
        break;
      case 16:
        code = VOF_RELOC_16_PCREL;
        break;
      case 24:
        code = VOF_RELOC_24_PCREL;
        break;
      case 32:
        code = VOF_RELOC_32_PCREL;
        break;
      case 64:
        code = VOF_RELOC_64_PCREL;
        break;
      default:
        break;
    }
  } else if (old != nullptr) {
    switch (old->bit_size) {
      case 8:
        code = VOF_RELOC_8;
        break;
      case 14:
        code = VOF_RELOC_14;
        break;
      case 16:
        code = VOF_RELOC_16;
        break;
      case 26:
        code = VOF_RELOC_26;
        break;
      case 32:
        code = VOF_RELOC_32;
        break;
      case 64:
        code = VOF_RELOC_64;
        break;
      default:
        break;
    }
  }
  const vof_reloc_howto *howto =
      code != VOF_RELOC_UNINITIALIZED ? file->vector->op_howto_by_code(file, code) : nullptr;
  // Covers a missing old row, a width without a code and a target without a row for the code. Past
  // this test old can't be null, since code is set only when old exists.
  if (howto == nullptr) {
    _vof_report_error("%pB: %s unsupported", file, old != nullptr && old->name ? old->name : "");
    vof_set_error(vof_error_sorry);
    return false;
  }
  if (old->pc_relative && howto->pc_offset != old->pc_offset) {
    if (howto->pc_offset)
      reloc->addend += reloc->address;
    else
      reloc->addend -= reloc->address;
  }
  reloc->howto = howto;
  return true;
}

bool _vof_elf_no_info_to_howto(vof *, vof_reloc_entry *, const elf_reloc_record *) {
  VOF_ABORT("_vof_elf_no_info_to_howto");
}

// Reports the relocation as done without touching the section contents.
vof_reloc_status _vof_elf_vtable_reloc_fn(vof *, vof_reloc_entry *, asymbol *, void *,
                                          vof_section *, vof *, char **) {
  return RELOC_OK;
}

int _vof_elf_reloc_type_class_default(vof_link_info *, vof_section *, const elf_reloc_record *) {
  return 0;
}

namespace {

const vof_reloc_howto generic_howto =
    vof_make_howto(0, 0, 3, 0, false, 0, OVERFLOW_NONE, nullptr, "UNKNOWN", false, 0, 0, false);

}  // namespace

// Gives every relocation the same shared "UNKNOWN" row, whatever its type, and never fails. The
// entry only points to the row, so the row must stay unchanged.
bool _vof_elf_generic_reloc_to_howto(vof *, vof_reloc_entry *entry, const elf_reloc_record *) {
  entry->howto = &generic_howto;
  return true;
}

// The index is read from client_data, so the output symbols must have been numbered first. Index 0
// is the null symbol of an ELF table and therefore means that no number was given.
int32_t _vof_elf_output_symbol_index(vof *file, asymbol **symbol_slot) {
  asymbol *symbol = *symbol_slot;
  int64_t idx = int64_t(symbol->client_data.i);
  vof_elf_output_data *out = elf_data_of(file)->output;
  // A section symbol without a number, for instance one from an input file, is replaced by the
  // symbol of the section in this output file that its section went into.
  if (idx == 0 && (symbol->flags & SYM_SECTION) != 0 && symbol->section != nullptr &&
      out != nullptr) {
    vof_section *sec = symbol->section;
    if (sec->owner != file && sec->output_section != nullptr) sec = sec->output_section;
    // The section must belong to this file before its index is used, because section_symbols is
    // laid out by this file's own section numbers.
    if (sec->owner == file && sec->index >= 0 && sec->index < out->section_symbol_count &&
        out->section_symbols != nullptr && out->section_symbols[sec->index] != nullptr)
      idx = int64_t(out->section_symbols[sec->index]->client_data.i);
  }
  // Still no number, so the symbol is not in the output table. Returning 0 would quietly tie the
  // relocation to the null symbol, so this is an error instead.
  if (idx == 0) {
    _vof_report_error("%pB: symbol `%s' required but not present", file,
                      symbol->name != nullptr ? symbol->name : "");
    vof_set_error(vof_error_no_symbols);
    return -1;
  }
  return int32_t(idx);
}
