// Fortran: the language record, the Fortran types of each architecture,
// the intrinsic operations, the type and value printers and "info common".
#pragma once

#include <cstdint>

#include "zek/lang/language.h"
#include "zek/value/exp_opcode.h"

struct type;
struct value;
struct expression;
class ui_file;
struct value_print_options;
struct type_print_options;

// The fifteen Fortran types of an architecture, made on first use.
struct f_builtin_types_record {
  type *builtin_character;
  type *builtin_integer;
  type *builtin_integer_s2;
  type *builtin_integer_s8;
  type *builtin_logical;
  type *builtin_logical_s1;
  type *builtin_logical_s2;
  type *builtin_logical_s8;
  type *builtin_real;
  type *builtin_real_s8;
  type *builtin_real_s16;
  type *builtin_complex_s8;
  type *builtin_complex_s16;
  type *builtin_complex_s32;
  type *builtin_void;
};
const f_builtin_types_record *f_builtin_types(zekarch *arch);

extern const language_defn f_language_defn;

int f_parse(parser_state *ps);
// A numeric literal of LENGTH characters: INT (the value and its type),
// FLOAT (the bytes and real*8) or the grammar's ERROR token.
int f_parse_number(parser_state *ps, const char *text, int length, bool is_float, int64_t *ival,
                   type **t, uint8_t fbytes[16]);
value *f_evaluate_element(type *expect_type, expression *exp, int *pos, noside mode);

// Calls of Fortran procedures pass their arguments by reference.
value *f_convert_call_argument(value *arg, bool is_artificial);
type *f_keep_pointer_parameter(value *arg, type *param_type);

// The type printer and its bound readers.
void f_print_type_decl(type *t, const char *varstring, ui_file *stream, int show, int level,
                       const type_print_options *flags);
void f_print_typedef_decl(type *t, symbol *new_symbol, ui_file *stream);
int64_t f_array_lower_bound(type *t);
int64_t f_array_upper_bound(type *t);

// The value printer.
void f_print_value_contents(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                            int recurse, value *val, const value_print_options *options);
void f_print_char_literal(int c, type *t, ui_file *stream);
void f_print_escaped_char(int c, type *t, ui_file *stream, int quoter);
void f_print_string_literal(ui_file *stream, type *elttype, const uint8_t *bytes, unsigned length,
                            const char *encoding, int force_ellipses,
                            const value_print_options *options);

// The initialisers of the "Fortran language" and "zek/f-valprint" slots.
void _initialize_f_language();
void _initialize_f_valprint();
