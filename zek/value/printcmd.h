// The "/FMT" format letter, size and count shared by print, output, call,
// x and display; printing one value or one scalar image in a format letter;
// the value-history line; and the print, output, call and set commands.
#pragma once

class completion_tracker;
struct cmd_list_element;

#include "zek/value/valprint_options.h"
#include "zek/value/value.h"

struct type;
struct symbol;
class ui_file;

struct format_data {
  int count = 1;
  char format = 0;
  char size = 0;
  bool raw = false;
};

// Decodes the letters at *text (after the '/'); *text is left past them
// and the blanks that follow.
format_data decode_format(const char **text, int default_format, int default_size);
// Print-like commands take no size, count or instruction format.
void validate_format(const format_data &fmt, const char *command);

void print_formatted(value *val, int size, const value_print_options *options, ui_file *stream);
void print_scalar_formatted(const zek_byte *bytes, type *t, const value_print_options *options,
                            int size, ui_file *stream);
// The built-in float, double or long double of the type's length, or the
// type itself.
type *float_type_from_length(type *t);

// Records the value in the history and prints "$N = " and the value.
void print_value_with_history(value *val, const value_print_options *options);
void print_variable_and_value(const char *name, symbol *var, frame_info *frame, ui_file *stream,
                              int indent);

// The last format letter used by print or examine (0: none yet).
extern char last_format;

// Registers print, call, output, set variable and the rest of the data
// commands of this folder.
// The print command's completer: its options, then an expression.
void print_command_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                             const char *word);
void _initialize_printcmd();
