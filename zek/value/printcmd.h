// The value-history line and the print, output, call and set commands;
// the "/FMT" letters and printing in them are in print_format.h.
#pragma once

class completion_tracker;
struct cmd_list_element;

#include "zek/value/format_state.h"
#include "zek/value/print_format.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"

struct type;
struct symbol;
class ui_file;

// Records the value in the history and prints "$N = " and the value.
void print_value_with_history(value *val, const value_print_options *options);
void print_variable_and_value(const char *name, symbol *var, frame_info *frame, ui_file *stream,
                              int indent);

// Registers print, call, output, set variable and the rest of the data
// commands of this folder.
// The print command's completer: its options, then an expression.
void print_command_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                             const char *word);
void _initialize_printcmd();
