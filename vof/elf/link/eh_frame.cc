// .eh_frame editing: parsing each input section into CIE and FDE records
// through the bounded cursor, dropping FDEs of discarded code, merging
// identical CIEs across inputs, laying the survivors out again and writing
// them with lengths, CIE pointers and pc-relative fields fixed.  In
// position-independent output absolute starts, LSDA and locally bound
// personality pointers become pc-relative (a CIE gains 'z' and 'R' where it
// lacks them), so that they need no run-time relocation.
#include "vof/elf/link/eh_frame.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "libmoru/hashtab.h"
#include "vof/byteorder.h"
#include "vof/dwarf/cfi.h"
#include "vof/elf/link/link_internal.h"
#include "vof/support/bytes.h"

namespace {

// As a record's length word this value announces the 64-bit DWARF format, which the parser
// refuses. It also caps the section size, since entry offsets and sizes are held in 32 bits.
constexpr uint32_t ALL_ONES32 = 0xffffffffu;

// 0 for the encodings the editor cannot move: LEB128 formats and the
// function- and alignment-relative applications of bit 0x60.
unsigned encoding_width(uint8_t encoding, unsigned pointer_size) {
  // DW_EH_PE_omit is 0xff and has both bits set, so an omitted field gets width 0 here.
  // DW_EH_PE_aligned passes, because 0x50 & 0x60 is 0x40; parse_cie and rewrite_cie handle its
  // padding themselves.
  if ((encoding & 0x60) == 0x60) return 0;
  return dwarf_eh_pe_size(encoding, pointer_size);
}

unsigned address_size(const vof *file) {
  return elf_backend(file)->size_info->elfclass == 2 ? 8 : 4;
}

bool big_endian(const vof *file) { return vof_big_endian(file); }

// Only widths 2, 4 and 8 are readable. Callers take the width from encoding_width and must rule
// out 0 first, or they end in VOF_FAIL.
uint64_t read_value(const vof *file, const uint8_t *p, unsigned width) {
  bool big = big_endian(file);
  switch (width) {
    case 2:
      return big ? vof_get_be16(p) : vof_get_le16(p);
    case 4:
      return big ? vof_get_be32(p) : vof_get_le32(p);
    case 8:
      return big ? vof_get_be64(p) : vof_get_le64(p);
    default:
      VOF_FAIL();
      return 0;
  }
}

int64_t read_signed(const vof *file, const uint8_t *p, unsigned width) {
  uint64_t v = read_value(file, p, width);
  if (width == 0 || width >= 8) return int64_t(v);
  // Flipping the sign bit and subtracting it extends the sign. With width 2, 0xfffe becomes
  // 0x7ffe, and taking off 0x8000 gives -2; 0x0005 becomes 0x8005 and then 5 again. Width 8 has
  // returned above, since nothing is left to extend.
  uint64_t sign = uint64_t{1} << (width * 8 - 1);
  return int64_t((v ^ sign) - sign);
}

void write_value(const vof *file, uint8_t *p, unsigned width, uint64_t value) {
  bool big = big_endian(file);
  switch (width) {
    case 2:
      big ? vof_put_be16(value, p) : vof_put_le16(value, p);
      break;
    case 4:
      big ? vof_put_be32(value, p) : vof_put_le32(value, p);
      break;
    case 8:
      big ? vof_put_be64(value, p) : vof_put_le64(value, p);
      break;
    default:
      VOF_FAIL();
      break;
  }
}

// Steps over one call-frame instruction; false on an unknown opcode or
// operands past the record.  `set_loc_at` gets the operand offset of a
// set-location instruction.
bool skip_cfa_op(vof_cursor &c, unsigned pointer_width, int64_t *set_loc_at) {
  *set_loc_at = -1;
  // The cursor moves past the whole instruction, operands included. The reported operand offset
  // counts from the cursor's origin, which for records is the byte after the length field, so
  // parse_fde adds 4 before storing it.
  dwarf_cfa_insn insn;
  if (!dwarf_decode_cfa_insn(c, pointer_width, &insn)) return false;
  if (insn.opcode == DW_CFA_set_loc) *set_loc_at = int64_t(insn.set_loc_at);
  return true;
}

// A relocation's section offset beside its index in the cookie's own table. The parser sorts these
// pairs and leaves the cookie's order alone, so a binary search by offset can still hand back an
// index valid for cookie->relocs.
struct reloc_place {
  uint64_t offset;
  uint32_t index;
};

// What one parse needs while it walks the section.
struct parser {
  vof *file;
  vof_link_info *info;
  vof_section *section;
  vof_elf_reloc_cookie *cookie;
  const uint8_t *data;
  size_t size;
  unsigned pointer_size;
  bool relocatable;
  std::vector<reloc_place> relocs;  // non-null relocations, by offset
  // Operand offsets of the set-location instructions in the record being read. skip_instructions
  // clears the list at each record, so parse_fde must copy it before the next record is parsed.
  std::vector<uint32_t> set_locs;
};

// When several relocations share an offset this yields the first in table order, as the sort is
// stable. Null means the field has no relocation, which callers treat as a plain stored value.
const reloc_place *reloc_at(const parser &p, uint64_t offset) {
  auto it = std::lower_bound(p.relocs.begin(), p.relocs.end(), offset,
                             [](const reloc_place &r, uint64_t o) { return r.offset < o; });
  return it != p.relocs.end() && it->offset == offset ? &*it : nullptr;
}

// With no relocation at or after `offset` the result is the relocation count, one past the last
// index, so a later walk such as mark_record's ends at once.
uint32_t first_reloc_from(const parser &p, uint64_t offset) {
  auto it = std::lower_bound(p.relocs.begin(), p.relocs.end(), offset,
                             [](const reloc_place &r, uint64_t o) { return r.offset < o; });
  return it == p.relocs.end() ? uint32_t(p.cookie ? p.cookie->relend - p.cookie->relocs : 0)
                              : it->index;
}

// Every relocation inside [start, end) lies at one of `allowed`.
bool relocs_only_at(const parser &p, uint64_t start, uint64_t end,
                    std::initializer_list<uint64_t> allowed) {
  // The rewrite knows how to move just the fields its callers list, so a relocation anywhere else
  // makes the record unusable. Callers pass ~0ull for a field that is absent; no offset inside a
  // record can equal it.
  auto it = std::lower_bound(p.relocs.begin(), p.relocs.end(), start,
                             [](const reloc_place &r, uint64_t o) { return r.offset < o; });
  for (; it != p.relocs.end() && it->offset < end; ++it)
    if (std::find(allowed.begin(), allowed.end(), it->offset) == allowed.end()) return false;
  return true;
}

// The section that holds the symbol a relocation names. Null covers symbol 0, an index out of
// range and a global that is not defined; parse_fde then keeps the FDE but puts it on no section's
// list.
vof_section *code_section_of(const parser &p, uint32_t reloc_index) {
  vof_elf_reloc_cookie *c = p.cookie;
  uint64_t index = c->relocs[reloc_index].r_info >> c->r_sym_shift;
  if (index == 0 || index >= c->symcount) return nullptr;
  // Symbols from extsymoff on are looked up in the hash table, following links to the final
  // definition. With bad_symtab that split does not hold, so the symbol is read from the local
  // table instead.
  if (index >= c->extsymoff && !c->bad_symtab) {
    vof_elf_link_hash_entry *h =
        c->sym_hashes ? elf_follow_links(c->sym_hashes[index - c->extsymoff]) : nullptr;
    return h && elf_defined(h) ? h->link_entry.u.def.section : nullptr;
  }
  if (!c->locsyms || index >= c->locsymcount) return nullptr;
  return vof_elf_section_of_index(c->file, c->locsyms[index].st_shndx);
}

// Instructions from the cursor's position to the record's end: the offset
// of the end of the last instruction that is not a nop.
bool skip_instructions(parser &p, vof_cursor &c, unsigned set_loc_width, bool allow_set_loc,
                       size_t *last_end) {
  *last_end = c.pos();
  p.set_locs.clear();
  while (!c.at_end()) {
    bool nop = c.here()[0] == 0;
    int64_t set_loc = -1;
    if (!skip_cfa_op(c, set_loc_width, &set_loc)) return false;
    if (set_loc >= 0) {
      // A CIE's instructions are shared by many FDEs and compared when merging, so a location
      // operand in them is refused; the caller gives up on the whole section.
      if (!allow_set_loc) return false;
      p.set_locs.push_back(uint32_t(set_loc));
    }
    if (!nop) *last_end = c.pos();
  }
  return true;
}

// One CIE; the cursor covers the record after its length field.
bool parse_cie(parser &p, vof_cursor &c, uint64_t start, vof_eh_entry *entry, vof_eh_cie *cie) {
  // The caller has already consumed the id word, so reading begins at the version byte. Positions
  // from c.pos() count from after the length field: `start + 4 + c.pos()` is the matching section
  // offset, and `c.pos() + 4` the offset within the record.
  entry->is_cie = true;
  dwarf_cie_fields fields;
  if (!dwarf_read_cie_fields(c, p.pointer_size, &fields)) return false;
  cie->version = uint8_t(fields.version);
  if (cie->version != 1 && cie->version != 3 && cie->version != 4) return false;
  std::string_view augmentation = fields.augmentation;
  // Nineteen characters and the terminating zero take at most 20 bytes of cie->augmentation.
  if (augmentation.size() > 19) return false;
  std::memcpy(cie->augmentation, augmentation.data(), augmentation.size());
  cie->augmentation[augmentation.size()] = 0;
  bool eh = augmentation.starts_with("eh");
  if (cie->version == 4 &&
      (fields.address_size != p.pointer_size || fields.segment_selector_size != 0))
    return false;
  cie->code_align = fields.code_align;
  cie->data_align = fields.data_align;
  cie->ra_column = fields.ra_column;
  cie->personality_encoding = cie->lsda_encoding = cie->fde_encoding = DW_EH_PE_omit;
  std::string_view letters = eh ? augmentation.substr(2) : augmentation;
  // Without a leading 'z' the augmentation data has no stated length, so the start of the
  // instructions could not be found. An empty string is fine, since it has no data.
  if (!letters.empty() && letters[0] != 'z') return false;
  size_t size_field_width = 0;
  if (!letters.empty()) {
    size_t size_at = c.pos();
    cie->augmentation_size = c.uleb();
    size_t data_start = c.pos();
    size_field_width = data_start - size_at;
    if (c.failed() || cie->augmentation_size > c.remaining()) return false;
    // The data items follow the order of the letters, so each case must consume exactly its own
    // bytes before the next letter is looked at. 'B' and 'S' have no data, and an unknown letter
    // ends the parse because its data size is unknown.
    for (char letter : letters.substr(1)) {
      switch (letter) {
        case 'L':
          cie->lsda_encoding = c.u8();
          if (c.failed() || encoding_width(cie->lsda_encoding, p.pointer_size) == 0) return false;
          break;
        case 'R':
          cie->fde_encoding = c.u8();
          if (c.failed() || encoding_width(cie->fde_encoding, p.pointer_size) == 0) return false;
          break;
        case 'P': {
          cie->personality_encoding = c.u8();
          unsigned width = encoding_width(cie->personality_encoding, p.pointer_size);
          if (c.failed() || width == 0) return false;
          // An aligned pointer is preceded by padding up to a multiple of its width within the
          // section. With width 8 and `at` 22 the skip is (8 - 6) % 8 = 2; the outer remainder
          // turns a full 8 into 0 when `at` is already aligned. An 8-byte pointer also makes
          // record_alignment place the CIE on a multiple of 8.
          if ((cie->personality_encoding & 0x70) == DW_EH_PE_aligned) {
            uint64_t at = start + 4 + c.pos();
            if (!c.skip(size_t((width - at % width) % width))) return false;
            entry->personality_aligned = width == 8;
          }
          uint64_t at = start + 4 + c.pos();
          const reloc_place *r = reloc_at(p, at);
          // A personality pointer without a relocation names no routine that could be resolved or
          // compared. The offset is kept in one byte, hence the limit of 255.
          if (!r || c.pos() + 4 > 255) return false;
          cie->has_personality = true;
          cie->personality_reloc = r->index;
          entry->personality_offset = uint8_t(c.pos() + 4);
          if (!c.skip(width)) return false;
          break;
        }
        case 'B':
        case 'S':
          break;
        default:
          return false;
      }
    }
    // The letters may not read beyond the declared length, but may leave some of it unread. The
    // seek puts the cursor at the first instruction either way.
    if (c.pos() > data_start + cie->augmentation_size ||
        !c.seek(data_start + cie->augmentation_size))
      return false;
  }
  // Zero in personality_offset means none, which is unambiguous because the length word occupies
  // that offset.
  uint64_t personality_at = entry->personality_offset ? start + entry->personality_offset : ~0ull;
  if (!relocs_only_at(p, start, start + 4 + c.size(), {personality_at})) return false;
  entry->augmentation_string_length = uint8_t(augmentation.size());
  entry->augmentation_data_length = uint8_t(std::min<uint64_t>(cie->augmentation_size, 255));
  // A relocatable link keeps its relocations, so pointers change form only in a final
  // position-independent link. These flags are decisions alone: added_bytes, rewrite_cie and the
  // FDE writer act on them later and must agree with each other.
  if (elf_output_pic(p.info) && !p.relocatable) {
    // An explicit absolute 'R' keeps its byte and merely gets a new value. DW_EH_PE_omit does not
    // match here, as 0xff & 0x70 is 0x70; a missing 'R' goes to the next branch, which needs room
    // for a letter and a data byte. There 125 bytes of data pass, since 127 is below 0x80, but 126
    // do not.
    if ((cie->fde_encoding & 0x70) == DW_EH_PE_absptr) {
      entry->make_relative = true;
    } else if (cie->fde_encoding == DW_EH_PE_omit &&
               (cie->personality_encoding & 0x70) != DW_EH_PE_aligned && !eh &&
               (letters.empty() || (size_field_width == 1 && cie->augmentation_size + 2 < 0x80))) {
      // 'R' (and 'z' for an empty string) goes in front; the data length
      // must stay a one-byte LEB for the rewrite to grow it in place.
      if (letters.empty()) entry->add_augmentation_size = true;
      entry->add_fde_encoding = true;
      entry->make_relative = true;
    }
    // This is only a possibility for now. parse_fde turns it into make_lsda_relative once an FDE
    // of this CIE really has a relocated LSDA pointer.
    if ((cie->lsda_encoding & 0x70) == DW_EH_PE_absptr) cie->can_make_lsda_relative = true;
  }
  // A personality pointer that is already pc-relative must be corrected whenever its record moves,
  // even if nothing else in the CIE changes.
  if (!p.relocatable)
    entry->per_encoding_relative = (cie->personality_encoding & 0x70) == DW_EH_PE_pcrel;
  // Without 'R' the FDE pointers are absolute. This must come after the tests above, which still
  // need to tell a missing 'R' from an explicit absolute one.
  if (cie->fde_encoding == DW_EH_PE_omit) cie->fde_encoding = DW_EH_PE_absptr;
  size_t instructions = c.pos();
  size_t last_end = 0;
  if (!skip_instructions(p, c, 0, false, &last_end)) return false;
  size_t kept = last_end - instructions;
  // Longer initial instructions than the description holds: never merged.
  cie->initial_instructions_length = uint8_t(std::min<size_t>(kept, 255));
  std::memcpy(cie->initial_instructions, c.view().data() + instructions,
              std::min<size_t>(kept, EH_CIE_MAX_INSTRUCTIONS));
  // The length leaves out trailing nops, so CIEs that differ only in padding compare equal. The
  // entry's size adds the 4 bytes of the length field; the final length is worked out anew when
  // writing.
  cie->length = uint32_t(last_end);
  entry->size = uint32_t(4 + last_end);
  entry->fde_encoding = cie->fde_encoding;
  entry->lsda_encoding = cie->lsda_encoding;
  return true;
}

bool parse_fde(parser &p, vof_cursor &c, uint64_t start, vof_eh_entry *entry, vof_eh_entry *entries,
               uint32_t count, uint32_t cie_pointer) {
  // The CIE pointer counts backwards from its own field at start + 4. An FDE at 0x18 with pointer
  // 0x1c gives 0x1c - 0x1c, the CIE at offset 0. A pointer larger than start + 4 would wrap and is
  // refused on the next line.
  uint64_t cie_offset = start + 4 - cie_pointer;
  if (cie_pointer > start + 4) return false;
  vof_eh_entry *cie_entry = nullptr;
  // `count` is the number of records read before this one, so a CIE has to precede its FDEs.
  // Matching on the exact offset also rejects a pointer into the middle of a record or at another
  // FDE.
  for (uint32_t i = 0; i < count; ++i)
    if (entries[i].is_cie && entries[i].offset == cie_offset) cie_entry = &entries[i];
  if (!cie_entry) return false;
  vof_eh_cie *cie = cie_entry->cie;
  entry->cie_entry = cie_entry;
  // The FDE takes over its own CIE's layout decisions here. They stay valid after merging, when
  // cie_entry may come to point at a CIE of another section.
  entry->make_relative = cie_entry->make_relative;
  entry->add_augmentation_size = cie_entry->add_augmentation_size;
  entry->fde_encoding = cie->fde_encoding;
  entry->lsda_encoding = cie->lsda_encoding;
  unsigned width = encoding_width(cie->fde_encoding, p.pointer_size);
  if (width == 0) return false;
  uint64_t location_at = start + 8;
  const reloc_place *r = reloc_at(p, location_at);
  // The start address normally comes from a relocation, and without one there is no telling which
  // code the FDE covers. Linker-created sections with no relocations at all are the exception.
  bool linker_made = (p.section->flags & CREATED_BY_LINKER) && p.relocs.empty();
  if (!r && !linker_made) return false;
  if (r) {
    vof_section *code = code_section_of(p, r->index);
    entry->code_section = code;
    // Chains the FDE to the code it describes, newest first, for _vof_elf_gc_mark_fde_targets. A
    // global symbol can resolve to a definition in another file, so the owner is tested and each
    // list holds FDEs of the same file only.
    if (code && code->owner == p.file && code->format_data) {
      entry->next_for_section = static_cast<vof_eh_entry *>(elf_data_of(code)->fde_list);
      elf_data_of(code)->fde_list = entry;
    }
  }
  if (!c.skip(width)) return false;
  uint64_t range_at = start + 4 + c.pos();
  uint64_t range = c.uval(width);
  if (c.failed()) return false;
  // A stored 0 with a relocation on it may still become a real length, so only a plain 0 counts as
  // an empty range.
  if (range == 0 && !reloc_at(p, range_at)) {
    entry->zero_range = true;
    if (p.info->callbacks && p.info->callbacks->report_note)
      p.info->callbacks->report_note(p.info, "discarding zero address range FDE in %pB(%pA).\n",
                                     p.file, p.section);
    // With no CIE the discard pass skips this entry, so it keeps its initial removed state. The
    // rest of the record is still parsed and can still fail.
    entry->cie_entry = nullptr;
  }
  uint64_t lsda_at = ~0ull;
  bool z = std::strchr(cie->augmentation, 'z') != nullptr;
  if (z) {
    uint64_t length = c.uleb();
    size_t data = c.pos();
    if (c.failed() || length > c.remaining()) return false;
    if (cie->lsda_encoding != DW_EH_PE_omit) {
      lsda_at = start + 4 + data;
      // An LSDA field without a relocation is a plain value, often 0 for none, and does not force
      // the change. The flag sits on the CIE because the encoding byte is there, and so applies to
      // all FDEs that use it.
      if (cie->can_make_lsda_relative && reloc_at(p, lsda_at)) cie_entry->make_lsda_relative = true;
      // The offset counts from the start-address field, and 0 means there is no LSDA. With 4-byte
      // pointers the start is at 8, the range at 12, a one-byte length at 16 and the LSDA at 17,
      // so 9 is stored.
      entry->lsda_offset = uint8_t(std::min<uint64_t>(lsda_at - location_at, 255));
    }
    c.seek(data + length);
  }
  if (!relocs_only_at(p, start, start + 4 + c.size(), {location_at, lsda_at})) return false;
  size_t last_end = 0;
  bool pcrel = (cie->fde_encoding & 0x70) == DW_EH_PE_pcrel;
  if (!skip_instructions(p, c, width, true, &last_end)) return false;
  entry->size = uint32_t(4 + last_end);
  // Set-location operands use the FDE pointer encoding, so they need changing exactly when the
  // start address does: when it is pc-relative or about to become so.
  if ((pcrel || entry->make_relative) && !p.set_locs.empty()) {
    // The set_loc arrays live as long as the file.
    auto *list = static_cast<uint32_t *>(
        vof_arena_alloc_array(p.file, p.set_locs.size() + 1, sizeof(uint32_t)));
    if (!list) return false;
    list[0] = uint32_t(p.set_locs.size());
    // Element 0 holds the count and the offsets follow. Adding 4 turns an offset after the length
    // field into one from the record's start: an operand at 20 is stored as 24.
    for (size_t i = 0; i < p.set_locs.size(); ++i) list[i + 1] = p.set_locs[i] + 4;
    entry->set_loc = list;
  }
  return true;
}

void report_parse_error(parser &p) {
  _vof_report_error("error in %pB(%pA); no .eh_frame_hdr table will be created", p.file, p.section);
  // The lookup table must cover every FDE to be of use, so one unparsable section turns it off for
  // the whole link.
  if (vof_elf_eh_frame_info *hdr = _vof_elf_eh_frame_info(p.info)) hdr->table = false;
}

}  // namespace

