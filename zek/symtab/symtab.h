// What the value and C++ layers need of the symbol model: symbols with
// their address classes and implementation operations, lexical blocks with
// their namespace scope and using directives, and the lookups over them.
// Minimal symbols and sections come from the loaded objfiles; until full
// symbol tables load nothing creates symbols and those lookups find none.
// Tests install fake tables through set_symtab_seam_ops and
// set_symbol_address_hooks, which take precedence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "zek/types/type_seams.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/overlay.h"
#include "zeksupport/language_code.h"

struct language_defn;
struct type;
struct value;
struct frame_info;
struct objfile;
class zekarch;

enum address_class {
  LOC_UNDEF = 0,
  LOC_CONST = 1,
  LOC_STATIC = 2,
  LOC_REGISTER = 3,
  LOC_ARG = 4,
  LOC_REF_ARG = 5,
  LOC_REGPARM_ADDR = 6,
  LOC_LOCAL = 7,
  LOC_TYPEDEF = 8,
  LOC_LABEL = 9,
  LOC_BLOCK = 10,
  LOC_CONST_BYTES = 11,
  LOC_UNRESOLVED = 12,
  LOC_OPTIMIZED_OUT = 13,
  LOC_COMPUTED = 14,
  LOC_COMMON_BLOCK = 15,
};

enum symbol_needs_kind { NEEDS_NOTHING = 0, NEEDS_REGISTERS = 1, NEEDS_FRAME = 2 };

struct symbol;
struct block;
struct compunit_symtab;
struct symtab;
struct multidictionary;
struct addrmap;
struct macro_table;
struct dynamic_prop;

class ui_file;
struct symbol_computed_ops {
  value *(*read_variable)(symbol *sym, frame_info *frame);
  symbol_needs_kind (*get_symbol_read_needs)(symbol *sym);
  // Says where the variable lives at the pc ("info address").
  void (*describe_location)(symbol *sym, uint64_t pc, ui_file *stream) = nullptr;
  // The value at function entry; raises the no-entry-value error when none
  // is known.
  value *(*read_variable_at_entry)(symbol *sym, frame_info *frame) = nullptr;
};

struct symbol_register_ops {
  int (*register_number)(symbol *sym, zekarch *arch);
};

struct symbol_block_ops {
  uint64_t (*get_frame_base)(symbol *function, frame_info *frame);
  // The frame-base expression in force at the pc.
  void (*find_frame_base_location)(symbol *function, uint64_t pc, const uint8_t **start,
                                   size_t *length) = nullptr;
};

// The plain address classes are the first entries of the implementation
// table; readers append theirs at start-up.
constexpr int LOC_CLASS_COUNT = 16;
constexpr int MAX_SYMBOL_IMPLS = 26;

// How a symbol's value is found: its class and the reader's operations.
struct symbol_impl {
  address_class aclass = LOC_UNDEF;
  const symbol_computed_ops *ops_computed = nullptr;
  const symbol_block_ops *ops_block = nullptr;
  const symbol_register_ops *ops_register = nullptr;
};
extern const symbol_impl (&symbol_impls)[MAX_SYMBOL_IMPLS];

// Each returns the index of the new entry, which the reader's symbols store.
int register_symbol_computed_impl(address_class aclass, const symbol_computed_ops *ops);
int register_symbol_block_impl(address_class aclass, const symbol_block_ops *ops);
int register_symbol_register_impl(address_class aclass, const symbol_register_ops *ops);

// What a symbol record is: a plain symbol, or one that continues with a
// function template's arguments.
enum symbol_record_kind : uint8_t {
  SYMBOL_RECORD_PLAIN = 0,
  SYMBOL_RECORD_TEMPLATE_FUNCTION = 1,
  SYMBOL_RECORD_RUST_VTABLE = 2
};

// The members of a Fortran COMMON block: the value of a LOC_COMMON_BLOCK
// symbol of the COMMON_BLOCK_DOMAIN.
struct common_block {
  size_t n_entries;
  symbol *contents[1];
};

