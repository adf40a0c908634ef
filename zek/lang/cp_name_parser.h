// The C++ name parser: a demangled or typed C++ name (function, type,
// template, operator, special name) into a tree of demangler components,
// and such trees back to text.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct demangle_component;

// What a parse owns: its components (in chunks that never move) and texts
// made for them.  Name components point into the parsed text, which must
// outlive the tree.
struct demangle_parse_record {
  demangle_parse_record();
  ~demangle_parse_record();
  demangle_parse_record(const demangle_parse_record &) = delete;
  demangle_parse_record &operator=(const demangle_parse_record &) = delete;

  static constexpr int chunk_size = 100;
  struct chunk {
    demangle_component *comps;
    int used;
  };
  std::vector<chunk> chunks;
  std::vector<std::unique_ptr<std::string>> string_pool;
  demangle_component *tree = nullptr;

  demangle_component *new_component();
};

// Null (with the first error's message in *errmsg when asked) when TEXT is
// not a name the grammar accepts.
std::unique_ptr<demangle_parse_record> cp_parse_demangled_name(const char *text,
                                                               std::string *errmsg);

// The tree printed as the demangler prints names (parameters, ANSI
// qualifiers): malloc'ed text, or null when printing failed.
char *cp_components_to_string(demangle_component *tree, int estimated_len);

// Puts SRC's tree over DEST_NODE and hands SRC's components to DEST.
void merge_parse_records(demangle_parse_record *dest, demangle_component *dest_node,
                         std::unique_ptr<demangle_parse_record> src);

// Nonzero: the parser traces its steps on standard error.
extern int cpnameyydebug;