// One record is shared by the whole link, made on first use in the output file's arena. `table`
// starts true and is cleared by whatever finds an obstacle. Null is returned when there is no ELF
// hash table, no output file or no memory, so callers test it.
vof_elf_eh_frame_info *_vof_elf_eh_frame_info(vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table || !info->output_file) return nullptr;
  if (!table->eh_frame_info) {
    table->eh_frame_info = static_cast<vof_elf_eh_frame_info *>(
        vof_arena_zalloc(info->output_file, sizeof(vof_elf_eh_frame_info)));
    if (table->eh_frame_info) table->eh_frame_info->table = true;
  }
  return table->eh_frame_info;
}

bool _vof_elf_parse_eh_frame(vof *file, vof_link_info *info, vof_section *section,
                             vof_elf_reloc_cookie *cookie) {
  // A nonzero info_type means the section was dealt with before, so parsing again is harmless.
  // That lets garbage collection and the later edit share one set of entries.
  if (section->size == 0 || section->info_type != 0 || elf_section_discarded(section)) return true;
  parser p{file, info, section, cookie, nullptr, 0, address_size(file), vof_link_relocatable(info),
           {},   {}};
  uint8_t *raw = nullptr;
  if (section->size > ALL_ONES32 || !vof_read_section_into_new_buffer(file, section, &raw)) {
    std::free(raw);
    report_parse_error(p);
    return false;
  }
  // The bytes are needed during the parse alone. What outlives it is copied into arena arrays, so
  // no entry may keep a pointer into this buffer.
  std::unique_ptr<uint8_t, decltype(&std::free)> owned(raw, &std::free);
  p.data = raw;
  p.size = size_t(section->size);
  if (cookie && cookie->relocs) {
    for (const elf_reloc_record *r = cookie->relocs; r < cookie->relend; ++r) {
      bool null = (r->r_info & 0xff) == 0;
      if (!null) p.relocs.push_back({r->r_offset, uint32_t(r - cookie->relocs)});
    }
    // Sorting makes the binary searches possible whatever order the input table has. Stability
    // keeps relocations at the same offset in table order, on which reloc_at relies.
    std::stable_sort(
        p.relocs.begin(), p.relocs.end(),
        [](const reloc_place &a, const reloc_place &b) { return a.offset < b.offset; });
  }
  bool big = big_endian(file);

  // First pass: lengths only.
  uint32_t count = 0, cie_count = 0;
  {
    // Counting first lets both arrays be allocated at their final size. They must not grow later,
    // because entries, CIEs and code sections hold pointers to their elements.
    vof_cursor c(p.data, p.size, big);
    while (!c.at_end()) {
      size_t start = c.pos();
      uint32_t length = c.u32();
      if (c.failed() || length == ALL_ONES32) return report_parse_error(p), false;
      ++count;
      // A zero length is the terminator. It counts as a record of its own, and what follows it is
      // checked in the second pass.
      if (length == 0) break;
      // A record must at least hold its 4-byte id, the word that tells a CIE (0) from an FDE.
      if (length < 4) return report_parse_error(p), false;
      uint32_t id = c.u32();
      if (c.failed() || !c.seek(start + 4 + size_t(length))) return report_parse_error(p), false;
      if (id == 0) ++cie_count;
    }
  }
  auto *entries =
      static_cast<vof_eh_entry *>(vof_arena_zalloc_array(file, count, sizeof(vof_eh_entry)));
  auto *cies =
      cie_count
          ? static_cast<vof_eh_cie *>(vof_arena_zalloc_array(file, cie_count, sizeof(vof_eh_cie)))
          : nullptr;
  auto *section_info =
      static_cast<vof_eh_section_info *>(vof_arena_zalloc(file, sizeof(vof_eh_section_info)));
  if (!entries || (cie_count && !cies) || !section_info) return report_parse_error(p), false;

  // Second pass: the records.
  vof_cursor c(p.data, p.size, big);
  uint32_t n = 0, cies_seen = 0;
  while (!c.at_end() && n < count) {
    size_t start = c.pos();
    vof_eh_entry *entry = &entries[n];
    entry->section = section;
    entry->offset = uint32_t(start);
    // Remembered so that mark_record can start at this record's relocations without searching
    // again.
    entry->reloc_index = first_reloc_from(p, start);
    // Records start out removed, and the discard pass revives the FDEs it keeps. A CIE is revived
    // only through such an FDE, so a CIE whose FDEs are all gone disappears without a separate
    // check.
    entry->removed = true;
    uint32_t length = c.u32();
    if (length == 0) {
      // A terminator: only zero words and no relocations may follow.
      for (size_t at = c.pos(); at < p.size; ++at)
        if (p.data[at] != 0) return report_parse_error(p), false;
      if (!relocs_only_at(p, start, p.size, {})) return report_parse_error(p), false;
      entry->terminator = true;
      entry->size = 4;
      ++n;
      break;
    }
    // The sub-cursor stops at this record's end, so a malformed field fails instead of reading
    // into the next record, while `c` goes on to that next record.
    vof_cursor record = c.sub(length);
    uint32_t id = record.u32();
    bool ok;
    if (id == 0) {
      if (cies_seen >= cie_count) return report_parse_error(p), false;
      vof_eh_cie *cie = &cies[cies_seen++];
      cie->entry = entry;
      entry->cie = cie;
      ok = parse_cie(p, record, start, entry, cie);
    } else {
      ok = parse_fde(p, record, start, entry, entries, n, id);
    }
    if (!ok || c.failed()) return report_parse_error(p), false;
    ++n;
  }
  VOF_ASSERT(n == count && cies_seen == cie_count);
  // Both passes must see the same records, since the arrays were sized by the first.
  if (n != count || cies_seen != cie_count) return report_parse_error(p), false;
  section_info->count = count;
  section_info->entries = entries;
  section_info->cies = cies;
  section_info->cie_count = cie_count;
  elf_data_of(section)->section_info = section_info;
  // Set last, on success only. After a failure the type stays 0, info_of returns null for the
  // section, and its contents are written without editing.
  section->info_type = INFO_EH_FRAME;
  if (section->raw_size == 0) section->raw_size = section->size;
  return true;
}

