// The DWARF reader's per-objfile state: which sections hold which kind of
// DWARF data (read on first use), the unit tables and cache of units.cc,
// the reader's settings, and the small bounded readers (addresses, offsets,
// LEB128 numbers) every other DWARF module shares.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "vof/support/bytes.h"
#include "vof/file.h"
#include "vof/section.h"

struct objfile;
class debug_info_reader;
struct dwarf2_per_cu_data;
struct signatured_type;
struct dwarf2_cu;
struct comp_unit_head;
struct line_header;
class mapped_index;
class mapped_debug_names;
struct quick_file_names_table;
class index_cache_resource;
struct dwo_file_table;
struct dwp_file;
struct supplementary_file;
struct dwo_file;
struct type_unit_group;

// One row of a section-name table: a plain name and its compressed form.
struct dwarf_section_name {
  const char *normal;
  const char *compressed;
};

// The kinds of section, in the order of the default table.
struct dwarf2_debug_sections {
  dwarf_section_name info, abbrev, line, loc, loclists, macinfo, macro, str, line_str, ranges,
      rnglists, types, addr, frame, eh_frame, zek_index, debug_names, debug_aranges, str_offsets;
};
extern const dwarf2_debug_sections dwarf2_elf_names;

// Whether a section's name is either name of a row.
bool section_matches_name(const char *section_name, const dwarf_section_name &row);

struct dwarf2_section_info {
  union {
    vof_section *section;
    dwarf2_section_info *containing_section;
  } s{};
  const uint8_t *buffer = nullptr;
  vof_size_type size = 0;
  vof_size_type virtual_offset = 0;
  bool readin = false;
  bool is_virtual = false;
};

bool section_is_empty(const dwarf2_section_info *section);

// The supplementary file (written by a DWARF compressor) holding units and
// strings that the objfile's units share with other files.
struct supplementary_file {
  supplementary_file();
  ~supplementary_file();
  dwarf2_section_info abbrev, info, str, line, macro, zek_index, debug_names;
  vof *handle = nullptr;  // held by the objfile's handle
  // Its index when that came from the index cache.
  std::unique_ptr<index_cache_resource> index_cache_res;
};

// Settings of the reader ("maintenance set dwarf", "set debug dwarf-*").
// The reader's settings: the index cache's age, disassembling location
// expressions, debugging output and checks.  A fresh session has those
// start-up left.
//
// Where the known faults of LLVM's SPARC DWARF are read around.  "on": in the units whose producer
// writes them; "off": nowhere; "all": also in the units the compiler step rewrote, which need none
// (for tests that show the corrections change nothing there).
inline constexpr char llvm_corrections_on[] = "on";
inline constexpr char llvm_corrections_off[] = "off";
inline constexpr char llvm_corrections_all[] = "all";

struct dwarf_read_settings {
  int max_cache_age = 5;
  bool dwarf_always_disassemble = false;
  unsigned debug_dwarf_read = 0;
  unsigned debug_dwarf_die = 0;
  unsigned debug_dwarf_line = 0;
  bool physname_cross_check = false;
  bool deprecated_index_allowed = false;
  const char *llvm_corrections = llvm_corrections_on;
};
extern dwarf_read_settings dwarf_read_config;

struct dwarf2_per_objfile {
  dwarf2_per_objfile(objfile *of, const dwarf2_debug_sections *names, bool can_copy_relocations);
  ~dwarf2_per_objfile();
  dwarf2_per_objfile(const dwarf2_per_objfile &) = delete;
  dwarf2_per_objfile &operator=(const dwarf2_per_objfile &) = delete;

  dwarf2_section_info info, abbrev, line, loc, loclists, macinfo, macro, str, line_str, ranges,
      rnglists, addr, frame, eh_frame, zek_index, debug_names, debug_aranges, str_offsets;
  std::vector<dwarf2_section_info> types;
  objfile *of;

