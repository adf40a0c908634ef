// The ".symtab" of an ELF file written without a link: the client's symbols
// reordered locals first, a section symbol for every section, and each
// symbol converted to its ELF record with its name in a new ".strtab".
#include <memory>
#include <new>

#include "vof/elf/write_internal.h"

using namespace elf_write;

namespace {

// Marks an ELF record that has no name. vof_elf_strtab_add reports failure with the same value, so
// convert_symbols tests for it right after adding. Zero would not do as the marker, because the
// staged null symbol already holds 0 in st_name.
constexpr uint64_t no_name = ~uint64_t(0);

// Returns the ELF form of a symbol, or null when its owner is missing or is not an ELF file. The
// test is on the symbol's own owner, not on the output file, so symbols from other formats can
// reach the writer. The cast relies on the asymbol sitting at the start of vof_elf_symbol.
vof_elf_symbol *elf_view(asymbol *sym) {
  if (sym->owner == nullptr || !vof_is_elf(sym->owner)) return nullptr;
  return reinterpret_cast<vof_elf_symbol *>(sym);
}

// First half: locals before globals, and a symbol standing for each section.
bool order_symbols(vof *file) {
  // Counts first, then places, because the position of the first global depends on the final
  // number of locals. With 3 locals and 2 globals, the locals get ELF indices 1 to 3, the globals
  // 4 and 5, and sh_info becomes 4.
  vof_elf_file_data *t = elf_data_of(file);
  vof_elf_output_data *out = t->output;
  asymbol **syms = file->output_symbols;
  unsigned symcount = syms != nullptr ? file->symbol_count : 0;

  // Section indices may have gaps, so the table is sized by the highest index rather than by the
  // number of sections. With no sections max_index stays -1 and slots is 0; the extra element
  // keeps the allocation from being empty.
  int32_t max_index = -1;
  for (vof_section *s = file->first_section; s != nullptr; s = s->next)
    if (s->index > max_index) max_index = s->index;
  uint64_t slots = uint64_t(max_index + 1);
  auto **sect_syms =
      static_cast<asymbol **>(vof_arena_zalloc_array(file, slots + 1, sizeof(asymbol *)));
  if (sect_syms == nullptr) return false;
  out->section_symbols = sect_syms;
  // This is the number of slots, not of symbols: a section without a section symbol leaves a null
  // entry.
  out->section_symbol_count = int32_t(slots);

  for (unsigned i = 0; i < symcount; ++i) {
    asymbol *sym = syms[i];
    // A section symbol with a nonzero value marks a point inside the section, so it cannot stand
    // for the section as a whole.
    if ((sym->flags & SYM_SECTION) == 0 || sym->value != 0 ||
        _vof_elf_ignore_section_symbol(file, sym) || vof_is_abs_section(sym->section))
      continue;
    vof_section *sec = sym->section;
    // A client symbol may name an input section; it then stands for the output section which that
    // input goes into. If two symbols name the same section, the later one takes the slot.
    if (sec->owner != file) sec = sec->output_section;
    if (sec != nullptr && sec->owner == file && sec->index >= 0 && uint64_t(sec->index) < slots)
      sect_syms[sec->index] = sym;
  }

  auto dropped = [file](asymbol *sym) {
    return (sym->flags & SYM_SECTION) != 0 && _vof_elf_ignore_section_symbol(file, sym);
  };
  uint64_t num_locals = 0, num_globals = 0;
  for (unsigned i = 0; i < symcount; ++i) {
    if (_vof_elf_symbol_is_global(file, syms[i]))
      ++num_globals;
    else if (!dropped(syms[i]))
      ++num_locals;
  }
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    // A section whose slot was filled from the client's own symbols needs no second symbol.
    if (s->symbol == nullptr || dropped(s->symbol) || sect_syms[s->index] != nullptr) continue;
    if (_vof_elf_symbol_is_global(file, s->symbol))
      ++num_globals;
    else
      ++num_locals;
  }
  uint64_t total = num_locals + num_globals;
  // The table and every index in it must fit the file's 32-bit fields.
  if ((total + 1) * size_info(file)->sizeof_sym > field_limit(file) || total >= 0xffffffffu) {
    _vof_report_error("%pB: too many symbols for this file format", file);
    vof_set_error(vof_error_file_too_big);
    return false;
  }

