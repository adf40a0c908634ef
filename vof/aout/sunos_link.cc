// SunOS dynamic linking: the dynamic sections of a link against SunOS shared
// objects or of position-independent output (.dynamic, .got, .plt, .dynrel,
// .hash, .dynsym, .dynstr, .need, .rules), the needed-object list, and the
// hooks through which the a.out linker enters, relocates and writes symbols.
#include <cstring>

#include "vof/aout/sunos_link.h"
#include "vof/alloc.h"
#include "vof/arch.h"
#include "vof/byteorder.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/link.h"
#include "vof/support/bytes.h"

namespace {

// A hash entry is two words: a dynamic symbol index and the slot number of the next entry in its
// chain.
constexpr unsigned kHashEntry = 8;
// The 12-byte head, 24 bytes left zero, and the 56-byte link structure, 92 in all.
// sunos_finish_dynamic_link relies on this layout when it points at offsets 12 and 36.
constexpr unsigned kDynamicSize = 12 + 24 + 56;
// Fills the reserved first slot of .plt. As symbols get later slots, a plt_offset of 0 can mean
// that a symbol has none.
constexpr uint8_t kSparcPlt0[SPARC_PLT_ENTRY_SIZE] = {0x03, 0x00, 0x00, 0x00, 0x81, 0xc0,
                                                      0x60, 0x00, 0x01, 0x00, 0x00, 0x00};

bool pic(const vof_link_info *info) {
  return info->output_kind == output_shared || info->output_kind == output_pie;
}

// Gives null while no input has been chosen to hold the dynamic sections. Callers that use the
// result untested rely on sunos_create_dynamic_sections having succeeded.
vof_section *dynsec(sunos_link_hash_table *t, const char *name) {
  return t && t->dynobj ? vof_section_by_name(t->dynobj, name) : nullptr;
}

// A section without an output section is measured from its own vma. An output section at 0x4000
// and an output offset of 0x20 give 0x4020.
vof_vma output_address(const vof_section *s) {
  if (!s) return 0;
  const vof_section *o = s->output_section ? s->output_section : s;
  return o->vma + s->output_offset;
}

// File position of a dynamic section in the output (0 when missing or empty).
uint32_t output_position(const vof_section *s) {
  if (!s || s->size == 0 || !s->output_section) return 0;
  return uint32_t(s->output_section->file_offset + file_ptr(s->output_offset));
}

void table_free(vof *output) {
  auto *table = static_cast<sunos_link_hash_table *>(output->link_slot);
  // The string was made with new and is not part of the table's own storage, so it has to go
  // before the table that points to it is released.
  if (table) delete table->dynstr;
  _vof_link_hash_table_free(output);
}

// Entries are allocated at the size of the SunOS type, set up by the a.out layer, and then given
// their SunOS fields. A null entry asks for a new one.
vof_hash_entry *sunos_newfunc(vof_hash_entry *entry, vof_hash_table *table, const char *name) {
  if (!entry)
    entry = static_cast<vof_hash_entry *>(vof_hash_allocate(table, sizeof(sunos_link_hash_entry)));
  if (!entry) return nullptr;
  entry = aout_32_link_hash_newfunc(entry, table, name);
  if (entry) {
    auto *s = reinterpret_cast<sunos_link_hash_entry *>(entry);
    // dynindx has three states: -1 for a symbol outside the dynamic table, -2 for one counted but
    // not numbered, and 0 or more for its final index. Offsets of 0 mean no slot, since the first
    // place in .got and .plt is reserved.
    s->dynindx = -1;
    s->dynstr_index = -1;
    s->got_offset = 0;
    s->plt_offset = 0;
    s->flags = 0;
  }
  return entry;
}

// Appends one extended dynamic relocation to .dynrel; false when the
// section has no room (the sizing did not count it).
bool append_dynrel(sunos_link_hash_table *t, vof_vma address, uint32_t index, bool external,
                   unsigned type, int32_t addend) {
  vof_section *s = dynsec(t, ".dynrel");
  // dynrel_written is both the number of records so far and the place of the next one. The section
  // size was fixed by sunos_scan_relocs, so each call here needs a matching increase there.
  uint64_t at = uint64_t(t->dynrel_written) * AOUT_EXT_RELOC_SIZE;
  if (!s || !s->contents || at + AOUT_EXT_RELOC_SIZE > s->size) {
    VOF_FAIL();
    vof_set_error(vof_error_bad_value);
    return false;
  }
  aout_raw_reloc r{};
  r.address = int32_t(uint32_t(address));
  r.index = index;
  r.external = external;
  r.type = type;
  r.addend = addend;
  aout_encode_ext_reloc(r, true, s->contents + at);
  ++t->dynrel_written;
  return true;
}

uint8_t *arena_zeroes(vof *file, vof_size_type size) {
  // An empty section still gets one byte, so a null result means that the allocation failed.
  return static_cast<uint8_t *>(vof_arena_zalloc(file, size ? size : 1));
}

// The name of a needed object: "-l" for a library, the name read from the
// file, and the major and minor versions when set.
bool needed_name(vof *input, uint32_t name_offset, uint32_t flags, uint16_t major, uint16_t minor,
                 std::string *out) {
  out->clear();
  if (flags & 0x80000000u) *out = "-l";
  uint64_t size = vof_effective_file_size(input);
  std::vector<uint8_t> chunk;
  // The length is not known beforehand, so the name is read in pieces of up to 30 bytes until a
  // zero byte turns up. A name of 40 characters takes two reads.
  for (uint64_t at = name_offset;; at += chunk.size()) {
    uint64_t want = 30;
    if (size != 0) {
      // Reaching the end of the file before the zero byte is an error, not the end of the name.
      if (at >= size) {
        vof_set_error(vof_error_file_truncated);
        return false;
      }
      want = std::min<uint64_t>(want, size - at);
    }
    if (!_vof_read_range(input, file_ptr(at), want, chunk)) return false;
    const void *nul = memchr(chunk.data(), 0, chunk.size());
    size_t n = nul ? size_t(static_cast<const uint8_t *>(nul) - chunk.data()) : chunk.size();
    out->append(reinterpret_cast<const char *>(chunk.data()), n);
    if (nul) break;
  }
  // The stored name "c" with the top flag bit set, major 1 and minor 9 becomes "-lc.1.9". A minor
  // number without a major one is left out.
  if (major != 0) {
    *out += "." + std::to_string(major);
    if (minor != 0) *out += "." + std::to_string(minor);
  }
  return true;
}

// New nodes go after those of earlier inputs, so the list keeps link order and, within one input,
// chain order.
bool read_needed(vof *input, sunos_link_hash_table *t, vof *output) {
  sunos_dynamic_info *info = aout_data(input)->dynamic_info;
  // An entry takes 16 bytes, which bounds how many a file can hold without overlap: a 4096-byte
  // file is allowed 257 steps.
  uint64_t limit = vof_effective_file_size(input) / 16 + 1;
  sunos_needed **tail = &t->needed;
  while (*tail) tail = &(*tail)->next;
  for (uint32_t off = info->ld_need; off != 0;) {
    // Mended: a chain that loops would never end.
    if (limit-- == 0) {
      vof_set_error(vof_error_bad_value);
      return false;
    }
    std::vector<uint8_t> entry;
    if (!_vof_read_range(input, off, 16, entry)) return false;
    vof_cursor c(entry, true);
    uint32_t name_offset = c.u32();
    uint32_t flags = c.u32();
    uint16_t major = c.u16();
    uint16_t minor = c.u16();
    off = c.u32();
    std::string name;
    if (!needed_name(input, name_offset, flags, major, minor, &name)) return false;
    // The name lives on the input's arena and the node on the output's, so the list can be read
    // only while both files are open.
    auto *copy = static_cast<char *>(vof_arena_alloc(input, name.size() + 1));
    auto *node = static_cast<sunos_needed *>(vof_arena_zalloc(output, sizeof(sunos_needed)));
    if (!copy || !node) return false;
    memcpy(copy, name.c_str(), name.size() + 1);
    node->name = copy;
    node->by = input;
    *tail = node;
    tail = &node->next;
  }
  return true;
}

}  // namespace

