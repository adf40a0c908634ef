// Reading the SunOS dynamic-linking information of a dynamic a.out file:
// the __DYNAMIC structure at the start of its data, the link structure it
// leads to, and from there the dynamic symbols, strings and relocations.
#include <cstring>

#include "vof/aout/aout.h"
#include "vof/support/bytes.h"

namespace {

// Covers the three words read from the start of the data: a version, a skipped word, and the
// address of the link structure. The 56 bytes of the link structure are its fourteen 32-bit words.
constexpr unsigned kDynamicSize = 12;
constexpr unsigned kLinkSize = 56;

// Gives null until sunos_read_dynamic_info has stored a record, so callers run that function
// first.
sunos_dynamic_info *info_of(vof *file) { return aout_data(file)->dynamic_info; }

// Mended: a table the link structure places past the end of the file is
// refused before its count sizes anything ("file truncated").
bool fits_file(vof *file, uint64_t offset, uint64_t size) {
  uint64_t file_size = vof_effective_file_size(file);
  // A file size of 0 counts as unknown and passes. The size is compared with what remains after
  // offset, because offset + size could wrap around.
  if (file_size == 0 || (offset <= file_size && size <= file_size - offset)) return true;
  vof_set_error(vof_error_file_truncated);
  return false;
}

}  // namespace

// A true result means that an information record exists, not that it is usable: callers must still
// test valid. False is kept for a wrong kind of file or a failed allocation.
bool sunos_read_dynamic_info(vof *file) {
  if (!aout_is_aout(file)) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  aout_private_data *d = aout_data(file);
  if (d->dynamic_info) return true;
  if (!(file->flags & DYNAMIC)) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  auto *info =
      static_cast<sunos_dynamic_info *>(vof_arena_zalloc(file, sizeof(sunos_dynamic_info)));
  if (!info) return false;
  // Stored before parsing starts, so a file with unreadable information is parsed once and later
  // calls return the same invalid record.
  d->dynamic_info = info;

  // Anything unreadable leaves the information invalid, not the file.
  vof_section *data = d->data;
  if (data->size < kDynamicSize) return true;
  std::vector<uint8_t> head;
  if (!_vof_read_range(file, data->file_offset, kDynamicSize, head)) return true;
  vof_cursor c(head, true);
  uint32_t version = c.u32();
  c.skip(4);
  uint32_t link_address = c.u32();
  if (version != 2 && version != 3) return true;
  // The link structure may sit in text or in data. With data at 0x4000, a link address of 0x2100
  // is looked up in text and 0x4100 in data.
  vof_section *holder = link_address < data->vma ? d->text : data;
  // Without this test the unsigned subtraction below would wrap to a huge offset.
  if (link_address < holder->vma) return true;
  vof_vma offset = link_address - holder->vma;
  if (offset > holder->size) return true;
  std::vector<uint8_t> link;
  if (!_vof_read_range(file, holder->file_offset + file_ptr(offset), kLinkSize, link)) return true;
  vof_cursor l(link, true);
  // The order is that of the words in the file, and sunos_finish_dynamic_link writes them in the
  // same order. A field added or moved here shifts the ones after it.
  uint32_t *fields[] = {&info->ld_loaded,  &info->ld_need,    &info->ld_rules,
                        &info->ld_got,     &info->ld_plt,     &info->ld_rel,
                        &info->ld_hash,    &info->ld_stab,    &info->ld_stab_hash,
                        &info->ld_buckets, &info->ld_symbols, &info->ld_symb_size,
                        &info->ld_text,    &info->ld_plt_sz};
  for (uint32_t *f : fields) *f = l.u32();
  // For this kind the table positions are taken as not counting the a.out header, so it is added
  // to turn them into file offsets. ld_got and ld_plt stay as they are, being addresses rather
  // than positions.
  if (d->kind == aout_kind_n) {
    for (uint32_t *f : {&info->ld_need, &info->ld_rules, &info->ld_rel, &info->ld_hash,
                        &info->ld_stab, &info->ld_symbols})
      *f += AOUT_HEADER_SIZE;
  }
  // Mended: tables that run backwards would give counts near 2^32.
  if (info->ld_symbols < info->ld_stab || info->ld_hash < info->ld_rel) return true;
  unsigned entry = d->reloc_entry_size;
  VOF_ASSERT((info->ld_symbols - info->ld_stab) % AOUT_SYMBOL_SIZE == 0);
  VOF_ASSERT((info->ld_hash - info->ld_rel) % entry == 0);
  // The link structure holds no counts, so they come from the distance between neighbouring
  // tables: symbols end where the strings begin, relocations where the hash table begins. With
  // 12-byte relocations, ld_rel 0x200 and ld_hash 0x260 give 8.
  info->dynsym_count = (info->ld_symbols - info->ld_stab) / AOUT_SYMBOL_SIZE;
  info->dynrel_count = (info->ld_hash - info->ld_rel) / entry;
  info->valid = true;
  return true;
}

