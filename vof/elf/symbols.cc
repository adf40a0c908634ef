// Raw ELF symbols: reading a range of a symbol table (with its extended
// section indices) through the checked range read, symbol names, the cache
// of symbols read by index, and the symbol hash functions.
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <vector>

#include "vof/elf/elf_vof.h"
#include "vof/elf/reader.h"

namespace {

// Only a full read counts as success. A short count fails just as a failed seek does, so no caller
// goes on to decode a buffer that was filled in part.
bool read_into(vof *file, file_ptr offset, void *buffer, vof_size_type size) {
  if (vof_set_file_position(file, offset, SEEK_SET) != 0) return false;
  return vof_read_bytes(buffer, int64_t(size), file) == int64_t(size);
}

}  // namespace

// Returns record_buffer or, when that is null, a new heap array that the caller owns. Null means
// failure, except that a count of zero hands record_buffer straight back, null or not. When given,
// raw_buffer must hold count * SYM_SIZE bytes and raw_shndx count * 4 bytes; both are only scratch
// space for the undecoded data.
elf_symbol_record *vof_elf_get_elf_syms(vof *input, elf_section_header *symtab, size_t count,
                                        size_t first, elf_symbol_record *record_buffer,
                                        void *raw_buffer, unsigned char *raw_shndx) {
  if (vof_flavour_of(input) != FLAVOUR_ELF || elf_data_of(input) == nullptr)
    VOF_ABORT("vof_elf_get_elf_syms");
  if (count == 0) return record_buffer;
  vof_elf_file_data *t = elf_data_of(input);
  const vof_elf_backend *backend = elf_backend(input);

  elf_section_header *shndx_header = nullptr;
  // An extended index table belongs to the symbol table its sh_link names, and sh_link is checked
  // against section_count before it indexes the headers. The file's main symbol table falls back
  // to the first index table in the list when none matches; another symbol table goes on without
  // one.
  if (t->symtab_shndx_list != nullptr) {
    for (vof_elf_section_list *e = t->symtab_shndx_list; e != nullptr; e = e->next)
      if (e->hdr.sh_link < t->section_count && t->section_headers[e->hdr.sh_link] == symtab) {
        shndx_header = &e->hdr;
        break;
      }
    if (shndx_header == nullptr && symtab == &t->symtab_header)
      shndx_header = &t->symtab_shndx_list->hdr;
  }

  // Bounded first, so that neither product below can wrap.
  constexpr uint64_t kMostSymbols = uint64_t(1) << 40;
  if (count > kMostSymbols || first > kMostSymbols) {
    vof_set_error(vof_error_file_truncated);
    return nullptr;
  }
  uint64_t amt = uint64_t(count) * elf::SYM_SIZE;
  uint64_t pos = uint64_t(symtab->sh_offset) + uint64_t(first) * elf::SYM_SIZE;
  if (!_vof_elf_size_fits_file(input, pos, amt)) {
    vof_set_error(vof_error_file_truncated);
    return nullptr;
  }
  // Into the caller's buffers when given, otherwise into owned ones.
  // A range the file's size bounds is read into memory not cleared first.
  std::vector<uint8_t> owned_raw;
  // The spans below only point into these buffers or the caller's, so the owners are declared out
  // here to stay alive until the conversion loop is done.
  std::unique_ptr<uint8_t[]> bounded_raw;
  std::span<const uint8_t> raw;
  if (raw_buffer == nullptr && vof_effective_file_size(input) != 0) {
    bounded_raw.reset(new (std::nothrow) uint8_t[amt]);
    if (bounded_raw == nullptr) {
      vof_set_error(vof_error_no_memory);
      return nullptr;
    }
    if (!_vof_read_range_to(input, file_ptr(pos), amt, bounded_raw.get())) return nullptr;
    raw = {bounded_raw.get(), size_t(amt)};
  } else if (raw_buffer == nullptr) {
    if (!_vof_read_range(input, file_ptr(pos), amt, owned_raw)) return nullptr;
    raw = owned_raw;
  } else {
    if (!read_into(input, file_ptr(pos), raw_buffer, amt)) return nullptr;
    raw = {static_cast<const uint8_t *>(raw_buffer), size_t(amt)};
  }
  std::vector<uint8_t> owned_shndx;
  std::span<const uint8_t> shndx;
  // An index table of size zero counts as no table. The converter then gets a null index pointer
  // and fails on a symbol that needs an extended index.
  bool has_shndx = shndx_header != nullptr && shndx_header->sh_size != 0;
  if (has_shndx) {
    // Index entries are four bytes each and run parallel to the symbols. With 16-byte symbols,
    // first = 10 starts 160 bytes into the symbol table and 40 bytes into the index table.
    uint64_t samt = uint64_t(count) * 4;
    uint64_t spos = uint64_t(shndx_header->sh_offset) + uint64_t(first) * 4;
    if (!_vof_elf_size_fits_file(input, spos, samt)) {
      vof_set_error(vof_error_file_truncated);
      return nullptr;
    }
    if (raw_shndx == nullptr) {
      if (!_vof_read_range(input, file_ptr(spos), samt, owned_shndx)) return nullptr;
      shndx = owned_shndx;
    } else {
      if (!read_into(input, file_ptr(spos), raw_shndx, samt)) return nullptr;
      shndx = {raw_shndx, size_t(samt)};
    }
  }
  // Owns the array only when it is allocated here, so a failed conversion frees it. The release
  // after the loop passes it to the caller, and does nothing when the caller supplied the records.
  vof_heap_ptr<elf_symbol_record> owned_records;
  if (record_buffer == nullptr) {
    owned_records.reset(
        static_cast<elf_symbol_record *>(vof_allocate_array(count, sizeof(elf_symbol_record))));
    record_buffer = owned_records.get();
    if (record_buffer == nullptr) return nullptr;
  }
  bool big = vof_header_big_endian(input);
  vof_cursor symbols(raw.data(), raw.size(), big);
  vof_cursor indices(shndx.data(), shndx.size(), big);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t *sym = symbols.bytes(elf::SYM_SIZE).data();
    const uint8_t *index = has_shndx ? indices.bytes(4).data() : nullptr;
    // The number reported is the place in the whole table, not in the range: with first = 100, a
    // failure at i = 3 names symbol 103. Records before it have already been written to the
    // caller's buffer.
    if (!backend->size_info->swap_symbol_in(input, sym, index, &record_buffer[i])) {
      _vof_report_error("%pB symbol number %lu references nonexistent SHT_SYMTAB_SHNDX section",
                        input, (unsigned long)(first + i));
      return nullptr;
    }
  }
  owned_records.release();
  return record_buffer;
}