// The heap pointer frees the table if initialization fails. On success ownership passes to the
// caller through the generic table embedded at its root.
vof_link_hash_table *sunos_link_hash_table_create(vof *output) {
  vof_heap_ptr<sunos_link_hash_table> table(
      static_cast<sunos_link_hash_table *>(vof_allocate_zeroed(sizeof(sunos_link_hash_table))));
  if (!table) return nullptr;
  if (!aout_32_link_hash_table_init(&table->root, output, sunos_newfunc,
                                    sizeof(sunos_link_hash_entry)))
    return nullptr;
  table->root.sunos = true;
  table->dynstr = new std::string;
  // Replaces the free function after initialization, so that releasing the table also deletes
  // dynstr.
  table->root.root.free_function = table_free;
  return &table.release()->root.root;
}

// The sections are made once, on the first input to get here; the test after them runs on every
// call. With needed false and a fixed-address output the sections exist but are not yet marked as
// required.
bool sunos_create_dynamic_sections(vof *input, vof_link_info *info, bool needed) {
  sunos_link_hash_table *t = sunos_table(info);
  if (!t) return true;
  if (!t->dynamic_sections_created) {
    // This input becomes the owner of the dynamic sections for the whole link. It can be an
    // ordinary object; it need not be a dynamic one.
    t->dynobj = input;
    constexpr uint32_t base = ALLOC | LOAD | HAS_CONTENTS | CONTENTS_IN_MEMORY | CREATED_BY_LINKER;
    const struct {
      const char *name;
      uint32_t flags;
    } sections[] = {{".dynamic", base},          {".got", base},
                    {".plt", base | CODE},       {".dynrel", base | READONLY},
                    {".hash", base | READONLY},  {".dynsym", base | READONLY},
                    {".dynstr", base | READONLY}};
    for (const auto &s : sections) {
      vof_section *section = vof_new_section_with_flags(input, s.name, s.flags);
      if (!section) return false;
      section->alignment_power = 2;
    }
    t->dynamic_sections_created = true;
  }
  if ((needed && !t->dynamic_sections_needed) || pic(info)) {
    vof_section *got = dynsec(t, ".got");
    // The first word of .got is reserved: sunos_finish_dynamic_link fills it. It also keeps offset
    // 0 free to mean that a symbol has no slot.
    if (got->size == 0) got->size = 4;
    t->dynamic_sections_needed = true;
    t->got_needed = true;
  }
  return true;
}

// Prepares an input before its symbols are entered. For a dynamic object it drops the object's own
// sections, swaps in the dynamic symbol table, and collects the names of the objects it needs.
bool sunos_add_dynamic_symbols(vof *input, vof_link_info *info) {
  sunos_link_hash_table *t = sunos_table(info);
  if (!t) return true;
  vof *output = info->output_file;
  bool relocatable = vof_link_relocatable(info);
  if (input->vector == output->vector &&
      !sunos_create_dynamic_sections(input, info, (input->flags & DYNAMIC) && !relocatable))
    return false;
  if (!(input->flags & DYNAMIC)) return true;
  // A dynamic object brings no sections of its own to the link.
  if (input != t->dynobj) {
    vof_clear_section_list(input);
  } else {
    // The owner of the dynamic sections cannot simply be cleared, so its list is relinked to keep
    // the sections flagged CREATED_BY_LINKER, and the first, last and count fields are rebuilt to
    // agree.
    vof_section *keep = nullptr, *last = nullptr;
    unsigned count = 0;
    for (vof_section *s = input->first_section; s; s = s->next) {
      if (!(s->flags & CREATED_BY_LINKER)) continue;
      if (last)
        last->next = s;
      else
        keep = s;
      s->prev = last;
      last = s;
      ++count;
    }
    if (last) last->next = nullptr;
    input->first_section = keep;
    input->last_section = last;
    input->section_count = count;
  }
  if (relocatable) return true;
  if (input->vector != output->vector) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  // Made when a dynamic object takes part, and after the filter above: these two do not carry
  // CREATED_BY_LINKER, so the filter would drop them.
  for (const char *name : {".need", ".rules"}) {
    if (dynsec(t, name)) continue;
    vof_section *s = vof_new_section_with_flags(
        t->dynobj, name, ALLOC | LOAD | HAS_CONTENTS | CONTENTS_IN_MEMORY | READONLY);
    if (!s) return false;
    s->alignment_power = 2;
  }
  if (!sunos_slurp_dynamic_symtab(input)) return false;
  aout_private_data *d = aout_data(input);
  sunos_dynamic_info *dyn = d->dynamic_info;
  // The raw symbol fields now refer to the dynamic symbols and strings, so code that reads the
  // input through them sees the dynamic table.
  d->raw_symbols = dyn->dynsym;
  d->raw_symbol_count = uint32_t(dyn->dynsym_count);
  d->strings = dyn->dynstr;
  d->string_size = dyn->ld_symb_size;
  return read_needed(input, t, output);
}