// Pointers first, then the narrow fields: an expanded unit holds many.
struct symbol {
  const char *linkage_name = nullptr;
  const char *source_name = nullptr;
  type *sym_type = nullptr;
  union {
    int64_t ivalue;
    uint64_t address;
    const unsigned char *bytes;
    const block *blk;
    const common_block *common;
  } value{};
  // The location description the computed and block operations read.
  void *location_baton = nullptr;
  objfile *owner = nullptr;
  // The file table that defines the symbol.
  symtab *sym_symtab = nullptr;
  // The next symbol of the same hash bucket of a hashed dictionary.
  symbol *dict_next = nullptr;
  language lang = language_c;
  // The full search-name hash it was bucketed by.
  unsigned dict_hash = 0;
  // Its line (0 when unknown).
  unsigned line = 0;
  // Index of its section in the owner's sections; -1 when unknown.
  short section_index = -1;
  // Its entry in symbol_impls, which gives its class.
  uint8_t impl_index : 5 = LOC_UNDEF;
  uint8_t domain = VAR_DOMAIN;
  bool is_argument = false;
  symbol_record_kind record_kind = SYMBOL_RECORD_PLAIN;

  const symbol_impl &impl() const { return symbol_impls[impl_index]; }
  address_class aclass() const { return impl().aclass; }
  // A plain class (below LOC_CLASS_COUNT) or a registered implementation.
  void set_aclass_index(int index);
};

// A function that is a template instance, with its template arguments.
struct templated_function_symbol : symbol {
  unsigned n_template_arguments = 0;
  symbol **template_arguments = nullptr;
};
// A Rust virtual table, with the concrete type whose methods it holds.
struct rust_vtable_symbol : symbol {
  type *concrete_type = nullptr;
};
// The template arguments of a function symbol; none for other symbols.
inline std::span<symbol *const> symbol_template_arguments(const symbol *sym) {
  if (sym->record_kind != SYMBOL_RECORD_TEMPLATE_FUNCTION) return {};
  auto *t = static_cast<const templated_function_symbol *>(sym);
  return {t->template_arguments, t->n_template_arguments};
}

// One using directive or namespace alias of a block.
struct using_direct {
  const char *source_namespace = "";
  const char *target_namespace = "";
  const char *alias = nullptr;
  const char *declaration = nullptr;
  std::vector<const char *> excluded_names;
  // Set while a recursive search follows this directive.
  bool searched = false;
  using_direct *next = nullptr;
};

// One address range of a block that is not contiguous.
struct block_range {
  uint64_t start = 0;
  uint64_t end = 0;
};

struct block {
  uint64_t start = 0;
  uint64_t end = 0;
  // Empty or one range: the block is [start, end); more: only its ranges.
  std::vector<block_range> ranges;
  symbol *function = nullptr;
  const block *superblock = nullptr;
  bool is_global = false;
  bool is_static = false;
  bool inlined = false;
  // Namespace scope ("" at file level) and using directives.
  const char *scope = "";
  using_direct *usings = nullptr;
  // The block's symbols, one dictionary per language among them.
  multidictionary *multidict = nullptr;
  objfile *of = nullptr;
  // Set on a unit's global block only.
  compunit_symtab *compunit = nullptr;
};

// One row of a line table: line 0 ends a sequence at its pc.
struct linetable_entry {
  int line = 0;
  uint64_t pc = 0;
};

// A file's rows sorted by pc, carved from the objfile obstack.
struct linetable {
  int nitems = 0;
  const linetable_entry *item = nullptr;
};

// One source file of a compilation unit.
struct symtab {
  symtab *next = nullptr;
  compunit_symtab *compunit = nullptr;
  const char *filename = nullptr;
  const linetable *lines = nullptr;
  language lang = language_unknown;
  // The resolved absolute name, heap-owned; the source layer fills it.
  char *fullname = nullptr;
};

enum block_index { GLOBAL_BLOCK = 0, STATIC_BLOCK = 1, FIRST_LOCAL_BLOCK = 2 };

