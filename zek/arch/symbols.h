// The symbol records the floors beneath the symbol tables read: symbols
// with their address classes and implementation operations, lexical
// blocks, line tables, file tables and units, minimal symbols and source
// positions, with the walks over them that need nothing of the tables.
// The tables build these records (zek/symtab); what the floors beneath ask
// of the tables goes through zek/arch/symbol_lookup.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "zek/arch/producers.h"
#include "zek/support/installed_interface.h"
#include "zek/types/lookup_domain.h"
#include "zeksupport/language_code.h"

struct type;
struct value;
struct frame_info;
struct objfile;
struct obj_section;
struct program_space;
class probe;
class zekarch;
struct vof_section;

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
// Whose tables a symbol's operations are: a reader whose tables carry more
// than these (DWARF's) says so in them, and takes them as its own class
// only when they say they are its.
enum class symbol_ops_reader : uint8_t { none, dwarf };

struct symbol_computed_ops {
  value *(*read_variable)(symbol *sym, frame_info *frame);
  symbol_needs_kind (*get_symbol_read_needs)(symbol *sym);
  // Says where the variable lives at the pc ("info address").
  void (*describe_location)(symbol *sym, uint64_t pc, ui_file *stream) = nullptr;
  // The value at function entry; raises the no-entry-value error when none
  // is known.
  value *(*read_variable_at_entry)(symbol *sym, frame_info *frame) = nullptr;
  symbol_ops_reader reader = symbol_ops_reader::none;
};

struct symbol_register_ops {
  int (*register_number)(symbol *sym, zekarch *arch);
};

struct symbol_block_ops {
  uint64_t (*get_frame_base)(symbol *function, frame_info *frame);
  // The frame-base expression in force at the pc.
  void (*find_frame_base_location)(symbol *function, uint64_t pc, const uint8_t **start,
                                   size_t *length) = nullptr;
  symbol_ops_reader reader = symbol_ops_reader::none;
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

// The implementation table: the plain classes, then those the readers
// register while they start up.  Fixed once the readers are in: not session
// state.
struct symbol_impl_table {
  symbol_impl entries[MAX_SYMBOL_IMPLS];
  int count = LOC_CLASS_COUNT;
};

constexpr symbol_impl_table plain_symbol_impls() {
  symbol_impl_table t{};
  for (int i = 0; i < LOC_CLASS_COUNT; ++i) t.entries[i].aclass = static_cast<address_class>(i);
  return t;
}

// Its one instance, made at compile time, so that no start-up order
// matters and a symbol's lookup takes no guard.
inline symbol_impl_table &symbol_impl_record() {
  static constinit symbol_impl_table table = plain_symbol_impls();
  return table;
}

inline const symbol_impl (&symbol_impls())[MAX_SYMBOL_IMPLS] {
  return symbol_impl_record().entries;
}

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

// One section of an objfile, as address queries see it.  The address
// fields follow the objfile's offsets.
struct obj_section {
  objfile *of = nullptr;
  const char *name = nullptr;
  uint64_t addr = 0;
  uint64_t endaddr = 0;
  vof_section *the_vof_section = nullptr;
  int overlay_mapped = 0;  // overlays: 1 mapped, 0 not, -1 unknown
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
  int section_index = -1;
  // Its entry in symbol_impls, which gives its class.
  uint8_t impl_index : 5 = LOC_UNDEF;
  uint8_t domain = VAR_DOMAIN;
  bool is_argument = false;
  symbol_record_kind record_kind = SYMBOL_RECORD_PLAIN;