// Returns an array of count records, owned by the caller, whose second half holds the symbols
// still undecoded; vof_elf_swap_plain_symbols can then convert them in place. Null means that this
// short cut does not apply or did not work, and the caller should use vof_elf_get_elf_syms, which
// reports the errors.
elf_symbol_record *vof_elf_read_plain_symbols(vof *input, elf_section_header *symtab, size_t count,
                                              size_t first) {
  if (vof_flavour_of(input) != FLAVOUR_ELF || elf_data_of(input) == nullptr) return nullptr;
  if (count == 0 || elf_data_of(input)->symtab_shndx_list != nullptr ||
      vof_effective_file_size(input) == 0)
    return nullptr;
  constexpr uint64_t kMostSymbols = uint64_t(1) << 40;
  if (count > kMostSymbols || first > kMostSymbols) return nullptr;
  uint64_t amt = uint64_t(count) * elf::SYM_SIZE;
  uint64_t pos = uint64_t(symtab->sh_offset) + uint64_t(first) * elf::SYM_SIZE;
  if (!_vof_elf_size_fits_file(input, pos, amt)) return nullptr;
  static_assert(sizeof(elf_symbol_record) == 2 * elf::SYM_SIZE);
  vof_heap_ptr<elf_symbol_record> records(
      static_cast<elf_symbol_record *>(vof_allocate_array(count, sizeof(elf_symbol_record))));
  if (records == nullptr) return nullptr;
  // A record is twice the size of a raw symbol, so the raw data starts exactly halfway. Converting
  // from the front never overwrites a symbol not yet read: with four symbols the raw data starts
  // at byte 64, record 2 fills bytes 64 to 95, and raw symbol 2 sits at 96.
  uint8_t *raw = reinterpret_cast<uint8_t *>(records.get()) + amt;
  // A failed read is left to the ordinary one, which reads again and
  // fails the same way.
  if (!_vof_read_range_to(input, file_ptr(pos), amt, raw)) return nullptr;
  // SHN_XINDEX reads the same in either byte order.
  for (size_t i = 0; i < count; ++i) {
    // st_shndx is the last two bytes of the 16-byte symbol. The value 0xffff says that the real
    // section number is in an extended index table, which this path does not read.
    const uint8_t *index = raw + i * elf::SYM_SIZE + 14;
    if (index[0] == 0xff && index[1] == 0xff) return nullptr;
  }
  return records.release();
}

