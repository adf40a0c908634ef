// The Ada language record, its expression descriptor and primitive types,
// the "set ada" settings and "varsize-limit", and the initialisers that
// install them.
#pragma once

#include <cstdint>

#include "zek/value/exp_opcode.h"

struct language_defn;
struct exp_descriptor;
struct expression;
struct type;
struct value;
class ui_file;
struct value_print_options;

extern const language_defn ada_language_record;
extern const exp_descriptor ada_expression_ops;

// The settings' values.
bool ada_trust_pad_over_xvs();
bool ada_print_signatures();
bool ada_ignore_descriptive_types();
// 0 means no limit.
unsigned ada_varsize_limit();
// Errors when a type's length passes "varsize-limit".
void ada_check_varsize_limit(type *t);

// Measures of the Ada opcodes: from the element after a group's end, and
// from its first element.
void ada_operator_length_backward(const expression *exp, int end, int *oplen, int *args);
void ada_operator_length_forward(const expression *exp, int pos, int *oplen, int *args);
const char *ada_operator_name(int opcode);

value *ada_evaluate_subexpression(type *expect_type, expression *exp, int *pos, noside mode);

// Printers (the record's slots), and the discrete-value printer the
// type printer shares.
void ada_print_scalar(type *t, int64_t v, ui_file *stream);
void ada_print_char_literal(int c, type *t, ui_file *stream);
void ada_write_char(int c, type *t, ui_file *stream, int quoter, int width);
void ada_print_string_literal(ui_file *stream, type *elttype, const uint8_t *bytes, unsigned length,
                              const char *encoding, int force_ellipses,
                              const value_print_options *options);
void ada_print_value_contents(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                              int recurse, value *val, const value_print_options *options);
void ada_print_value_top(value *val, ui_file *stream, const value_print_options *options);

// Type printing (the record's slots).
struct type_print_options;
struct symbol;
void ada_print_type_description(type *t, const char *varstring, ui_file *stream, int show,
                                int level, const type_print_options *flags);
void ada_print_typedef_description(type *t, symbol *new_symbol, ui_file *stream);

// The start-up: the record in the language table, then the settings.
void _initialize_ada_exp();
void ada_language_initialize();
