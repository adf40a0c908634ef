// Object files: the debugger's record of one loaded file's symbols (its
// sections and their offsets, its readers, its separate debug files), the
// data shared by every objfile of one unrelocated file, the program
// space's objfile list and the section map behind find_pc_section.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "libmoru/obstack.h"
#include "vof/file.h"
#include "zek/support/registry.h"
#include "zek/symtab/bcache.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symbol_reader.h"
#include "zeksupport/language_code.h"

struct vof;
struct vof_section;
class zekarch;
struct program_space;
class object_file_reader;
class debug_info_reader;
// The readers of a file without symbols (zek/symtab/symfile.h).
extern const object_file_reader no_object_reader;
extern const debug_info_reader no_debug_reader;
struct compunit_symtab;
struct objfile_symtab_storage;
struct demangled_name_table;
struct demangled_name_table_deleter {
  void operator()(demangled_name_table *table) const;
};
struct psymtab_storage;

enum objfile_flag : unsigned {
  OBJF_UNORDERED_FUNCS = 0x01,
  OBJF_FROM_SHLIB = 0x02,
  OBJF_EXPAND_AT_LOAD = 0x04,
  OBJF_BY_USER = 0x08,
  OBJF_QUICK_SYMS_READ = 0x10,
  OBJF_MAINLINE = 0x20,
  OBJF_NOT_FILENAME = 0x40,
  OBJF_SKIP_DEBUG_INFO = 0x80,
};

// What every objfile made from one unrelocated file shares.
struct objfile_shared_data {
  objfile_shared_data();
  ~objfile_shared_data();
  objfile_shared_data(const objfile_shared_data &) = delete;
  objfile_shared_data &operator=(const objfile_shared_data &) = delete;

  obstack storage;
  zek::bcache file_name_cache;
  zek::bcache macro_string_cache;
  zekarch *arch = nullptr;
  uint64_t entry_address = 0;
  int entry_section = -1;
  bool entry_known = false;
  bool entry_initialised = false;
  const char *main_name = nullptr;
  language main_language = language_unknown;

  std::vector<minimal_symbol> msymbols;  // sorted by raw address
  int recorded_msymbol_count = 0;
  bool msymbols_loaded = false;
  minimal_symbol *msymbol_hash[MINIMAL_SYMBOL_HASH_SIZE] = {};
  // Made when a search first needs it (zek/symtab/minsyms.cc).
  minimal_symbol *msymbol_demangled_hash[MINIMAL_SYMBOL_HASH_SIZE] = {};
  bool demangled_hash_built = false;
  unsigned demangled_name_scans = 0;
  // Minimal symbols whose names are still to be worked out.
  size_t names_pending = 0;
  unsigned search_hash_languages = 0;
  // Some name a language may claim: searches of demangled names look.
  bool claimable_names = false;
  // Some such name not of the C++ form, whose demangling may be anything.
  bool claimable_other_names = false;
  // Some linkage name is written as an Objective-C method.
  bool method_names = false;
  // A bit a hash of each word the C++ linkage names may spell as a name,
  // and the places of the other names a language may claim, ascending:
  // a search of demangled names for a word no name spells reads only
  // those (zek/symtab/minsyms.cc).
  std::vector<uint64_t> spelled_words;
  std::vector<uint32_t> unspelled_claimables;
  // Guards the obstack while worker threads store demangled names.
  std::mutex names_mutex;
  // Every distinct linkage name read for the file (zek/symtab/symbol_names.h).
  std::unique_ptr<demangled_name_table, demangled_name_table_deleter> demangled_names;
  // Linkage names that no demangler reads, by the search names the debug
  // information gives their symbols (zek/symtab/symbol_names.h).
  std::mutex linkage_search_names_mutex;
  std::unordered_map<std::string, std::string> linkage_search_names;
};

struct objfile {
  // An objfile with no file (built-in and test types): in no program space.
  explicit objfile(zekarch *arch, std::string name = "");
  // A file's objfile, appended to the current program space.
  objfile(vof *handle, const char *name, unsigned flags);
  ~objfile();
  objfile(const objfile &) = delete;
  objfile &operator=(const objfile &) = delete;

  zekarch *arch;
  std::string name;  // the given name
  obstack objfile_obstack;
  unsigned n_types = 0;  // "Number of \"types\" defined"
  registry_fields data;

