// Variable objects: a front end's handle on an expression and the tree of
// its parts, with a table of objects by name, value texts in formats,
// assignment and the update walk that reports what changed.  The
// per-language rules for children are a table of operations.
#pragma once

#include <string>
#include <vector>

#include "zek/arch/frame.h"
#include "zek/value/extension.h"
#include "zek/value/expression.h"
#include "zek/value/value.h"

struct varobj;
struct language_defn;

// A fixed underlying type: a format read from outside may hold any number,
// which set_varobj_display_format then refuses.
enum varobj_display_formats : int {
  FORMAT_NATURAL = 0,
  FORMAT_BINARY,
  FORMAT_DECIMAL,
  FORMAT_HEXADECIMAL,
  FORMAT_OCTAL,
  FORMAT_ZHEXADECIMAL,
};
extern const char *const varobj_format_string[6];

enum varobj_frame_choice { at_frame_address = 0, in_current_frame = 1, floating_frame = 2 };
enum varobj_scope_status { VAROBJ_IN_SCOPE = 0, VAROBJ_NOT_IN_SCOPE = 1, VAROBJ_INVALID = 2 };

// The language's rules for children, names, paths and value texts.
struct varobj_lang_ops {
  int (*child_count)(const varobj *var);
  std::string (*variable_name)(const varobj *var);
  std::string (*child_name)(const varobj *parent, int index);
  std::string (*child_path_expr)(const varobj *child);
  value *(*child_value)(const varobj *parent, int index);
  type *(*child_type)(const varobj *parent, int index);
  std::string (*value_text)(const varobj *var, varobj_display_formats format);
  bool (*value_is_changeable)(const varobj *var);
  bool (*value_has_mutated_test)(const varobj *var, value *new_value, type *new_type);
  bool (*is_path_expr_parent)(const varobj *var);
};
extern const varobj_lang_ops c_varobj_ops;
extern const varobj_lang_ops cplus_varobj_ops;

// The extension-language visualizer of a node: a node is dynamic exactly
// when it has a printer.  Without an extension language it stays empty.
struct varobj_visualizer_state {
  bool children_requested = false;
  ext_object *constructor = nullptr;  // null: the default printer is looked up
  ext_object *pretty_printer = nullptr;
  std::unique_ptr<ext_child_iterator> child_iter;
  std::unique_ptr<varobj_child_item> saved_item;
};

struct varobj_root_info {
  expression_up exp;
  const block *valid_block = nullptr;
  frame_id frame = null_frame_id;
  int thread_id = 0;
  bool floating = false;
  bool is_valid = true;
  // Its block went with its object file: it stays invalid.
  bool block_gone = false;
  const varobj_lang_ops *lang_ops = nullptr;
  varobj *rootvar = nullptr;
  varobj_root_info *next = nullptr;
};

struct varobj {
  explicit varobj(varobj_root_info *r);
  ~varobj();
  varobj(const varobj &) = delete;
  varobj &operator=(const varobj &) = delete;

  std::string name;
  std::string path_expr;
  std::string obj_name;
  int index = -1;
  struct type *type = nullptr;
  value_counted_ref value;
  int num_children = -1;
  varobj *parent = nullptr;
  std::vector<varobj *> children;
  varobj_root_info *root;
  varobj_display_formats format = FORMAT_NATURAL;
  bool updated = false;
  std::string print_value;
  bool frozen = false;
  bool not_fetched = false;
  int from = -1, to = -1;
  varobj_visualizer_state visualizer;
};

struct varobj_change {
  varobj *var;
  bool type_changed = false;
  bool children_changed = false;
  bool changed = false;
  varobj_scope_status status = VAROBJ_IN_SCOPE;
  bool value_installed = false;
  std::vector<varobj *> new_children;
};

// Creation, lookup and deletion.
varobj *create_varobj(const char *obj_name, const char *expression, CORE_ADDR frame_addr,
                      varobj_frame_choice choice);
std::string generate_varobj_name();
varobj *find_varobj(const char *obj_name);
int delete_varobj(varobj *var, bool only_children);
void invalidate_varobjs();
void for_each_root_varobj(void (*func)(varobj *var, void *data), void *data);

// Queries.
const std::string &varobj_object_name(const varobj *var);
std::string varobj_expression(const varobj *var);
varobj_display_formats varobj_display_format(const varobj *var);
bool varobj_is_frozen(const varobj *var);
void set_varobj_frozen(varobj *var, bool frozen);
bool varobj_is_floating(const varobj *var);
const language_defn *varobj_root_language(const varobj *var);
int varobj_thread_id(const varobj *var);
std::string varobj_type_text(const varobj *var);
struct type *varobj_declared_type(const varobj *var);
struct type *varobj_value_type(const varobj *var);
int varobj_child_count(varobj *var);
const std::vector<varobj *> &list_varobj_children(varobj *var, int *from, int *to);
const std::string &varobj_get_path_expr(const varobj *var);
const varobj *path_expr_parent_of(const varobj *var);
int varobj_attributes(const varobj *var);
bool varobj_editable_p(const varobj *var);
bool varobj_value_is_changeable_p(const varobj *var);
bool default_value_is_changeable(const varobj *var);
bool varobj_is_cplus_fake_child(const varobj *var);
bool varobj_is_anonymous_child(const varobj *var);

// Values.
varobj_display_formats set_varobj_display_format(varobj *var, varobj_display_formats format);
std::string varobj_current_value_text(const varobj *var);
std::string varobj_formatted_value(const varobj *var, varobj_display_formats format);
std::string varobj_value_text(value *v, varobj_display_formats format, const varobj *var);
bool varobj_set_value(varobj *var, const char *expression);
std::vector<varobj_change> update_varobj(varobj **var_handle, bool is_explicit);

// Dynamic objects.
void enable_varobj_pretty_printing();
void set_varobj_visualizer(varobj *var, const char *visualizer);
bool varobj_is_dynamic(const varobj *var);
std::string varobj_display_hint(const varobj *var);
bool varobj_has_more_children(varobj *var, int to);

// "set debug varobj".
unsigned &varobjdebug();
// Deletes every object and resets the name counter (tests).
void reset_varobjs();
void _initialize_varobj();
