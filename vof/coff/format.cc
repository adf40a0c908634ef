// COFF format set-up: the per-file data, new sections with their section
// symbols and alignment, the mapping between section type flags and the
// library's section flags, and the hooks that must never run.
#include <cstring>

#include "vof/archive/libarchive.h"
#include "vof/coff/coff.h"
#include "vof/dwarf/dwarf2.h"

namespace {

bool starts_with(const char *name, const char *prefix) {
  return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

// Default alignment overrides for sections whose entries are smaller than
// the default power allows; a row applies only when the default lies within
// its bounds (no row has an upper bound).
struct alignment_row {
  // The first matching row ends the search in coff_section_created, so order matters: ".stabstr"
  // must stay above ".stab", whose five-character prefix also matches it.
  const char *name;
  size_t compare_length;  // 0: the whole name
  // A smaller default fails this bound and keeps its own power. With a default of 3, ".stab" drops
  // to 2; with a default of 2 it stays at 2. A bound of 0 accepts every default, so ".ctors" and
  // ".dtors" get power 2 even when the default is lower.
  unsigned lower_bound;
  unsigned power;
};

constexpr alignment_row alignment_table[] = {
    {".stabstr", 8, 1, 0},
    {".stab", 5, 3, 2},
    {".ctors", 0, 0, 2},
    {".dtors", 0, 0, 2},
};

bool row_matches(const alignment_row &row, const char *name) {
  if (row.compare_length == 0) return std::strcmp(name, row.name) == 0;
  return std::strncmp(name, row.name, row.compare_length) == 0;
}

}  // namespace

// The record comes zeroed from the file's arena, so pointers such as native and dwarf2_state start
// out null, and later code tests them to see whether they were filled. On failure format_data is
// left as it was.
bool coff_new_object_data(vof *file) {
  auto *data = static_cast<coff_object_data *>(vof_arena_zalloc(file, sizeof(coff_object_data)));
  if (!data) return false;
  file->format_data = data;
  return true;
}

// Fills the record from the file header and from the backend's entry sizes. The symbols themselves
// are not read here, so native is still null when this returns.
bool coff_setup_object_data(vof *file, const coff_file_header *header,
                            const coff_optional_header *) {
  if (!coff_new_object_data(file)) return false;
  coff_object_data *data = coff_data(file);
  const coff_backend *backend = coff_backend_of(file);
  data->symtab_offset = header->symtab_offset;
  data->base_type_mask = COFF_BASE_TYPE_MASK;
  data->base_type_bits = COFF_BASE_TYPE_BITS;
  data->derived_type_mask = COFF_DERIVED_TYPE_MASK;
  data->derived_type_bits = COFF_DERIVED_TYPE_BITS;
  data->symbol_size = backend->symbol_size;
  data->aux_size = backend->aux_size;
  data->line_size = backend->line_size;
  data->time_stamp = header->time_stamp;
  // This count is the limit for symbol indices elsewhere: relocation marking and the line lookup
  // both check against raw_count before they touch native.
  data->raw_count = uint64_t(header->symbol_count);
  data->conversion_size = uint64_t(header->symbol_count);
  return true;
}

// Sets the default alignment, lets the generic code run, attaches a native entry to the section
// symbol, and last applies the table of overrides. A false return means the generic step or an
// allocation failed.
bool coff_section_created(vof *file, vof_section *section) {
  // The standard sections are shared by every file: nothing of this file's
  // arena may hang from them.
  if (vof_is_const_section(section)) return true;
  const coff_backend *backend = coff_backend_of(file);
  // A file without a backend falls back to power 3, that is 8-byte alignment.
  section->alignment_power = backend ? backend->default_section_alignment_power : 3;
  if (!_vof_generic_section_created(file, section)) return false;
  coff_symbol *symbol = coff_symbol_from(section->symbol);
  if (symbol) {
    // Entry 0 describes the section symbol itself as a static symbol. The entries after it stay
    // zeroed, so their is_symbol is false.
    auto *native = static_cast<coff_native_entry *>(
        vof_arena_zalloc_array(file, 10, sizeof(coff_native_entry)));
    if (!native) return false;
    native[0].is_symbol = true;
    native[0].symbol.type = 0;
    native[0].symbol.storage_class = COFF_C_STAT;
    symbol->native = native;
  }
  // The bound is compared with the power as it stands after the generic creation step, not with
  // the backend's value directly.
  unsigned default_power = section->alignment_power;
  for (const alignment_row &row : alignment_table) {
    if (!row_matches(row, section->name ? section->name : "")) continue;
    if (default_power >= row.lower_bound) section->alignment_power = row.power;
    break;
  }
  return true;
}

// Type bits decide first, in the order tested, and the name counts only when none of the five
// tested bits is set. In that case name must not be null. An unknown name with no type bits
// becomes ALLOC | LOAD.
bool coff_section_flags_from_header(vof *, const coff_section_header *header, const char *name,
                                    vof_section *, uint32_t *flags_out) {
  if (!flags_out) return false;
  uint32_t type = header->flags;
  uint32_t never_load = (type & COFF_STYP_NOLOAD) ? uint32_t{NEVER_LOAD} : 0u;
  uint32_t flags = 0;
  bool keep_never_load = true;
  // A text or data section marked NOLOAD gets COFF_SHARED_LIBRARY in place of LOAD | ALLOC, and
  // NEVER_LOAD is added at the end. Plain text gives CODE | LOAD | ALLOC.
  if (type & COFF_STYP_TEXT) {
    flags = CODE | (never_load ? uint32_t{COFF_SHARED_LIBRARY} : uint32_t{LOAD | ALLOC});
  } else if (type & COFF_STYP_DATA) {
    flags = DATA | (never_load ? uint32_t{COFF_SHARED_LIBRARY} : uint32_t{LOAD | ALLOC});
  } else if (type & COFF_STYP_BSS) {
    flags = ALLOC;
  } else if (type & COFF_STYP_INFO) {
    flags = DEBUGGING;
  } else if (type & COFF_STYP_PAD) {
    flags = 0;
    // Padding ends up with no flags at all, even when NOLOAD is set.
    keep_never_load = false;
  } else if (std::strcmp(name, ".text") == 0) {
    flags = CODE | LOAD | ALLOC;
  } else if (std::strcmp(name, ".data") == 0) {
    flags = DATA | LOAD | ALLOC;
  } else if (std::strcmp(name, ".bss") == 0) {
    flags = ALLOC;
  } else if (starts_with(name, ".debug") || starts_with(name, ".zdebug") ||
             std::strcmp(name, ".comment") == 0 || starts_with(name, ".stab")) {
    flags = DEBUGGING;
  } else if (std::strcmp(name, ".lib") == 0) {
    flags = 0;
  } else {
    flags = ALLOC | LOAD;
  }
  // Compares with the whole mask, so a type holding only part of its bits does not match. This
  // comes after the chain because it replaces whatever was chosen there, including any NEVER_LOAD.
  if ((type & COFF_STYP_LIT) == COFF_STYP_LIT) {
    flags = LOAD | ALLOC | READONLY;
    keep_never_load = false;
  }
  if (keep_never_load) flags |= never_load;
  *flags_out = flags;
  return true;
}

// Goes the other way from coff_section_flags_from_header, but here the name wins over the flags.
// The two are not exact inverses: an unknown name with only ALLOC | LOAD is written as text, and
// reads back with CODE added.
uint32_t coff_section_type_flags(const vof_section *section) {
  const char *name = section->name ? section->name : "";
  uint32_t type;
  if (std::strcmp(name, ".text") == 0)
    type = COFF_STYP_TEXT;
  else if (std::strcmp(name, ".data") == 0)
    type = COFF_STYP_DATA;
  else if (std::strcmp(name, ".bss") == 0)
    type = COFF_STYP_BSS;
  else if (std::strcmp(name, ".comment") == 0)
    type = COFF_STYP_INFO;
  else if (std::strcmp(name, ".lib") == 0)
    type = COFF_STYP_LIB;
  else if (starts_with(name, ".debug") || starts_with(name, ".zdebug") ||
           starts_with(name, ".stab"))
    type = COFF_STYP_INFO;
  else if (section->flags & CODE)
    type = COFF_STYP_TEXT;
  else if (section->flags & DATA)
    type = COFF_STYP_DATA;
  else if (section->flags & READONLY)
    type = COFF_STYP_LIT;
  else if (section->flags & LOAD)
    type = COFF_STYP_TEXT;
  else if (section->flags & ALLOC)
    type = COFF_STYP_BSS;
  else
    type = 0;
  // Either flag is enough, since reading a NOLOAD text or data section sets both.
  if (section->flags & (NEVER_LOAD | COFF_SHARED_LIBRARY)) type |= COFF_STYP_NOLOAD;
  return type;
}

// Checks that the pair is a symbol entry followed by an auxiliary one, prints nothing, and returns
// false.
bool coff_print_aux_hook(vof *, FILE *, coff_native_entry *owner, coff_native_entry *aux,
                         unsigned) {
  VOF_ASSERT(owner && owner->is_symbol);
  VOF_ASSERT(aux && !aux->is_symbol);
  return false;
}

void dummy_reloc16_extra_cases() { VOF_ABORT("dummy_reloc16_extra_cases"); }

int dummy_reloc16_estimate() { VOF_ABORT("dummy_reloc16_estimate"); }

bool coff_no_long_section_names(vof *, int) { return false; }

// The DWARF state is released before the archive clean-up, while the object data that points to it
// can still be reached. The data may be null if set-up never completed, hence the inner test.
bool coff_close_cleanup(vof *file) {
  // The line readers' state lives on the heap, not in the arena.
  if (file->format == vof_object && vof_flavour_of(file) == FLAVOUR_COFF) {
    if (coff_object_data *data = coff_data(file)) _vof_dwarf2_cleanup(file, &data->dwarf2_state);
  }
  return _vof_archive_close_cleanup(file);
}