// Settles conflicts between dynamic and regular definitions before the generic code sees the
// symbol, then records who defined or referenced it. Those flags drive the later sizing and
// writing.
bool sunos_add_one_symbol(vof_link_info *info, vof *input, const char *name, uint32_t flags,
                          vof_section *section, vof_vma value, const char *string, bool copy,
                          bool collect, vof_link_hash_entry **entry) {
  bool dynamic = input->flags & DYNAMIC;
  // Plain undefined references use the lookup that applies symbol wrapping; definitions, warnings
  // and constructors are looked up under their own name.
  bool plain_reference = vof_is_und_section(section) && !(flags & (SYM_WARNING | SYM_CONSTRUCTOR));
  vof_link_hash_entry *found =
      plain_reference ? vof_link_hash_lookup_wrapped(input, info, name, true, copy, false)
                      : vof_link_hash_lookup(info->hash, name, true, copy, false);
  if (!found) return false;
  sunos_link_hash_entry *h = sunos_entry(found);
  if (entry) *entry = found;
  // Common symbols of a dynamic object are entered as definitions in its bss instead of as common
  // storage for this link.
  if (dynamic && vof_is_com_section(section)) section = aout_data(input)->bss;

  vof_link_hash_entry &root = h->root.root;
  // A regular definition wins over a dynamic one in either order. If the dynamic one comes second
  // it is entered as a mere reference; if it came first it is turned back into undefined, so that
  // the regular one is no duplicate.
  if (!vof_is_und_section(section) && root.type != link_hash_new &&
      root.type != link_hash_undefined && root.type != link_hash_defweak) {
    if (dynamic) {
      section = vof_und_section_ptr;
    } else if (root.type == link_hash_defined && root.u.def.section->owner &&
               (root.u.def.section->owner->flags & DYNAMIC)) {
      vof *from = root.u.def.section->owner;
      root.type = link_hash_undefined;
      root.u.undef.file = from;
    } else if (root.type == link_hash_common && root.u.common.info && root.u.common.info->section &&
               root.u.common.info->section->owner &&
               (root.u.common.info->section->owner->flags & DYNAMIC)) {
      vof *from = root.u.common.info->section->owner;
      root.type = link_hash_undefined;
      root.u.undef.file = from;
    }
  }
  vof *output = info->output_file;
  // Once a regular object has used a name as a constructor, a dynamic object's definition of it
  // becomes a reference. The other way round, the entry is reset to new so that the regular
  // constructor starts afresh.
  if (dynamic && input->vector == output->vector && (h->flags & SUNOS_CONSTRUCTOR))
    section = vof_und_section_ptr;
  else if ((flags & SYM_CONSTRUCTOR) && !dynamic && root.type == link_hash_defined &&
           root.u.def.section->owner && (root.u.def.section->owner->flags & DYNAMIC))
    root.type = link_hash_new;

  if (!_vof_generic_link_add_one_symbol(info, input, name, flags, section, value, string, copy,
                                        collect, entry))
    return false;
  if (input->vector == output->vector) {
    // This looks at the section after the changes above, so a dynamic definition that was turned
    // into a reference is recorded as SUNOS_REF_DYNAMIC.
    bool undefined = vof_is_und_section(section);
    uint8_t added = !dynamic ? (undefined ? SUNOS_REF_REGULAR : SUNOS_DEF_REGULAR)
                             : (undefined ? SUNOS_REF_DYNAMIC : SUNOS_DEF_DYNAMIC);
    h->flags |= added;
    sunos_link_hash_table *t = sunos_table(info);
    // A symbol is counted when a regular object first defines or refers to it, and -2 prevents
    // counting it twice. Symbols that appear in dynamic objects alone stay out of the output's
    // dynamic table.
    if (t && h->dynindx == -1 && (h->flags & (SUNOS_DEF_REGULAR | SUNOS_REF_REGULAR))) {
      ++t->dynsymcount;
      h->dynindx = -2;
    }
    if ((flags & SYM_CONSTRUCTOR) && !dynamic) h->flags |= SUNOS_CONSTRUCTOR;
  }
  return true;
}

