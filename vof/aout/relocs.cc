// a.out relocations: decoding and encoding the 8-byte standard and 12-byte
// extended records, reading a section's run into relocation entries,
// writing output relocations and the lookups of a howto by code and name.
#include <strings.h>

#include <cstring>
#include <vector>

#include "vof/aout/aout.h"
#include "vof/arch.h"
#include "vof/byteorder.h"
#include "vof/support/bytes.h"

namespace {

// Must equal the marker that the table file puts in its empty rows, or is_filled would rest on the
// null name alone.
constexpr uint32_t kEmpty = 0xffffffffu;

bool is_filled(const vof_reloc_howto &h) { return h.type != kEmpty && h.name != nullptr; }

// The symbol pointer and addend of a decoded record (the common rule).
void place(vof *file, const aout_raw_reloc &r, vof_vma base_addend, vof_reloc_entry *out,
           asymbol **symbols, uint64_t symbol_count) {
  aout_private_data *d = aout_data(file);
  // The external and unknown-section cases keep this addend unchanged; only a known section
  // adjusts it at the end.
  out->addend = base_addend;
  if (r.external) {
    // An index past the symbol table, or a call without symbols, falls back to the absolute
    // section's symbol, so a damaged index never leads outside the array and symbol_ref is set on
    // every path.
    if (symbols && r.index < symbol_count) {
      out->symbol_ref = &symbols[r.index];
      return;
    }
    out->symbol_ref = vof_abs_section_ptr->symbol_slot;
    return;
  }
  // For a record that is not external the index is a symbol type code naming a section, accepted
  // with or without the N_EXT bit.
  vof_section *section = nullptr;
  switch (r.index) {
    case N_TEXT:
    case N_TEXT | N_EXT:
      section = d->text;
      break;
    case N_DATA:
    case N_DATA | N_EXT:
      section = d->data;
      break;
    case N_BSS:
    case N_BSS | N_EXT:
      section = d->bss;
      break;
    default:
      break;
  }
  if (!section) {
    out->symbol_ref = vof_abs_section_ptr->symbol_slot;
    return;
  }
  out->symbol_ref = section->symbol_slot;
  // The stored value includes the section's address, while the entry is relative to the section's
  // symbol. With data at 0x2000, an extended addend of 0x2010 becomes 0x10. A standard record
  // comes with 0 and gets minus 0x2000, which cancels the address held in the field itself.
  out->addend = base_addend - section->vma;
}

// The extended row for a howto of another table (a copy from ELF): the
// a.out row of the same name without the "R_SPARC_" prefix.
const vof_reloc_howto *ext_row_for(const vof_reloc_howto *howto) {
  if (!howto) return nullptr;
  // A row that already belongs to the a.out table is recognised by its address and returned
  // untouched, without a search by name.
  if (howto >= aout_32_ext_howto_table && howto < aout_32_ext_howto_table + AOUT_EXT_HOWTO_COUNT)
    return howto;
  if (!howto->name) return nullptr;
  const char *name = howto->name;
  if (strncmp(name, "R_SPARC_", 8) == 0) name += 8;
  // Relocations whose ELF name differs from the a.out one, given by row number. These row numbers
  // must follow any change in the extended table: WPLT30, for one, maps to JMP_TBL in row 19.
  static constexpr struct {
    const char *elf;
    unsigned row;
  } renamed[] = {{"WPLT30", 19}, {"GOT10", 14}, {"GOT13", 15}, {"GOT22", 16}, {"NONE", 24}};
  for (const auto &r : renamed)
    if (strcmp(name, r.elf) == 0) return &aout_32_ext_howto_table[r.row];
  for (unsigned i = 0; i < AOUT_EXT_HOWTO_COUNT; ++i)
    if (strcmp(aout_32_ext_howto_table[i].name, name) == 0) return &aout_32_ext_howto_table[i];
  return nullptr;
}

}  // namespace

