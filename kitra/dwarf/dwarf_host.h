// The contract between the DWARF section display and the program that hosts
// it (vexil over the object-file library, quarn over its own ELF reader).
// The display never opens a file: it asks its host, through the hooks below,
// to load a section kind into the shared table and reads the bytes it got.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Index of a section kind in `dwarf_display_table`; the order is fixed and
// part of this interface (hosts loop over 0..dwarf_section_count-1).
enum dwarf_section_id : unsigned {
  dwarf_abbrev = 0,
  dwarf_aranges,
  dwarf_frame,
  dwarf_info,
  dwarf_line,
  dwarf_pubnames,
  dwarf_gnu_pubnames,
  dwarf_eh_frame,
  dwarf_macinfo,
  dwarf_macro,
  dwarf_str,
  dwarf_loc,
  dwarf_pubtypes,
  dwarf_gnu_pubtypes,
  dwarf_ranges,
  dwarf_static_func,
  dwarf_static_vars,
  dwarf_types,
  dwarf_weaknames,
  dwarf_zek_index,
  dwarf_trace_info,
  dwarf_trace_abbrev,
  dwarf_trace_aranges,
  dwarf_info_dwo,
  dwarf_abbrev_dwo,
  dwarf_types_dwo,
  dwarf_line_dwo,
  dwarf_loc_dwo,
  dwarf_macro_dwo,
  dwarf_macinfo_dwo,
  dwarf_str_dwo,
  dwarf_str_offsets,
  dwarf_str_offsets_dwo,
  dwarf_addr,
  dwarf_cu_index,
  dwarf_tu_index,
  dwarf_section_count
};

// One section kind as the host loaded it.  The host fills `name`, `start`,
// `address`, `size`, `relocations`, `relocation_count` and `user_data`; the
// display only reads them.  `start` stays valid until the host drops it.
struct dwarf_loaded_section {
  const char *plain_name;       // ".debug_info"
  const char *compressed_name;  // ".zdebug_info", or "" when there is none
  const char *name = nullptr;   // the name the section was found under
  const uint8_t *start = nullptr;
  uint64_t address = 0;
  uint64_t size = 0;
  dwarf_section_id abbrev_entry = dwarf_abbrev;  // for the units sections only
  void *relocations = nullptr;                   // the host's kept relocations, or null
  unsigned relocation_count = 0;
  void *user_data = nullptr;  // the host's own reference to the section

  bool loaded() const { return start != nullptr; }
  std::span<const uint8_t> bytes() const { return {start, start ? size_t(size) : 0}; }
};

// The four hooks.  `file` is the host's own handle, passed through unchanged.
class dwarf_host {
 public:
  virtual ~dwarf_host() = default;
  // Nonzero when entry `id` is loaded after the call (an entry already
  // loaded counts); the host looks the section up under the plain name and
  // then the compressed one and stores the one found in `name`.
  virtual int fetch_debug_section(dwarf_section_id id, void *file) = 0;
  // Frees entry `id`'s contents, if any: `start` null, `address`/`size` 0.
  virtual void drop_debug_section(dwarf_section_id id) = 0;
  // True when a kept relocation of `section` applies at `offset` in it.
  virtual bool has_reloc_at(const dwarf_loaded_section *section, uint64_t offset) = 0;
  // Loads one given section (the host's own section handle) into entry
  // `id`; relocated when the file is relocatable and the entry asks for it.
  // Only the host calls it.
  virtual int load_named_debug_section(dwarf_section_id id, void *section, void *file) = 0;
};

// The host in charge; set once at start-up, before any display runs.  With
// no host set, fetches fail and relocation queries answer false.
void set_dwarf_host(dwarf_host *host);
dwarf_host *current_dwarf_host();

// What a host sets per file before the first display (see dwarf_display.h
// for `dwarf_options.eh_address_size`, the register-name selection and the byte order):
//   dwarf_set_big_endian(), dwarf_options.eh_address_size, select_*_register_names()
//   or choose_dwarf_register_names(); then, for each section mapped to an
//   enabled entry: load it, call `dwarf_display_table[id].display`; at the
//   end of the file: free_dwarf_display_data().
