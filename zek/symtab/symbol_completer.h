// The completers of symbol names and of expressions: the fields of a
// structure after "." or "->", registers and convenience variables after
// "$", symbols, and source files.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "zek/cli/completer.h"

struct type;

void default_symbol_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                              const char *word);
void complete_expression_or_symbols(completion_tracker &tracker, const char *text,
                                    const char *word);
std::vector<std::string> complete_source_file_names(const char *text);
// The field and member-function names of a structure or union beginning
// with the name prefix: base classes and anonymous unions searched too,
// constructors left out.
void add_struct_field_names(type *t, std::vector<std::string> &output, const char *fieldname,
                            size_t namelen);