// Reserves space in .got, .plt and .dynrel without writing contents. Its conditions must agree
// with those of sunos_check_dynamic_reloc and sunos_write_dynamic_symbol, since
// sunos_finish_dynamic_link asserts that .dynrel ends up exactly full.
bool sunos_scan_relocs(vof_link_info *info, vof *input, vof_section *section, uint64_t rel_size) {
  if (rel_size == 0) return true;
  sunos_link_hash_table *t = sunos_table(info);
  aout_private_data *d = aout_data(input);
  if (d->reloc_entry_size != AOUT_EXT_RELOC_SIZE || input->architecture->arch != vof_arch_sparc) {
    vof_set_error(vof_error_invalid_target);
    return false;
  }
  uint64_t count = rel_size / AOUT_EXT_RELOC_SIZE;
  std::vector<uint8_t> relocs;
  if (!_vof_read_range(input, section->reloc_file_offset, count * AOUT_EXT_RELOC_SIZE, relocs))
    return false;
  for (uint64_t n = 0; n < count; ++n) {
    aout_raw_reloc r = aout_decode_ext_reloc(
        std::span<const uint8_t>(relocs.data() + n * AOUT_EXT_RELOC_SIZE, 12), true);
    // The same range of types is handled as base-relative in sunos_check_dynamic_reloc: these
    // relocations go through a .got slot.
    if (r.type >= 14 && r.type <= 16) {
      if (!sunos_create_dynamic_sections(input, info, false)) return false;
      vof_section *got = dynsec(t, ".got");
      if (got->size == 0) got->size = 4;
      t->got_needed = true;
      sunos_link_hash_entry *h = nullptr;
      if (r.external) {
        if (!d->symbol_hashes || r.index >= d->raw_symbol_count) continue;
        h = sunos_entry(d->symbol_hashes[r.index]);
        // Relocations against the same symbol share a slot, so the slot and its dynamic relocation
        // are counted once.
        if (!h || h->got_offset != 0) continue;
        h->got_offset = got->size;
      } else {
        if (r.index >= d->raw_symbol_count) continue;
        // Local symbols have no hash entry, so their slots are kept per input in an array indexed
        // by symbol number. It is made on first use, and its zeroes mean no slot yet.
        if (!d->local_got_offsets) {
          d->local_got_offsets = static_cast<vof_vma *>(
              vof_arena_zalloc_array(input, d->raw_symbol_count, sizeof(vof_vma)));
          if (!d->local_got_offsets) return false;
        }
        if (d->local_got_offsets[r.index] != 0) continue;
        d->local_got_offsets[r.index] = got->size;
      }
      // With the reserved word in place the first slot is at offset 4 and the section grows to 8,
      // which is the offset of the next slot.
      got->size += 4;
      // A slot needs a dynamic relocation if the output can be loaded elsewhere or the symbol is
      // defined by a dynamic object alone. Otherwise its value is known at link time.
      if (pic(info) || (h && (h->flags & SUNOS_DEF_DYNAMIC) && !(h->flags & SUNOS_DEF_REGULAR)))
        dynsec(t, ".dynrel")->size += AOUT_EXT_RELOC_SIZE;
      continue;
    }
    if (!r.external) {
      // A reference to a local item must be adjusted at load time in position-independent output;
      // at a fixed address the link settles it.
      if (pic(info)) {
        if (!sunos_create_dynamic_sections(input, info, true)) return false;
        dynsec(t, ".dynrel")->size += AOUT_EXT_RELOC_SIZE;
      }
      continue;
    }
    if (!d->symbol_hashes || r.index >= d->raw_symbol_count) continue;
    sunos_link_hash_entry *h = sunos_entry(d->symbol_hashes[r.index]);
    if (!h) continue;
    vof_link_hash_entry &root = h->root.root;
    if (root.type != link_hash_defined && root.type != link_hash_defweak &&
        root.type != link_hash_undefined)
      continue;
    bool jmp_tbl = r.type == 19;
    bool def_dynamic = h->flags & SUNOS_DEF_DYNAMIC, def_regular = h->flags & SUNOS_DEF_REGULAR;
    // In a fixed-address output an ordinary reference matters here only when a dynamic object
    // defines the symbol and no regular one does.
    if (!jmp_tbl && !pic(info) && (!def_dynamic || def_regular)) continue;
    if (jmp_tbl && !pic(info) && !def_dynamic && !def_regular) continue;
    if (strcmp(root.root.string, "__GLOBAL_OFFSET_TABLE_") == 0) continue;
    if (!t->dynobj) {
      if (!sunos_create_dynamic_sections(input, info, false)) return false;
      vof_section *got = dynsec(t, ".got");
      if (got->size == 0) got->size = 4;
      t->got_needed = true;
    }
    vof_section *dynrel = dynsec(t, ".dynrel");
    if (!jmp_tbl && root.type == link_hash_undefined) {
      dynrel->size += AOUT_EXT_RELOC_SIZE;
    } else if (!jmp_tbl && !(root.u.def.section->flags & CODE)) {
      dynrel->size += AOUT_EXT_RELOC_SIZE;
      if (!def_regular) {
        vof *from = root.u.def.section->owner;
        root.type = link_hash_undefined;
        root.u.undef.file = from;
      }
    } else {
      // Mended: a jump-table reference to a symbol nothing defines is left
      // to the undefined-symbol report instead of ending the program.
      if (root.type == link_hash_undefined) continue;
      if (h->plt_offset == 0) {
        vof_section *plt = dynsec(t, ".plt");
        // The first entry is set aside for kSparcPlt0, so the first symbol's slot starts at
        // SPARC_PLT_ENTRY_SIZE.
        if (plt->size == 0) plt->size = SPARC_PLT_ENTRY_SIZE;
        h->plt_offset = plt->size;
        if (!def_regular) {
          // The slot now stands in for the function, giving references a fixed address in this
          // output. As .plt is flagged CODE, later relocations against the symbol reach this
          // branch again and find the slot.
          root.u.def.section = plt;
          root.u.def.value = plt->size;
        }
        plt->size += SPARC_PLT_ENTRY_SIZE;
        // Counts the relocation that sunos_write_dynamic_symbol appends for the slot under the
        // same condition.
        if (pic(info) || !def_regular) dynrel->size += AOUT_EXT_RELOC_SIZE;
      }
      // In position-independent output a reference other than a jump-table one also needs a
      // relocation at its own place, beside the slot's.
      if (pic(info) && !jmp_tbl) dynrel->size += AOUT_EXT_RELOC_SIZE;
    }
  }
  return true;
}

