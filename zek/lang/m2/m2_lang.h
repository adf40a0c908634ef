// Modula-2: the language record, its types, the evaluation of HIGH and of
// subscripts on open arrays, the parser, and the type and value printers.
#pragma once

#include <cstdint>

#include "zek/lang/language.h"

struct type;
struct value;
struct symbol;
class ui_file;
struct value_print_options;
struct type_print_options;

extern const language_defn m2_language_defn;

struct m2_builtin_types_record {
  type *builtin_char, *builtin_int, *builtin_card, *builtin_real, *builtin_bool;
};
const m2_builtin_types_record *m2_builtin_types(zekarch *arch);

int m2_parse(parser_state *ps);

// The record passed for an ARRAY OF T parameter: _m2_contents, _m2_high.
bool m2_is_open_array(type *t);
// A record of consecutive unnamed set parts.
bool m2_is_long_set(type *t);
bool m2_long_set_bounds(type *t, int64_t *low, int64_t *high);
// A bound or set member in its base type's words; a base that is no
// discrete type (damaged debug information: a typedef of nothing, a
// record) leaves the plain number.
void m2_print_bound_value(type *base, int64_t value, ui_file *stream);

void m2_print_char_literal(int c, type *t, ui_file *stream);
void m2_print_escaped_char(int c, type *t, ui_file *stream, int quoter);
void m2_print_string_literal(ui_file *stream, type *elttype, const uint8_t *bytes, unsigned length,
                             const char *encoding, int force_ellipses,
                             const value_print_options *options);
void m2_print_type_decl(type *t, const char *varstring, ui_file *stream, int show, int level,
                        const type_print_options *flags);
void m2_print_typedef_decl(type *t, symbol *new_symbol, ui_file *stream);
void m2_print_value_contents(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                             int recurse, value *val, const value_print_options *options);

// The initialiser of the "Modula-2 language" slot: the per-architecture
// types.
void _initialize_m2_language();
