// Go: the language record, its types, the expression parser, the names
// of mangled Go symbols and the printing of Go strings.
#pragma once

#include <cstdint>

#include "zek/lang/language.h"

struct type;
struct value;
struct block;
struct symbol;
class ui_file;
struct value_print_options;
struct type_print_options;

extern const language_defn go_language_defn;

struct go_builtin_types_record {
  type *builtin_void, *builtin_char, *builtin_bool, *builtin_int, *builtin_uint, *builtin_uintptr,
      *builtin_int8, *builtin_int16, *builtin_int32, *builtin_int64, *builtin_uint8,
      *builtin_uint16, *builtin_uint32, *builtin_uint64, *builtin_float32, *builtin_float64,
      *builtin_complex64, *builtin_complex128;
};
const go_builtin_types_record *go_builtin_types(zekarch *arch);

int go_parse(parser_state *ps);

// The pieces of a mangled Go name, pointing into the returned buffer (the
// caller frees it with std::free), or null for a name that is not one.
char *unpack_mangled_go_symbol(const char *mangled, const char **package, const char **object,
                               const char **method_type_package, const char **method_type_object,
                               bool *method_type_is_pointer);
char *go_demangle_name(const char *mangled, int options);
int go_sniff_mangled_name(const char *mangled, char **demangled);
// A copy (std::free) of the package of a Go symbol, or null.
char *go_symbol_package_name(const symbol *sym);
// The package of the function holding the block (std::free), or null.
char *go_block_package_name(const block *b);
const char *go_main_name();

bool go_string_type_test(type *t);
void go_print_type_decl(type *t, const char *varstring, ui_file *stream, int show, int level,
                        const type_print_options *flags);
void go_print_value_contents(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                             int recurse, value *val, const value_print_options *options);

// The initialiser of the "zek/go-lang" slot: the per-architecture types.
void _initialize_go_language();