namespace {

// Carries the hash table under construction through the symbol walk. hash_alloc is the capacity in
// bytes, while the section's size says how much is in use; failed reports an overflow to the
// caller.
struct scan_state {
  vof_link_info *info;
  sunos_link_hash_table *table;
  uint8_t *hash;
  uint64_t hash_alloc;
  vof_section *hash_section;
  bool failed;
};

bool scan_dynamic_symbol(vof_link_hash_entry *entry, void *data) {
  auto *state = static_cast<scan_state *>(data);
  sunos_link_hash_entry *h = sunos_entry(entry);
  vof_link_hash_entry &root = h->root.root;
  bool def_regular = h->flags & SUNOS_DEF_REGULAR, def_dynamic = h->flags & SUNOS_DEF_DYNAMIC;
  if (!def_regular && def_dynamic && strcmp(root.root.string, "__DYNAMIC") != 0)
    h->root.written = true;
  // The sections of dynamic objects are not copied to the output, so a definition in one has no
  // address here. It becomes undefined and is left for run time.
  if (!def_regular && def_dynamic && (h->flags & SUNOS_REF_REGULAR) &&
      (root.type == link_hash_defined || root.type == link_hash_defweak) &&
      root.u.def.section->owner && (root.u.def.section->owner->flags & DYNAMIC) &&
      !root.u.def.section->output_section) {
    vof *from = root.u.def.section->owner;
    root.type = link_hash_undefined;
    root.u.undef.file = from;
  }
  if (!(h->flags & (SUNOS_REF_REGULAR | SUNOS_DEF_REGULAR))) return true;
  sunos_link_hash_table *t = state->table;
  // A symbol that passes the flag test must have been counted beforehand, or the tables sized from
  // that count would be too small.
  VOF_ASSERT(h->dynindx == -2);
  h->dynindx = int32_t(t->dynsymcount++);
  h->dynstr_index = int64_t(t->dynstr->size());
  t->dynstr->append(root.root.string);
  t->dynstr->push_back('\0');
  // For "ab" the steps give 97 and then 97 * 2 + 98 = 292; with 4 buckets that is bucket 0. The
  // sum is cut to 31 bits before the division.
  uint32_t hash = 0;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(root.root.string); *p; ++p)
    hash = (hash << 1) + *p;
  hash &= 0x7fffffff;
  hash %= t->bucketcount;
  uint8_t *bucket = state->hash + uint64_t(hash) * kHashEntry;
  vof_section *s = state->hash_section;
  // The first symbol of a bucket is stored in the bucket itself, and its next word stays 0, the
  // end of the chain.
  if (int32_t(vof_get_be32(bucket)) == -1) {
    vof_put_be32(uint32_t(h->dynindx), bucket);
  } else {
    if (s->size + kHashEntry > state->hash_alloc) {
      VOF_FAIL();
      state->failed = true;
      return false;
    }
    // Further symbols go in behind the bucket's own entry. With 2 buckets the first overflow entry
    // is slot 2: the bucket's next becomes 2 and the new entry takes over the old next. Slot 0 is
    // a bucket, so 0 is free to end a chain.
    vof_vma next = vof_get_be32(bucket + 4);
    vof_put_be32(s->size / kHashEntry, bucket + 4);
    vof_put_be32(uint32_t(h->dynindx), state->hash + s->size);
    vof_put_be32(next, state->hash + s->size + 4);
    s->size += kHashEntry;
  }
  return true;
}

}  // namespace

// Runs after the symbols of all inputs are entered, because it depends on their flags. The
// relocation scan comes first: it can change symbols and decides whether any dynamic section is
// needed. The three result pointers stay null when there is nothing to do.
bool vof_sunos_size_dynamic_sections(vof *output, vof_link_info *info, vof_section **sdynamic,
                                     vof_section **sneed, vof_section **srules) {
  *sdynamic = *sneed = *srules = nullptr;
  sunos_link_hash_table *t = sunos_table(info);
  if (vof_link_relocatable(info) || !t || output->vector != &sparc_aout_sunos_be_vec) return true;
  t->sized = true;
  // While the link runs, the inputs are chained through link_slot. Dynamic objects and other
  // formats are passed over, as their relocations are not applied here.
  for (vof *input = info->input_files; input; input = static_cast<vof *>(input->link_slot)) {
    if ((input->flags & DYNAMIC) || input->vector != output->vector || !aout_is_aout(input))
      continue;
    aout_private_data *d = aout_data(input);
    if (!sunos_scan_relocs(info, input, d->text, d->header.a_trsize) ||
        !sunos_scan_relocs(info, input, d->data, d->header.a_drsize))
      return false;
  }
  if (!t->dynamic_sections_needed && !t->got_needed) return true;
  // The contents live with the sections, on the dynamic object's arena, so
  // that they stay valid as long as the sections do.
  vof *dynobj = t->dynobj;

  vof_link_hash_entry *got_symbol =
      vof_link_hash_lookup(info->hash, "__GLOBAL_OFFSET_TABLE_", false, false, false);
  // This has to come after the scan, when the size of .got is final, and before dynsymcount is
  // read below, since the symbol may add one to it.
  if (got_symbol && (sunos_entry(got_symbol)->flags & SUNOS_REF_REGULAR)) {
    sunos_link_hash_entry *h = sunos_entry(got_symbol);
    h->flags |= SUNOS_DEF_REGULAR;
    if (h->dynindx == -1) {
      ++t->dynsymcount;
      h->dynindx = -2;
    }
    vof_section *got = dynsec(t, ".got");
    got_symbol->type = link_hash_defined;
    got_symbol->u.def.section = got;
    // A large table is addressed from 0x1000 bytes in, so that signed offsets reach both sides.
    // With a size of 0x1800 the slot at 4 is reached by -0xffc and the last one, at 0x17fc, by
    // 0x7fc.
    got_symbol->u.def.value = got->size >= 0x1000 ? 0x1000 : 0;
    t->got_base = got_symbol->u.def.value;
  }

  if (t->dynamic_sections_needed) {
    dynsec(t, ".dynamic")->size = kDynamicSize;
    uint32_t count = t->dynsymcount;
    vof_section *dynsym = dynsec(t, ".dynsym");
    dynsym->size = uint64_t(count) * AOUT_SYMBOL_SIZE;
    dynsym->contents = arena_zeroes(dynobj, dynsym->size);
    // About four symbols share a bucket: 10 symbols give 2 buckets and 3 give 3. With none there
    // is still one, so the division by bucketcount is defined.
    uint32_t buckets = count >= 4 ? count / 4 : count > 0 ? count : 1;
    t->bucketcount = buckets;
    // Allows for the worst case, all symbols in one bucket: one sits in the bucket and the rest
    // overflow. 10 symbols and 2 buckets need 11 entries, 88 bytes. With no symbols the formula
    // gives 0, so the next line raises it to the buckets alone.
    uint64_t hash_alloc = uint64_t(count + buckets - 1) * kHashEntry;
    if (hash_alloc < uint64_t(buckets) * kHashEntry) hash_alloc = uint64_t(buckets) * kHashEntry;
    vof_section *hash = dynsec(t, ".hash");
    uint8_t *contents = arena_zeroes(dynobj, hash_alloc);
    if (!dynsym->contents || !contents) return false;
    // An index of -1 marks a bucket as empty, since 0 is a real symbol index.
    for (uint32_t i = 0; i < buckets; ++i) vof_put_be32(0xffffffffu, contents + i * kHashEntry);
    hash->contents = contents;
    hash->size = uint64_t(buckets) * kHashEntry;
    // The counter changes its role here: from now on it hands out indexes from 0, and after the
    // walk it must be back at the earlier count.
    t->dynsymcount = 0;
    t->dynstr->clear();
    scan_state state{info, t, contents, hash_alloc, hash, false};
    vof_link_hash_for_each(info->hash, scan_dynamic_symbol, &state);
    if (state.failed) return false;
    VOF_ASSERT(t->dynsymcount == count);
    while (t->dynstr->size() % 8 != 0) t->dynstr->push_back('\0');
    vof_section *dynstr = dynsec(t, ".dynstr");
    dynstr->size = t->dynstr->size();
    dynstr->contents = arena_zeroes(dynobj, dynstr->size);
    if (!dynstr->contents) return false;
    if (!t->dynstr->empty()) memcpy(dynstr->contents, t->dynstr->data(), t->dynstr->size());
  }

  vof_section *plt = dynsec(t, ".plt");
  if (plt && plt->size > 0) {
    if (dynobj->architecture->arch != vof_arch_sparc) VOF_ABORT("vof_sunos_size_dynamic_sections");
    // The slots after the first stay zero until sunos_write_dynamic_symbol fills them.
    plt->contents = arena_zeroes(dynobj, plt->size);
    if (!plt->contents) return false;
    memcpy(plt->contents, kSparcPlt0, sizeof kSparcPlt0);
  }
  vof_section *dynrel = dynsec(t, ".dynrel");
  if (dynrel && dynrel->size > 0) {
    dynrel->contents = arena_zeroes(dynobj, dynrel->size);
    if (!dynrel->contents) return false;
  }
  t->dynrel_written = 0;
  vof_section *got = dynsec(t, ".got");
  got->contents = arena_zeroes(dynobj, got->size);
  if (!got->contents) return false;

  // .dynamic is reported only when run-time linking is needed, not for a link that merely uses
  // .got. The other two are null when no dynamic object created them.
  if (t->dynamic_sections_needed) *sdynamic = dynsec(t, ".dynamic");
  *sneed = dynsec(t, ".need");
  *srules = dynsec(t, ".rules");
  return true;
}

