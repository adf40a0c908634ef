// What the type printers ask of the language table, in the least form,
// until the table answers it: the current language's code and its
// type-printing slots.  With no slot installed the C family's printer
// serves, as for the C, C++, assembler and minimal languages.
#pragma once

#include "zeksupport/language_code.h"

struct type;
struct symbol;
class ui_file;
struct type_print_options;

struct language_print_ops {
  language la_language = language_c;
  void (*la_print_type_decl)(type *t, const char *varstring, ui_file *stream, int show, int level,
                             const type_print_options *flags) = nullptr;
  void (*la_print_typedef_decl)(type *t, symbol *new_symbol, ui_file *stream) = nullptr;
  void (*la_print_char_literal)(int c, type *t, ui_file *stream) = nullptr;
};

language_print_ops set_language_print_ops(const language_print_ops &ops);
const language_print_ops &current_language_print_ops();
