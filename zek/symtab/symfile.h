// Symbol readers and the loading of symbol files: the two reader roles
// (the object file's and its debugging information's) and their
// registries (by object-file flavour and by kind of debugging
// information), section offsets, opening a file and turning it into an
// objfile with its symbols, clearing symbols, the file-name language table
// and the symbol-file commands.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zek/symtab/minsyms.h"
#include "zeksupport/language_code.h"

struct objfile;
struct vof;
struct vof_section;
struct compunit_symtab;
struct obj_section;
struct symtab;
struct symbol;
struct block;
struct lookup_name_info;

// Whether a lookup by name can be answered by a struct, union or enum tag
// of a language whose tags have a namespace of their own (C): a lookup of
// variables, functions and typedefs there cannot.
enum class separate_tags : bool { ignored, wanted };

enum symfile_add_flag : unsigned {
  ADD_VERBOSE = 0x02,
  ADD_MAINLINE = 0x04,
  ADD_DEFER_BREAKPOINT_RESET = 0x08,
  ADD_NO_READ = 0x10,
  ADD_NOT_FILENAME = 0x20,
};

struct section_addr_entry {
  uint64_t addr = 0;
  std::string name;
  int section_index = -1;
};
using section_addr_info = std::vector<section_addr_entry>;

// What the matching lookups of a reader are given: a file matcher (the
// file name, and whether it is a base name), a matcher of symbol search
// names and a notifier of each unit expanded.  A null pointer stands for
// none.
using quick_file_matcher = std::function<bool(const char *file_name, bool basenames)>;
using quick_symbol_matcher = std::function<bool(const char *search_name)>;
using quick_expansion_notifier = std::function<void(compunit_symtab *cust)>;
using quick_symtab_callback = std::function<bool(symtab *st)>;
using quick_block_symbol_callback = std::function<bool(symbol *sym, const block *b)>;
using quick_file_name_callback = std::function<void(const char *file_name, const char *full_name)>;

// The matching expansion and the file names of every objfile of the
// current program space.
void expand_symtabs_matching_all(const quick_file_matcher *file_matcher,
                                 const lookup_name_info *name,
                                 const quick_symbol_matcher *symbol_matcher,
                                 const quick_expansion_notifier *notify, int kind);
void map_symbol_filenames_all(const quick_file_name_callback &callback, bool need_fullname);

// A file's segments, and the segment each section lies in (0: none, else
// the segment's number from 1), indexed by section index.
struct symfile_segment_data {
  int num_segments = 0;
  std::vector<uint64_t> segment_bases;
  std::vector<uint64_t> segment_lengths;
  std::vector<int> section_segments;
};
using symfile_segment_data_up = std::unique_ptr<symfile_segment_data>;

class probe;
struct partial_symtab;
class debug_info_reader;

// How a file of one object-file format is read: the layout of its
// sections and segments, its minimal symbols, its relocated debugging
// sections and its probes.  Each default is the answer of a format
// without that member, but for the layout, which defaults to the standard
// one.  Readers are shared by every objfile they serve, so their members
// are const.
class object_file_reader {
 public:
  virtual ~object_file_reader() = default;

  virtual void new_init(objfile *of) const;
  virtual void init(objfile *of) const;
  // Reads the file's minimal symbols and hands its debugging information
  // to the readers of its kinds; returns the debug-information reader
  // the objfile is to be read through from then on (null: none).
  virtual const debug_info_reader *read(objfile *of, unsigned add_flags) const;
  virtual void finish(objfile *of) const;
  // The sections' offsets from the addresses given (the standard layout).
  virtual void offsets(objfile *of, const section_addr_info &addrs) const;
  // The file's segment layout, or null (standard_symfile_segments).
  virtual symfile_segment_data_up segments(vof *handle) const;
  // Reads the line tables apart from the symbols (readers that need it).
  virtual void read_linetable(objfile *of) const;
  // A debugging section's contents with its relocations applied, in
  // BUFFER (a new heap block when null), or null when it has none
  // (standard_symfile_relocate).
  virtual uint8_t *relocate(objfile *of, vof_section *section, uint8_t *buffer) const;
  // The objfile's probes, read on first request and owned by the reader.
  virtual bool has_probes() const;
  virtual const std::vector<std::unique_ptr<probe>> &get_probes(objfile *of) const;
};