  // The array is zeroed and has one spare element, so a null follows the last symbol.
  auto **new_syms =
      static_cast<asymbol **>(vof_arena_zalloc_array(file, total + 1, sizeof(asymbol *)));
  if (new_syms == nullptr) return false;
  uint64_t next_local = 0, next_global = 0;
  auto place = [&](asymbol *sym, bool global) {
    // Locals fill from the front and globals from num_locals on, each with its own counter.
    // client_data.i is one more than the array position, because ELF index 0 belongs to the null
    // symbol.
    uint64_t i = global ? num_locals + next_global++ : next_local++;
    new_syms[i] = sym;
    sym->client_data.i = i + 1;
  };
  // The placing loops must accept exactly the symbols that the counting loops accepted. If the
  // tests differ, locals run into the globals' part of the array or null holes remain, and
  // convert_symbols dereferences each entry.
  for (unsigned i = 0; i < symcount; ++i) {
    asymbol *sym = syms[i];
    if (_vof_elf_symbol_is_global(file, sym))
      place(sym, true);
    else if (!dropped(sym))
      place(sym, false);
  }
  for (bool global : {false, true}) {
    for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
      asymbol *sym = s->symbol;
      if (sym == nullptr || dropped(sym) || sect_syms[s->index] != nullptr) continue;
      if (_vof_elf_symbol_is_global(file, sym) != global) continue;
      place(sym, global);
    }
  }
  // Contributed symbols are recorded only after both passes have seen the
  // array as the client left it.
  for (uint64_t i = 0; i < total; ++i) {
    asymbol *sym = new_syms[i];
    if (sym->section != nullptr && sym == sym->section->symbol && (sym->flags & SYM_SECTION) != 0 &&
        sym->section->owner == file && sect_syms[sym->section->index] == nullptr)
      sect_syms[sym->section->index] = sym;
  }
  if (!vof_assign_symbol_table(file, new_syms, unsigned(total))) return false;
  // ELF wants sh_info to be the index of the first non-local symbol; the 1 accounts for the null
  // symbol.
  t->symtab_header.sh_info = uint32_t(num_locals + 1);
  return true;
}

unsigned symbol_type(vof *file, asymbol *sym, vof_elf_symbol *esym) {
  unsigned type;
  if ((sym->flags & SYM_THREAD_LOCAL) != 0)
    type = STT_TLS;
  else if ((sym->flags & SYM_INDIRECT_FUNCTION) != 0)
    type = STT_GNU_IFUNC;
  else if ((sym->flags & SYM_FUNCTION) != 0)
    type = STT_FUNC;
  else if ((sym->flags & SYM_OBJECT) != 0)
    type = STT_OBJECT;
  else if ((sym->flags & SYM_RELC) != 0)
    type = STT_RELC;
  else if ((sym->flags & SYM_SRELC) != 0)
    type = STT_SRELC;
  else
    type = STT_NOTYPE;
  // The section has the last say over the flags: a function or object symbol in a thread-local
  // section still becomes STT_TLS.
  if (sym->section != nullptr && (sym->section->flags & THREAD_LOCAL) != 0) type = STT_TLS;
  const vof_elf_backend *bed = elf_backend(file);
  // The backend can replace the type, but just for symbols that carry an ELF record, since the
  // hook needs one.
  if (esym != nullptr && bed->symbol_type_on_output != nullptr)
    type = unsigned(bed->symbol_type_on_output(&esym->elf_record, int(type)));
  return type;
}