  std::vector<dwarf2_per_cu_data *> all_comp_units;
  std::vector<signatured_type *> all_type_units;
  // Every unit record made for the objfile, freed with the state.
  std::vector<dwarf2_per_cu_data *> owned_units;
  // The units of .debug_info that the type units' scan read on its way,
  // listed when the units are created; absent before that scan or after.
  std::optional<std::vector<dwarf2_per_cu_data *>> scanned_comp_units;
  // Absent until the first type unit is seen.
  std::unique_ptr<std::unordered_map<uint64_t, signatured_type *>> type_units_by_signature;
  int type_unit_stats[5] = {};
  // Type units sharing one line table, by (split file or none, line
  // offset); absent until the first group is made.  The groups themselves
  // are owned with the unit records.
  std::unique_ptr<std::map<std::pair<const dwo_file *, uint64_t>, type_unit_group *>>
      type_unit_groups;
  // Type units without a line table seen so far: they are grouped in tens.
  int line_less_type_units = 0;
  dwarf2_per_cu_data *cached_units = nullptr;
  bool copy_relocations_possible;
  bool section_at_zero = false;
  bool using_index = false;
  bool reading_partial_symbols = false;
  // Units whose partial symbols are still to be built, in unit order, and
  // what the names pass found of them; absent once every unit is built.
  std::shared_ptr<struct deferred_psymtabs> deferred_psymtabs;
  // Units expanded since their includes were last computed.
  std::vector<dwarf2_per_cu_data *> just_expanded_units;
  // What a name index left: the loaded index, the quick file-name lists
  // and the cache mapping the index lives in.
  std::unique_ptr<mapped_index> loaded_zek_index;
  std::unique_ptr<mapped_debug_names> loaded_debug_names;
  std::unique_ptr<quick_file_names_table> file_names_by_line_table;
  // The file names map_symbol_filenames reports, filled at its first use.
  std::optional<std::vector<const char *>> reported_file_names;
  std::unique_ptr<index_cache_resource> index_cache_res;

  // The file ".gnu_debugaltlink" names, once opened; whether the objfile
  // was found to name none.
  std::unique_ptr<supplementary_file> supplementary;
  bool no_supplementary = false;

  // Split files opened for skeleton units, and the package when found.
  std::unique_ptr<dwo_file_table> dwo_files;
  bool dwp_searched = false;
  std::unique_ptr<dwp_file> dwp;

  // The type read for each DIE, keyed by its unit and section offset.
  struct die_key {
    const dwarf2_per_cu_data *unit;
    uint64_t offset;
    bool operator==(const die_key &) const = default;
  };
  struct die_key_hash {
    size_t operator()(const die_key &k) const {
      return std::hash<const void *>()(k.unit) ^
             std::hash<uint64_t>()(k.offset * 0x9e3779b97f4a7c15ull);
    }
  };
  std::unordered_map<die_key, struct type *, die_key_hash> types_by_die;
  // The DIEs whose types are being read, innermost last: a type that
  // reaches one of them again through its targets is a cycle.
  std::vector<const struct die_info *> types_in_progress;

  // Abstract variable DIE offset to its nameless concrete instances.
  std::unordered_map<uint64_t, std::vector<uint64_t>> concrete_instances;

  // The call sites of expanded units and their tables by pc, kept as long
  // as the objfile's compunits that point at them.
  std::vector<std::unique_ptr<struct call_site>> call_site_store;
  std::vector<std::unique_ptr<std::unordered_map<uint64_t, struct call_site *>>> call_site_tables;

  // The functions whose LLVM SPARC word pieces wait for their proof, and
  // the one whose code was walked last (only its walk is kept).
  std::vector<std::shared_ptr<struct word_order_proof>> word_order_functions;
  struct word_order_proof *word_order_walked = nullptr;

  // Units first, then type units; an index outside is an internal error.
  dwarf2_per_cu_data *get_cu(int index) const;
  signatured_type *get_tu(int index) const;
  dwarf2_per_cu_data *get_cutu(int index) const;
};

// Creates the objfile's state when it has none (locating its sections)
// and says whether it has DWARF: .debug_info and .debug_abbrev, neither
// virtual.  OBJF_SKIP_DEBUG_INFO objfiles get no state.
bool dwarf_objfile_has_info(objfile *of, const dwarf2_debug_sections *names = nullptr,
                            bool can_copy_relocations = false);