// How an objfile's debugging information is found and expanded: its
// index or partial symbols, the lookups that answer for symbols still
// unread, and the expansion of the partial symtabs it builds.  Each
// default is the answer of a reader without that member (nothing read,
// nothing found).
class debug_info_reader {
 public:
  virtual ~debug_info_reader() = default;

  // A reader registered for a kind of debugging information (see
  // register_debug_reader), handed an ELF file: reads the file's
  // information of its kind and returns the reader the objfile is to be
  // read through, or null when the file has none.
  virtual const debug_info_reader *read_elf_debug_info(objfile *of) const;
  // Whether partial symbols are read apart, on first need, by read_psymbols.
  virtual bool reads_psymbols() const;
  virtual void read_psymbols(objfile *of) const;
  // Reads one of the partial symtabs this reader built into its compunit.
  virtual void expand_psymtab(partial_symtab *pst, objfile *of) const;
  // For a reader that leaves some units' partial symtabs to be built on
  // demand: given a name, builds at least the tables whose symbols could
  // match it (with TAGS ignored, not those whose only match is a tag of a
  // language that keeps tags apart), given none every table; and the
  // table the address map of every table would give the pc (an address
  // of the file, before relocation), building what that needs.
  virtual void build_deferred_psymtabs(objfile *of, const char *name, separate_tags tags) const;
  virtual partial_symtab *deferred_psymtab_at_pc(objfile *of, uint64_t raw_pc) const;
  // At least the tables that could hold a file the predicate accepts (it
  // is given file names as the tables would record them); by default
  // every table.
  virtual void build_deferred_psymtabs_for_files(
      objfile *of, const std::function<bool(const char *)> &may_match) const;
  // The table of the unit whose own range holds the pc, built without
  // finding what any other unit holds; null when that cannot be told so.
  virtual partial_symtab *deferred_psymtab_of_unit_range(objfile *of, uint64_t raw_pc) const;

  // Lookups that answer for symbols still unread.
  virtual bool has_symbols(objfile *of) const;
  virtual symtab *find_last_source_symtab(objfile *of) const;
  virtual void forget_cached_source_info(objfile *of) const;
  // True when the callback asked to stop.
  virtual bool map_symtabs_matching_filename(objfile *of, const char *name, const char *real_path,
                                             const quick_symtab_callback &callback) const;
  virtual compunit_symtab *lookup_symbol(objfile *of, int block_index, const char *name,
                                         int domain) const;
  virtual void print_stats(objfile *of) const;
  virtual void dump(objfile *of) const;
  virtual void expand_symtabs_for_function(objfile *of, const char *name) const;
  virtual void expand_all_symtabs(objfile *of) const;
  virtual void expand_symtabs_with_fullname(objfile *of, const char *fullname) const;
  virtual void map_matching_symbols(objfile *of, const lookup_name_info &name, int domain,
                                    int global, const quick_block_symbol_callback &callback,
                                    int (*ordered_compare)(const char *, const char *)) const;
  // KIND is a search_domain.
  virtual void expand_symtabs_matching(objfile *of, const quick_file_matcher *file_matcher,
                                       const lookup_name_info *name,
                                       const quick_symbol_matcher *symbol_matcher,
                                       const quick_expansion_notifier *notify, int kind) const;
  // The unit holding the pc in the section, expanded; WARN_IF_READIN warns
  // when an already expanded unit should have answered.
  virtual compunit_symtab *find_pc_sect_compunit_symtab(objfile *of, bound_minimal_symbol msymbol,
                                                        uint64_t pc, obj_section *section,
                                                        int warn_if_readin) const;
  virtual compunit_symtab *find_compunit_symtab_by_address(objfile *of, uint64_t address) const;
  virtual void map_symbol_filenames(objfile *of, const quick_file_name_callback &callback,
                                    bool need_fullname) const;
};

// The readers of an objfile whose format has no symbols: every default.
extern const object_file_reader no_object_reader;
extern const debug_info_reader no_debug_reader;

// The object-file flavours a reader registers for (vof_flavour codes).
void register_symbol_reader(int flavour, const object_file_reader *reader);
// The flavour's reader; null for formats without symbols.
const object_file_reader *symbol_reader_for_handle(vof *handle);
// Each objfile's readers are chosen once: the object reader by the file's
// format, when reading starts, and the debug-information reader from what
// the object reader's read returns.  Until the second choice the
// objfile's partial symtabs, if any, answer.  Both are traced while "set
// debug symfile" is on.
void objfile_choose_object_reader(objfile *of, const object_file_reader *reader);
void objfile_choose_debug_reader(objfile *of, const debug_info_reader *reader);

