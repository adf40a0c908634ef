// The C-like printer of the debugging model (vexil -g): writer operations
// that keep each type as a C declaration text with one marker `|` where a
// declarator goes, on a stack, and print declarations as the walk reaches
// them.  The tags printer reuses the stack and the type operations.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "kitra/debug/model.h"
#include "kitra/debug/write_walk.h"
#include "vof/types.h"

struct pr_stack_entry {
  std::unique_ptr<pr_stack_entry> next;
  std::string text;
  debug_visibility visibility = DEBUG_VISIBILITY_IGNORE;
  const char *method = nullptr;
  std::string method_text;       // tags printer: what `method` points at for a function
  const char *flavor = nullptr;  // tags printer
  std::string parents;           // tags printer
  bool has_parents = false;
  int num_parents = 0;
};

using pr_demangler = char *(*)(vof *file, const char *name, int options);

struct pr_handle {
  FILE *stream = nullptr;
  unsigned indent = 0;
  std::unique_ptr<pr_stack_entry> stack;
  int parameter = 0;
  const char *filename = nullptr;
  vof *object_file = nullptr;
  asymbol **symbols = nullptr;
  pr_demangler demangler = nullptr;
};

// Type-stack primitives; each returns true on success.
bool push_type(pr_handle *h, std::string_view text);
std::string pop_type(pr_handle *h);
bool prepend_type(pr_handle *h, std::string_view s);
bool append_type(pr_handle *h, const char *s);
bool append_type(pr_handle *h, std::string_view s);
bool substitute_type(pr_handle *h, std::string_view s);
bool indent_type(pr_handle *h);
bool print_indent(pr_handle *h);
bool append_parent(pr_handle *h, const char *s);
const char *visibility_name(debug_visibility v);

extern const debug_writer_ops c_printer_ops;

// Prints MODEL on STREAM as C-like declarations, or as tags lines when
// AS_TAGS is set; false when the walk fails.
[[nodiscard]] bool print_generic_debug_info(FILE *stream, debug_model *model, vof *file,
                                            asymbol **symbols, pr_demangler demangler,
                                            bool as_tags);