// The raw symbols must hold no SHN_XINDEX entry, as vof_elf_read_plain_symbols makes sure, because
// no index is passed on and the converter's result is ignored. Conversion must run from the first
// symbol to the last when raw lies in the upper half of records.
void vof_elf_swap_plain_symbols(vof *input, const uint8_t *raw, size_t count,
                                elf_symbol_record *records) {
  const vof_elf_backend *backend = elf_backend(input);
  if (backend->size_info->swap_symbol_in == vof_elf32_swap_symbol_in) {
    vof_elf32_swap_symbols_in(input, raw, count, records);
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    // In the in-place layout the last record covers its own raw bytes, so each symbol is copied
    // out before its record is written.
    uint8_t bytes[elf::SYM_SIZE];
    memcpy(bytes, raw + i * elf::SYM_SIZE, sizeof bytes);
    (void)backend->size_info->swap_symbol_in(input, bytes, nullptr, &records[i]);
  }
}

// Never returns null: a name that can't be found becomes "(null)". An empty name is replaced by
// the name of sym_sec when one is given.
const char *vof_elf_symbol_name(vof *file, const elf_section_header *symtab,
                                const elf_symbol_record *isym, vof_section *sym_sec) {
  vof_elf_file_data *t = elf_data_of(file);
  unsigned iname = unsigned(isym->st_name);
  unsigned index = symtab->sh_link;
  // Section symbols usually have no name of their own, so the name comes from the section's
  // header, whose sh_name is an offset into the section name table e_shstrndx rather than the
  // symbol string table.
  if (iname == 0 && elf_st_type(isym->st_info) == STT_SECTION &&
      isym->st_shndx < t->section_count) {
    iname = t->section_headers[isym->st_shndx]->sh_name;
    index = t->header.e_shstrndx;
  }
  // iname keeps only 32 bits, so a wider st_name such as 0x100000005 would find the unrelated
  // string at offset 5. It is treated as having no name instead.
  const char *name =
      isym->st_name > 0xffffffffu ? nullptr : vof_elf_string_from_section(file, index, iname);
  if (name == nullptr)
    name = "(null)";
  else if (sym_sec != nullptr && *name == 0)
    name = sym_sec->name;
  return name;
}

// Each index has one possible slot, index % 32, so symbols 5 and 37 push each other out. The
// returned pointer refers into the cache and its contents hold only until another symbol is loaded
// into that slot.
elf_symbol_record *vof_elf_sym_from_index(vof_elf_sym_cache *cache, vof *file, uint64_t index) {
  unsigned ent = unsigned(index % 32);
  if (cache->owner == file && cache->indices[ent] == index) return &cache->records[ent];
  unsigned char esym[elf::SYM_SIZE];
  unsigned char eshndx[4];
  if (cache->owner != file) {
    // The cache serves one file at a time. Indices alone don't tell files apart, so a change of
    // owner empties all the slots, with all ones marking an empty one.
    for (unsigned i = 0; i < 32; ++i) cache->indices[i] = ~uint64_t(0);
    cache->owner = file;
  }
  if (vof_elf_get_elf_syms(file, &elf_data_of(file)->symtab_header, 1, index, &cache->records[ent],
                           esym, eshndx) == nullptr) {
    // The failed read may already have written to the record, so the slot must stop claiming the
    // symbol it held before.
    cache->indices[ent] = ~uint64_t(0);
    return nullptr;
  }
  cache->indices[ent] = index;
  return &cache->records[ent];
}