// ---------------------------------------------------------------------------
// Discarding and merging
// ---------------------------------------------------------------------------

namespace {

vof_eh_section_info *info_of(const vof_section *section) {
  if (section->info_type != INFO_EH_FRAME || !section->format_data) return nullptr;
  return static_cast<vof_eh_section_info *>(elf_data_of(section)->section_info);
}

// Each field is hashed by itself so that no padding bytes get in. A global personality is
// identified by its hash entry, so files naming the same routine can share a CIE; a local one by
// file id and symbol index, so it matches within its own file only. The output section counts too,
// as a CIE pointer cannot leave it.
uint32_t cie_hash(const vof_eh_cie *c) {
  hashval_t h = 0;
  auto add = [&h](const void *data, size_t size) { h = jenkins_hash(data, uint32_t(size), h); };
  add(&c->length, 4);
  add(&c->version, 1);
  add(c->augmentation, std::strlen(c->augmentation) + 1);
  add(&c->code_align, 8);
  add(&c->data_align, 8);
  add(&c->ra_column, 8);
  add(&c->augmentation_size, 8);
  uint64_t personality[2] = {
      c->personality_entry ? uint64_t(uintptr_t(c->personality_entry)) : c->personality_file,
      c->personality_index};
  add(personality, sizeof personality);
  uint64_t output = uint64_t(uintptr_t(c->output_section));
  add(&output, 8);
  add(&c->personality_encoding, 1);
  add(&c->lsda_encoding, 1);
  add(&c->fde_encoding, 1);
  add(&c->initial_instructions_length, 1);
  add(c->initial_instructions,
      std::min<size_t>(c->initial_instructions_length, EH_CIE_MAX_INSTRUCTIONS));
  return h;
}

// A length above EH_CIE_MAX_INSTRUCTIONS means the stored instructions are cut short, so such CIEs
// are never equal; the test also bounds the memcmp that follows it.
bool cie_equal(const vof_eh_cie *a, const vof_eh_cie *b) {
  return a->hash == b->hash && a->length == b->length && a->version == b->version &&
         a->local_personality == b->local_personality &&
         std::strcmp(a->augmentation, b->augmentation) == 0 && a->code_align == b->code_align &&
         a->data_align == b->data_align && a->ra_column == b->ra_column &&
         a->augmentation_size == b->augmentation_size && a->has_personality == b->has_personality &&
         a->personality_entry == b->personality_entry &&
         a->personality_file == b->personality_file &&
         a->personality_index == b->personality_index && a->output_section == b->output_section &&
         a->personality_encoding == b->personality_encoding &&
         a->lsda_encoding == b->lsda_encoding && a->fde_encoding == b->fde_encoding &&
         a->initial_instructions_length == b->initial_instructions_length &&
         a->initial_instructions_length <= EH_CIE_MAX_INSTRUCTIONS &&
         std::memcmp(a->initial_instructions, b->initial_instructions,
                     a->initial_instructions_length) == 0;
}

// The personality routine a CIE names; false when it cannot be merged.
bool resolve_personality(vof_eh_cie *cie, vof_link_info *info, vof_elf_reloc_cookie *cookie,
                         bool *binds_locally) {
  // A CIE without a personality resolves trivially. On failure merge_cie keeps the CIE as it is,
  // without merging it or changing its personality encoding.
  if (!cie->has_personality) return true;
  if (!cookie || !cookie->relocs ||
      cie->personality_reloc >= uint64_t(cookie->relend - cookie->relocs))
    return false;
  uint64_t index = cookie->relocs[cie->personality_reloc].r_info >> cookie->r_sym_shift;
  if (index >= cookie->symcount) return false;
  bool global = index >= cookie->extsymoff && !cookie->bad_symtab;
  // With bad_symtab the position in the table does not settle whether a symbol is local, so its
  // binding does.
  if (!global && cookie->locsyms && index < cookie->locsymcount &&
      elf_st_bind(cookie->locsyms[index].st_info) != STB_LOCAL)
    global = index >= cookie->extsymoff;
  if (global) {
    if (!cookie->sym_hashes) return false;
    cie->personality_entry = elf_follow_links(cookie->sym_hashes[index - cookie->extsymoff]);
    if (cie->personality_entry == nullptr) return false;
    *binds_locally = _vof_elf_symbol_binds_locally(cie->personality_entry, info, false);
    return true;
  }
  if (!cookie->locsyms || index >= cookie->locsymcount) return false;
  vof_section *s = vof_elf_section_of_index(cookie->file, cookie->locsyms[index].st_shndx);
  // A local personality may sit in a section that was dropped in favour of another copy. The copy
  // stands in for it when checking that the routine reaches the output.
  if (s && s->kept_section) s = s->kept_section;
  if (!s || !s->output_section) return false;
  cie->local_personality = true;
  *binds_locally = true;
  cie->personality_file = cookie->file->id;
  cie->personality_index = index;
  return true;
}

vof_eh_entry *merge_cie(vof_link_info *info, vof_elf_eh_frame_info *hdr, vof_eh_entry *cie_entry,
                        vof_elf_reloc_cookie *cookie) {
  // Called once per surviving FDE, but the work is done for the first one. Later calls return the
  // CIE itself or the one it was merged into.
  if (cie_entry->kept) return cie_entry;
  if (cie_entry->merged_with) return cie_entry->merged_with;
  // Marked as kept before anything can fail, so each early return below leaves a CIE that stands
  // on its own. A match in the table takes this back.
  cie_entry->kept = true;
  cie_entry->removed = false;
  vof_eh_cie *cie = cie_entry->cie;
  if (!cie || !hdr) return cie_entry;
  bool binds_locally = false;
  if (!resolve_personality(cie, info, cookie, &binds_locally)) return cie_entry;
  // A personality routine of this output needs no run-time relocation
  // once its pointer is pc-relative.
  if (cie->has_personality && binds_locally && elf_output_pic(info) &&
      (cie->personality_encoding & 0x70) == DW_EH_PE_absptr) {
    cie_entry->make_per_encoding_relative = true;
    cie_entry->per_encoding_relative = true;
  }
  // A plain "eh" CIE and one whose instructions were not stored in full cannot be compared safely,
  // so they stay out of the table.
  if (std::strcmp(cie->augmentation, "eh") == 0 ||
      cie->initial_instructions_length > EH_CIE_MAX_INSTRUCTIONS)
    return cie_entry;
  cie->output_section = cie_entry->section->output_section;
  cie->hash = cie_hash(cie);
  vof_eh_cie **bucket = &hdr->cie_buckets[cie->hash % 256];
  for (vof_eh_cie *other = *bucket; other; other = other->next_in_table) {
    if (!cie_equal(cie, other)) continue;
    cie_entry->kept = false;
    cie_entry->removed = true;
    cie_entry->merged_with = other->entry;
    // FDEs of the merged CIE now follow the surviving one. If their LSDA pointers are to become
    // pc-relative, its encoding byte must say so, or readers would misread them.
    if (cie_entry->make_lsda_relative) other->entry->make_lsda_relative = true;
    return other->entry;
  }
  cie->next_in_table = *bucket;
  *bucket = cie;
  return cie_entry;
}

// The .eh_frame input that comes last in `section`'s output section.
bool last_in_output(vof_link_info *info, vof_section *section) {
  vof_section *out = section->output_section;
  for (vof *f = info->input_files; f; f = elf_next_input(f)) {
    if (!vof_is_elf(f)) continue;
    for (vof_section *s = f->first_section; s; s = s->next)
      if (s != section && s->output_section == out && s->size != 0 &&
          std::strcmp(s->name, ".eh_frame") == 0 && s->output_offset > section->output_offset)
        return false;
  }
  return true;
}

void warn_encoding(vof_link_info *info, vof_elf_eh_frame_info *hdr, vof *file,
                   vof_section *section) {
  // The table is given up even when no message is wanted. The first ten calls that report name
  // their section, the eleventh says that more are dropped, and later ones are silent.
  hdr->table = false;
  if (info->unwind_index_kind == 0) return;
  if (hdr->encoding_warnings < 10)
    _vof_report_error("FDE encoding in %pB(%pA) prevents .eh_frame_hdr table being created", file,
                      section);
  else if (hdr->encoding_warnings == 10)
    _vof_report_error(
        "further warnings about FDE encoding preventing .eh_frame_hdr generation "
        "dropped");
  ++hdr->encoding_warnings;
}

// Bytes the rewrite adds to a record: a CIE one letter and one data byte
// per added kind, an FDE its augmentation length byte.
uint32_t added_bytes(const vof_eh_entry &e) {
  if (e.terminator) return 0;
  // A CIE with an empty string gains 'z', 'R', a length byte and an encoding byte, so 4; one that
  // lacks just 'R' gains 2. rewrite_cie checks its result against the same count.
  if (e.is_cie) return 2 * (uint32_t(e.add_augmentation_size) + uint32_t(e.add_fde_encoding));
  return e.add_augmentation_size ? 1 : 0;
}

uint32_t output_size(const vof_eh_entry &e) { return e.size + added_bytes(e); }

uint32_t record_alignment(const vof_eh_entry &e, unsigned pointer_size) {
  if (e.terminator) return 4;
  if (e.is_cie) return e.personality_aligned ? 8 : 4;
  // FDEs are aligned to their pointer width, so 8-byte pointers give 8-byte records and narrower
  // ones 4.
  return std::max(4u, encoding_width(e.fde_encoding, pointer_size));
}

}  // namespace