  unsigned flags = 0;
  program_space *pspace = nullptr;
  vof *ovof = nullptr;
  objfile_shared_data *shared_data = nullptr;
  bool owns_shared_data = false;
  int64_t mtime = 0;
  // How its file is read, and how its debugging information is: never
  // null, no_object_reader and no_debug_reader when the file has no
  // reader.
  const object_file_reader *object_reader() const { return m_object_reader; }
  const debug_info_reader *debug_reader() const { return m_debug_reader; }
  bool has_reader() const { return m_object_reader != &no_object_reader; }
  // Install a reader as it is (null: none); objfile_choose_object_reader
  // and objfile_choose_debug_reader also keep "set debug symfile" tracing
  // them.
  void set_object_reader(const object_file_reader *reader) {
    m_object_reader = reader != nullptr ? reader : &no_object_reader;
  }
  void set_debug_reader(const debug_info_reader *reader) {
    m_debug_reader = reader != nullptr ? reader : &no_debug_reader;
    last_pc_unit = {};
  }
  std::vector<uint64_t> section_offsets;
  int num_sections = 0;
  int sect_index_text = -1;
  int sect_index_data = -1;
  int sect_index_bss = -1;
  int sect_index_rodata = -1;
  std::vector<obj_section> sections;  // one per section index, specials included
  objfile *separate_debug_objfile = nullptr;
  objfile *separate_debug_objfile_backlink = nullptr;
  objfile *separate_debug_objfile_link = nullptr;
  compunit_symtab *compunits = nullptr;
  // The unit the debug reader last found holding a pc (see
  // compunit_at_pc_in_section), kept while the objfile neither moves nor
  // changes reader: null when none is kept.
  struct pc_unit {
    uint64_t pc = 0;
    const obj_section *section = nullptr;
    const minimal_symbol *msymbol = nullptr;
    compunit_symtab *cust = nullptr;
  } last_pc_unit;
  // Blocks, symbols and file tables of the compunits (zek/symtab/block.h).
  std::unique_ptr<objfile_symtab_storage> symtab_storage;
  // Partial symbol tables (zek/symtab/psymtab.h), shared with objfiles of
  // the same file.
  std::shared_ptr<psymtab_storage> partial_symtabs;

 private:
  const object_file_reader *m_object_reader = &no_object_reader;
  const debug_info_reader *m_debug_reader = &no_debug_reader;
};

inline zekarch *objfile_architecture(objfile *of) { return of->arch; }
inline const char *objfile_name(const objfile *of) {
  if (of->ovof && vof_file_name(of->ovof)) return vof_file_name(of->ovof);
  return of->name.c_str();
}
const char *objfile_short_name(const objfile *of);
objfile_shared_data *objfile_shared_data_for(vof *handle);

// The offset of a section index; -1 is the internal error the tables
// guard against.
uint64_t objfile_section_offset(const objfile *of, int index);
// Recomputes the sections' addresses from the offsets.
void objfile_refresh_section_addresses(objfile *of);
bool objfile_has_quick_symbols(objfile *of);
bool objfile_has_compunits(const objfile *of);
bool objfile_has_any_symbols(objfile *of);
bool objfile_contains_address(objfile *of, uint64_t addr);
void record_objfile_main_name(objfile *of, const char *name, language lang);
void add_separate_debug_objfile(objfile *debug, objfile *parent);
// The objfile followed by its separate debug objfiles, depth first.
std::vector<objfile *> objfile_and_separate_debug(objfile *of);
// Every library objfile the user did not add.
void purge_shared_library_objfiles();
bool objfile_apply_offsets(objfile *of, const std::vector<uint64_t> &new_offsets);
void objfile_slide(objfile *of, uint64_t slide);
// True when some object file has full or partial symbols.
bool any_objfile_has_full_symbols();
bool any_objfile_has_partial_symbols();
// The matching expansion and the file names of every objfile of the
// current program space.
void expand_symtabs_matching_all(const quick_file_matcher *file_matcher,
                                 const lookup_name_info *name,
                                 const quick_symbol_matcher *symbol_matcher,
                                 const quick_expansion_notifier *notify, int kind);
void map_symbol_filenames_all(const quick_file_name_callback &callback, bool need_fullname);
[[nodiscard]] bool entry_point_if_known(uint64_t *addr);
uint64_t entry_point_or_error();

void _initialize_objfiles();

// Section map.
void mark_section_map_dirty();
obj_section *find_pc_section_in_map(uint64_t pc);