// Fills the symbol's .plt slot, if it has one, and then its .dynsym record. The two are
// independent: a symbol can have either, both or neither.
bool sunos_write_dynamic_symbol(vof *output, vof_link_info *info, vof_link_hash_entry *entry) {
  sunos_link_hash_table *t = sunos_table(info);
  if (!t) return true;
  sunos_link_hash_entry *h = sunos_entry(entry);
  vof_link_hash_entry &root = h->root.root;
  bool def_regular = h->flags & SUNOS_DEF_REGULAR;
  if (h->plt_offset != 0) {
    vof_section *plt = dynsec(t, ".plt");
    if (!plt || !plt->contents || h->plt_offset + SPARC_PLT_ENTRY_SIZE > plt->size) {
      vof_set_error(vof_error_bad_value);
      return false;
    }
    uint8_t *p = plt->contents + h->plt_offset;
    vof_vma address = output_address(plt) + h->plt_offset;
    if (pic(info) || !def_regular) {
      vof_put_be32(0x9de3bfa0, p);
      // The low 30 bits hold the distance in words from this word back to the start of .plt. For a
      // slot at offset 12 that is -16 bytes, or -4 words, and the word is 0x7ffffffc.
      vof_put_be32(0x40000000 | ((-(h->plt_offset + 4) >> 2) & 0x3fffffff), p + 4);
      // Holds the number of the relocation that belongs to this slot, so it must be stored before
      // append_dynrel advances the counter.
      vof_put_be32(0x01000000 + t->dynrel_written, p + 8);
      if (h->dynindx < 0) {
        VOF_FAIL();
        vof_set_error(vof_error_bad_value);
        return false;
      }
      if (!append_dynrel(t, address, uint32_t(h->dynindx), true, 22, 0)) return false;
    } else {
      // The target is known at link time, so the slot holds its address and needs no relocation.
      // The address is split into its upper 22 and lower 10 bits: 0x12345 gives 0x48 and 0x345.
      vof_vma v = root.u.def.value + output_address(root.u.def.section);
      vof_put_be32(0x03000000 | ((v >> 10) & 0x3fffff), p);
      vof_put_be32(0x81c06000 | (v & 0x3ff), p + 4);
      vof_put_be32(0x01000000, p + 8);
    }
  }
  if (h->dynindx < 0) return true;
  uint8_t type;
  vof_vma value;
  switch (root.type) {
    case link_hash_undefined:
      type = N_UNDF | N_EXT;
      value = 0;
      break;
    case link_hash_defined:
    case link_hash_defweak: {
      // The hash entry points at the .plt slot, but the symbol is written as undefined, so that
      // the real definition is still looked for at run time.
      if (h->plt_offset != 0 && !def_regular) {
        type = N_UNDF | N_EXT;
        value = 0;
        break;
      }
      vof_section *in = root.u.def.section;
      // The type follows the output section, not the input one. Anything outside text, data and
      // bss is written as absolute.
      vof_section *out = in->output_section ? in->output_section : in;
      aout_private_data *od = aout_data(output);
      bool weak = root.type == link_hash_defweak;
      if (out == od->text)
        type = weak ? N_WEAKT : N_TEXT | N_EXT;
      else if (out == od->data)
        type = weak ? N_WEAKD : N_DATA | N_EXT;
      else if (out == od->bss)
        type = weak ? N_WEAKB : N_BSS | N_EXT;
      else
        type = weak ? N_WEAKA : N_ABS | N_EXT;
      value = root.u.def.value + output_address(in);
      break;
    }
    case link_hash_common:
      type = N_UNDF | N_EXT;
      // As usual in a.out, a common symbol is an undefined one whose value is its size.
      value = root.u.common.size;
      break;
    case link_hash_undefweak:
      type = N_WEAKU;
      value = 0;
      break;
    case link_hash_indirect:
    // These names get no record of their own; if one has an index, its place stays zeroed.
    case link_hash_warning:
      return true;
    default:
      VOF_FAIL();
      vof_set_error(vof_error_bad_value);
      return false;
  }
  vof_section *dynsym = dynsec(t, ".dynsym");
  uint64_t at = uint64_t(h->dynindx) * AOUT_SYMBOL_SIZE;
  if (!dynsym || !dynsym->contents || at + AOUT_SYMBOL_SIZE > dynsym->size) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  uint8_t *r = dynsym->contents + at;
  vof_put_be32(uint64_t(h->dynstr_index) & 0xffffffffu, r);
  r[4] = type;
  r[5] = 0;
  vof_put_be16(0, r + 6);
  vof_put_be32(value & 0xffffffffu, r + 8);
  return true;
}

