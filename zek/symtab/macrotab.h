// Macro tables: the preprocessor macros of one compilation unit, as a tree
// of included source files and the #define/#undef records ordered by name
// and position, answering which definition is visible at a file and line.
#pragma once

#include <functional>
#include <string>

#include "libmoru/obstack.h"
#include "libmoru/splay_tree.h"

namespace zek {
class bcache;
}
struct compunit_symtab;
struct macro_table;

struct macro_source_file {
  macro_table *table = nullptr;
  const char *file_name = nullptr;
  macro_source_file *parent = nullptr;
  int parent_line = 0;
  macro_source_file *first_child = nullptr;
  macro_source_file *next_sibling = nullptr;
};

enum macro_kind { macro_object_like = 0, macro_function_like = 1 };
enum macro_special_kind { macro_ordinary = 0, macro_FILE = 1, macro_LINE = 2 };

struct macro_definition {
  macro_table *table = nullptr;
  unsigned kind : 1;
  // Parameters of a function-like macro, the special kind of an object-like one.
  unsigned param_count : 30;
  const char *const *param_names = nullptr;
  const char *replacement = nullptr;
};

struct macro_range_key {
  macro_table *table = nullptr;
  const char *name = nullptr;
  macro_source_file *from_file = nullptr;
  int from_line = 0;
  // No until_file: the definition reaches the end of the unit.
  macro_source_file *until_file = nullptr;
  int until_line = 0;
};

struct macro_table {
  obstack *obstack_storage = nullptr;
  zek::bcache *string_cache = nullptr;
  macro_source_file *main_source = nullptr;
  compunit_symtab *compunit = nullptr;
  bool redefinitions_allowed = false;
  splay_map *definitions = nullptr;
};

// The compilation directories of compunits, for full file names; the
// symbol layer that owns compunits installs the answers.
class macro_compunit_dirs {
 public:
  virtual ~macro_compunit_dirs() = default;
  // CU's directory; none (the recorded name stands) without the symbol layer.
  virtual const char *dirname(compunit_symtab *cu);
};
macro_compunit_dirs &macro_compunit_dir_hooks();

macro_table *create_macro_table(obstack *storage, zek::bcache *cache, compunit_symtab *cu);
void destroy_macro_table(macro_table *table);

macro_source_file *macro_set_main(macro_table *table, const char *file_name);
macro_source_file *macro_main(macro_table *table);
void macro_allow_redefinitions(macro_table *table);
macro_source_file *add_included_file(macro_source_file *source, int line, const char *name);
macro_source_file *find_included_file(macro_source_file *source, const char *name);

void define_object_macro(macro_source_file *source, int line, const char *name,
                         const char *replacement);
void define_function_macro(macro_source_file *source, int line, const char *name, int argc,
                           const char *const *argv, const char *replacement);
void define_special_macros(macro_table *table);
void undefine_macro(macro_source_file *source, int line, const char *name);

// Negative, zero or positive as the first position comes before, at or
// after the second in the preprocessed text; a null file is the unit's end.
int compare_locations(macro_source_file *file1, int line1, macro_source_file *file2, int line2);

const macro_definition *lookup_macro_at(macro_source_file *source, int line, const char *name);
macro_source_file *macro_definition_start(macro_source_file *source, int line, const char *name,
                                          int *definition_line);
std::string macro_file_full_name(macro_source_file *file);

using macro_callback = std::function<void(const char *name, const macro_definition *definition,
                                          macro_source_file *source, int line)>;
void walk_macros(macro_table *table, const macro_callback &fn);
void walk_macros_visible_at(macro_source_file *file, int line, const macro_callback &fn);

// The user's own macros ("macro define"); created by the macro scopes.
extern macro_table *macro_user_macros;