// Symbols and strings are cached separately on the file's arena. If reading the strings fails, the
// decoded symbols stay and a later call retries the strings alone.
bool sunos_slurp_dynamic_symtab(vof *file) {
  if (!sunos_read_dynamic_info(file)) return false;
  sunos_dynamic_info *info = info_of(file);
  if (!info->valid) {
    vof_set_error(vof_error_no_symbols);
    return false;
  }
  if (!info->dynsym) {
    std::vector<uint8_t> bytes;
    if (!_vof_read_range(file, info->ld_stab, info->dynsym_count * AOUT_SYMBOL_SIZE, bytes))
      return false;
    // At least one element is requested, so that an empty table also leaves a non-null dynsym and
    // counts as loaded.
    auto *raw = static_cast<aout_raw_symbol *>(vof_arena_alloc_array(
        file, info->dynsym_count ? info->dynsym_count : 1, sizeof(aout_raw_symbol)));
    if (!raw) return false;
    for (uint64_t i = 0; i < info->dynsym_count; ++i)
      raw[i] = aout_decode_raw_symbol(std::span<const uint8_t, AOUT_SYMBOL_SIZE>(
          bytes.data() + i * AOUT_SYMBOL_SIZE, AOUT_SYMBOL_SIZE));
    info->dynsym = raw;
  }
  if (!info->dynstr) {
    std::vector<uint8_t> bytes;
    if (!_vof_read_range(file, info->ld_symbols, info->ld_symb_size, bytes)) return false;
    // Mended: one byte more, zero, so that the last string ends inside.
    auto *strings = static_cast<char *>(vof_arena_zalloc(file, uint64_t(info->ld_symb_size) + 1));
    if (!strings) return false;
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!bytes.empty()) memcpy(strings, bytes.data(), bytes.size());
    info->dynstr = strings;
  }
  return true;
}

// The result is in bytes and includes room for the closing null pointer. It reads no symbols, but
// refuses a table that cannot fit in the file, so the caller does not allocate for an absurd
// count.
int64_t sunos_get_dynamic_symtab_upper_bound(vof *file) {
  if (!sunos_read_dynamic_info(file)) return -1;
  sunos_dynamic_info *info = info_of(file);
  if (!info->valid) {
    vof_set_error(vof_error_no_symbols);
    return -1;
  }
  if (!fits_file(file, info->ld_stab, info->dynsym_count * AOUT_SYMBOL_SIZE)) return -1;
  return int64_t((info->dynsym_count + 1) * sizeof(asymbol *));
}

// The out array needs room for dynsym_count + 1 pointers. They point into an array cached on the
// file, so repeated calls hand out the same symbols.
int64_t sunos_canonicalize_dynamic_symtab(vof *file, asymbol **out) {
  if (!sunos_slurp_dynamic_symtab(file)) return -1;
  sunos_dynamic_info *info = info_of(file);
  // With no symbols canonical_dynsym stays null; the copy loop below then does not run and out
  // receives just its terminator.
  if (!info->canonical_dynsym && info->dynsym_count != 0) {
    auto *symbols = static_cast<aout_symbol *>(
        vof_arena_zalloc_array(file, info->dynsym_count, sizeof(aout_symbol)));
    if (!symbols) return -1;
    if (!aout_translate_symbol_table(file, symbols, info->dynsym, uint32_t(info->dynsym_count),
                                     info->dynstr, info->ld_symb_size, true))
      return -1;
    info->canonical_dynsym = symbols;
  }
  for (uint64_t i = 0; i < info->dynsym_count; ++i) out[i] = &info->canonical_dynsym[i].symbol;
  out[info->dynsym_count] = nullptr;
  file->dynamic_symbol_count = uint32_t(info->dynsym_count);
  return int64_t(info->dynsym_count);
}

int64_t sunos_get_dynamic_reloc_upper_bound(vof *file) {
  if (!sunos_read_dynamic_info(file)) return -1;
  sunos_dynamic_info *info = info_of(file);
  if (!info->valid) {
    vof_set_error(vof_error_no_symbols);
    return -1;
  }
  if (!fits_file(file, info->ld_rel, info->dynrel_count * aout_data(file)->reloc_entry_size))
    return -1;
  return int64_t((info->dynrel_count + 1) * sizeof(vof_reloc_entry *));
}

// The records are decoded on the first successful call and bound to the symbols given then; later
// calls reuse them. As with symbols, out needs one extra place for the null terminator.
int64_t sunos_canonicalize_dynamic_reloc(vof *file, vof_reloc_entry **out, asymbol **symbols) {
  if (!sunos_read_dynamic_info(file)) return -1;
  sunos_dynamic_info *info = info_of(file);
  if (!info->valid) {
    vof_set_error(vof_error_no_symbols);
    return -1;
  }
  if (info->dynrel_count == 0) {
    out[0] = nullptr;
    return 0;
  }
  if (!info->canonical_dynrel) {
    unsigned entry = aout_data(file)->reloc_entry_size;
    std::vector<uint8_t> bytes;
    if (!_vof_read_range(file, info->ld_rel, info->dynrel_count * entry, bytes)) return -1;
    auto *relocs = static_cast<vof_reloc_entry *>(
        vof_arena_zalloc_array(file, info->dynrel_count, sizeof(vof_reloc_entry)));
    if (!relocs) return -1;
    for (uint64_t i = 0; i < info->dynrel_count; ++i) {
      std::span<const uint8_t> record(bytes.data() + i * entry, entry);
      // The entry size of the file selects the record format. Without a symbol array the count is
      // passed as 0, so that no index is taken as valid.
      if (entry == AOUT_EXT_RELOC_SIZE)
        aout_32_swap_ext_reloc_in(file, record, &relocs[i], symbols,
                                  symbols ? info->dynsym_count : 0);
      else
        aout_32_swap_std_reloc_in(file, record, &relocs[i], symbols,
                                  symbols ? info->dynsym_count : 0);
    }
    info->canonical_dynrel = relocs;
  }
  for (uint64_t i = 0; i < info->dynrel_count; ++i) out[i] = &info->canonical_dynrel[i];
  out[info->dynrel_count] = nullptr;
  return int64_t(info->dynrel_count);
}