bool _vof_elf_discard_section_eh_frame(vof *file, vof_link_info *info, vof_section *section,
                                       bool (*deleted)(vof_size_type, void *),
                                       vof_elf_reloc_cookie *cookie) {
  vof_eh_section_info *sec = info_of(section);
  // The pass runs once per section: it counts FDEs and rewrites sizes, and doing so twice would
  // falsify both.
  if (!sec || sec->discarded) return false;
  sec->discarded = true;
  vof_elf_eh_frame_info *hdr = _vof_elf_eh_frame_info(info);
  bool pic = elf_output_pic(info);
  bool relocatable = vof_link_relocatable(info);
  bool linker_made = (section->flags & CREATED_BY_LINKER) && (!cookie || !cookie->relocs);
  for (uint32_t i = 0; i < sec->count; ++i) {
    vof_eh_entry *e = &sec->entries[i];
    if (e->terminator) {
      // A zero length word ends the table for a reader, so a terminator survives only where no
      // nonempty .eh_frame input has a higher offset in the same output section.
      e->removed = !last_in_output(info, section);
      continue;
    }
    // CIEs are not judged here; merge_cie revives those that a kept FDE needs. An FDE without a
    // CIE has a zero range and stays removed.
    if (e->is_cie || !e->cie_entry) continue;
    bool keep;
    if (linker_made) {
      keep = !e->zero_range;
    } else {
      // Rewound so that each query starts at the first relocation. The question is put about
      // offset + 8, the start address, whose target decides whether the FDE lives. Outside
      // linker-made sections the cookie must therefore be present.
      cookie->rel = cookie->relocs;
      keep = !deleted(e->offset + 8, cookie);
    }
    if (!keep) continue;
    uint8_t application = e->fde_encoding & 0x70;
    // A start address left absolute in position-independent output is not final until run time, so
    // it cannot go into a table sorted at link time.
    if (pic && hdr &&
        ((application == DW_EH_PE_absptr && !e->make_relative) || application == DW_EH_PE_aligned))
      warn_encoding(info, hdr, file, section);
    e->removed = false;
    // The edit pass sizes the lookup array from this total, so all sections must have been through
    // here before the first one is written.
    if (hdr) ++hdr->fde_count;
    // A relocatable link keeps every CIE of its own.
    e->cie_entry = merge_cie(info, relocatable ? nullptr : hdr, e->cie_entry, cookie);
  }
  // Kept records stay in input order and are packed from offset 0, each rounded up to its own
  // alignment: after a record ending at 44, an 8-byte aligned one starts at 48. The gap later
  // becomes part of the earlier record's length.
  unsigned pointer_size = address_size(file);
  uint64_t offset = 0;
  bool changed = false;
  for (uint32_t i = 0; i < sec->count; ++i) {
    vof_eh_entry *e = &sec->entries[i];
    if (e->removed) {
      changed = true;
      continue;
    }
    uint32_t align = record_alignment(*e, pointer_size);
    offset = (offset + align - 1) & ~uint64_t(align - 1);
    e->new_offset = uint32_t(offset);
    if (e->new_offset != e->offset) changed = true;
    offset += output_size(*e);
  }
  uint64_t size = (offset + 3) & ~uint64_t{3};
  if (section->raw_size == 0) section->raw_size = section->size;
  if (size != section->size) changed = true;
  // From here on `size` is the edited size and raw_size the input size. Code that maps old offsets
  // must compare against raw_size.
  section->size = size;
  return changed;
}