// Combines binding and type. The order of the tests matters: section, common and undefined symbols
// are settled before the general binding flags are read, so an undefined symbol comes out weak or
// global whatever else is set.
unsigned symbol_info(vof *file, asymbol *sym, bool common, unsigned type) {
  uint32_t f = sym->flags;
  if ((f & SYM_SECTION) != 0)
    return elf_st_info((f & SYM_GLOBAL) != 0 ? STB_GLOBAL : STB_LOCAL, STT_SECTION);
  if (common) {
    if (type == STT_TLS) return elf_st_info(STB_GLOBAL, STT_TLS);
    if ((file->flags & CONVERT_COMMON) != 0)
      return elf_st_info(STB_GLOBAL,
                         (file->flags & COMMON_AS_STT_COMMON) != 0 ? STT_COMMON : STT_OBJECT);
    return elf_st_info(STB_GLOBAL, (f & SYM_ELF_COMMON) != 0 ? STT_COMMON : STT_OBJECT);
  }
  if (vof_is_und_section(sym->section))
    return elf_st_info((f & SYM_WEAK) != 0 ? STB_WEAK : STB_GLOBAL, type);
  if ((f & SYM_FILE) != 0) return elf_st_info(STB_LOCAL, STT_FILE);
  unsigned bind;
  // The first match wins: a symbol flagged both weak and global is written as weak, and one with
  // none of these flags as local.
  if ((f & SYM_LOCAL) != 0)
    bind = STB_LOCAL;
  else if ((f & SYM_UNIQUE) != 0)
    bind = STB_GNU_UNIQUE;
  else if ((f & SYM_WEAK) != 0)
    bind = STB_WEAK;
  else if ((f & SYM_GLOBAL) != 0)
    bind = STB_GLOBAL;
  else
    bind = STB_LOCAL;
  return elf_st_info(bind, type);
}

// Index of a section that exists only in ELF form, for a symbol copied from
// a file where it was defined relative to one.
uint32_t mapped_index(vof *file, uint32_t shndx) {
  vof_elf_file_data *t = elf_data_of(file);
  switch (shndx) {
    case SHN_MAP_SYMTAB:
      return t->symtab_index;
    case SHN_MAP_DYNSYM:
      return t->dynsymtab_index;
    case SHN_MAP_STRTAB:
      return t->output->strtab_index;
    case SHN_MAP_SHSTRTAB:
      return t->output->shstrtab_index;
    case SHN_MAP_SYMTAB_SHNDX:
      // Without an extension table in the output the number cannot be
      // written (it is not a real index); such a symbol becomes absolute.
      return t->symtab_shndx_list != nullptr ? t->symtab_shndx_list->index : SHN_ABS;
    default:
      return SHN_ABS;
  }
}