// A backend hook, when present, decides alone. Otherwise undefined and common symbols count as
// global even when none of the binding flags is set.
bool _vof_elf_symbol_is_global(vof *file, asymbol *sym) {
  const vof_elf_backend *backend = elf_backend(file);
  if (backend->symbol_is_global != nullptr) return backend->symbol_is_global(file, sym);
  return (sym->flags & (SYM_GLOBAL | SYM_WEAK | SYM_UNIQUE)) != 0 ||
         vof_is_und_section(sym->section) || vof_is_com_section(sym->section);
}

// Answers whether a section symbol should be left out of file. It is kept when its section belongs
// to file, or starts one of file's output sections; a section placed at offset 0x10 of its output
// section does not qualify. An absolute section is kept too, unless the ELF record has a nonzero
// section index.
bool _vof_elf_ignore_section_symbol(vof *file, asymbol *sym) {
  if (sym->section == nullptr) return true;
  if (sym->owner != nullptr && vof_is_elf(sym->owner)) {
    auto *esym = reinterpret_cast<vof_elf_symbol *>(sym);
    if (esym->elf_record.st_shndx != 0 && vof_is_abs_section(sym->section)) return true;
  }
  vof_section *sec = sym->section;
  if (sec->owner == file) return false;
  if (sec->output_section != nullptr && sec->output_section->owner == file &&
      sec->output_offset == 0)
    return false;
  return !vof_is_abs_section(sec);
}

// The hash of the System V ELF symbol table. Characters are read as unsigned, since a
// sign-extended byte above 0x7f would give another value than the one stored in files. "ab" gives
// 0x61, then 0x610 + 0x62 = 0x672.
uint32_t vof_elf_hash(const char *namearg) {
  auto *name = reinterpret_cast<const unsigned char *>(namearg);
  uint32_t h = 0;
  for (unsigned char ch; (ch = *name++) != 0;) {
    h = (h << 4) + ch;
    uint32_t g = h & 0xf0000000u;
    // Folds the top four bits into bits 4 to 7 and then clears them, so the next shift loses
    // nothing and the result fits in 28 bits. For example, 0x12345678 becomes 0x12345668 and then
    // 0x02345668.
    if (g != 0) {
      h ^= g >> 24;
      h ^= g;
    }
  }
  return h;
}

// The hash used by GNU-style hash sections; it wraps modulo 2^32. An empty name gives 5381, and
// "a" gives 5381 * 33 + 97 = 177670.
uint32_t vof_elf_mul33_hash(const char *namearg) {
  auto *name = reinterpret_cast<const unsigned char *>(namearg);
  uint32_t h = 5381;
  for (unsigned char ch; (ch = *name++) != 0;) h = h * 33 + ch;
  return h;
}

// For relocatable output, a relocation against an ordinary symbol with nothing in the section
// contents to adjust only moves with its section: address 0x10 in a section placed at 0x200
// becomes 0x210. Other cases return RELOC_CONTINUE, which leaves the work to the caller.
vof_reloc_status vof_elf_generic_reloc(vof *, vof_reloc_entry *reloc_entry, asymbol *symbol, void *,
                                       vof_section *input_section, vof *output, char **) {
  if (output != nullptr && (symbol->flags & SYM_SECTION) == 0 &&
      (!reloc_entry->howto->in_place || reloc_entry->addend == 0)) {
    reloc_entry->address += input_section->output_offset;
    return RELOC_OK;
  }
  return RELOC_CONTINUE;
}