// A unit's blocks: global, static, then the rest by ascending start, each
// enclosing block before those it contains.
struct blockvector {
  int nblocks = 0;
  // Pc to innermost block, when blocks are not simply nested.
  addrmap *map = nullptr;
  block **blocks = nullptr;
};

struct call_site;

// One compilation unit's expanded symbols.
struct compunit_symtab {
  compunit_symtab *next = nullptr;
  objfile *objfile_owner = nullptr;
  const char *name = nullptr;
  // The first file table is the unit's main source file.
  symtab *filetabs = nullptr;
  symtab *filetabs_tail = nullptr;
  const char *debugformat = "unknown";
  const char *producer = nullptr;
  const char *dirname = nullptr;
  const blockvector *bv = nullptr;
  int line_section_index = 0;
  bool locations_exact = false;
  bool epilogue_unwind_ok = false;
  void *call_sites = nullptr;
  macro_table *macros = nullptr;
  // Null-terminated list of included units, and the unit including this one.
  compunit_symtab **includes = nullptr;
  compunit_symtab *user = nullptr;
};

// An Ada symbol's decoded name, computed on first request by the Ada
// support above (the linkage name until that installs its decoder).
const char *ada_symbol_source_name(const symbol *sym);
using ada_name_decoder = const char *(*)(const char *linkage_name);
void set_ada_name_decoder(ada_name_decoder decoder);
inline const char *symbol_source_name(const symbol *sym) {
  if (sym->source_name) return sym->source_name;
  return sym->lang == language_ada ? ada_symbol_source_name(sym) : sym->linkage_name;
}
inline type *symbol_type(const symbol *sym) { return sym->sym_type; }
inline const block *block_superblock(const block *b) { return b->superblock; }
inline symbol *block_function(const block *b) { return b->function; }
inline bool block_is_global_or_static(const block *b) { return b->is_global || b->is_static; }
inline bool block_is_inlined_function(const block *b) { return b->function && b->inlined; }
inline bool block_is_contiguous(const block *b) { return b->ranges.size() <= 1; }
// The start of the first range of a block of several ranges, else its start.
inline uint64_t block_entry_pc(const block *b) {
  return b->ranges.size() > 1 ? b->ranges[0].start : b->start;
}
// The scope of the nearest enclosing block that records one, else "".
const char *block_namespace_scope(const block *b);
inline using_direct *block_using_directives(const block *b) { return b->usings; }
const block *block_static_scope(const block *b);
const block *block_global_scope(const block *b);
zekarch *block_architecture(const block *b);
// The function symbol of the innermost enclosing function block that is
// not inlined, or null.
symbol *block_containing_function(const block *b);
inline bool symbol_is_cplus(const symbol *sym) { return sym->lang == language_cplus; }
inline bool symbol_is_typedef(const symbol *sym) { return sym->aclass() == LOC_TYPEDEF; }
const char *domain_name(int domain);

// Lookups (domain as lookup_domain numbers it); each finds nothing until
// symbol tables load.
struct block_symbol {
  symbol *sym = nullptr;
  const block *blk = nullptr;
};
block_symbol lookup_symbol_in_scope(const char *name, const block *scope, int domain);
// The innermost block holding the pc, or null.
const block *block_at_pc(uint64_t pc);
// The block the pc's address map holds for the pc; false without a map.
bool block_map_at_pc(uint64_t pc, const block **found);
// The symbol of that search name among the block's own symbols.
block_symbol lookup_symbol_in_block(const char *name, const block *b, int domain);
block_symbol lookup_symbol_in_static_block(const char *name, const block *b, int domain);
// The language's primitive type of that name as a typedef symbol of the
// variable domain, made once per type; null when the language has none.
symbol *language_lookup_primitive_type_as_symbol(const language_defn *lang, zekarch *arch,
                                                 const char *name);
// Global symbols, the block's own file first.
block_symbol lookup_global_linkage_symbol(const char *name, const block *b, int domain);
// The static blocks of every file.
block_symbol lookup_static_linkage_symbol(const char *name, int domain);
// The language's "this" visible from the block (up to its function).
block_symbol lookup_language_this(const char *this_name, const block *b);