// The kinds of debugging information an object-file reader hands to the
// readers above it.  Each such reader registers itself from its module's
// installer, before any objfile is read; a kind nobody registered is read
// by no_debug_reader (none found).
enum class debug_info_kind { dwarf, stabs, ctf };
void register_debug_reader(debug_info_kind kind, const debug_info_reader *reader);
const debug_info_reader &debug_reader_for(debug_info_kind kind);
void standard_symfile_offsets(objfile *of, const section_addr_info &addrs);
// Places the allocated sections of a relocatable object none of whose
// sections has an address: one after another in file order, each at its
// alignment, clear of those whose start STARTS gives by section index (0:
// not placed; grown to the section count).  The starts become the
// sections' addresses, and STARTS is left zero.  False for a linked file
// or one already placed.
bool lay_out_relocatable_sections(vof *handle, std::vector<uint64_t> &starts);
// One segment over the allocated sections of an executable or dynamic
// object; null for other files.
symfile_segment_data_up standard_symfile_segments(vof *handle);
uint8_t *standard_symfile_relocate(objfile *of, vof_section *section, uint8_t *buffer);
uint8_t *symfile_relocate_debug_section(objfile *of, vof_section *section, uint8_t *buffer);
// The reader's segments for the handle (an unknown format raises the
// reader's error); null for formats without symbols.
symfile_segment_data_up segment_data_of_handle(vof *handle);
void release_segment_data(symfile_segment_data_up data);
// OFFSETS (one per section index) from the new segment bases; the file's
// segments beyond those given move with the last one.  Returns 1.
int symfile_map_offsets_to_segments(vof *handle, const symfile_segment_data *data,
                                    std::vector<uint64_t> &offsets, int num_segment_bases,
                                    const uint64_t *segment_bases);

// Loading.
// Reading symbols in full or not at all.  A fresh session has those
// start-up left.
struct symfile_settings {
  bool readnow_symbol_files = false;
  bool readnever_symbol_files = false;
};
extern symfile_settings symfile_config;
vof *open_symbol_file_handle(const char *name);
objfile *add_objfile_from_handle(vof *handle, const char *name, unsigned add_flags,
                                 const section_addr_info *addrs, unsigned objfile_flags,
                                 objfile *parent);
objfile *add_symbol_file_by_name(const char *name, unsigned add_flags,
                                 const section_addr_info *addrs, unsigned objfile_flags);
objfile *add_separate_debug_symbol_file(vof *handle, const char *name, unsigned add_flags,
                                        objfile *parent);
void add_main_symbol_file(const char *name, unsigned add_flags, unsigned objfile_flags,
                          uint64_t offset);
void reset_symbol_users(unsigned add_flags);
void symbol_file_clear(int from_tty);
// Reads FILE as the main symbol file (FLAGS: symfile_add_flags).
void load_main_symbol_file(const char *file, int flags);
// The language of the program's main function, else C.
language initial_language();
void choose_initial_language();
void init_objfile_entry_point(objfile *of);
bool should_print_symbol_loading(int from_tty, bool is_main, bool full);

section_addr_info section_addrs_from_handle(vof *handle);
section_addr_info section_addrs_from_objfile(objfile *of);
void addr_info_make_relative(section_addr_info *addrs, vof *handle);
int objfile_section_index_by_name(objfile *of, const char *name);

language language_from_file_name(const char *name);
void add_extension_language(const char *extension, language lang);

// The "symbol-file" command, also run by "file".
void symbol_file_command(const char *args, int from_tty);
std::string locate_file_on_path(const char *name);

void _initialize_symfile();

// Call tracing of both readers of an objfile ("set debug symfile").
extern bool debug_symfile;
bool symfile_debug_installed(objfile *of);
// The reader to ask for building or expanding OF's tables: READER, or while
// "set debug symfile" traces OF, a tracer of it.
const debug_info_reader *traced_table_reader(objfile *of, const debug_info_reader *reader);
void install_symfile_debug_logging(objfile *of);
void uninstall_symfile_debug_logging(objfile *of);
void _initialize_symfile_debug();