vof_vma _vof_elf_eh_frame_output_offset(vof *, vof_link_info *, vof_section *section,
                                        vof_vma offset) {
  vof_eh_section_info *sec = info_of(section);
  if (!sec) return offset;
  vof_size_type old_size = section->raw_size ? section->raw_size : section->size;
  // Offsets at or beyond the old end keep their distance from the end.
  if (offset >= old_size) return offset - old_size + section->size;
  vof_eh_entry *first = sec->entries, *last = sec->entries + sec->count;
  // The first entry starting beyond `offset`, less one, is the record containing it. Entries are
  // in offset order because the parser walked the section forwards.
  vof_eh_entry *e =
      std::upper_bound(first, last, offset,
                       [](vof_vma o, const vof_eh_entry &x) { return o < x.offset; }) -
      1;
  VOF_ASSERT(e >= first);
  // All ones tells the caller that the record is gone. The value one below it, defined next, says
  // that the field survives but needs no run-time relocation.
  if (e < first || e->removed) return ~vof_vma{0};
  // Fields turned pc-relative need no run-time relocation.
  constexpr vof_vma no_dynamic = ~vof_vma{0} - 1;
  vof_vma in_record = offset - e->offset;
  if (e->is_cie) {
    if (e->make_per_encoding_relative && e->personality_offset &&
        in_record == e->personality_offset)
      return no_dynamic;
  } else if (!e->terminator) {
    if (e->make_relative && in_record == 8) return no_dynamic;
    if (e->cie_entry && e->cie_entry->make_lsda_relative && e->lsda_offset &&
        in_record == 8u + e->lsda_offset)
      return no_dynamic;
    if (e->make_relative && e->set_loc)
      for (uint32_t k = 1; k <= e->set_loc[0]; ++k)
        if (in_record == e->set_loc[k]) return no_dynamic;
  }
  // The full count is right for a CIE because the personality pointer lies behind every inserted
  // byte. A CIE moved from 40 to 24 that gains 'R' maps offset 58 to 18 + 24 + 2 = 44.
  return offset - e->offset + e->new_offset + added_bytes(*e);
}

