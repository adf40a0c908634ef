// D: the language record, its built-in types, the expression parser, the
// lookup of names through modules and imports, and the printing of slices.
#pragma once

#include <cstdint>
#include <string>

#include "zek/lang/language.h"

struct type;
struct value;
struct block;
struct block_symbol;
class ui_file;
struct value_print_options;
struct exp_descriptor;

extern const language_defn d_language_defn;

// D's own types of one architecture.
struct d_builtin_types_record {
  type *builtin_void, *builtin_bool, *builtin_byte, *builtin_ubyte, *builtin_short, *builtin_ushort,
      *builtin_int, *builtin_uint, *builtin_long, *builtin_ulong, *builtin_cent, *builtin_ucent,
      *builtin_float, *builtin_double, *builtin_real, *builtin_ifloat, *builtin_idouble,
      *builtin_ireal, *builtin_cfloat, *builtin_cdouble, *builtin_creal, *builtin_char,
      *builtin_wchar, *builtin_dchar;
};
const d_builtin_types_record *d_builtin_types_of(zekarch *arch);

int d_parse(parser_state *ps);

// "D main" when the program has it, else null.
const char *d_main_program_name();
char *d_demangle_name(const char *mangled, int options);
int d_sniff_mangled_name(const char *mangled, char **demangled);

void d_print_value_contents(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                            int recurse, value *val, const value_print_options *options);

// A dynamic array (a slice): a record of a length and a pointer.
bool d_is_dynamic_array(type *t, value *val, int embedded_offset);
struct d_dynamic_array {
  int32_t count;  // the length's low 32 bits
  uint64_t elements;
  type *element;  // typedefs resolved
};
d_dynamic_array d_dynamic_array_parts(type *t, value *val, int embedded_offset);

// D's evaluator: C's, with D's indexing and slicing of arrays.
extern const exp_descriptor exp_descriptor_d;

// char, wchar and dchar hold UTF-8, UTF-16 and UTF-32 code units.
void d_print_char_literal(int c, type *t, ui_file *stream);
void d_print_escaped_char(int c, type *t, ui_file *stream, int quoter);
void d_print_string_literal(ui_file *stream, type *elttype, const uint8_t *bytes, unsigned length,
                            const char *encoding, int force_ellipses,
                            const value_print_options *options);

// Lookups through modules, imports and aggregates.
block_symbol d_nonlocal_symbol_lookup(const language_defn *lang, const char *name, const block *b,
                                      int domain);
block_symbol d_lookup_nested_symbol(type *parent, const char *nested, const block *b);
block_symbol d_lookup_symbol_in_module(const char *module, const char *name, const block *b,
                                       int domain, bool search);
// A demangled name without its enclosing functions' parameters:
// "m.outer(int).inner(int)" is "m.outer.inner(int)".
std::string d_name_without_enclosing_parameters(const char *name);
symbol_name_matcher_ftype d_get_symbol_name_matcher(const lookup_name_info &lookup_name);
// The length of NAME up to its last ".", 0 without one.
int d_entire_prefix_len(const char *name);

// The initialiser of the "D language" slot: the per-architecture types.
void _initialize_d_language();
