// Pascal: the language record, its primitive types, literals and string
// records, the parser entry, the type and value printers.
#pragma once

#include <cstdint>

#include "zek/lang/language.h"

struct type;
struct value;
class ui_file;
struct value_print_options;
struct type_print_options;

extern const language_defn pascal_language_defn;

int pascal_parse(parser_state *ps);
// A numeric literal of LENGTH characters: the grammar's INT, FLOAT or ERROR
// token, with the typed integer or the float's bytes.
int pascal_parse_number(parser_state *ps, const char *text, int length, bool parsed_float,
                        int64_t *ival, type **t, uint8_t fbytes[16]);

// 2 for a short string record (length, st), 3 for a long one (Capacity,
// length, characters), 0 otherwise; each output may be null.
int pascal_string_type_layout(type *t, int *length_pos, int *length_size, int *string_pos,
                              type **char_type, const char **arrayname);
// The main program's name, or null without one.
const char *pascal_main_program_name();

void pascal_print_char_literal(int c, type *t, ui_file *stream);
void pascal_print_escaped_char(int c, type *t, ui_file *stream, int quoter);
void pascal_print_string_literal(ui_file *stream, type *elttype, const uint8_t *bytes,
                                 unsigned length, const char *encoding, int force_ellipses,
                                 const value_print_options *options);

void pascal_print_type_decl(type *t, const char *varstring, ui_file *stream, int show, int level,
                            const type_print_options *flags);
void pascal_print_typedef_decl(type *t, symbol *new_symbol, ui_file *stream);

void pascal_print_value_contents(type *t, int embedded_offset, uint64_t address, ui_file *stream,
                                 int recurse, value *val, const value_print_options *options);
void pascal_print_value_top(value *val, ui_file *stream, const value_print_options *options);
// A virtual-table entry type, and a pointer to a table of them.
bool pascal_is_vtbl_ptr_type(type *t);
bool pascal_is_vtbl_member(type *t);

// The initialiser of the "zek/p-valprint" slot: the "pascal_static-members"
// setting.
void _initialize_pascal_valprint();
