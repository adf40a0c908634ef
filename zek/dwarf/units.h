// Compilation and type units: the decoded header, the per-objfile unit
// records and their tables, the loaded unit with its DIEs, the generic
// unit read that hands a unit's top DIE to a reader callback, the
// expansion queue and the cache that ages loaded units out.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "libmoru/obstack.h"
#include "zek/arch/producers.h"
#include "zek/dwarf/abbrev.h"
#include "zek/dwarf/read.h"
#include "zek/symtab/psymtab_record.h"
#include "zeksupport/language_code.h"

struct die_info;
struct abbrev_table;
struct call_site;
using call_site_table = std::unordered_map<uint64_t, call_site *>;
struct die_reader_specs;
struct language_defn;
struct line_header;
class buildsym_compunit;
struct word_order_proof;

enum class rcuh_kind { COMPILE, TYPE };

struct comp_unit_head {
  uint32_t unit_length = 0;  // a 64-bit length is narrowed once checked
  uint16_t version = 0;
  uint8_t address_size = 0;
  uint8_t addresses_signed = 0;
  uint64_t abbrev_sect_off = 0;
  uint8_t offset_size = 4;
  uint8_t initial_length_size = 4;
  uint8_t unit_type = 0;
  uint64_t sect_off = 0;
  uint32_t first_die_offset = 0;
  uint64_t signature = 0;
  uint64_t type_cu_offset_in_tu = 0;
};

inline uint64_t get_cu_length(const comp_unit_head &h) {
  return uint64_t(h.initial_length_size) + h.unit_length;
}

struct dwarf2_per_cu_data : psymtab_record_of<psymtab_record_kind::dwarf_unit> {
  uint64_t sect_off = 0;
  uint64_t length = 0;
  uint16_t version = 0;
  bool queued = false;
  bool load_all_partial_dies = false;
  bool is_debug_types = false;
  bool in_supplementary = false;
  bool reading_dwo_directly = false;
  bool type_unit_read = false;
  // Set once the unit has been expanded into a symbol table.
  bool symtab_read = false;
  dwarf2_section_info *section = nullptr;
  dwarf2_cu *cu = nullptr;
  dwarf2_per_objfile *per_objfile = nullptr;
  void *v = nullptr;  // partial symtab or quick data, by the objfile's mode
  std::unique_ptr<std::vector<dwarf2_per_cu_data *>> imported_units;
};

// A unit's place in the file's order of units: a type unit and a
// supplementary file's unit come after the file's own units.
inline uint64_t dwarf_unit_order(const dwarf2_per_cu_data *unit) {
  const bool apart = unit->is_debug_types || unit->in_supplementary;
  return unit->sect_off | (apart ? uint64_t(1) << 63 : 0);
}

struct signatured_type {
  dwarf2_per_cu_data per_cu;  // first: a type unit is handled as a unit
  uint64_t signature = 0;
  uint64_t type_offset_in_tu = 0;
  uint64_t type_offset_in_section = 0;
  void *type_unit_group = nullptr;
  struct type *built_type = nullptr;
  // The split unit of a type unit read straight from a split file.
  struct dwo_unit *dwo_unit = nullptr;
};

inline signatured_type *as_signatured_type(dwarf2_per_cu_data *p) {
  return reinterpret_cast<signatured_type *>(p);
}

// Line-less type units are grouped in tens under this bit.
constexpr uint64_t NO_STMT_LIST_TYPE_UNIT_PSYMTAB = 0x80000000u;

// Type units sharing one line table: a unit record without a section
// (which tells a group from a unit), its type units and its line offset.
struct type_unit_group {
  dwarf2_per_cu_data per_cu;  // first: the group is handled as a unit
  std::vector<signatured_type *> tus;
  uint64_t line_offset = 0;
  // The compunit its type units share, made when the first of them is
  // expanded, and the symtab of each file of their line table.
  struct compunit_symtab *compunit = nullptr;
  struct symtab **symtabs = nullptr;
  size_t num_symtabs = 0;
};

// Frees a unit record made by the tables (with its loaded unit).
void destroy_unit_record(dwarf2_per_cu_data *p);

// A unit's DIEs by section offset: open addressing over a table sized
// from the unit's length, since every DIE of a full read goes in.
class die_hash_table {
 public:
  explicit die_hash_table(size_t expected);
  // A DIE at an offset already held replaces the one there.
  void insert(die_info *die);
  die_info *find(uint64_t offset) const;
  size_t size() const { return count_; }