dwarf2_per_objfile *dwarf_objfile_state(objfile *of);
// Keeps SECT in the state's row of its kind (NAMES names the kinds); a
// section larger than the file is dropped with a warning.
void locate_section(dwarf2_per_objfile *state, const dwarf2_debug_sections &names,
                    vof_section *sect, uint64_t file_size);

// How an objfile's DWARF is served when a name index (real or faked for
// read-now mode) drives its lookups.
enum class dwarf_index_kind { ZEK_INDEX = 0, DEBUG_NAMES = 1 };
// True when a name index serves the objfile's DWARF (its kind in *kind);
// false when partial symbol tables are to be built.
bool dwarf_setup_objfile_reading(objfile *of, dwarf_index_kind *kind);
// The reader of an ELF file whose DWARF no name index serves (partial
// symbols, built on first need), which expands every DWARF partial
// symtab; registered as the ELF files' DWARF reader.
extern const debug_info_reader &elf_dwarf_psymbol_reader;

// Whether the objfile's architecture (else its file) is big-endian: the
// byte order of the .debug_names it reads and writes.
bool dwarf_objfile_big_endian(objfile *of);

// The file the objfile's ".gnu_debugaltlink" names, opened and located on
// first use; null when it names none.  A file that cannot be found or read
// is an error.
supplementary_file *get_supplementary_file(dwarf2_per_objfile *state);
// The same for readers that fall back to another source when the file
// cannot be had (the partial symbols report why): false then, with no
// message; otherwise the file or null in *SUPP.
bool readable_supplementary_file(dwarf2_per_objfile *state, supplementary_file **supp);
// The string at an offset of the supplementary file's .debug_str; null for
// an empty one.
const char *read_supplementary_string(dwarf2_per_objfile *state, supplementary_file *supp,
                                      uint64_t offset);

// Makes the section's buffer valid (once).
void dwarf2_read_section(objfile *of, dwarf2_section_info *section);
vof_size_type section_size(objfile *of, dwarf2_section_info *section);
vof_section *get_section_vof_section(const dwarf2_section_info *section);
vof *get_section_vof_owner(const dwarf2_section_info *section);
const char *get_section_name(const dwarf2_section_info *section);
const char *section_file_name(const dwarf2_section_info *section);
unsigned get_section_flags(const dwarf2_section_info *section);
int section_id(const dwarf2_section_info *section);
// The section's bytes as a cursor in the file's byte order (empty before
// the section is read).
vof_cursor section_cursor(const dwarf2_section_info *section);

// "debug info runs off end of %s section [in module %s]".
void section_overflow_complaint(const dwarf2_section_info *section);
// The same text as the error that ends the current read.
[[noreturn]] void section_overflow_error(const dwarf2_section_info *section);

// A string by offset from .debug_str or .debug_line_str; null for an
// empty one.
const char *read_string_at_section_offset(objfile *of, uint64_t offset,
                                          dwarf2_section_info *section, const char *form_name,
                                          const char *section_name);
// A 4- or 8-byte offset.
uint64_t read_offset_1(vof_cursor &in, unsigned offset_size);
// LEB128 numbers, bounded by the cursor's view: a number that runs off the
// end fails the cursor and reads as 0 (the out length is then 0).
uint64_t read_uleb128(vof_cursor &in, unsigned *length);
int64_t read_sleb128(vof_cursor &in, unsigned *length);

// For the CFI unwinder: 0 is .debug_frame, 1 is .eh_frame.
void dwarf2_get_section_info(objfile *of, int which, vof_section **section, const uint8_t **buffer,
                             vof_size_type *size);

// "maintenance set dwarf" and "maintenance show dwarf": the CFI unwinder adds
// its own setting to them.
struct cmd_list;
extern cmd_list set_dwarf_cmdlist;
extern cmd_list show_dwarf_cmdlist;

void _initialize_dwarf2_read();