// Reads the address in four bytes, the index in three and the flags in the last. The address and
// index only change byte order, but the flag byte has its own bit layout for each order.
aout_raw_reloc aout_decode_std_reloc(std::span<const uint8_t> bytes, bool big_endian) {
  vof_cursor c(bytes, big_endian);
  aout_raw_reloc r{};
  r.address = c.s32();
  r.index = c.u24();
  uint8_t f = c.u8();
  // The fields run from the top bit down in big-endian files and from the bottom bit up in
  // little-endian ones. A 32-bit external reference, length 2, is 0x50 in the first and 0x0c in
  // the second.
  if (big_endian) {
    r.pcrel = f & 0x80;
    r.length = (f & 0x60) >> 5;
    r.external = f & 0x10;
    r.baserel = f & 0x08;
    r.jmptable = f & 0x04;
    r.relative = f & 0x02;
  } else {
    r.pcrel = f & 0x01;
    r.length = (f & 0x06) >> 1;
    r.external = f & 0x08;
    r.baserel = f & 0x10;
    r.jmptable = f & 0x20;
    r.relative = f & 0x40;
  }
  return r;
}

aout_raw_reloc aout_decode_ext_reloc(std::span<const uint8_t> bytes, bool big_endian) {
  vof_cursor c(bytes, big_endian);
  aout_raw_reloc r{};
  r.address = c.s32();
  r.index = c.u24();
  uint8_t t = c.u8();
  // The type takes the low five bits in big-endian files and the high five in little-endian ones,
  // with external at the opposite end. An external type 8 is 0x88 or 0x41.
  if (big_endian) {
    r.external = t & 0x80;
    r.type = t & 0x1f;
  } else {
    r.external = t & 0x01;
    r.type = t >> 3;
  }
  r.addend = c.s32();
  return r;
}

// The inverse of aout_decode_std_reloc; the two bit layouts must be changed together. Only the low
// 24 bits of the index and the low two of the length are stored.
void aout_encode_std_reloc(const aout_raw_reloc &r, bool big_endian, uint8_t out[8]) {
  (big_endian ? vof_put_be32 : vof_put_le32)(uint32_t(r.address), out);
  (big_endian ? vof_put_be24 : vof_put_le24)(r.index & 0xffffff, out + 4);
  uint8_t f = 0;
  if (big_endian) {
    f = uint8_t((r.pcrel ? 0x80 : 0) | ((r.length & 3) << 5) | (r.external ? 0x10 : 0) |
                (r.baserel ? 0x08 : 0) | (r.jmptable ? 0x04 : 0) | (r.relative ? 0x02 : 0));
  } else {
    f = uint8_t((r.pcrel ? 0x01 : 0) | ((r.length & 3) << 1) | (r.external ? 0x08 : 0) |
                (r.baserel ? 0x10 : 0) | (r.jmptable ? 0x20 : 0) | (r.relative ? 0x40 : 0));
  }
  out[7] = f;
}

// The inverse of aout_decode_ext_reloc. The type has room for five bits, so values up to 31 fit,
// and the addend takes the last four bytes.
void aout_encode_ext_reloc(const aout_raw_reloc &r, bool big_endian, uint8_t out[12]) {
  (big_endian ? vof_put_be32 : vof_put_le32)(uint32_t(r.address), out);
  (big_endian ? vof_put_be24 : vof_put_le24)(r.index & 0xffffff, out + 4);
  if (big_endian)
    out[7] = uint8_t((r.external ? 0x80 : 0) | (r.type & 0x1f));
  else
    out[7] = uint8_t((r.external ? 0x01 : 0) | ((r.type & 0x1f) << 3));
  (big_endian ? vof_put_be32 : vof_put_le32)(uint32_t(r.addend), out + 8);
}

// Adds up the flags to get the row, so pcrel with length 2 gives row 6. The sum can reach 63,
// beyond the table, and can hit an empty row, such as jmptable with length 2 at 18; both give
// null, which callers must expect as the howto.
const vof_reloc_howto *aout_std_howto(const aout_raw_reloc &r) {
  unsigned index = r.length + 4 * r.pcrel + 8 * r.baserel + 16 * r.jmptable + 32 * r.relative;
  if (index >= AOUT_STD_HOWTO_COUNT || !is_filled(aout_32_std_howto_table[index])) return nullptr;
  return &aout_32_std_howto_table[index];
}

// Five type bits allow 31 while the table ends at 26, hence the bound.
const vof_reloc_howto *aout_ext_howto(unsigned type) {
  return type < AOUT_EXT_HOWTO_COUNT ? &aout_32_ext_howto_table[type] : nullptr;
}