bound_minimal_symbol lookup_minimal_symbol_by_name(const char *name);
// The name in that object file only (all files when null).
bound_minimal_symbol lookup_minimal_symbol(const char *name, objfile *of);
// The minimal symbol whose range holds the pc.
bound_minimal_symbol minimal_symbol_at_pc(uint64_t pc);
// The address of a minimal symbol in its objfile: the raw address plus its
// section's offset, or the main program's copy of copy-relocated data.
uint64_t get_msymbol_address(objfile *of, const minimal_symbol *msym);
// The compunit holding the pc and its language.
compunit_symtab *compunit_at_pc(uint64_t pc);
language compunit_source_language(const compunit_symtab *cu);
bool executable_entry_point(uint64_t *addr);

// The objfile section a bound minimal symbol lies in, or null.
obj_section *msymbol_obj_section(bound_minimal_symbol msym);
// Whether two objfile sections denote the same section (an executable's
// and its separate debug file's).
bool matching_obj_sections(const obj_section *first, const obj_section *second);
// The main function's name and language, determined on first use.
const char *program_main_function_name();
language program_main_language();
void set_program_main_name(const char *name, language lang);
// A language's own search for the program's main, installed by its
// subsystem: the name (in the finder's buffer) or null.  Without a name
// from the debug readers, the languages are asked in a fixed order (Ada,
// D, Go, Pascal).
using main_name_finder = const char *(*)();
void set_main_name_finder(language lang, main_name_finder finder);
// Whether a unit's producer is one of ARM's ADS or RealView compilers.
bool producer_is_arm_realview(const char *producer);
// Symbol-table creation tracing ("set debug symtab-create").
unsigned &symtab_create_debug();

// The innermost block of the selected scope (the selected frame's, else
// the current source file's), or null.
const block *get_selected_block();
// Calls back with each global block, then each static block, of every
// symbol table, until the callback returns true.
void iterate_over_file_blocks(bool (*callback)(const block *b, void *data), void *data);

// The fake symbol table's hooks; a null hook finds nothing.
struct symtab_seam_ops {
  block_symbol (*lookup_symbol_in_scope)(const char *name, const block *scope,
                                         int domain) = nullptr;
  block_symbol (*lookup_global_linkage_symbol)(const char *name, const block *b,
                                               int domain) = nullptr;
  block_symbol (*lookup_static_linkage_symbol)(const char *name, int domain) = nullptr;
  bound_minimal_symbol (*lookup_minimal_symbol)(const char *name, objfile *of) = nullptr;
  bound_minimal_symbol (*minimal_symbol_at_pc)(uint64_t pc) = nullptr;
  const block *(*selected_block)() = nullptr;
  void (*iterate_over_file_blocks)(bool (*callback)(const block *b, void *data),
                                   void *data) = nullptr;
  const block *(*block_at_pc)(uint64_t pc) = nullptr;
  // The block the pc's address map holds for the pc; false without a map.
  bool (*block_map_at_pc)(uint64_t pc, const block **found) = nullptr;
  compunit_symtab *(*compunit_at_pc)(uint64_t pc) = nullptr;
  language (*compunit_source_language)(const compunit_symtab *cu) = nullptr;
  // The executable's entry point; false when unknown.
  bool (*executable_entry_point)(uint64_t *addr) = nullptr;
};
// Installs the hooks and returns the previous ones.
symtab_seam_ops set_symtab_seam_ops(const symtab_seam_ops &ops);
const symtab_seam_ops &seam_symtab_ops();

// The "symbol-lookup" debug level.
unsigned &symbol_lookup_debug();

