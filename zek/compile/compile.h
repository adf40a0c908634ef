// The compile commands and the road from a snippet to a module: settings,
// temporary files, the compiler's argument vector, and the pipeline that
// generates, compiles and loads the program.
#pragma once

#include <string>

#include "zek/compile/compile_instance.h"

struct command_line;

struct compile_file_names {
  std::string source_file;
  std::string object_file;
};

// Whether "set debug compile" is on.
bool compile_debug_on();

// Compiles the body lines of CMD, or TEXT, in SCOPE and runs the result.
void eval_compile_command(command_line *cmd, const char *text, enum compile_i_scope_types scope,
                          void *scope_data);

// The triplet pattern for an architecture's compiler ("[^-]*" stands for
// an OS ABI without a pattern of its own).
std::string compile_triplet_regexp(zekarch *arch);

// The compiler options a unit's producer passes on: from its first word
// beginning with "-" when it begins with "TOLK ", only options a compiler
// may take from an object (the rest are dropped with a debug line).
std::string compile_producer_options(const char *producer);

// The text that includes FILE for "compile file"; raises for a name that
// cannot be written inside a string literal.
std::string compile_file_include_text(const std::string &file);

// Removes the files of COUNT compilations from DIR, then DIR, without a
// shell and following no link; false when something is left.
bool compile_remove_directory(const std::string &dir, int count);

void _initialize_compile();