int64_t _vof_elf_eh_frame_symbol_delta(const vof_section *section, vof_vma offset) {
  vof_eh_section_info *sec = info_of(section);
  // Before the discard pass new_offset is not filled in, so symbols must not move yet.
  if (!sec || !sec->discarded || sec->count == 0) return 0;
  vof_size_type old_size = section->raw_size ? section->raw_size : section->size;
  if (offset >= old_size) return int64_t(section->size) - int64_t(old_size);
  vof_eh_entry *first = sec->entries, *last = sec->entries + sec->count;
  vof_eh_entry *e =
      std::upper_bound(first, last, offset,
                       [](vof_vma o, const vof_eh_entry &x) { return o < x.offset; }) -
      1;
  if (e < first) return 0;
  if (!e->removed) {
    int64_t delta = int64_t(e->new_offset) - int64_t(e->offset);
    vof_vma in_record = offset - e->offset;
    if (e->is_cie) {
      int64_t kinds = int64_t(e->add_augmentation_size) + int64_t(e->add_fde_encoding);
      if (kinds && in_record > 9u + e->augmentation_string_length) delta += kinds;
      if (kinds && in_record > 9u + e->augmentation_string_length + e->augmentation_data_length)
        delta += kinds;
    } else if (!e->terminator && e->add_augmentation_size) {
      unsigned width = encoding_width(e->fde_encoding, address_size(section->owner));
      if (in_record > 8u + 2 * width && in_record > 12) delta += 1;
    }
    return delta;
  }
  // The symbol keeps its place within the record but moves to the surviving CIE. That may be in
  // another input section, so both output offsets enter the difference and the result stays
  // relative to the symbol's own section.
  if (e->merged_with != nullptr && e->merged_with->section != nullptr) {
    const vof_eh_entry *m = e->merged_with;
    return int64_t(m->new_offset + m->section->output_offset) -
           int64_t(e->offset + section->output_offset);
  }
  // A symbol in a dropped record goes to the start of the next kept record, or to the section's
  // end when none follows.
  vof_vma to = section->size;
  for (vof_eh_entry *next = e + 1; next < last; ++next)
    if (!next->removed) {
      to = next->new_offset;
      break;
    }
  return int64_t(to) - int64_t(offset);
}