void aout_32_swap_std_reloc_in(vof *file, std::span<const uint8_t> record, vof_reloc_entry *out,
                               asymbol **symbols, uint64_t symbol_count) {
  aout_raw_reloc r = aout_decode_std_reloc(record, vof_header_big_endian(file));
  out->address = vof_vma(int64_t(r.address));
  out->howto = aout_std_howto(r);
  // The index of a base-relative record is a symbol number whatever its external bit says. Without
  // this, place would take it for a section type code.
  if (r.baserel) r.external = true;
  // The base addend is 0 because an 8-byte record has no addend of its own; it lies in the section
  // contents.
  place(file, r, 0, out, symbols, symbol_count);
}

void aout_32_swap_ext_reloc_in(vof *file, std::span<const uint8_t> record, vof_reloc_entry *out,
                               asymbol **symbols, uint64_t symbol_count) {
  aout_raw_reloc r = aout_decode_ext_reloc(record, vof_header_big_endian(file));
  out->address = vof_vma(int64_t(r.address));
  out->howto = aout_ext_howto(r.type);
  // BASE10, BASE13 and BASE22 are the base-relative types here, and their index is likewise taken
  // as a symbol number even if the external bit is clear.
  if (r.type == 14 || r.type == 15 || r.type == 16) r.external = true;
  place(file, r, vof_vma(int64_t(r.addend)), out, symbols, symbol_count);
}

namespace {

// Gives the section a symbol ends up in: the output section if one is assigned, else the symbol's
// own section, which may be null.
vof_section *output_section_of(const asymbol *symbol) {
  vof_section *section = symbol->section;
  if (section && section->output_section) return section->output_section;
  return section;
}

// Gives where a section starts in the output. A section placed 0x40 into an output section at
// 0x1000 yields 0x1040; one without an output section keeps its own vma, and null counts as 0.
vof_vma output_address_of(const vof_section *section) {
  if (!section) return 0;
  if (section->output_section) return section->output_section->vma + section->output_offset;
  return section->vma;
}

// Whether the record can name what ENTRY refers to: a symbol by its index
// in the table just written (WRITTEN, in index order), or a section of this
// file by its type code.  Anything else (a symbol or section left out of a
// copy) would be written against another symbol or *ABS* without a word.
bool reloc_target_present(vof *file, const vof_reloc_entry *entry, bool extended,
                          const std::vector<const asymbol *> &written) {
  const asymbol *symbol = entry->symbol_ref ? *entry->symbol_ref : nullptr;
  // With no symbol, or with the absolute one, the record is written as N_ABS and needs no table
  // entry.
  if (!symbol || symbol == vof_abs_section_ptr->symbol) return true;
  vof_section *section = output_section_of(symbol);
  if (!section || vof_is_abs_section(section)) return true;
  bool common = vof_is_und_section(section) || vof_is_com_section(section);
  // This must make the same choice between index and section code as the two swap-out functions.
  // They differ on a defined global symbol: the extended form names it by index, the standard form
  // by its section.
  bool by_index = extended ? !(symbol->flags & SYM_SECTION) &&
                                 (common || (symbol->flags & (SYM_GLOBAL | SYM_WEAK)))
                           : common || (symbol->flags & SYM_WEAK);
  if (by_index) {
    // The index stored in a symbol proves nothing by itself, as a symbol left out of the table may
    // hold a number that belongs to another. So the pointer found at that slot is compared too.
    uint64_t index = symbol->client_data.i;
    return index < written.size() && written[index] == symbol;
  }
  return aout_section_code(file, section) != N_ABS;
}

}  // namespace

bool aout_32_swap_std_reloc_out(vof *file, const vof_reloc_entry *entry, uint8_t out[8]) {
  const vof_reloc_howto *howto = entry->howto;
  if (!howto) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  aout_raw_reloc r{};
  r.address = int32_t(uint32_t(entry->address));
  // Size codes 0 to 2 equal the length field, but an 8-byte field has code 4 and length 3.
  r.length = howto->size_code == 4 ? 3 : howto->size_code & 3;
  r.pcrel = howto->pc_relative;
  // The type of a standard row is its index, so its bits can be read back as flags: BASE16 is 9,
  // that is 8 for baserel plus length 1.
  r.baserel = howto->type & 8;
  r.jmptable = howto->type & 16;
  r.relative = howto->type & 32;
  const asymbol *symbol = entry->symbol_ref ? *entry->symbol_ref : nullptr;
  vof_section *section = symbol ? output_section_of(symbol) : vof_abs_section_ptr;
  // Undefined, common and weak symbols are named by index, because their final address may come
  // from elsewhere. Other symbols with a section are reduced to that section's type code. The
  // entry's addend has no place in this record and is not written here.
  if (!section || vof_is_com_section(section) || vof_is_abs_section(section) ||
      vof_is_und_section(section) || (symbol && (symbol->flags & SYM_WEAK))) {
    if (!symbol || symbol == vof_abs_section_ptr->symbol) {
      r.index = N_ABS;
      r.external = false;
    } else {
      r.index = uint32_t(symbol->client_data.i);
      r.external = true;
    }
  } else {
    r.index = aout_section_code(file, section);
    r.external = false;
  }
  aout_encode_std_reloc(r, vof_header_big_endian(file), out);
  return true;
}