bool section_number(vof *file, asymbol *sym, vof_section *sec, vof_elf_symbol *esym,
                    uint32_t *shndx) {
  // An absolute symbol with a recorded index may carry one of the SHN_MAP_ values stored by
  // _vof_elf_copy_symbol_data; mapped_index turns it into this file's own number. Other recorded
  // values come back as SHN_ABS.
  if (vof_is_abs_section(sec) && esym != nullptr && esym->elf_record.st_shndx != 0) {
    *shndx = mapped_index(file, esym->elf_record.st_shndx);
    return true;
  }
  uint32_t index = vof_elf_section_index_of(file, sec);
  if (index == SHN_BAD) {
    // The section may belong to another file, so a section of the same name in this file is
    // accepted in its place.
    vof_section *same = vof_section_by_name(file, sec->name);
    if (same != nullptr) index = vof_elf_section_index_of(file, same);
  }
  if (index == SHN_BAD) {
    _vof_report_error("unable to find equivalent output section for symbol '%s' from section '%s'",
                      sym->name != nullptr ? sym->name : "<Local sym>", sec->name);
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  *shndx = index;
  return true;
}

// A record waiting for its final name offset, with its positions in the symbol table and in the
// extended index table.
struct staged_symbol {
  elf_symbol_record record;
  uint64_t dest_index;
  uint64_t destshndx_index;
};

// Second half: the ELF records and their names.
bool convert_symbols(vof *file, bool relocatable, vof_elf_strtab *strtab) {
  vof_elf_file_data *t = elf_data_of(file);
  const vof_elf_backend *bed = elf_backend(file);
  const vof_elf_size_info *si = bed->size_info;
  uint64_t n = file->symbol_count;
  asymbol **syms = file->output_symbols;

  elf_section_header *symtab = &t->symtab_header;
  symtab->sh_type = SHT_SYMTAB;
  symtab->sh_entsize = si->sizeof_sym;
  symtab->sh_size = si->sizeof_sym * (n + 1);
  symtab->sh_addralign = uint64_t(1) << si->log_file_align;
  t->strtab_header.sh_type = SHT_STRTAB;

  // The staging array is temporary and freed on return, while the encoded table lives in the
  // file's arena because symtab_header keeps pointing to it. Both have n + 1 entries; entry 0
  // stays zero-initialised as the null symbol.
  std::unique_ptr<staged_symbol[]> staged(new (std::nothrow) staged_symbol[n + 1]());
  auto *outbound =
      static_cast<unsigned char *>(vof_arena_zalloc_array(file, n + 1, si->sizeof_sym));
  if (staged == nullptr || outbound == nullptr) {
    vof_set_error(vof_error_no_memory);
    return false;
  }
  unsigned char *shndx_buffer = nullptr;
  vof_elf_section_list *shndx_list = t->symtab_shndx_list;
  // The extension table is filled in just when its header has been given a name. Otherwise
  // shndx_buffer stays null, and section indices too large for the symbol record are refused
  // below.
  if (shndx_list != nullptr && shndx_list->hdr.sh_name != 0) {
    shndx_buffer = static_cast<unsigned char *>(vof_arena_zalloc_array(file, n + 1, 4));
    if (shndx_buffer == nullptr) return false;
    elf_section_header *h = &shndx_list->hdr;
    h->contents = shndx_buffer;
    h->sh_type = SHT_SYMTAB_SHNDX;
    h->sh_size = (n + 1) * 4;
    h->sh_entsize = 4;
    h->sh_addralign = 4;
  }

  bool keep_names =
      bed->keep_section_symbol_names != nullptr && bed->keep_section_symbol_names(file);
  uint64_t ext_index = 0;
  for (uint64_t i = 0; i < n; ++i) {
    asymbol *sym = syms[i];
    staged_symbol &out = staged[i + 1];
    elf_symbol_record &rec = out.record;
    // Non-global section symbols are written without a name unless the backend asks to keep them.
    if ((sym->flags & (SYM_SECTION | SYM_GLOBAL)) == SYM_SECTION && !keep_names) {
      rec.st_name = no_name;
    } else {
      rec.st_name = vof_elf_strtab_add(strtab, sym->name != nullptr ? sym->name : "", true);
      if (rec.st_name == no_name) return false;
    }
    vof_elf_symbol *esym = elf_view(sym);
    vof_section *sec = sym->section;
    if (sec == nullptr) {
      _vof_report_error("%pB: symbol `%s' has no section", file,
                        sym->name != nullptr ? sym->name : "");
      vof_set_error(vof_error_invalid_operation);
      return false;
    }
    bool common = (sym->flags & SYM_SECTION) == 0 && vof_is_com_section(sec);
    uint32_t shndx;
    if (!common) {
      // Moves the value from the input section to the output section. With value 0x10,
      // output_offset 0x200 and an output vma of 0x400000, the result is 0x400210, or 0x210 for
      // relocatable output, which stays relative to the section. sec must be switched before its
      // vma is added and before section_number looks it up.
      vof_vma value = sym->value + sec->output_offset;
      if (sec->output_section != nullptr) sec = sec->output_section;
      if (!relocatable) value += sec->vma;
      rec.st_value = value;
      rec.st_size = esym != nullptr ? esym->elf_record.st_size : 0;
      if (!section_number(file, sym, sec, esym, &shndx)) return false;
    } else {
      // For a common symbol the generic value is its size, and st_value holds the alignment. An
      // alignment from the ELF record is kept; otherwise the size is rounded up to a power of two,
      // at most 16: size 5 gives 8, size 40 gives 16.
      rec.st_size = sym->value;
      if (esym != nullptr && esym->elf_record.st_value != 0)
        rec.st_value = esym->elf_record.st_value;
      else if (sym->value >= 16)
        rec.st_value = 16;
      else
        rec.st_value = uint64_t(1) << vof_ceil_log2(sym->value);
      shndx = vof_elf_section_index_of(file, sec);
    }
    rec.st_shndx = shndx;
    // Indices in this range are real sections whose numbers collide with the reserved values of
    // the file's narrow field, so they can be written only through the extension table.
    if (shndx >= SHN_LORESERVE_FILE && shndx < SHN_LORESERVE && shndx_buffer == nullptr) {
      _vof_report_error("%pB: symbol `%s' needs a section index the symbol table cannot hold", file,
                        sym->name != nullptr ? sym->name : "");
      vof_set_error(vof_error_bad_value);
      return false;
    }
    rec.st_info = uint8_t(symbol_info(file, sym, common, symbol_type(file, sym, esym)));
    rec.st_other = esym != nullptr ? esym->elf_record.st_other : 0;
    rec.backend_byte = esym != nullptr ? esym->elf_record.backend_byte : 0;
    out.dest_index = i + 1;
    out.destshndx_index = shndx_buffer != nullptr ? ++ext_index : 0;
  }

  // Until this call st_name holds what vof_elf_strtab_add returned, not an offset in the file.
  // Offsets are settled once the names are all in, which is why records are encoded in a second
  // loop.
  vof_elf_strtab_finalize(strtab);
  for (uint64_t i = 0; i <= n; ++i) {
    staged_symbol &s = staged[i];
    s.record.st_name =
        s.record.st_name == no_name ? 0 : vof_elf_strtab_offset(strtab, s.record.st_name);
    si->swap_symbol_out(file, &s.record, outbound + s.dest_index * si->sizeof_sym,
                        shndx_buffer != nullptr ? shndx_buffer + s.destshndx_index * 4 : nullptr);
  }
  symtab->contents = outbound;

  elf_section_header *str = &t->strtab_header;
  // Just the header is completed here; the string bytes stay in strtab, which the caller still
  // needs for writing them.
  str->sh_size = vof_elf_strtab_size(strtab);
  str->sh_type = SHT_STRTAB;
  str->sh_flags = bed->string_table_flags;
  str->sh_addr = 0;
  str->sh_link = 0;
  str->sh_info = 0;
  str->sh_addralign = 1;
  str->sh_entsize = 0;
  return true;
}

}  // namespace