 private:
  size_t slot_of(uint64_t offset) const;
  void grow();
  std::vector<die_info *> slots_;
  size_t count_ = 0;
};

// A C++ method whose physical name waits for the end of its unit: the
// class, its method list and method indexes, its name and DIE.
struct delayed_method {
  struct type *t;
  int list_index;
  int method_index;
  const char *name;
  die_info *die;
};

// Bounds the nesting of DIEs processed inside DIEs: hostile data can nest
// more than the native stack holds, and each level's names grow longer.
constexpr int max_die_nesting = 1024;

struct dwarf2_cu {
  explicit dwarf2_cu(dwarf2_per_cu_data *per_cu);
  ~dwarf2_cu();
  dwarf2_cu(const dwarf2_cu &) = delete;
  dwarf2_cu &operator=(const dwarf2_cu &) = delete;

  comp_unit_head header;
  uint64_t base_address = 0;
  bool base_address_known = false;
  // Added to DW_AT_ranges offsets of DIEs below the unit DIE.
  uint64_t ranges_base = 0;
  // Call sites by return address; handed to the compunit at its end.
  call_site_table *call_sites = nullptr;
  language lang = language_minimal;
  // Objective-C++: read as C++, its expressions also take Objective-C's
  // messages.
  bool objc_messages = false;
  const language_defn *language_def = nullptr;
  const char *producer = nullptr;
  // The builder while full symbols are read (the unit's own, or that of
  // the unit that imported it).
  std::unique_ptr<buildsym_compunit> m_builder;
  // Searched up the chain of referring units when the unit has none.
  buildsym_compunit *get_builder() const;
  // Starts the unit's builder; the unit must have none of its own.
  struct compunit_symtab *start_symtab(const char *name, const char *comp_dir, uint64_t low_pc);
  // Starts a type unit's builder: a new compunit for the first unit of
  // its group, else one adding to the group's.
  void setup_type_unit_groups(die_info *die);
  // Where new symbols of the current scope go: the file list at unit
  // level, a function's local list inside it.
  struct pending **scope_symbols = nullptr;
  obstack unit_obstack;
  dwarf2_cu *cached_next = nullptr;
  dwarf2_per_cu_data *per_cu;
  int age = 0;
  std::unique_ptr<die_hash_table> die_hash;
  die_info *unit_die = nullptr;
  std::unique_ptr<std::unordered_set<dwarf2_per_cu_data *>> referenced_units;
  line_header *lh = nullptr;
  die_info *line_header_die = nullptr;
  // The function whose LLVM word pieces were looked at last.
  std::shared_ptr<word_order_proof> word_order_memo;
  bool keep_mark = false;
  bool uses_location_lists = false;
  bool producer_checked = false;
  // What the producer says, read by check_unit_producer.
  producer_facts producer_info;
  // An LLVM back end's 32-bit big-endian SPARC unit.
  bool llvm_sparc32 = false;
  bool producer_ocraxx_before_4_6 = false;
  bool producer_ocra_before_4_3 = false;
  bool producer_intel = false;
  bool producer_intel_before_14 = false;
  bool producer_codewarrior = false;
  bool namespace_info_seen = false;
  dwarf2_cu *referring_unit = nullptr;
  // The split unit the DIEs come from, and the address base its skeleton
  // gave (the ranges base is above).
  struct dwo_unit *dwo_unit = nullptr;
  uint64_t addr_base = 0;
  // The bases a DWARF 5 unit DIE gives the index forms of an ordinary
  // unit, and which of them it gave: an index form without its base
  // cannot be read.
  uint64_t str_offsets_base = 0;
  uint64_t rnglists_base = 0;
  uint64_t loclists_base = 0;
  bool has_str_offsets_base = false;
  bool has_addr_base = false;
  bool has_rnglists_base = false;
  bool has_loclists_base = false;
  std::vector<delayed_method> delayed_methods;
  // How deep the DIE being processed lies in those being processed.
  int process_depth = 0;
  // The Rust unions met, rewritten when the unit is finished.
  std::vector<struct type *> rust_union_types;

  objfile *of() const { return per_cu->per_objfile->of; }
};