bool aout_32_swap_ext_reloc_out(vof *file, const vof_reloc_entry *entry, uint8_t out[12]) {
  // Mended: a howto from another format's table (a copy from ELF) is
  // written as the a.out row of the same meaning, not with its own number.
  const vof_reloc_howto *howto = ext_row_for(entry->howto);
  if (!howto) {
    _vof_report_error("%s: can not represent relocation `%s' in a.out object file format",
                      file->file_name,
                      entry->howto && entry->howto->name ? entry->howto->name : "*unknown*");
    vof_set_error(vof_error_bad_value);
    return false;
  }
  aout_raw_reloc r{};
  r.address = int32_t(uint32_t(entry->address));
  r.type = howto->type;
  vof_vma addend = entry->addend;
  // Mended: a pc-relative a.out row without the pc-offset flag (WDISP30)
  // keeps minus the field's offset in its addend; a foreign row that
  // subtracts the offset itself (ELF's) would otherwise land that far off.
  if (howto != entry->howto && howto->pc_relative && entry->howto->pc_relative &&
      howto->pc_offset != entry->howto->pc_offset)
    addend += howto->pc_offset ? entry->address : -entry->address;
  const asymbol *symbol = entry->symbol_ref ? *entry->symbol_ref : nullptr;
  vof_section *section = symbol ? output_section_of(symbol) : vof_abs_section_ptr;
  // Absolute targets carry no symbol in the record, so an absolute symbol's value has to go into
  // the addend or it would be lost.
  if (!symbol || !section || vof_is_abs_section(section)) {
    r.index = N_ABS;
    r.external = false;
    if (symbol && symbol != vof_abs_section_ptr->symbol) addend += symbol->value;
  } else if (symbol->flags & SYM_SECTION) {
    // Puts back the address that place took off on reading: an addend of 0x10 against data at
    // 0x2000 is written as 0x2010.
    addend += output_address_of(symbol->section);
    r.index = aout_section_code(file, section);
    r.external = false;
  } else if (vof_is_und_section(section) || vof_is_com_section(section) ||
             (symbol->flags & (SYM_GLOBAL | SYM_WEAK))) {
    // The symbol's value stays out of the addend here, since it is added when the index is
    // resolved.
    r.index = uint32_t(symbol->client_data.i);
    r.external = true;
  } else {
    // Mended: a.out has no local relocations against symbols; a local
    // symbol's reference becomes one against its section.
    addend += symbol->value + output_address_of(symbol->section);
    r.index = aout_section_code(file, section);
    r.external = false;
  }
  // Keeps the low 32 bits, so a negative addend survives the unsigned 64-bit sum: minus 4 is
  // stored as 0xfffffffc.
  r.addend = int32_t(uint32_t(addend));
  aout_encode_ext_reloc(r, vof_header_big_endian(file), out);
  return true;
}

int64_t aout_32_get_reloc_upper_bound(vof *file, vof_section *section) {
  if (!aout_is_aout(file)) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  aout_private_data *d = aout_data(file);
  // Falls back to the 12-byte size when none is set, which also avoids a division by zero.
  unsigned size = d->reloc_entry_size ? d->reloc_entry_size : AOUT_EXT_RELOC_SIZE;
  // The result is in bytes and leaves room for the null pointer that ends the list. A run of 36
  // bytes with 12-byte records needs 3 + 1 pointers.
  if (section == d->data)
    return int64_t((d->header.a_drsize / size + 1) * sizeof(vof_reloc_entry *));
  if (section == d->text)
    return int64_t((d->header.a_trsize / size + 1) * sizeof(vof_reloc_entry *));
  if (section == d->bss) return sizeof(vof_reloc_entry *);
  vof_set_error(vof_error_invalid_operation);
  return -1;
}