// A name to look up and how to match it, with its C++ form computed once.
enum symbol_name_match_type {
  symbol_name_match_wild = 0,
  symbol_name_match_full = 1,
  symbol_name_match_search_name = 2,
  symbol_name_match_expression = 3,
};
struct lookup_name_info {
  lookup_name_info(std::string name, symbol_name_match_type match, bool completion = false,
                   bool ignore_parameters = false)
      : m_name(std::move(name)),
        m_match(match),
        m_completion(completion),
        m_ignore_parameters(ignore_parameters) {}
  const std::string &name() const { return m_name; }
  symbol_name_match_type match_type() const { return m_match; }
  bool completion_mode() const { return m_completion; }
  bool ignore_parameters() const { return m_ignore_parameters; }
  // The name without parameters (for completion) and canonical.
  const std::string &cplus_form() const;
  // The name as the language's symbols spell it (for Ada, the encoded
  // form the Ada support makes of it).
  const std::string &language_lookup_name(language lang) const;
  // The language's search-name hash of that form, computed once.
  unsigned search_name_hash(language lang) const;
  // Empty, full match, completion mode: matches every symbol.
  static const lookup_name_info &match_everything();

 private:
  std::string m_name;
  symbol_name_match_type m_match;
  bool m_completion;
  bool m_ignore_parameters;
  mutable bool m_cplus_done = false;
  mutable std::string m_cplus;
  mutable bool m_ada_done = false;
  mutable std::string m_ada;
  mutable unsigned m_hash[nr_languages] = {};
  mutable bool m_hash_done[nr_languages] = {};
};

// Fills in the section index of a symbol of an objfile from its address
// when it is unknown (OF: its objfile, or null for the symbol's own).
symbol *fixup_symbol_section(symbol *sym, objfile *of);
// The section a symbol at ADDRESS lies in: the minimal symbol's of that
// name and address, else the first section holding the unrelocated
// address, else the first section.
void set_symbol_section_from_address(symbol *sym, uint64_t address, objfile *of);
// The section of the objfile holding an unrelocated address, or -1.
int objfile_section_holding(objfile *of, uint64_t address);

// The Ada support's encoded form of a lookup name, which Ada symbols are
// hashed and ordered by (the name as given until that installs it).
using ada_lookup_text_maker = std::string (*)(const lookup_name_info &lookup);
void set_ada_lookup_text_maker(ada_lookup_text_maker maker);

// Reads FILE as the main symbol file (FLAGS: symfile_add_flags).
void load_main_symbol_file(const char *file, int flags);

// Address lookups.  A null hook finds nothing (no symbols are loaded);
// tests and the symbol tables fill them.
struct symbol_address_hooks {
  bound_minimal_symbol (*minimal_symbol_at_pc_in_section)(uint64_t pc,
                                                          obj_section *section) = nullptr;
  obj_section *(*find_pc_section)(uint64_t pc) = nullptr;
  // Every section of every object file of the current program space
  // (separate debug files skipped), and how many object files there are.
  std::vector<obj_section *> (*program_space_sections)() = nullptr;
  int (*program_space_objfile_count)() = nullptr;
};
symbol_address_hooks set_symbol_address_hooks(const symbol_address_hooks &hooks);

// The best minimal symbol at or before the pc in the section (any section
// when null).
bound_minimal_symbol minimal_symbol_at_pc_in_section(uint64_t pc, obj_section *section);
obj_section *find_pc_section(uint64_t pc);
// Whether A lies inside B; without nesting, a function block that is not
// inlined ends the walk.
bool block_contained_in(const block *a, const block *b, bool allow_nested);
objfile *objfile_of_block(const block *b);
std::vector<obj_section *> program_space_sections();
int program_space_objfile_count();
// True when some object file has full or partial symbols.
bool any_objfile_has_full_symbols();
bool any_objfile_has_partial_symbols();

struct program_space;
class probe;
// A source position; all null and zero when unknown.
struct symtab_and_line {
  program_space *pspace = nullptr;
  symtab *st = nullptr;
  symbol *sym = nullptr;
  obj_section *section = nullptr;
  minimal_symbol *msymbol = nullptr;
  int line = 0;
  uint64_t pc = 0;
  uint64_t end = 0;
  bool pc_is_explicit = false;
  bool line_is_explicit = false;
  probe *prob = nullptr;
  objfile *probe_objfile = nullptr;
};
symtab_and_line find_line_at_pc_in_section(uint64_t pc, obj_section *section, int notcurrent);
const char *symtab_display_file_name(symtab *st);
