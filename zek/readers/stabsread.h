// The type half of the stabs reader: numbers, type numbers and the per-unit
// and per-header tables that map them to types, the built-in negative
// types, the type-string grammar and struct, union and class bodies.
#pragma once

#include <cstdint>
#include <vector>

struct objfile;
struct type;
struct type_field;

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