bool aout_32_slurp_reloc_table(vof *file, vof_section *section, asymbol **symbols) {
  if (!aout_is_aout(file)) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  aout_private_data *d = aout_data(file);
  // The table is decoded once per section. The entries point into the symbols array of that first
  // call, so it must outlive them, and another array passed later has no effect.
  if (section->relocs) return true;
  uint64_t bytes;
  file_ptr offset;
  if (section == d->data) {
    bytes = d->header.a_drsize;
    offset = d->dreloc_offset;
  } else if (section == d->text) {
    bytes = d->header.a_trsize;
    offset = d->treloc_offset;
  } else if (section == d->bss) {
    bytes = 0;
    offset = 0;
  } else {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  if (bytes == 0) return true;
  unsigned size = d->reloc_entry_size;
  // Rounds down, so a partial record at the end is ignored: 30 bytes of 12-byte records give 2.
  uint64_t count = bytes / size;
  if (count == 0) return true;
  std::vector<uint8_t> raw;
  if (!_vof_read_range(file, offset, count * size, raw)) return false;
  auto *entries =
      static_cast<vof_reloc_entry *>(vof_arena_zalloc_array(file, count, sizeof(vof_reloc_entry)));
  if (!entries) return false;
  uint64_t symbol_count = file->symbol_count;
  for (uint64_t i = 0; i < count; ++i) {
    std::span<const uint8_t> record(raw.data() + i * size, size);
    if (size == AOUT_EXT_RELOC_SIZE)
      aout_32_swap_ext_reloc_in(file, record, &entries[i], symbols, symbol_count);
    else
      aout_32_swap_std_reloc_in(file, record, &entries[i], symbols, symbol_count);
  }
  // The section is changed only after the read and the allocation have succeeded, so a failed call
  // leaves it without relocations and a later one tries again.
  section->relocs = entries;
  section->reloc_count = uint32_t(count);
  return true;
}

int64_t aout_32_canonicalize_reloc(vof *file, vof_section *section, vof_reloc_entry **out,
                                   asymbol **symbols) {
  if (!aout_is_aout(file)) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  aout_private_data *d = aout_data(file);
  // The bss section has no relocations in a.out, so the list is just its null end.
  if (section == d->bss) {
    out[0] = nullptr;
    return 0;
  }
  if (!aout_32_slurp_reloc_table(file, section, symbols)) return -1;
  // An empty run succeeds without setting relocs, so the count is used only when a table is there.
  uint32_t count = section->relocs ? section->reloc_count : 0;
  // The list points at the section's own entries rather than at copies. The caller's array needs
  // count + 1 slots, the room that aout_32_get_reloc_upper_bound reports.
  for (uint32_t i = 0; i < count; ++i) out[i] = &section->relocs[i];
  out[count] = nullptr;
  return count;
}

bool aout_32_squirt_out_relocs(vof *file, vof_section *section) {
  // Nothing to write counts as success.
  if (!section || section->reloc_count == 0 || !section->output_relocs) return true;
  aout_private_data *d = aout_data(file);
  unsigned size = d->reloc_entry_size;
  // The symbols in the order of the table written before the relocations.
  std::vector<const asymbol *> written;
  for (uint32_t i = 0; i < file->symbol_count; ++i)
    if (aout_symbol_is_written(file->output_symbols[i])) written.push_back(file->output_symbols[i]);
  // The records are built in memory and written in one go, so an entry that can not be encoded
  // fails the call before any byte of this run reaches the file.
  std::vector<uint8_t> out(size_t(section->reloc_count) * size);
  for (uint32_t i = 0; i < section->reloc_count; ++i) {
    const vof_reloc_entry *entry = section->output_relocs[i];
    if (!reloc_target_present(file, entry, size == AOUT_EXT_RELOC_SIZE, written)) {
      // This can be dereferenced, because reloc_target_present accepts an entry whose symbol is
      // null and so never gets here with one.
      const asymbol *symbol = *entry->symbol_ref;
      _vof_report_error("%pB: symbol `%s' required but not present", file,
                        symbol->name != nullptr ? symbol->name : "");
      vof_set_error(vof_error_no_symbols);
      return false;
    }
    bool ok = size == AOUT_EXT_RELOC_SIZE
                  ? aout_32_swap_ext_reloc_out(file, entry, out.data() + size_t(i) * size)
                  : aout_32_swap_std_reloc_out(file, entry, out.data() + size_t(i) * size);
    if (!ok) return false;
  }
  return vof_write_bytes(out.data(), int64_t(out.size()), file) == int64_t(out.size());
}

const vof_reloc_howto *aout_32_reloc_type_lookup(vof *file, vof_reloc_code code) {
  // A constructor table entry is as wide as an address, so it becomes the plain 32-bit relocation
  // and is refused for other address sizes.
  if (code == VOF_RELOC_CTOR) {
    if (vof_address_bits(file) != 32) return nullptr;
    code = VOF_RELOC_32;
  }
  aout_private_data *d = aout_is_aout(file) ? aout_data(file) : nullptr;
  // The extended table is the default: it also serves a file that is not a.out, or one whose
  // record size is not the standard one.
  bool extended = !d || d->reloc_entry_size != AOUT_STD_RELOC_SIZE;
  if (extended) {
    // A code without a row here leaves -1 and gives null. The numbers are positions in the
    // extended table and must move with it.
    int row = -1;
    switch (code) {
      case VOF_RELOC_8:
        row = 0;
        break;
      case VOF_RELOC_16:
        row = 1;
        break;
      case VOF_RELOC_32:
        row = 2;
        break;
      case VOF_RELOC_HI22:
        row = 8;
        break;
      case VOF_RELOC_LO10:
        row = 11;
        break;
      case VOF_RELOC_32_PCREL_S2:
        row = 6;
        break;
      case VOF_RELOC_SPARC_WDISP22:
        row = 7;
        break;
      case VOF_RELOC_SPARC13:
        row = 10;
        break;
      case VOF_RELOC_SPARC_GOT10:
        row = 14;
        break;
      // Both codes share BASE13, as a GOT offset is a base-relative value in a.out.
      case VOF_RELOC_SPARC_BASE13:
      case VOF_RELOC_SPARC_GOT13:
        row = 15;
        break;
      case VOF_RELOC_SPARC_GOT22:
        row = 16;
        break;
      case VOF_RELOC_SPARC_PC10:
        row = 17;
        break;
      case VOF_RELOC_SPARC_PC22:
        row = 18;
        break;
      case VOF_RELOC_SPARC_WPLT30:
        row = 19;
        break;
      case VOF_RELOC_SPARC_REV32:
        row = 26;
        break;
      default:
        break;
    }
    return row < 0 ? nullptr : &aout_32_ext_howto_table[row];
  }
  // These positions follow the flag sum of aout_std_howto, so the pc-relative codes lie 4 above
  // the plain ones: 32 bits is row 2, and pc-relative row 6.
  int row = -1;
  switch (code) {
    case VOF_RELOC_8:
      row = 0;
      break;
    case VOF_RELOC_16:
      row = 1;
      break;
    case VOF_RELOC_32:
      row = 2;
      break;
    case VOF_RELOC_8_PCREL:
      row = 4;
      break;
    case VOF_RELOC_16_PCREL:
      row = 5;
      break;
    case VOF_RELOC_32_PCREL:
      row = 6;
      break;
    case VOF_RELOC_16_BASEREL:
      row = 9;
      break;
    case VOF_RELOC_32_BASEREL:
      row = 10;
      break;
    default:
      break;
  }
  return row < 0 ? nullptr : &aout_32_std_howto_table[row];
}

// Searches the table that aout_32_reloc_type_lookup would use for this file, ignoring case, so
// "disp32" finds DISP32. Empty rows are passed over first, as their null name must not reach
// strcasecmp. Of rows with the same name the first is returned.
const vof_reloc_howto *aout_32_reloc_name_lookup(vof *file, const char *name) {
  aout_private_data *d = aout_is_aout(file) ? aout_data(file) : nullptr;
  bool extended = !d || d->reloc_entry_size != AOUT_STD_RELOC_SIZE;
  const vof_reloc_howto *table = extended ? aout_32_ext_howto_table : aout_32_std_howto_table;
  unsigned count = extended ? AOUT_EXT_HOWTO_COUNT : AOUT_STD_HOWTO_COUNT;
  for (unsigned i = 0; i < count; ++i)
    if (is_filled(table[i]) && strcasecmp(table[i].name, name) == 0) return &table[i];
  return nullptr;
}