// Called for a relocation while its section is being relocated. It may redirect the value to a
// .plt or .got slot, and may copy the relocation to .dynrel; skip is set when the run-time linker
// is to do all of the work.
bool sunos_check_dynamic_reloc(vof_link_info *info, vof *input, vof_section *section,
                               vof_link_hash_entry *entry, uint8_t *reloc, bool *skip,
                               vof_vma *relocation) {
  *skip = false;
  sunos_link_hash_table *t = sunos_table(info);
  if (!t) return true;
  sunos_link_hash_entry *h = entry ? sunos_entry(entry) : nullptr;
  if (h && h->plt_offset != 0 && (pic(info) || !(h->flags & SUNOS_DEF_REGULAR)))
    *relocation = output_address(dynsec(t, ".plt")) + h->plt_offset;
  aout_raw_reloc r = aout_decode_ext_reloc(std::span<const uint8_t>(reloc, 12), true);
  bool baserel = r.type >= 14 && r.type <= 16;
  bool jmptbl = r.type == 19;
  bool pcrel = r.type >= 3 && r.type <= 7;
  if (baserel) {
    if (!sunos_check_sized(info)) return false;
    vof_section *got = dynsec(t, ".got");
    aout_private_data *d = aout_data(input);
    // The slot offset comes from the symbol's hash entry or, for a local symbol, from the array
    // filled by sunos_scan_relocs.
    vof_vma *slot = h ? &h->got_offset
                    : d->local_got_offsets && r.index < d->raw_symbol_count
                        ? &d->local_got_offsets[r.index]
                        : nullptr;
    if (!slot || *slot == 0 || !got || !got->contents) {
      VOF_FAIL();
      vof_set_error(vof_error_bad_value);
      return false;
    }
    // Slot offsets are multiples of 4, which leaves the low bit free to record that the slot has
    // been filled. Offset 8 is stored as 9 after the first use.
    vof_vma offset = *slot & ~vof_vma{1};
    if (offset + 4 > got->size) {
      vof_set_error(vof_error_bad_value);
      return false;
    }
    if (!(*slot & 1)) {
      bool dynamic_only = h && (h->flags & SUNOS_DEF_DYNAMIC) && !(h->flags & SUNOS_DEF_REGULAR);
      // A slot that a relocation against the symbol will fill at load time starts as 0. A local
      // symbol's slot keeps the link-time value, which its relocation adjusts.
      bool zero = h && (pic(info) || dynamic_only);
      vof_put_be32(zero ? 0 : *relocation & 0xffffffffu, got->contents + offset);
      if (pic(info) || dynamic_only) {
        vof_vma address = output_address(got) + offset;
        bool ok = h ? append_dynrel(t, address, uint32_t(h->dynindx), true, 21, 0)
                    : append_dynrel(t, address, 0, false, 2, 0);
        if (!ok) return false;
      }
      *slot |= 1;
    }
    *relocation = got->vma + offset - t->got_base;
    return true;
  }
  if (!t->dynamic_sections_needed) return true;
  if (!pic(info)) {
    // Picks the references that the scan counted for fixed-address output: those still undefined
    // here and defined by a dynamic object alone. Others are resolved by the link itself.
    if (!h || h->dynindx == -1 || h->root.root.type != link_hash_undefined ||
        (h->flags & SUNOS_DEF_REGULAR) || !(h->flags & SUNOS_DEF_DYNAMIC) ||
        !h->root.root.u.undef.file || !(h->root.root.u.undef.file->flags & DYNAMIC))
      return true;
  } else if (h && (h->dynindx == -1 || jmptbl ||
                   strcmp(h->root.root.root.string, "__GLOBAL_OFFSET_TABLE_") == 0)) {
    // In position-independent output these need no relocation of their own: a jump-table reference
    // goes through .plt, whose slot already has one.
    return true;
  }
  vof_vma move = output_address(section) - section->vma;
  int32_t addend = r.addend;
  // A PC-relative value changes with the place it is used from, so the distance the section moved
  // is taken off. A section moved from 0 to 0x2000 turns an addend of 0 into -0x2000.
  if (h && pcrel) addend = int32_t(uint32_t(vof_vma(int64_t(addend)) - move));
  if (!append_dynrel(t, vof_vma(uint32_t(r.address)) + output_address(section),
                     h ? uint32_t(h->dynindx) : 0, r.external, r.type, addend))
    return false;
  // With a symbol, the value is left to the run-time linker. Without one, the link-time value is
  // still stored, and the dynamic relocation adjusts it at load.
  if (h) *skip = true;
  return true;
}