bool _vof_elf_eh_frame_symbol_adjust(vof_elf_link_hash_entry *h, void *) {
  vof_link_hash_entry *e = link_entry_of(h);
  if (e->type != link_hash_defined && e->type != link_hash_defweak) return true;
  vof_section *s = e->u.def.section;
  if (s == nullptr || s->info_type != INFO_EH_FRAME) return true;
  // A negative delta works as well, since unsigned addition wraps to the right value. Run it once
  // per symbol: the new value is an edited offset and would be taken for an old one the next time.
  e->u.def.value += uint64_t(_vof_elf_eh_frame_symbol_delta(s, e->u.def.value));
  return true;
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

namespace {

vof_vma output_address(const vof_section *s) {
  return (s->output_section ? s->output_section->vma : 0) + s->output_offset;
}

// Moves a pc-relative field by how far its record moved.
void move_pcrel(const vof *file, uint8_t *field, unsigned width, int64_t delta) {
  // The stored value is target minus field address, so it grows by as much as the field moves
  // down. A record going from 100 to 60 has delta 40, and 0x10 becomes 0x38.
  uint64_t v = read_value(file, field, width);
  write_value(file, field, width, v + uint64_t(delta));
}

void collect_table_row(vof *output, vof_link_info *info, vof_elf_eh_frame_info *hdr,
                       vof_section *section, const vof_eh_entry &e, uint8_t encoding,
                       const uint8_t *record) {
  // The array is filled section by section and holds one row per kept FDE. A null array means that
  // no table is being built.
  if (!hdr || !hdr->array || hdr->array_count >= hdr->fde_count) return;
  unsigned width = encoding_width(encoding, address_size(output));
  uint8_t application = encoding & 0x70;
  // The start address sits 8 bytes into the record, after length and CIE pointer. Decoding reads
  // the finished output bytes, so the caller must pass the encoding those bytes now have.
  vof_vma field = output_address(section) + e.new_offset + 8;
  vof_vma location;
  if (application == DW_EH_PE_pcrel)
    location = field + uint64_t(read_signed(output, record + 8, width));
  else if (application == DW_EH_PE_absptr)
    location = (encoding & DW_EH_PE_signed) ? uint64_t(read_signed(output, record + 8, width))
                                            : read_value(output, record + 8, width);
  else {
    // Data- and text-relative starts are not resolvable here: no table.
    if (application == DW_EH_PE_datarel)
      _vof_report_error("DW_EH_PE_datarel unspecified for this architecture");
    hdr->table = false;
    return;
  }
  if (width == 4) location &= 0xffffffffu;
  (void)info;
  vof_eh_hdr_table_entry &row = hdr->array[hdr->array_count++];
  row.initial_location = location;
  row.range = read_value(output, record + 8 + width, width);
  row.fde = output_address(section) + e.new_offset;
}

// An encoding turned pc-relative; an absolute pointer-sized one first
// gets the signed width of the pointer.
uint8_t make_pc_relative(uint8_t encoding, unsigned pointer_size) {
  // The difference to a target can be negative, hence the signed formats. With 8-byte pointers
  // 0x00 becomes 0x0c and then 0x1c; a fixed format such as 0x03 keeps its width and becomes 0x13.
  if ((encoding & 0x7f) == 0) encoding = pointer_size == 2 ? 0x0a : pointer_size == 4 ? 0x0b : 0x0c;
  return uint8_t(encoding | DW_EH_PE_pcrel);
}

// Rewrites a CIE in place for position-independent output: 'z' and 'R'
// inserted at the front of the letters with their data, absolute FDE and
// LSDA encodings made pc-relative, the personality pointer made (or kept)
// pc-relative.  `record` holds the record's original bytes and has room
// for the added ones.  False when the record does not read as it did when
// parsed.
bool rewrite_cie(const vof *output, const vof_eh_entry &e, vof_vma section_address,
                 uint8_t *record) {
  unsigned pointer_size = address_size(output);
  // A checklist of what remains: 1 for the FDE encoding, 2 for the LSDA encoding, 4 for the
  // personality pointer. Each bit is cleared when its item is done, and one left at the end means
  // that the expected letter was not found.
  unsigned action = (e.make_relative ? 1u : 0u) | (e.make_lsda_relative ? 2u : 0u) |
                    (e.per_encoding_relative ? 4u : 0u);
  uint32_t kinds = uint32_t(e.add_augmentation_size) + uint32_t(e.add_fde_encoding);
  vof_cursor c(record, e.size, big_endian(output));
  c.skip(8);
  // Length and id take 8 bytes and the version one, so the augmentation string starts at 9.
  size_t augmentation_at = c.pos() + 1;
  // Every fixed field up to the augmentation data, a version 4 CIE's
  // address and segment selector sizes among them, is copied as it stands.
  dwarf_cie_fields fields;
  if (!dwarf_read_cie_fields(c, pointer_size, &fields)) return false;
  std::string_view augmentation = fields.augmentation;
  std::string_view prefix = augmentation.starts_with("eh") ? augmentation.substr(0, 2) : "";
  std::string_view own = augmentation.substr(prefix.size());
  bool z = !own.empty() && own[0] == 'z';
  std::string_view letters = z ? own.substr(1) : own;
  size_t data_at = c.pos() + (z ? 1 : 0);  // after the one-byte data length
  // The longer data length must still fit in a single LEB128 byte, or the data behind it would
  // shift by one more than added_bytes allowed for.
  if (data_at > e.size || (z && record[c.pos()] + kinds >= 0x80)) return false;

  std::vector<uint8_t> out(record, record + augmentation_at);
  out.insert(out.end(), prefix.begin(), prefix.end());
  if (z || e.add_augmentation_size) out.push_back('z');
  if (e.add_fde_encoding) out.push_back('R');
  out.insert(out.end(), letters.begin(), letters.end());
  out.push_back(0);
  out.insert(out.end(), record + augmentation_at + augmentation.size() + 1, record + c.pos());
  // An existing length grows by the one added encoding byte. A new length is kinds - 1, so 1 when
  // both 'z' and 'R' are added, because the length byte does not count itself.
  if (z)
    out.push_back(uint8_t(record[c.pos()] + kinds));
  else if (e.add_augmentation_size)
    out.push_back(uint8_t(kinds - 1));
  // The new 'R' is the first letter after 'z', so its encoding must be the first data byte. There
  // is no old 'R' to change, and its action bit is cleared here.
  if (e.add_fde_encoding) {
    out.push_back(make_pc_relative(DW_EH_PE_absptr, pointer_size));
    action &= ~1u;
  }
  // `d` now points at the original augmentation data in its new place. The loop below walks the
  // original letters only, so the two stay in step.
  size_t d = out.size();
  out.insert(out.end(), record + data_at, record + e.size);
  if (out.size() != e.size + 2 * kinds) return false;

  for (size_t i = 0; i < letters.size() && action != 0; ++i) {
    if (d >= out.size()) return false;
    switch (letters[i]) {
      case 'L':
        if (action & 2) {
          // The byte must match what was parsed, or the walk is not where it believes to be.
          if (out[d] != e.lsda_encoding) return false;
          out[d] = make_pc_relative(out[d], pointer_size);
          action &= ~2u;
        }
        ++d;
        break;
      case 'R':
        if (action & 1) {
          if (out[d] != e.fde_encoding) return false;
          out[d] = make_pc_relative(out[d], pointer_size);
          action &= ~1u;
        }
        ++d;
        break;
      case 'P': {
        if (e.make_per_encoding_relative) out[d] = make_pc_relative(out[d], pointer_size);
        uint8_t encoding = out[d++];
        unsigned width = encoding_width(encoding, pointer_size);
        if (width == 0) return false;
        // Readers skip padding by the pointer's position in the output, so alignment is computed
        // from new_offset + d and then turned back into an offset within the record.
        if ((encoding & 0x70) == DW_EH_PE_aligned)
          d = size_t(((e.new_offset + d + width - 1) & ~uint64_t(width - 1)) - e.new_offset);
        if (d + width > out.size()) return false;
        // An absolute pointer loses the address of its own field. One that was pc-relative already
        // is corrected for both moves: a CIE going from 64 to 32 that gains 'R' adds 32 - 2 = 30,
        // as the field also slid 2 bytes inside its record.
        if (action & 4) {
          uint64_t v = read_value(output, out.data() + d, width);
          if (e.make_per_encoding_relative)
            v -= section_address + e.new_offset + d;
          else
            v += uint64_t(int64_t(e.offset) - int64_t(e.new_offset)) - 2 * kinds;
          write_value(output, out.data() + d, width, v);
          action &= ~4u;
        }
        d += width;
        break;
      }
      case 'S':
      case 'B':
        break;
      default:
        return false;
    }
  }
  if (action != 0) return false;
  // The result is copied back only after every check, so a failure leaves the record's bytes
  // unchanged.
  std::memcpy(record, out.data(), out.size());
  return true;
}

}  // namespace

bool _vof_elf_write_section_eh_frame(vof *output, vof_link_info *info, vof_section *section,
                                     uint8_t *contents) {
  vof_section *out = section->output_section;
  if (!info_of(section))
    return vof_set_section_contents(output, out, contents, file_ptr(section->output_offset),
                                    section->size);
  std::vector<uint8_t> buffer;
  if (!_vof_elf_edit_section_eh_frame(output, info, section, contents, &buffer)) return false;
  // Every record was dropped, so there is nothing to write, and that counts as success.
  if (buffer.empty()) return true;
  return vof_set_section_contents(output, out, buffer.data(), file_ptr(section->output_offset),
                                  buffer.size());
}

bool _vof_elf_edit_section_eh_frame(vof *output, vof_link_info *info, vof_section *section,
                                    const uint8_t *contents, std::vector<uint8_t> *edited) {
  vof_eh_section_info *sec = info_of(section);
  if (!sec) return false;
  vof_elf_eh_frame_info *hdr = _vof_elf_eh_frame_info(info);
  bool relocatable = vof_link_relocatable(info);
  // Allocated when the first section is edited and shared by those that follow, each of which
  // appends its rows.
  if (hdr && hdr->table && !hdr->array && hdr->fde_count && !relocatable) {
    hdr->array = static_cast<vof_eh_hdr_table_entry *>(
        vof_arena_zalloc_array(output, hdr->fde_count, sizeof(vof_eh_hdr_table_entry)));
    hdr->array_count = 0;
  }
  std::vector<uint8_t> &buffer = *edited;
  // The zero fill matters: a zero byte is the nop instruction, so alignment gaps and padding at
  // the end read as valid instructions of the preceding record.
  buffer.assign(size_t(section->size), 0);
  vof_size_type old_size = section->raw_size ? section->raw_size : section->size;
  for (uint32_t i = 0; i < sec->count; ++i) {
    const vof_eh_entry &e = sec->entries[i];
    if (e.removed) continue;
    VOF_ASSERT(!e.terminator || i + 1 == sec->count);
    // Both ranges are checked before copying: the record in the old contents, and its grown form
    // in the buffer. The second check also gives the in-place insertions below their room.
    if (e.offset + uint64_t(e.size) > old_size ||
        e.new_offset + uint64_t(output_size(e)) > buffer.size()) {
      VOF_FAIL();
      return false;
    }
    uint8_t *record = buffer.data() + e.new_offset;
    std::memcpy(record, contents + e.offset, e.size);
    if (e.terminator) continue;
    // The length runs to the next kept record (the gap is nops).
    uint64_t next = buffer.size();
    for (uint32_t j = i + 1; j < sec->count; ++j)
      if (!sec->entries[j].removed) {
        next = sec->entries[j].new_offset;
        break;
      }
    // A record placed at 24 whose successor starts at 48 gets length 20, as the length field does
    // not count itself. For the last record the end of the section stands in for the successor.
    write_value(output, record, 4, next - e.new_offset - 4);
    // Positive when the record moved towards the start, which is the amount its pc-relative fields
    // must grow by.
    int64_t delta = int64_t(e.offset) - int64_t(e.new_offset);
    if (e.is_cie) {
      if (!relocatable && (e.make_relative || e.make_lsda_relative || e.per_encoding_relative) &&
          !rewrite_cie(output, e, output_address(section), record)) {
        VOF_FAIL();
        return false;
      }
      continue;
    }
    const vof_eh_entry *cie = e.cie_entry;
    VOF_ASSERT(cie != nullptr);
    if (!cie) return false;
    // The CIE pointer is the distance from its own field, 4 bytes into the FDE, back to the CIE.
    // After merging the CIE may be in another input section, so both ends are measured within the
    // output section.
    vof_vma here = section->output_offset + e.new_offset + 4;
    vof_vma there = cie->section->output_offset + cie->new_offset;
    write_value(output, record + 4, 4, here - there);
    // Relocations still to be applied will supply the addresses in a relocatable link, so only the
    // length and CIE pointer are set.
    if (relocatable) continue;
    unsigned pointer_size = address_size(output);
    unsigned width = encoding_width(e.fde_encoding, pointer_size);
    if (width == 0 || 8u + 2 * width > e.size) {
      VOF_FAIL();
      return false;
    }
    vof_vma record_address = output_address(section) + e.new_offset;
    // An absolute value of 0 means no address: it stays 0.
    auto make_relative = [&](uint32_t at, unsigned field_width) {
      // The subtracted address is that of the field itself, so `at` must be the field's final
      // offset, after any byte has been inserted before it.
      uint64_t v = read_value(output, record + at, field_width);
      if (v != 0) write_value(output, record + at, field_width, v - (record_address + at));
    };
    bool pcrel = (e.fde_encoding & 0x70) == DW_EH_PE_pcrel;
    // The start address precedes any inserted byte, so its offset is 8 in the old and new record
    // alike. The range is a size, not an address, and is left alone.
    if (pcrel)
      move_pcrel(output, record + 8, width, delta);
    else if (e.make_relative)
      make_relative(8, width);
    unsigned lsda_width = encoding_width(e.lsda_encoding, pointer_size);
    bool has_lsda = e.lsda_offset && lsda_width && 8u + e.lsda_offset + lsda_width <= e.size;
    if (has_lsda && (e.lsda_encoding & 0x70) == DW_EH_PE_pcrel)
      move_pcrel(output, record + 8 + e.lsda_offset, lsda_width, delta);
    else if (has_lsda && cie->make_lsda_relative)
      make_relative(8u + e.lsda_offset, lsda_width);
    else if (e.add_augmentation_size) {
      // The CIE gained 'z': a zero augmentation length after the range.
      uint32_t at = 8 + 2 * width;
      // Everything behind the range moves up one byte, into room that output_size reserved. With
      // 8-byte pointers the new byte is at 24. An FDE reaching this point has no LSDA, since its
      // original CIE had no 'z'.
      std::memmove(record + at + 1, record + at, e.size - at);
      record[at] = 0;
    }
    uint32_t inserted = e.add_augmentation_size ? 1 : 0;
    if (e.set_loc && (pcrel || e.make_relative))
      for (uint32_t k = 1; k <= e.set_loc[0]; ++k) {
        // The recorded offsets are those of the input record, and the instructions lie behind the
        // inserted length byte.
        uint32_t at = e.set_loc[k] + inserted;
        if (at + width > e.size + inserted) continue;
        if (pcrel)
          move_pcrel(output, record + at, width, delta - int64_t(inserted));
        else
          make_relative(at, width);
      }
    // The record now holds the rewritten start address, so the table row must decode it with the
    // new encoding. The row is collected last for that reason.
    uint8_t encoding =
        e.make_relative ? make_pc_relative(e.fde_encoding, pointer_size) : e.fde_encoding;
    collect_table_row(output, info, hdr, section, e, encoding, record);
  }
  return true;
}

namespace {

// The input sections of the output .eh_frame in output order: the front
// end's section map when it made one, else by output offset.
std::vector<vof_section *> eh_frame_inputs(vof *output, vof_link_info *info) {
  std::vector<vof_section *> list;
  vof_section *out = vof_section_by_name(output, ".eh_frame");
  if (!out) return list;
  if (out->map_head) {
    for (auto *s = static_cast<vof_section *>(out->map_head); s;
         s = static_cast<vof_section *>(s->map_head))
      list.push_back(s);
    return list;
  }
  for (vof *f = info->input_files; f; f = elf_next_input(f))
    for (vof_section *s = f->first_section; s; s = s->next)
      if (s->output_section == out) list.push_back(s);
  std::stable_sort(list.begin(), list.end(), [](const vof_section *a, const vof_section *b) {
    return a->output_offset < b->output_offset;
  });
  return list;
}

// Trailing empty inputs leave the output; every input before the last one
// with records is padded to the output alignment, so that no zero padding
// between inputs reads as a terminator.  True when a size changed.
bool pad_eh_frame_inputs(vof *output, vof_link_info *info) {
  std::vector<vof_section *> list = eh_frame_inputs(output, info);
  size_t i = list.size();
  // Walks back over inputs that are empty or hold just a 4-byte terminator. Afterwards list[i - 1]
  // is the last input with records, which needs no padding itself.
  while (i > 0) {
    vof_section *s = list[i - 1];
    if (s->size > 4) break;
    if (s->size == 0) s->flags |= EXCLUDE;
    --i;
  }
  if (i == 0) return false;
  bool changed = false;
  uint64_t align =
      uint64_t{1} << std::min<uint32_t>(list[i - 1]->output_section->alignment_power, 16);
  // Starts at the input before that last one. A size of 44 with alignment 8 becomes 48, and the
  // edit pass then stretches the section's last record over the 4 extra bytes, because it measures
  // to the end of the section.
  for (size_t k = i - 1; k-- > 0;) {
    vof_section *s = list[k];
    if (s->size == 4) {
      // Only the last input keeps its terminator.
      VOF_FAIL();
      continue;
    }
    uint64_t size = (s->size + align - 1) & ~(align - 1);
    if (size == s->size) continue;
    if (s->raw_size == 0) s->raw_size = s->size;
    s->size = size;
    changed = true;
  }
  return changed;
}

}  // namespace

// Returns -1 on failure, 1 when a section size or layout changed, so that the caller can lay out
// again, and 0 otherwise. Discarding and merging run over all inputs in link order, so the first
// of several equal CIEs is the one that stays.
int vof_elf_edit_eh_frame(vof *output, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table || info->traditional) return 0;
  bool changed = false;
  for (vof *file = info->input_files; file; file = elf_next_input(file)) {
    if (!vof_is_elf(file) || elf_file_is_dynamic(file) || !file->first_section ||
        file->first_section->info_type == INFO_JUST_SYMS)
      continue;
    for (vof_section *s = file->first_section; s; s = s->next) {
      if (std::strcmp(s->name, ".eh_frame") != 0 || s->size == 0 || elf_section_discarded(s))
        continue;
      vof_elf_reloc_cookie cookie;
      if (!_vof_elf_init_cookie_for_section(&cookie, info, s)) return -1;
      // An unparsable section is reported and copied as it stands.
      if (s->info_type == 0) (void)_vof_elf_parse_eh_frame(file, info, s, &cookie);
      if (s->info_type == INFO_EH_FRAME &&
          _vof_elf_discard_section_eh_frame(file, info, s, vof_elf_reloc_target_discarded, &cookie))
        changed = true;
      _vof_elf_fini_cookie(&cookie);
    }
  }
  // Padding has to wait until every section has its edited size.
  if (pad_eh_frame_inputs(output, info)) changed = true;
  return changed ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Garbage collection
// ---------------------------------------------------------------------------

bool _vof_elf_gc_parse_eh_frames(vof_link_info *info) {
  for (vof *file = info->input_files; file; file = elf_next_input(file)) {
    if (!vof_is_elf(file) || elf_file_is_dynamic(file) || !file->first_section ||
        file->first_section->info_type == INFO_JUST_SYMS)
      continue;
    for (vof_section *s = file->first_section; s; s = s->next) {
      // Parsing here builds the per-section FDE lists, so it must come before
      // _vof_elf_gc_mark_fde_targets is used. A section that cannot be parsed is not an error at
      // this stage; it simply adds no usable entries.
      if (std::strcmp(s->name, ".eh_frame") != 0 || s->size == 0 || s->info_type != 0) continue;
      vof_elf_reloc_cookie cookie;
      if (!_vof_elf_init_cookie_for_section(&cookie, info, s)) return false;
      (void)_vof_elf_parse_eh_frame(file, info, s, &cookie);
      _vof_elf_fini_cookie(&cookie);
      // Recorded per file for the marking stage; if a file has several such sections, the last one
      // parsed is kept.
      if (s->info_type == INFO_EH_FRAME && !(s->flags & CREATED_BY_LINKER))
        elf_data_of(file)->eh_frame_section = s;
    }
  }
  return true;
}

namespace {

// Marks what the relocations of one record keep alive.
[[nodiscard]] bool mark_record(vof_link_info *info, vof_section *eh, const vof_eh_entry &e,
                               vof_elf_gc_mark_hook_fn hook, vof_elf_reloc_cookie *cookie) {
  if (!cookie->relocs) return true;
  elf_reloc_record *end = cookie->relend;
  // Starts at the index saved during parsing and stops at the first relocation beyond the record.
  // Clamping the index keeps the start inside the cookie's table.
  for (elf_reloc_record *r =
           cookie->relocs + std::min<uint64_t>(e.reloc_index, end - cookie->relocs);
       r < end && r->r_offset < uint64_t(e.offset) + e.size; ++r) {
    if (r->r_offset < e.offset) continue;
    cookie->rel = r;
    if (!_vof_elf_gc_mark_reloc(info, eh, hook, cookie)) return false;
  }
  return true;
}

}  // namespace

bool _vof_elf_gc_mark_fde_targets(vof_link_info *info, vof_section *code, vof_section *eh,
                                  vof_elf_gc_mark_hook_fn hook, vof_elf_reloc_cookie *cookie) {
  // Code that is kept must also keep what its unwind data refers to, such as LSDA sections through
  // the FDE and the personality routine through the CIE.
  if (!code->format_data) return true;
  for (auto *e = static_cast<vof_eh_entry *>(elf_data_of(code)->fde_list); e;
       e = e->next_for_section) {
    // The cookie holds the relocations of `eh` alone, so FDEs from another section are passed
    // over.
    if (e->section != eh) continue;
    if (!mark_record(info, eh, *e, hook, cookie)) return false;
    vof_eh_entry *cie = e->cie_entry;
    if (cie && !cie->gc_mark) {
      // Many FDEs share a CIE, and one visit is enough. The flag is set before its relocations are
      // followed, so that marking which leads back here does not repeat it.
      cie->gc_mark = true;
      if (!mark_record(info, eh, *cie, hook, cookie)) return false;
    }
  }
  return true;
}
