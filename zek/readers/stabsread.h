// The type half of the stabs reader: numbers, type numbers and the per-unit
// and per-header tables that map them to types, the built-in negative
// types, the type-string grammar and struct, union and class bodies.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct objfile;
struct type;
struct type_field;
struct symbol;
struct pending;
class zekarch;

// Stab type codes the readers act on.
enum stab_code : int {
  N_UNDF = 0x00,
  N_TEXT = 0x04,
  N_DATA = 0x06,
  N_BSS = 0x08,
  N_FN_SEQ = 0x0c,
  N_FN = 0x1f,
  N_GSYM = 0x20,
  N_FNAME = 0x22,
  N_FUN = 0x24,
  N_STSYM = 0x26,
  N_LCSYM = 0x28,
  N_MAIN = 0x2a,
  N_ROSYM = 0x2c,
  N_BNSYM = 0x2e,
  N_PC = 0x30,
  N_NSYMS = 0x32,
  N_NOMAP = 0x34,
  N_OBJ = 0x38,
  N_OPT = 0x3c,
  N_RSYM = 0x40,
  N_M2C = 0x42,
  N_SLINE = 0x44,
  N_DSLINE = 0x46,
  N_BSLINE = 0x48,
  N_DEFD = 0x4a,
  N_ENSYM = 0x4e,
  N_EHDECL = 0x50,
  N_CATCH = 0x54,
  N_SSYM = 0x60,
  N_ENDM = 0x62,
  N_SO = 0x64,
  N_ALIAS = 0x6c,
  N_LSYM = 0x80,
  N_BINCL = 0x82,
  N_SOL = 0x84,
  N_PSYM = 0xa0,
  N_EINCL = 0xa2,
  N_ENTRY = 0xa4,
  N_LBRAC = 0xc0,
  N_EXCL = 0xc2,
  N_SCOPE = 0xc4,
  N_PATCH = 0xd0,
  N_RBRAC = 0xe0,
  N_BCOMM = 0xe2,
  N_ECOMM = 0xe4,
  N_ECOML = 0xe8,
  N_LENG = 0xfe,
};

// Buckets of the hash of globals waiting for their addresses.
constexpr unsigned stab_global_buckets = 127;

// (file number, type index); (-1, -1) is an anonymous type kept in no table.
struct stab_type_number {
  int32_t filenum;
  int32_t index;
};

// One header file the objfile has seen, with its own type slots.
struct included_header {
  const char *name = nullptr;
  int32_t instance = 0;
  std::vector<type *> types = std::vector<type *>(10, nullptr);
};

// The objfile's header-file table (filled by the partial-symbol reader).
std::vector<included_header> &stabs_header_files(objfile *of);

struct stab_unnamed_stub {
  stab_type_number typenums;
  type *t;
};

// Reader state shared with the symbol and partial-symbol readers: one
// process-wide record, as only one stabs unit is read at a time.
struct stab_reader_state {
  // Index of the entry being read ("symtab pos" in complaints).
  int symnum = 0;
  // Returns the next stab string of the entry stream, for continuations.
  const char *(*next_symbol_text_func)(objfile *) = nullptr;
  // For the current unit: file number F maps to a header-table index;
  // entry 0 is the unit itself.
  std::vector<int32_t> this_object_header_files = std::vector<int32_t>(1, 0);
  // The unit's own type table (file number 0).
  std::vector<type *> file_type_table;
  // Slots handed out for numbers that keep nothing: the error type, and the
  // last built-in type.
  type *error_scratch = nullptr;
  type *builtin_scratch = nullptr;
  std::vector<type *> named_stubs;
  std::vector<stab_unnamed_stub> unnamed_stubs;
  // Nesting of the type string being parsed.
  int depth = 0;
  // Unit-expansion state the symbol definitions read.
  int within_function = 0;
  int previous_stab_code = 0;
  // 0, or 1 and 2 for the two generations of our compiler's marker.
  int processing_ocra_compilation = 0;
  // Globals and common blocks, by stab_name_hash of their names.
  std::array<std::vector<symbol *>, stab_global_buckets> global_sym_chain;
  // The open common block: its name, and the local list's head link and its
  // count when it opened.
  const char *common_block_name = nullptr;
  pending *common_block_link = nullptr;
  int common_block_count = 0;
  // Member lists of the common blocks made for the file being read.
  std::vector<std::unique_ptr<pending *>> common_members;
};
stab_reader_state &stab_state();

// A type index at or beyond this is refused: tables grow to fit an index,
// so a hostile number must not size them.
constexpr int32_t max_stab_type_index = 1 << 18;

int64_t parse_stab_number(const char **pp, int end, int *bits, int twos_complement_bits);
int parse_type_number(const char **pp, stab_type_number *typenums);
type **type_slot(stab_type_number typenums, objfile *of);
type *type_for_number(stab_type_number typenums, objfile *of);
type *builtin_stab_type(int typenum, objfile *of);
type *parse_stab_type(const char **pp, objfile *of);
type *skip_bad_type(const char **pp, objfile *of);
// The body after "s" or "u" into T (code TYPE_CODE_STRUCT or _UNION); the
// error type when the body cannot be read.
type *parse_struct_body(const char **pp, type *t, int code, objfile *of);
// Gives the error type to the members of struct or union T that hold T by
// value (damaged text), each with a complaint.
void drop_fields_holding_self(type *t, objfile *of);
// The same for the struct or union T names through typedefs and arrays:
// for a type defined, or filled in, after members took it, whose members
// may only now come back to their own struct.
void drop_fields_holding_struct_of(type *t, objfile *of);
// Where a string may continue, moves to the next stab string.
void stabs_continue(const char **pp, objfile *of);
type *sized_float_type(objfile *of, int bits);
type_field *parse_method_arguments(const char **pp, objfile *of, int *nargs, int *varargs);
void remember_stub_type(type *t, stab_type_number typenums);
void resolve_stub_types(objfile *of);
void propagate_struct_length(type *t);
void report_struct_redefinition(type *t);

// Starts a unit: empty type table, only the unit's own file number.
void reset_stab_types();
// Frees the unit's type table.
void release_stab_types();
void init_stabs_reader();
// The register classes of stabs symbols; once, at start-up.
void register_stab_symbol_impls();
void _initialize_stabsread();

// Symbol definitions.  The symbol a stab string defines, on the builder's
// list its descriptor says, or null when the string defines none.
symbol *define_stab_symbol(uint64_t value, const char *string, int desc, int stab_type,
                           objfile *of);
int stab_register_number(symbol *sym, zekarch *arch);
// REGNO when the architecture has such a register; otherwise a complaint
// naming SYM, and the stack pointer.
int checked_symbol_register(symbol *sym, zekarch *arch, int regno);
unsigned stab_name_hash(const char *name);
void begin_common_block(const char *name, objfile *of);
void end_common_block(objfile *of);
// Gives the file's chained globals their minimal symbols' addresses; the
// rest become unresolved.  The chain is left empty.
void resolve_file_globals(objfile *of);
void clear_global_symbol_chain();
// Starts a unit: the type state, no function, no common block.
void reset_stab_reader();