  const symbol_impl &impl() const { return symbol_impls()[impl_index]; }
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
  // What the producer says, read once when the unit is built.
  producer_facts producer_info;
  const char *dirname = nullptr;
  // A C++ unit whose expressions also take Objective-C's messages.
  bool objc_messages = false;
  const blockvector *bv = nullptr;
  int line_section_index = 0;
  bool locations_exact = false;
  bool epilogue_unwind_ok = false;
  void *call_sites = nullptr;
  macro_table *macros = nullptr;
  // Null-terminated list of included units, and the unit including this one.
  compunit_symtab **includes = nullptr;
  compunit_symtab *user = nullptr;
  // The unit's place in its reader's order of the file (a DWARF unit's
  // offset): a file-scope name several units define answers from the first.
  uint64_t unit_order = 0;
};

inline symtab *compunit_primary_filetab(const compunit_symtab *cust) { return cust->filetabs; }
inline const block *blockvector_block(const blockvector *bv, int index) {
  return bv->blocks[index];
}

// An Ada symbol's decoded name, computed on first request by the Ada
// support above.
const char *ada_symbol_source_name(const symbol *sym);
// The Ada support's decoder of symbol names, which it (zek/ada/ada_lang.cc)
// installs at load.
class ada_symbol_name_interface {
 public:
  virtual ~ada_symbol_name_interface() = default;
  // LINKAGE_NAME decoded, in storage that lasts as long as the process;
  // null leaves it as it is.
  virtual const char *decoded_name(const char *linkage_name);
};
ada_symbol_name_interface &ada_symbol_name_hooks();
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
// The function symbol of the innermost enclosing function block that is
// not inlined, or null.
symbol *block_containing_function(const block *b);
inline bool symbol_is_cplus(const symbol *sym) { return sym->lang == language_cplus; }
inline bool symbol_is_typedef(const symbol *sym) { return sym->aclass() == LOC_TYPEDEF; }
// Whether NAME is an Objective-C method's ("-[Class selector:]"), which
// names its class itself.
inline bool objc_method_name_p(const char *name) {
  return name != nullptr && (name[0] == '-' || name[0] == '+') && name[1] == '[';
}
// Whether B lies in a unit of Objective-C++ (C++ with Objective-C's
// messages).
bool block_takes_objc_messages(const block *b);
// The implicit object's name in B for a language that names it THIS_NAME:
// an Objective-C method of an Objective-C++ unit names it "self".
const char *block_this_name(const char *this_name, const block *b);
// Whether S names a namespace (a typedef of a namespace type).
bool namespace_symbol_p(const symbol *s);
const char *domain_name(int domain);
// The innermost enclosing function block's symbol, inlined or not, or null.
symbol *block_innermost_function(const block *b);
// Whether A lies inside B; without nesting, a function block that is not
// inlined ends the walk.
bool block_contained_in(const block *a, const block *b, bool allow_nested);

struct block_symbol {
  symbol *sym = nullptr;
  const block *blk = nullptr;
};
// FOUND, or when it is a namespace, the function of NAME beside it in its
// unit's file or global scope: Rust names the items inside a function by
// a namespace of the function's name, global where the function may be
// file-local, and as a value the name is the function.
block_symbol function_beside_namespace(const char *name, block_symbol found);

enum minimal_symbol_type {
  mst_unknown = 0,
  mst_text,
  mst_text_gnu_ifunc,
  mst_data_gnu_ifunc,
  mst_slot_got_plt,
  mst_data,
  mst_bss,
  mst_abs,
  mst_solib_trampoline,
  mst_file_text,
  mst_file_data,
  mst_file_bss,
};

struct objfile_shared_data;

// A large program has hundreds of thousands: the words first, the small
// fields packed at the end.
struct minimal_symbol {
  const char *linkage_name = nullptr;
  // The demangled name (null when it does not demangle) and the language,
  // worked out on first use: read through msymbol_demangled_name and
  // msymbol_language.  Until then lazy_lang is the language a reader asks
  // for (auto: any that claims the name).
  mutable const char *lazy_demangled_name = nullptr;
  uint64_t address = 0;  // raw: the section's offset is added on use
  uint64_t size = 0;
  // Set only by fake tables; a read symbol names its section by index.
  obj_section *section = nullptr;
  const char *filename = "";
  minimal_symbol *name_chain_next = nullptr;
  minimal_symbol *search_chain_next = nullptr;
  // Where the demangled name is kept once worked out.
  objfile_shared_data *names_storage = nullptr;
  int section_index = -1;
  minimal_symbol_type type : 8 = mst_unknown;
  mutable language lazy_lang : 8 = language_auto;
  bool has_size : 1 = false;
  bool made_by_reader : 1 = false;
  bool maybe_copied : 1 = false;
  mutable bool names_done : 1 = false;
};

// The symbol tables' demangling of minimal symbols, which they
// (zek/symtab/minsyms.cc) install at load.
class minimal_symbol_names_interface {
 public:
  virtual ~minimal_symbol_names_interface() = default;
  // Works out M's demangled name and language; the default finds none.
  virtual void compute_names(const minimal_symbol *m);
};
minimal_symbol_names_interface &minimal_symbol_names_hooks();
inline void msymbol_compute_names(const minimal_symbol *m) {
  if (!m->names_done) minimal_symbol_names_hooks().compute_names(m);
}
inline const char *msymbol_demangled_name(const minimal_symbol *m) {
  msymbol_compute_names(m);
  return m->lazy_demangled_name;
}
inline language msymbol_language(const minimal_symbol *m) {
  msymbol_compute_names(m);
  return m->lazy_lang;
}
inline const char *msymbol_print_name(const minimal_symbol *m) {
  const char *demangled = msymbol_demangled_name(m);
  return demangled ? demangled : m->linkage_name;
}
inline bool msymbol_is_file_local(const minimal_symbol *m) {
  return m->type == mst_file_text || m->type == mst_file_data || m->type == mst_file_bss;
}

struct bound_minimal_symbol {
  minimal_symbol *minsym = nullptr;
  objfile *of = nullptr;
};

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