// Reads an initial length: 0xffffffff then 8 bytes (12 in all), or 0 then
// 8 bytes from the same position (8 in all), or the 4 bytes themselves.
uint64_t read_unit_length(vof_cursor &in, unsigned *size);
// Reads a header at the cursor; errors name the section's file.
void read_comp_unit_head(comp_unit_head *header, vof_cursor &in, const dwarf2_section_info *section,
                         rcuh_kind kind);
// Reads a header and checks it against the sections.
void read_checked_unit_header(dwarf2_per_objfile *state, comp_unit_head *header,
                              dwarf2_section_info *section, dwarf2_section_info *abbrev_section,
                              vof_cursor &in, rcuh_kind kind);

void create_all_comp_units(dwarf2_per_objfile *state);
bool create_all_type_units(dwarf2_per_objfile *state);
signatured_type *add_type_unit(dwarf2_per_objfile *state, uint64_t signature);
dwarf2_per_cu_data *dwarf2_find_containing_comp_unit(uint64_t offset, bool in_supplementary,
                                                     dwarf2_per_objfile *state);

// What a unit read hands its reader: the reader context, the position
// after the top DIE, the top DIE and whether it has children.
using die_reader_func = void (*)(const die_reader_specs *reader, size_t pos, die_info *top,
                                 bool has_children, void *data);

void init_cutu_and_read_dies(dwarf2_per_cu_data *p, abbrev_table *table, bool use_existing,
                             bool keep, bool skip_partial, die_reader_func reader, void *data);
// Reads the unit's own top DIE, never a split unit's; with a split file
// the abbreviations are that file's.  The record's length is set.  With
// TOP_ONLY the abbreviations are read only as far as the top DIE's, for
// a reader that reads nothing past the top DIE.  With REUSE (not with
// TOP_ONLY), the table left there by the previous unit serves when its
// bytes repeat, and this unit's is left there in turn.
void init_cutu_and_read_dies_no_follow(dwarf2_per_cu_data *p, struct dwo_file *file,
                                       die_reader_func reader, void *data, bool top_only = false,
                                       abbrev_table_up *reuse = nullptr);
void load_full_comp_unit(dwarf2_per_cu_data *p, bool skip_partial, language pretend);
void read_signatured_type(signatured_type *sig);
void load_full_type_unit(dwarf2_per_cu_data *p);
void load_unit(dwarf2_per_cu_data *p, bool skip_partial);
void prepare_unit_language(dwarf2_cu *cu, die_info *top, language pretend);
language dwarf_language_of(uint64_t dw_lang);

// The process-wide expansion queue.
struct dwarf2_queue_item {
  dwarf2_per_cu_data *per_cu;
  language pretend;
};
void queue_unit(dwarf2_per_cu_data *p, language pretend);
bool queue_unit_if_needed(dwarf2_cu *dependent, dwarf2_per_cu_data *p, language pretend);
std::vector<dwarf2_queue_item> &dwarf2_queue();
// After an interrupted expansion: frees what the queued units loaded.
void dwarf2_queue_cleanup();

void age_cached_units(dwarf2_per_objfile *state);
void free_cached_units(dwarf2_per_objfile *state);
void free_cached_unit(dwarf2_per_cu_data *p);

// For the DWARF expression and location code: the unit's objfile (or the
// one it is the separate debug file of), its text relocation offset and
// its DWARF version.
objfile *dwarf_unit_objfile(const dwarf2_per_cu_data *p);
uint64_t dwarf_unit_text_offset(const dwarf2_per_cu_data *p);
int dwarf_unit_version(const dwarf2_per_cu_data *p);

// Reads an address of the unit's size at the cursor (sign-extended when the
// header says so); the cursor's error is left for the caller to test.
uint64_t read_address(vof_cursor &in, const comp_unit_head &header, unsigned *length);
// The unit's base address from its top DIE (DW_AT_entry_pc, else
// DW_AT_low_pc); unknown without either.
void find_unit_base_address(die_info *die, dwarf2_cu *cu);
// Reads the unit's producer into its facts and flags, once.
void check_unit_producer(dwarf2_cu *cu);
// What the unit's producer says, read on first use.
const producer_facts &unit_producer(dwarf2_cu *cu);
// Whether CU is LLVM's 32-bit big-endian SPARC code whose DWARF holds
// WHAT, and zek's corrections of that DWARF are on: the one question every
// correction of LLVM's SPARC locations asks.
bool llvm_sparc32_unit_writes(dwarf2_cu *cu, llvm_sparc_output what);