// On success the caller owns *strtab_out; on failure it is null and the table has been freed.
// order_symbols must run first, because convert_symbols reads the reordered list and its count
// from the file.
bool _vof_elf_build_symbol_table(vof *file, bool relocatable, vof_elf_strtab **strtab_out) {
  *strtab_out = nullptr;
  if (!order_symbols(file)) return false;
  vof_elf_strtab *strtab = vof_elf_strtab_new();
  if (strtab == nullptr) return false;
  if (!convert_symbols(file, relocatable, strtab)) {
    vof_elf_strtab_free(strtab);
    return false;
  }
  *strtab_out = strtab;
  return true;
}

// Records which ELF-only section an absolute symbol referred to, in a form that survives
// renumbering. If the input's symbol table is section 30 and the symbol has st_shndx 30, the
// output symbol gets SHN_MAP_SYMTAB, which mapped_index later replaces with the output's own
// index. With no match the output symbol is left as it was; that is not an error.
bool _vof_elf_copy_symbol_data(vof *ibfd, asymbol *isym, vof *obfd, asymbol *osym) {
  if (!vof_is_elf(ibfd) || !vof_is_elf(obfd)) return true;
  vof_elf_symbol *in = elf_view(isym);
  vof_elf_symbol *out = elf_view(osym);
  if (in == nullptr || out == nullptr) return true;
  uint32_t shndx = in->elf_record.st_shndx;
  // Index 0 is turned away here, so the comparisons below cannot match a table that is absent and
  // has index 0.
  if (!vof_is_abs_section(isym->section) || shndx == 0) return true;
  vof_elf_file_data *t = elf_data_of(ibfd);
  uint32_t mapped = 0;
  if (shndx == t->symtab_index)
    mapped = SHN_MAP_SYMTAB;
  else if (shndx == t->dynsymtab_index)
    mapped = SHN_MAP_DYNSYM;
  else if (t->symtab_index != 0 && shndx == t->symtab_header.sh_link)
    mapped = SHN_MAP_STRTAB;
  else if (shndx == t->header.e_shstrndx)
    mapped = SHN_MAP_SHSTRTAB;
  for (vof_elf_section_list *e = t->symtab_shndx_list; mapped == 0 && e != nullptr; e = e->next)
    if (shndx == e->index) mapped = SHN_MAP_SYMTAB_SHNDX;
  if (mapped != 0) out->elf_record.st_shndx = mapped;
  return true;
}