// Passes when there is no SunOS table, when sizing has run, or when the output is relocatable and
// so needs no dynamic sections.
bool sunos_check_sized(vof_link_info *info) {
  sunos_link_hash_table *t = sunos_table(info);
  if (!t || t->sized || vof_link_relocatable(info)) return true;
  // Mended: without the sizing every GOT slot and dynamic relocation is
  // missing, which used to surface as an internal assertion.
  _vof_report_error(
      "%s: the SunOS dynamic sections this link needs were never sized "
      "(no SunOS linker emulation)",
      info->output_file ? info->output_file->file_name : "");
  vof_set_error(vof_error_invalid_operation);
  return false;
}

// Runs last, once symbols and relocations are written. It patches .need and .got in memory, copies
// the sections to the output, and then builds .dynamic, which records where the others ended up.
bool sunos_finish_dynamic_link(vof *output, vof_link_info *info) {
  sunos_link_hash_table *t = sunos_table(info);
  if (!t || (!t->dynamic_sections_needed && !t->got_needed)) return true;
  vof *dynobj = t->dynobj;
  vof_section *dynamic = dynsec(t, ".dynamic");
  vof_section *need = dynsec(t, ".need");
  if (need && need->size > 0 && need->contents) {
    uint32_t base = output_position(need);
    // Entries hold offsets within .need, while readers of the output expect file positions. With
    // the section at 0x3000, a next field of 16 becomes 0x3010; the walk goes on with the
    // unadjusted 16.
    for (uint64_t at = 0; at + 16 <= need->size;) {
      uint8_t *e = need->contents + at;
      vof_put_be32(vof_get_be32(e) + base, e);
      uint32_t next = uint32_t(vof_get_be32(e + 12));
      if (next == 0) break;
      vof_put_be32(next + base, e + 12);
      // Mended: only forward links; a chain pointing back would not end.
      if (next <= at) break;
      at = next;
    }
  }
  vof_section *got = dynsec(t, ".got");
  if (got && got->contents && got->size >= 4) {
    // The first word gives the address of .dynamic, or 0 when there is none or the output is
    // position-independent.
    vof_vma word = (pic(info) || !dynamic || dynamic->size == 0) ? 0 : output_address(dynamic);
    vof_put_be32(word & 0xffffffffu, got->contents);
  }
  for (vof_section *o = dynobj ? dynobj->first_section : nullptr; o; o = o->next) {
    // .dynamic was given a size but no contents, so it is passed over here and written separately
    // below.
    if (!(o->flags & HAS_CONTENTS) || !o->contents || o->size == 0) continue;
    if (!o->output_section) {
      vof_set_error(vof_error_bad_value);
      return false;
    }
    if (!vof_set_section_contents(output, o->output_section, o->contents,
                                  file_ptr(o->output_offset), o->size))
      return false;
  }
  if (dynamic && dynamic->size > 0) {
    uint8_t block[kDynamicSize] = {};
    vof_vma at = output_address(dynamic);
    // The two pointers lead to the parts that follow in the same block: for a section at 0x4000
    // they are 0x400c and 0x4024.
    vof_put_be32(3, block);
    vof_put_be32((at + 12) & 0xffffffffu, block + 4);
    vof_put_be32((at + 36) & 0xffffffffu, block + 8);
    vof_section *dynrel = dynsec(t, ".dynrel");
    // A shortfall means that the scan counted a relocation that was not written, which would leave
    // a blank record in the output.
    VOF_ASSERT(!dynrel || uint64_t(t->dynrel_written) * AOUT_EXT_RELOC_SIZE == dynrel->size);
    vof_section *text = aout_data(output)->text;
    // The order must match the field list in sunos_read_dynamic_info. Tables are given as file
    // positions, .got and .plt as addresses. The text size is rounded up to a multiple of 0x2000:
    // 0x5000 becomes 0x6000.
    uint32_t words[14] = {0,
                          output_position(need),
                          output_position(dynsec(t, ".rules")),
                          uint32_t(output_address(got)),
                          uint32_t(output_address(dynsec(t, ".plt"))),
                          output_position(dynrel),
                          output_position(dynsec(t, ".hash")),
                          output_position(dynsec(t, ".dynsym")),
                          0,
                          t->bucketcount,
                          output_position(dynsec(t, ".dynstr")),
                          uint32_t(dynsec(t, ".dynstr")->size),
                          uint32_t((text->size + 0x1fff) & ~vof_vma{0x1fff}),
                          uint32_t(dynsec(t, ".plt")->size)};
    for (int i = 0; i < 14; ++i) vof_put_be32(words[i], block + 36 + 4 * i);
    if (!dynamic->output_section ||
        !vof_set_section_contents(output, dynamic->output_section, block,
                                  file_ptr(dynamic->output_offset), sizeof block))
      return false;
    output->flags |= DYNAMIC;
  }
  return true;
}

// A symbol assigned by the linker counts as a regular definition and so enters the dynamic table.
// It has to be recorded before vof_sunos_size_dynamic_sections, which sizes the tables from the
// count. Names nobody mentioned are ignored, not created.
bool vof_sunos_record_link_assignment(vof *output, vof_link_info *info, const char *name) {
  sunos_link_hash_table *t = sunos_table(info);
  if (!t || output->vector != &sparc_aout_sunos_be_vec) return true;
  vof_link_hash_entry *entry = vof_link_hash_lookup(info->hash, name, false, false, false);
  if (!entry) return true;
  sunos_link_hash_entry *h = sunos_entry(entry);
  h->flags |= SUNOS_DEF_REGULAR;
  // In position-independent output __DYNAMIC is marked as defined but kept out of the count.
  if (h->dynindx == -1 && !(pic(info) && strcmp(name, "__DYNAMIC") == 0)) {
    ++t->dynsymcount;
    h->dynindx = -2;
  }
  return true;
}

// The list still belongs to the link and must not be freed by the caller. Null means an empty list
// as well as a link that is not SunOS.
const sunos_needed *vof_sunos_get_needed_list(vof *output, vof_link_info *info) {
  sunos_link_hash_table *t = sunos_table(info);
  if (!t || output->vector != &sparc_aout_sunos_be_vec) return nullptr;
  return t->needed;
}
