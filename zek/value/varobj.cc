// Variable objects: creation from an expression in a chosen frame, the
// name table (227 buckets) and the root list, children through the root
// language's operations, value texts per format, assignment, deletion and
// the update walk with its change records.
#include "zek/value/varobj.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "libmoru/hashtab.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/types/builtin_types.h"
#include "zek/types/language_record.h"
#include "zek/types/type_print.h"
#include "zek/support/observable.h"
#include "zek/support/scope_exit.h"
#include "zek/types/types.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/exp_opcode.h"
#include "zek/value/expression.h"
#include "zek/value/parse.h"
#include "zek/value/type_compare.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

// Keeps a tree of nodes for each watched expression: the root record holds the parsed expression,
// its block, its frame and the language operations, and the nodes below it share that record.
// Creation parses and evaluates, new values go in through install_new_value, and update_varobj
// evaluates the root again and walks down the tree, comparing fresh texts with the stored ones.
// Named nodes sit in a static hash table and named roots also in a linked list, so a name must be
// set before registering and kept until the node is unregistered. Children are made on demand, by
// the language operations or by a printer's iterator, and a child count of -1 means not counted
// yet.
const char *const varobj_format_string[6] = {"natural",     "binary", "decimal",
                                             "hexadecimal", "octal",  "zero-hexadecimal"};

namespace {

constexpr char zek_source_file[] = "zek/varobj";
constexpr int VAROBJ_TABLE_SIZE = 227;
// Indexed by display format in the same order as varobj_format_string: index 2 is "decimal" and
// gives 'd', index 5 is "zero-hexadecimal" and gives 'z'. The 0 of the natural format means no
// format letter.
constexpr char format_letters[6] = {0, 't', 'd', 'x', 'o', 'z'};

// One link of a bucket chain. It points to the node without owning it; unregister_varobj frees the
// link alone.
struct vlist {
  varobj *var;
  vlist *next;
};

// The state shared by the whole module. The counter feeds the generated names and goes back to
// zero only in reset_varobjs, so deleting a node does not free its number for reuse.
struct varobj_state {
  vlist *table[VAROBJ_TABLE_SIZE] = {};
  varobj_root_info *roots = nullptr;
  int counter = 0;
  unsigned debug = 0;
  bool pretty_printing = false;
};

varobj_state &state() {
  static varobj_state s;
  return s;
}

// Each character is weighted by its position counted from 1, and the sum is reduced at every step.
// For "ab": 1 * 97 gives 97, then 97 + 2 * 98 = 293, and 293 % 227 = 66. The cast through signed
// char gives the same bucket whether or not plain char is signed.
unsigned bucket_of(const std::string &name) {
  uint32_t index = 0;
  uint32_t i = 0;
  for (char ch : name) {
    ++i;
    index =
        (index + i * static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(ch)))) %
        VAROBJ_TABLE_SIZE;
  }
  return index;
}

bool is_root(const varobj *var) { return var->root->rootvar == var; }

// The duplicate check comes before any linking, so when it raises, the table and the root list are
// unchanged and the caller still owns the node. New roots go to the head of the list, so walks see
// the newest first.
void register_varobj(varobj *var) {
  varobj_state &s = state();
  unsigned index = bucket_of(var->obj_name);
  for (vlist *cv = s.table[index]; cv; cv = cv->next)
    if (cv->var->obj_name == var->obj_name) raise_error("Duplicate variable object name");
  s.table[index] = new vlist{var, s.table[index]};
  if (is_root(var)) {
    var->root->next = s.roots;
    s.roots = var->root;
  }
}

void unregister_varobj(varobj *var) {
  varobj_state &s = state();
  if (s.debug) zek_stdlog->print_formatted("Deleting %s\n", var->obj_name.c_str());
  unsigned index = bucket_of(var->obj_name);
  // LINK holds the address of the pointer that leads to the entry, so the first entry of a bucket
  // is unlinked the same way as a later one.
  vlist **link = &s.table[index];
  while (*link && (*link)->var->obj_name != var->obj_name) link = &(*link)->next;
  if (*link == nullptr) {
    report_warning("Assertion failed: Could not find variable object \"%s\" to delete",
                   var->obj_name.c_str());
    return;
  }
  vlist *gone = *link;
  *link = gone->next;
  delete gone;
  if (is_root(var)) {
    varobj_root_info **r = &s.roots;
    while (*r && *r != var->root) r = &(*r)->next;
    if (*r == nullptr) {
      report_warning("Assertion failed: Could not find varobj \"%s\" in root list",
                     var->obj_name.c_str());
      return;
    }
    *r = var->root->next;
  }
}

const varobj_lang_ops *ops_of(const varobj *var) { return var->root->lang_ops; }

bool has_pretty_printer(const varobj *var) { return var->visualizer.pretty_printer != nullptr; }

// Whether the node or an ancestor is frozen.
bool frozen_here_or_above(const varobj *var) {
  for (const varobj *v = var; v; v = v->parent)
    if (v->frozen) return true;
  return false;
}

// Starts from the user's print options and overrides what a node decides for itself. FORMAT
// indexes format_letters directly and so must be one of the six display formats. Printers stay out
// of the plain text until pretty printing is enabled.
value_print_options varobj_print_options(varobj_display_formats format) {
  value_print_options opts;
  copy_user_print_options(&opts);
  opts.format = format_letters[format];
  opts.deref_refs = false;
  opts.raw = !state().pretty_printing;
  return opts;
}

// --- visualizers ---------------------------------------------------------------------

extension_language_interface &ext() { return extension_language_hooks(); }

// Null stands for an object that is not set and is passed over, so callers need not test for it.
void ext_incref(ext_object *o) {
  if (o) ext().incref(o);
}
void ext_decref(ext_object *o) {
  if (o) ext().decref(o);
}

// Takes over the references to CONSTRUCTOR and PRINTER.
void set_visualizer_objects(varobj_visualizer_state &vis, ext_object *constructor,
                            ext_object *printer) {
  ext_decref(vis.constructor);
  vis.constructor = constructor;
  ext_decref(vis.pretty_printer);
  vis.pretty_printer = printer;
  // The iterator came from the printer just replaced, so it goes too; the next listing asks the
  // new printer for another.
  vis.child_iter.reset();
}

void build_visualizer(varobj *var, ext_object *constructor) {
  if (varobj_is_cplus_fake_child(var)) return;
  // This is the reference that set_visualizer_objects takes over; the caller keeps its own. When
  // CONSTRUCTOR is the one already stored in the node, it also keeps the object alive while the
  // old reference is dropped.
  ext_incref(constructor);
  ext_object *printer = nullptr;
  if (constructor != ext().none()) {
    printer = var->value ? ext().call_constructor(constructor, var->value.get()) : nullptr;
    // Without a printer the constructor is replaced by the none object, which
    // install_visualizer_for_value takes as printers being off for this node, so the failing
    // constructor is not run again at each new value.
    if (printer == nullptr) {
      ext().print_error();
      ext_decref(constructor);
      constructor = ext().none();
      ext_incref(constructor);
    } else if (printer == ext().none()) {
      // A constructor that answers none has declined this value only. It stays installed and is
      // asked again when the next value arrives.
      ext_decref(printer);
      printer = nullptr;
    }
  }
  set_visualizer_objects(var->visualizer, constructor, printer);
}

// An explicit constructor builds a new printer for every value installed, and a constructor of
// none leaves the node without one. With no constructor set, the default printer is looked up, but
// only once pretty printing has been enabled.
void install_visualizer_for_value(varobj *var) {
  if (!zek_python_initialized() || var->visualizer.constructor == ext().none() || !var->value)
    return;
  if (var->visualizer.constructor) {
    build_visualizer(var, var->visualizer.constructor);
    return;
  }
  if (varobj_is_cplus_fake_child(var) || !state().pretty_printing) return;
  ext_object *printer = ext().default_varobj_printer(var->value.get());
  if (printer == nullptr) {
    ext().print_error();
    raise_error("Cannot instantiate printer for default visualizer");
  }
  if (printer == ext().none()) {
    ext_decref(printer);
    printer = nullptr;
  }
  // The default printer is stored with a null constructor, so the next value goes through the
  // lookup again and may get a different printer or none.
  set_visualizer_objects(var->visualizer, nullptr, printer);
}

// The value printed as the current language prints it.
std::string plain_value_text(value *v, varobj_display_formats format) {
  string_file stb;
  value_print_options opts = varobj_print_options(format);
  try {
    value_print_common(v, &stb, 0, &opts, current_language());
  } catch (const zek_exception_error &ex) {
    pass_on_target_closed(ex);
    // The message is added after whatever was printed before the error, so the text can hold a
    // partial value followed by the error.
    stb.print_formatted("<error: %s>", ex.what());
  }
  return stb.string();
}

std::string visualized_value_text(value *v, varobj_display_formats format, const varobj *var) {
  ext_object *printer = var->visualizer.pretty_printer;
  // A printer that offers children shows its contents through them, so the node's own text is a
  // fixed mark and to_string is not run.
  if (ext().has_method(printer, "children")) return "{...}";
  value *shown = v;
  // Held to the end: the printer's replacement may have no other owner.
  value_counted_ref replacement;
  if (ext().has_method(printer, "to_string")) {
    std::string text;
    bool has_text = false;
    if (!ext().apply_varobj_printer(printer, &text, &has_text, &replacement)) {
      ext().print_error();
    } else {
      // The printer may hand back another value to show in place of V. It is printed below when no
      // text came with it.
      if (replacement) shown = replacement.get();
      if (has_text) {
        // Only the "string" hint sends the text through the language's string literal printer,
        // with the character type of the value's own architecture. Under other hints the text is
        // returned as it came.
        if (ext().printer_display_hint(printer) != "string") return text;
        string_file stb;
        value_print_options opts = varobj_print_options(format);
        type *char_type = arch_builtin_types(get_type_arch(value_type(v)))->bt_char;
        current_language()->la_print_string_literal(
            &stb, char_type, reinterpret_cast<const uint8_t *>(text.data()),
            static_cast<unsigned>(text.size()), nullptr, 0, &opts);
        return stb.string();
      }
    }
  }
  return plain_value_text(shown, format);
}

// Installs VAL as the node's value; whether that counts as a change.
bool install_new_value(varobj *var, value *val, bool initial) {
  // A node with neither type nor value counts as a fake child, so a real node must have its type
  // set before its first value is installed.
  zek_assert_as(var->type != nullptr || varobj_is_cplus_fake_child(var),
                "var->type || CPLUS_FAKE_CHILD (var)");
  // Changeable means that the node's own text is compared to detect a change. By the default rule
  // structs, unions and arrays are not, but a printer gives them a text of their own that can be.
  bool changeable = varobj_value_is_changeable_p(var) || has_pretty_printer(var);
  bool need_to_fetch = changeable;
  bool changed = false;
  bool intentionally_not_fetched = false;

  // A reference is replaced by what it refers to, so that the text and the comparison follow the
  // object itself.
  if (val) {
    int code = TYPE_CODE(check_typedef(value_type(val)));
    if (code == TYPE_CODE_REF || code == TYPE_CODE_RVALUE_REF) val = value_strip_reference(val);
  }
  // Unions are not changeable under the default rule and would stay lazy without this line.
  if (var->type && TYPE_CODE(var->type) == TYPE_CODE_UNION) need_to_fetch = true;

  if (need_to_fetch && val && value_lazy(val)) {
    // The first value of a node under a frozen one stays unread, and that is remembered below. In
    // other cases a failed read leaves the node with no value instead of raising.
    if (initial && frozen_here_or_above(var)) {
      intentionally_not_fetched = true;
    } else {
      try {
        value_fetch_lazy(val);
      } catch (const zek_exception_error &ex) {
        pass_on_target_closed(ex);
        val = nullptr;
      }
    }
  }

  // With a printer installed the text has to wait: the printer belongs to the old value and is
  // built anew further down.
  std::string print_value;
  if (val && !value_lazy(val) && !has_pretty_printer(var))
    print_value = varobj_value_text(val, var->format, var);

  // The tests run in order and the first that fits decides. An assignment noted in UPDATED counts
  // as a change although the stored text already matches. A value first left unread counts as
  // changed once read. Having no value before and after is no change, gaining or losing one is,
  // and otherwise the texts decide: "1" against "2" is a change.
  if (!initial) {
    if (changeable) {
      if (var->updated) {
        changed = true;
      } else if (has_pretty_printer(var)) {
        // The printer's text decides, once it is installed below.
      } else if (var->not_fetched && var->value && value_lazy(var->value.get())) {
        changed = true;
      } else if (!var->value && !val) {
        changed = false;
      } else if (!var->value || !val) {
        changed = true;
      } else {
        changed = var->print_value != print_value;
      }
    } else {
      // For a node that is not compared, only gaining or losing its value counts. A struct with a
      // new member value is unchanged here; the member's own node reports it.
      changed = (!var->value) != (val == nullptr);
    }
  }

  // The tests above read the old value, so it may be replaced only after them.
  var->value = val ? value_counted_ref::new_reference(val) : value_counted_ref();
  var->not_fetched = val && value_lazy(val) && intentionally_not_fetched;
  var->updated = false;

  // The printer is built from var->value, so this has to follow the assignment. The text it gives
  // is then compared with the stored one, which is still the old text at this point.
  install_visualizer_for_value(var);
  if (has_pretty_printer(var) && var->value) {
    print_value = varobj_value_text(var->value.get(), var->format, var);
    if (var->print_value.empty() != print_value.empty() || var->print_value != print_value)
      changed = true;
  }
  var->print_value = print_value;
  zek_assert_as(!var->value || value_type(var->value.get()) != nullptr, "value_type (val)");
  return changed;
}

// Children go before their parent, because unregistering a node reads the root record and the
// root's destructor frees that record. COUNTER counts only nodes that have a name; unnamed
// temporaries were not registered and are simply deleted.
void delete_varobj_tree(int *counter, varobj *var, bool only_children, bool remove_from_parent) {
  for (varobj *child : var->children) {
    if (child == nullptr) continue;
    if (!remove_from_parent) child->parent = nullptr;
    delete_varobj_tree(counter, child, false, only_children);
  }
  var->children.clear();
  if (only_children) return;
  if (!var->obj_name.empty()) ++*counter;
  // The slot is emptied, not erased, so the remaining siblings keep the position that equals their
  // index. Walks over the children must therefore expect null entries.
  if (remove_from_parent && var->parent && var->index >= 0 &&
      static_cast<size_t>(var->index) < var->parent->children.size())
    var->parent->children[static_cast<size_t>(var->index)] = nullptr;
  if (!var->obj_name.empty()) unregister_varobj(var);
  delete var;
}

// The object name is the path from the root: child "x" of "var1" becomes "var1.x", and an
// anonymous struct at index 2 becomes "var1.2_anonymous", as its name alone could not tell two of
// them apart.
varobj *create_varobj_child(varobj *parent, int index, const std::string &name, value *val) {
  auto *child = new varobj(parent->root);
  child->name = name;
  child->index = index;
  child->parent = parent;
  if (varobj_is_anonymous_child(child))
    child->obj_name = parent->obj_name + "." + std::to_string(index) + "_anonymous";
  else
    child->obj_name = parent->obj_name + "." + name;
  // Registering raises on a duplicate name while nothing else owns the child. Once it is in the
  // table the guard must be released, or the table would point to a deleted node.
  scope_exit delete_on_error([child] { delete child; });
  register_varobj(child);
  delete_on_error.release();
  // The type comes before the value because installing relies on it. A child without a value takes
  // its type from the language; if that is null too, it is a fake child.
  child->type =
      val ? value_display_type(val, false, nullptr) : ops_of(child)->child_type(parent, index);
  install_new_value(child, val, true);
  return child;
}

void delete_children(varobj *var);
bool refresh_varobj_type(varobj *var, value *new_value);

// Puts ITEM at INDEX of VAR's children: a new child, or a new value for
// the one there, reported into the lists that are given.
void install_dynamic_child(varobj *var, std::vector<varobj *> *changed,
                           std::vector<varobj *> *type_changed, std::vector<varobj *> *newobj,
                           std::vector<varobj *> *unchanged, bool *cchanged, size_t index,
                           varobj_child_item *item) {
  // Indexes arrive in rising order without gaps, so one past the end equals the current size and
  // appending puts the child in its right place.
  if (var->children.size() <= index) {
    varobj *child =
        create_varobj_child(var, static_cast<int>(index), item->name, item->value.get());
    var->children.push_back(child);
    if (newobj) {
      newobj->push_back(child);
      *cchanged = true;
    }
    return;
  }
  varobj *existing = var->children[index];
  // The type is refreshed first, since that may delete the child's own children. A child whose
  // type changed is listed only under type_changed, so it is not reported twice.
  bool type_updated = refresh_varobj_type(existing, item->value.get());
  if (type_updated && type_changed) type_changed->push_back(existing);
  if (install_new_value(existing, item->value.get(), false)) {
    if (!type_updated && changed) changed->push_back(existing);
  } else if (!type_updated && unchanged) {
    unchanged->push_back(existing);
  }
}

bool update_dynamic_children(varobj *var, std::vector<varobj *> *changed,
                             std::vector<varobj *> *type_changed, std::vector<varobj *> *newobj,
                             std::vector<varobj *> *unchanged, bool *cchanged, bool update_children,
                             int from, int to) {
  varobj_visualizer_state &vis = var->visualizer;
  *cchanged = false;
  size_t i;
  // An update, or a missing iterator, starts again at item 0 and puts new values into the existing
  // children. Otherwise the iteration goes on where the last call stopped.
  if (update_children || !vis.child_iter) {
    zek_assert_as(vis.pretty_printer != nullptr, "var->dynamic->pretty_printer != NULL");
    vis.child_iter = ext().child_iterator(var, vis.pretty_printer);
    vis.saved_item.reset();
    i = 0;
    if (!vis.child_iter) return false;
  } else {
    i = var->children.size();
  }
  // Reads one item beyond TO to learn whether more exist. With TO 2 and five items, 0 and 1 become
  // children, while item 2 is fetched and saved. A later call with TO 4 resumes at 2, takes the
  // saved item first, makes children 2 and 3, and saves item 4.
  while (to < 0 || i < static_cast<size_t>(to) + 1) {
    std::unique_ptr<varobj_child_item> item;
    if (vis.saved_item) {
      item = std::move(vis.saved_item);
    } else if (vis.child_iter) {
      item = vis.child_iter->next();
    }
    if (!item) {
      vis.child_iter.reset();
      break;
    }
    if (to >= 0 && i >= static_cast<size_t>(to)) {
      vis.saved_item = std::move(item);
      break;
    }
    // Items below FROM are still installed, so that the indexes stay right, but they are left out
    // of the report.
    bool report = from < 0 || i >= static_cast<size_t>(from);
    install_dynamic_child(var, report ? changed : nullptr, report ? type_changed : nullptr,
                          report ? newobj : nullptr, report ? unchanged : nullptr, cchanged, i,
                          item.get());
    ++i;
  }
  // Only a restarted run can end below the old size: the surplus children are deleted, each
  // leaving a null slot, and the resize then drops those slots.
  if (i < var->children.size()) {
    *cchanged = true;
    for (size_t j = i; j < var->children.size(); ++j)
      if (var->children[j]) delete_varobj(var->children[j], false);
    var->children.resize(i);
  }
  if (to >= 0 && var->children.size() < static_cast<size_t>(to)) *cchanged = true;
  var->num_children = static_cast<int>(var->children.size());
  return true;
}

// A negative bound asks for everything. With five children, (-1, 3) becomes (0, 5), (2, 9) becomes
// (2, 5), (7, 9) becomes (5, 5) and (4, 1) becomes (1, 1), so the result always satisfies 0 <=
// from <= to <= size.
void clamp_child_range(size_t size, int *from, int *to) {
  if (*from < 0 || *to < 0) {
    *from = 0;
    *to = static_cast<int>(size);
    return;
  }
  if (static_cast<size_t>(*from) > size) *from = static_cast<int>(size);
  if (static_cast<size_t>(*to) > size) *to = static_cast<int>(size);
  if (*from > *to) *from = *to;
}

// Leaves the node itself and its num_children alone; callers set the count to -1 afterwards so
// that the children are counted again.
void delete_children(varobj *var) {
  int counter = 0;
  delete_varobj_tree(&counter, var, true, false);
}

// The type printed after a run-time type lookup differs: children go.
bool refresh_varobj_type(varobj *var, value *new_value) {
  // The type follows the value only while the user has asked for actual object types. Types are
  // compared by their printed text, so a distinct type object that prints the same keeps the
  // children.
  if (new_value == nullptr || !user_print_options.actual_objects) return false;
  type *new_type = value_display_type(new_value, false, nullptr);
  std::string new_text = type_as_string(new_type);
  if (new_text == varobj_type_text(var)) return false;
  var->type = new_type;
  delete_children(var);
  var->num_children = -1;
  return true;
}

value *root_value_in_scope(varobj *var) {
  varobj_root_info *root = var->root;
  if (root->valid_block && !root->floating) {
    // A root bound to a block needs its frame, found by identity.
    frame_info *frame = find_frame_by_id(root->frame);
    if (frame == nullptr) return nullptr;
    make_frame_selected(frame);
  }
  // A failed evaluation gives null just as a missing frame does, so an update reports both as not
  // in scope. The frame selected above stays selected; value_of_root puts the old one back.
  try {
    return evaluate_full_expression(root->exp.get());
  } catch (const zek_exception_error &ex) {
    pass_on_target_closed(ex);
    return nullptr;
  }
}

value *value_of_root(varobj **var_handle, bool *type_changed) {
  varobj *var = *var_handle;
  // A floating root is parsed again from its name in the frame selected now. The temporary has no
  // object name and so is not yet in the table or the root list.
  if (var->root->floating) {
    varobj *tmp = nullptr;
    try {
      tmp = create_varobj(nullptr, var->name.c_str(), 0, floating_frame);
    } catch (const zek_exception_error &ex) {
      pass_on_target_closed(ex);
      tmp = nullptr;
    }
    if (tmp == nullptr) return nullptr;
    // With the same type the old node stays, children included, and only takes over the new
    // expression; the old expression is freed along with the temporary.
    if (varobj_type_text(tmp) == varobj_type_text(var)) {
      std::swap(tmp->root->exp, var->root->exp);
      delete_varobj(tmp, false);
    } else {
      // With another type the temporary takes the node's place. The old node must be deleted
      // before the new one is registered, or the name would count as a duplicate. The caller's old
      // pointer is dead after this, hence the handle.
      tmp->obj_name = var->obj_name;
      tmp->from = var->from;
      tmp->to = var->to;
      delete_varobj(var, false);
      register_varobj(tmp);
      *var_handle = tmp;
      var = tmp;
      *type_changed = true;
    }
  }
  frame_info *saved = selected_frame_if_frames();
  value *v = root_value_in_scope(var);
  if (saved) make_frame_selected(saved);
  return v;
}

}  // namespace

varobj::varobj(varobj_root_info *r) : root(r) {}

// Gives back the references to the constructor and the printer. The shared root record belongs to
// the root node alone, so deleting a child leaves it in place.
varobj::~varobj() {
  if (visualizer.constructor || visualizer.pretty_printer)
    set_visualizer_objects(visualizer, nullptr, nullptr);
  if (is_root(this)) delete root;
}

// --- creation -----------------------------------------------------------------------

std::string generate_varobj_name() { return "var" + std::to_string(++state().counter); }

varobj *create_varobj(const char *obj_name, const char *expression, CORE_ADDR frame_addr,
                      varobj_frame_choice choice) {
  auto root = new varobj_root_info;
  std::unique_ptr<varobj> var(new varobj(root));
  // Set before anything can fail: the destructor frees the root record only for the node that the
  // record names as its root.
  root->rootvar = var.get();
  if (expression != nullptr) {
    frame_info *frame = nullptr;
    if (selected_frame_if_frames() != nullptr) {
      if (choice == at_frame_address) {
        // Walks outward from the selected frame to the one whose arguments address matches. An
        // address of 0 matches nothing and leaves FRAME null.
        for (frame_info *f = selected_frame_if_frames(); f && frame_addr != 0;
             f = get_prev_frame(f))
          if (get_frame_args_address(f) == frame_addr) {
            frame = f;
            break;
          }
      } else {
        frame = selected_frame_if_frames();
      }
    }
    // A floating root gets no valid_block further down, so it is not tied to a frame and follows
    // the current selection.
    if (choice == floating_frame) root->floating = true;

    innermost_block_recorder tracker(TRACK_SYMBOL_BLOCKS | TRACK_REGISTER_BLOCKS);
    const block *context = frame ? get_frame_block(frame, nullptr) : nullptr;
    try {
      const char *cursor = expression;
      root->exp = parse_expression_core(&cursor, 0, context, 0, nullptr, &tracker, nullptr);
    } catch (const zek_exception_error &) {
      // A parse error is answered with null and its message is dropped, so callers must test the
      // result. The unique_ptr frees the node and its root record.
      return nullptr;
    }
    int first = root->exp->nelts > 0 ? root->exp->elts[0].opcode : OP_NULL;
    if (first == OP_TYPE || first == OP_TYPEOF || first == OP_DECLTYPE) {
      zek_stderr->write_string("Attempt to use a type name as an expression.\n");
      return nullptr;
    }
    var->format = FORMAT_NATURAL;
    root->valid_block = root->floating ? nullptr : tracker.recorded;
    var->name = expression;
    var->path_expr = expression;

    frame_info *old_selected = nullptr;
    // The tracker recorded a block, so the expression uses names or registers that mean something
    // only in a particular frame. The frame is kept by its id, which is how root_value_in_scope
    // finds it again at a later update.
    if (root->valid_block) {
      if (frame == nullptr) raise_error("Failed to find the specified frame");
      root->frame = get_frame_id(frame);
      old_selected = selected_frame_if_frames();
      make_frame_selected(frame);
    }

    value *val = nullptr;
    try {
      val = evaluate_full_expression(root->exp.get());
    } catch (const zek_exception_error &ex) {
      pass_on_target_closed(ex);
      val = nullptr;
    }
    // An expression that cannot be read now still makes a variable object: it has a type and no
    // value, and a later update may fill the value in.
    if (val == nullptr) {
      var->type = value_type(evaluate_expression_type(root->exp.get()));
    } else {
      bool real_type_found = false;
      var->type = value_display_type(val, false, &real_type_found);
      // When the display type is the type found at run time, the value is cast to it so that value
      // and type agree.
      if (real_type_found) val = value_cast(var->type, val);
    }
    const language_defn *lang = root->exp->language;
    // Must be set before the value is installed, because install_new_value asks these operations
    // whether the node is changeable. C's operations serve when the expression has no language.
    root->lang_ops = lang ? lang->la_varobj_language_ops : &c_varobj_ops;
    install_new_value(var.get(), val, true);
    if (old_selected) make_frame_selected(old_selected);
  }
  // Without a name the node stays out of the table and the root list, and only the caller knows of
  // it and must delete it. A duplicate name raises here and the unique_ptr frees the new node.
  if (obj_name != nullptr) {
    var->obj_name = obj_name;
    register_varobj(var.get());
  }
  return var.release();
}

varobj *find_varobj(const char *obj_name) {
  std::string name = obj_name;
  for (vlist *cv = state().table[bucket_of(name)]; cv; cv = cv->next)
    if (cv->var->obj_name == name) return cv->var;
  // A missing name raises, so callers never get null.
  raise_error("Variable object not found");
}

int delete_varobj(varobj *var, bool only_children) {
  int counter = 0;
  delete_varobj_tree(&counter, var, only_children, true);
  return counter;
}

void for_each_root_varobj(void (*func)(varobj *var, void *data), void *data) {
  varobj_root_info *r = state().roots;
  while (r) {
    // Read before FUNC runs, as FUNC may delete the root. A root that FUNC registers goes to the
    // head of the list and is not visited in this walk.
    varobj_root_info *next = r->next;
    func(r->rootvar, data);
    r = next;
  }
}

void invalidate_varobjs() {
  for_each_root_varobj(
      [](varobj *var, void *) {
        // Roots bound to no block, as with globals, can be parsed again from their name. A root
        // that lost its block with an object file also has none, and block_gone keeps it from
        // being taken for a global.
        if (var->root->floating || (var->root->valid_block == nullptr && !var->root->block_gone)) {
          varobj *tmp = nullptr;
          try {
            tmp = create_varobj(nullptr, var->name.c_str(), 0, in_current_frame);
          } catch (const zek_exception_error &) {
            tmp = nullptr;
          }
          if (tmp != nullptr) {
            // As in value_of_root, the old node leaves the table before the new one enters it
            // under the same name.
            tmp->obj_name = var->obj_name;
            delete_varobj(var, false);
            register_varobj(tmp);
            return;
          }
        }
        // The node stays registered and can still be found by name. The flag sits in the shared
        // root record, so the whole tree turns invalid at once.
        var->root->is_valid = false;
      },
      nullptr);
}

namespace {

bool type_of_objfile(type *t, objfile *of) {
  return t && TYPE_OBJFILE_OWNED(t) && TYPE_OBJFILE(t) == of;
}

bool value_of_objfile(value *v, objfile *of) {
  return v && (type_of_objfile(v->type, of) || type_of_objfile(v->enclosing_type, of));
}

// Whether a node of the tree holds a type or value of OF.
bool tree_holds_objfile(const varobj *var, objfile *of) {
  if (type_of_objfile(var->type, of) || value_of_objfile(var->value.get(), of)) return true;
  // An item read ahead by the iterator is not a child yet, but it holds a value all the same.
  if (var->visualizer.saved_item && value_of_objfile(var->visualizer.saved_item->value.get(), of))
    return true;
  for (const varobj *child : var->children)
    if (child && tree_holds_objfile(child, of)) return true;
  return false;
}

// A root whose expression, block or values lean on an object file about to
// go keeps nothing of it: its children and value go, its type is copied
// out, and but for a floating root (evaluated afresh at each update) it is
// invalid from now on.
void forget_objfile_in_varobj(varobj *var, void *data) {
  auto *of = static_cast<objfile *>(data);
  varobj_root_info *root = var->root;
  // The expression and the block are asked first, and the tree is searched only when neither uses
  // the object file. Trees that do not touch it are left as they are.
  bool uses = root->exp && exp_uses_objfile(root->exp.get(), of);
  if (root->valid_block && symbol_lookup_hooks().objfile_of_block(root->valid_block) == of)
    uses = true;
  if (!uses && !tree_holds_objfile(var, of)) return;
  delete_children(var);
  var->num_children = -1;
  var->visualizer.child_iter.reset();
  var->visualizer.saved_item.reset();
  var->value = value_counted_ref();
  var->print_value.clear();
  // The copy has to be made while the object file's types still exist. The table lives only for
  // this one copy.
  if (type_of_objfile(var->type, of)) {
    htab *copied = new_copied_types_table(of);
    var->type = copy_type_recursive(of, var->type, copied);
    htab_destroy(copied);
  }
  root->exp.reset();
  // Noted before the block pointer is cleared, as afterwards the root would look like one that
  // never had a block.
  if (root->valid_block) root->block_gone = true;
  root->valid_block = nullptr;
  if (!root->floating) root->is_valid = false;
}

void forget_objfile_in_varobjs(objfile *of) {
  if (of) for_each_root_varobj(forget_objfile_in_varobj, of);
}

}  // namespace

// --- queries -------------------------------------------------------------------------

const std::string &varobj_object_name(const varobj *var) { return var->obj_name; }
std::string varobj_expression(const varobj *var) { return ops_of(var)->variable_name(var); }
varobj_display_formats varobj_display_format(const varobj *var) { return var->format; }
bool varobj_is_frozen(const varobj *var) { return var->frozen; }
void set_varobj_frozen(varobj *var, bool frozen) { var->frozen = frozen; }
bool varobj_is_floating(const varobj *var) { return var->root->floating; }
const language_defn *varobj_root_language(const varobj *var) {
  // A root can be without an expression once its object file is gone; the current language then
  // stands in.
  return var->root->exp ? var->root->exp->language : current_language();
}

// Gives -1 for a root bound to no block and for one without a positive thread number.
int varobj_thread_id(const varobj *var) {
  return var->root->valid_block && var->root->thread_id > 0 ? var->root->thread_id : -1;
}

bool varobj_is_cplus_fake_child(const varobj *var) { return !var->type && !var->value; }

bool varobj_is_anonymous_child(const varobj *var) {
  return var->name == "<anonymous struct>" || var->name == "<anonymous union>";
}

std::string varobj_type_text(const varobj *var) {
  if (varobj_is_cplus_fake_child(var) || !var->root->is_valid || var->type == nullptr) return "";
  return type_as_string(var->type);
}

type *varobj_declared_type(const varobj *var) { return var->type; }

type *varobj_value_type(const varobj *var) {
  // Prefers the value's own type to the declared one, then looks through typedefs and one
  // reference: a typedef for int& gives int. Null when the node has neither type nor value.
  type *t = var->value ? value_type(var->value.get()) : var->type;
  if (t == nullptr) return nullptr;
  t = check_typedef(t);
  if ((TYPE_CODE(t) == TYPE_CODE_REF || TYPE_CODE(t) == TYPE_CODE_RVALUE_REF) &&
      TYPE_TARGET_TYPE(t))
    t = check_typedef(TYPE_TARGET_TYPE(t));
  return t;
}

int varobj_child_count(varobj *var) {
  // The symbols an invalid root stood on are gone: nothing is read.
  if (!var->root->is_valid) return 0;
  if (var->num_children == -1) {
    if (varobj_is_dynamic(var)) {
      bool cchanged = false;
      // A range of 0 to 0 makes no child and reads at most one item, which is saved. A printer's
      // node therefore counts 0 until its children are listed, and the saved item is what tells
      // that there are some.
      if (!update_dynamic_children(var, nullptr, nullptr, nullptr, nullptr, &cchanged, false, 0, 0))
        var->num_children = ops_of(var)->child_count(var);
    } else {
      var->num_children = ops_of(var)->child_count(var);
    }
  }
  return var->num_children >= 0 ? var->num_children : 0;
}

bool varobj_has_more_children(varobj *var, int to) {
  // With two children made and a third item saved, TO 1 is true because child 1 exists, TO 2 is
  // true because of the saved item, and TO 3 is false.
  if (var->children.size() > static_cast<size_t>(to < 0 ? 0 : to) && to >= 0) return true;
  return (to < 0 || var->children.size() == static_cast<size_t>(to)) &&
         var->visualizer.saved_item != nullptr;
}

const std::vector<varobj *> &list_varobj_children(varobj *var, int *from, int *to) {
  if (!var->root->is_valid) {
    clamp_child_range(var->children.size(), from, to);
    return var->children;
  }
  // From now on update_varobj refreshes this node's children; before the first listing it only
  // peeks at whether a printer has any.
  var->visualizer.children_requested = true;
  if (varobj_is_dynamic(var)) {
    bool cchanged = false;
    update_dynamic_children(var, nullptr, nullptr, nullptr, nullptr, &cchanged, false, 0, *to);
    clamp_child_range(var->children.size(), from, to);
    return var->children;
  }
  if (var->num_children == -1) var->num_children = ops_of(var)->child_count(var);
  if (var->num_children == -1) return var->children;
  // New slots start as null and the loop fills just the null ones, so existing children keep their
  // identity, and slots emptied by a deletion are filled again.
  if (var->children.size() < static_cast<size_t>(var->num_children))
    var->children.resize(static_cast<size_t>(var->num_children), nullptr);
  for (int i = 0; i < var->num_children; ++i) {
    if (var->children[static_cast<size_t>(i)] != nullptr) continue;
    std::string name = ops_of(var)->child_name(var, i);
    value *v = ops_of(var)->child_value(var, i);
    var->children[static_cast<size_t>(i)] = create_varobj_child(var, i, name, v);
  }
  clamp_child_range(var->children.size(), from, to);
  return var->children;
}

const std::string &varobj_get_path_expr(const varobj *var) {
  // Worked out on first request and kept in the node, in spite of the const parameter. A root
  // already has its path from creation.
  if (var->path_expr.empty() && !is_root(var))
    const_cast<varobj *>(var)->path_expr = ops_of(var)->child_path_expr(var);
  return var->path_expr;
}

const varobj *path_expr_parent_of(const varobj *var) {
  const varobj *parent = var;
  while (!is_root(parent) && !ops_of(parent)->is_path_expr_parent(parent)) parent = parent->parent;
  // What a printer lists is not reached by an expression of the language, so no path can be built
  // through it.
  if (has_pretty_printer(parent))
    raise_error("Invalid variable object (child of a dynamic varobj)");
  return parent;
}

bool varobj_editable_p(const varobj *var) {
  // A not_lval value has no place in the program that could be written. Aggregates and functions
  // are refused below even when they have one.
  if (!var->root->is_valid || !var->value || value_lval_const(var->value.get()) == not_lval)
    return false;
  switch (TYPE_CODE(varobj_value_type(var))) {
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION:
    case TYPE_CODE_ARRAY:
    case TYPE_CODE_FUNC:
    case TYPE_CODE_METHOD:
      return false;
    default:
      return true;
  }
}

int varobj_attributes(const varobj *var) { return varobj_editable_p(var) ? 1 : 0; }

bool varobj_value_is_changeable_p(const varobj *var) {
  return ops_of(var)->value_is_changeable(var);
}

// An aggregate is not compared by its own text; changes inside it show up through its children.
bool default_value_is_changeable(const varobj *var) {
  if (varobj_is_cplus_fake_child(var)) return false;
  switch (TYPE_CODE(varobj_value_type(var))) {
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION:
    case TYPE_CODE_ARRAY:
      return false;
    default:
      return true;
  }
}

// --- values ------------------------------------------------------------------------------

varobj_display_formats set_varobj_display_format(varobj *var, varobj_display_formats format) {
  // A format out of range falls back to natural, which keeps the index into format_letters valid.
  var->format = format >= FORMAT_NATURAL && format <= FORMAT_ZHEXADECIMAL ? format : FORMAT_NATURAL;
  // The stored text is made again in the new format, because the next update compares against it.
  // Otherwise a value of 16 stored as "16" and printed as "0x10" after a switch to hexadecimal
  // would be reported as changed.
  if (varobj_value_is_changeable_p(var) && var->value && !value_lazy(var->value.get()))
    var->print_value = varobj_value_text(var->value.get(), var->format, var);
  return var->format;
}

std::string varobj_formatted_value(const varobj *var, varobj_display_formats format) {
  if (!var->root->is_valid) return "";
  if (has_pretty_printer(var)) return varobj_value_text(var->value.get(), var->format, var);
  return ops_of(var)->value_text(var, format);
}

std::string varobj_current_value_text(const varobj *var) {
  return varobj_formatted_value(var, var->format);
}

std::string varobj_value_text(value *v, varobj_display_formats format, const varobj *var) {
  if (v == nullptr) return "";
  if (var && has_pretty_printer(var)) return visualized_value_text(v, format, var);
  return plain_value_text(v, format);
}

bool varobj_set_value(varobj *var, const char *expression) {
  zek_assert_as(varobj_editable_p(var), "varobj_editable_p (var)");
  // Numbers in the assigned expression are read as decimal whatever input radix the user has set;
  // the old radix comes back when the function is left.
  scoped_restore_value radix(radix_config.input_radix, 10u);
  value *val;
  try {
    expression_up exp = parse_whole_expression(expression);
    val = evaluate_full_expression(exp.get());
  } catch (const zek_exception_error &ex) {
    pass_on_target_closed(ex);
    return false;
  }
  zek_assert_as(varobj_value_is_changeable_p(var), "varobj_value_is_changeable_p (var)");
  zek_assert_as(!value_lazy(var->value.get()), "!value_lazy (var->value)");
  value *assigned;
  try {
    assigned = value_assign(var->value.get(), value_decay_array(val));
  } catch (const zek_exception_error &ex) {
    pass_on_target_closed(ex);
    return false;
  }
  // Installing clears UPDATED, and the result is stored after that. The stored text already
  // matches the assigned value, so without this mark the next update would not report the
  // assignment.
  var->updated = install_new_value(var, assigned, false);
  return true;
}

std::vector<varobj_change> update_varobj(varobj **var_handle, bool is_explicit) {
  std::vector<varobj_change> result;
  varobj *var = *var_handle;
  // Freezing holds back implicit updates only; an explicit one on the frozen node itself still
  // goes ahead.
  if (!is_explicit && var->frozen) return result;
  if (!var->root->is_valid) {
    varobj_change r;
    r.var = var;
    r.status = VAROBJ_INVALID;
    result.push_back(r);
    return result;
  }

  // An explicit stack replaces recursion. Children are pushed last to first, so they are popped in
  // their own order, and a parent's record comes before those of its children.
  std::vector<varobj_change> stack;
  if (is_root(var)) {
    varobj_change r;
    bool type_changed = false;
    value *new_value = value_of_root(var_handle, &type_changed);
    // value_of_root may have deleted the old node and put a new one in the handle, so the pointer
    // must be read again.
    var = *var_handle;
    r.var = var;
    if (refresh_varobj_type(var, new_value)) type_changed = true;
    r.type_changed = type_changed;
    // After a type change the value is installed as an initial one, since comparing it with text
    // of the old type would mean nothing.
    r.changed = install_new_value(var, new_value, type_changed);
    if (new_value == nullptr) r.status = VAROBJ_NOT_IN_SCOPE;
    r.value_installed = true;
    // Children are not visited while the root is out of scope. Losing the value counts as a change
    // once; at the next update there is none before or after, so nothing is reported again.
    if (r.status == VAROBJ_NOT_IN_SCOPE) {
      if (r.type_changed || r.changed) result.push_back(r);
      return result;
    }
    stack.push_back(r);
  } else {
    // Updating a child does not evaluate the root again: the loop fetches its value through its
    // parent as it stands.
    varobj_change r;
    r.var = var;
    stack.push_back(r);
  }

  while (!stack.empty()) {
    varobj_change r = stack.back();
    stack.pop_back();
    varobj *v = r.var;
    if (!r.value_installed) {
      value *new_value = ops_of(v)->child_value(v->parent, v->index);
      if (refresh_varobj_type(v, new_value)) r.type_changed = true;
      type *new_type =
          new_value ? value_type(new_value) : ops_of(v)->child_type(v->parent, v->index);
      // The language may find that the new value has a different set of children. They are dropped
      // and the count and listed range go back to unset, so the next listing starts afresh.
      // Languages without this test leave the pointer null.
      if (v->num_children >= 0 && ops_of(v)->value_has_mutated_test &&
          ops_of(v)->value_has_mutated_test(v, new_value, new_type)) {
        delete_children(v);
        v->num_children = -1;
        v->from = v->to = -1;
        v->type = new_type;
        r.type_changed = true;
      }
      if (install_new_value(v, new_value, r.type_changed)) {
        r.changed = true;
        v->updated = false;
      }
    }
    if (varobj_is_dynamic(v)) {
      if (v->frozen) continue;
      // Nobody has listed these children, so none are made. One item is read ahead, and going from
      // nothing known to something counts as a change.
      if (!v->visualizer.children_requested) {
        if (v->children.empty() && !v->visualizer.saved_item) {
          bool dummy = false;
          update_dynamic_children(v, nullptr, nullptr, nullptr, nullptr, &dummy, false, 0, 0);
          if (!v->children.empty() || v->visualizer.saved_item) r.changed = true;
        }
        if (r.changed) result.push_back(r);
        continue;
      }
      std::vector<varobj *> changed, type_changed, newobj, unchanged;
      bool cchanged = false;
      // When the printer gives no iterator, the node falls through to the ordinary walk over its
      // children below.
      if (update_dynamic_children(v, &changed, &type_changed, &newobj, &unchanged, &cchanged, true,
                                  v->from, v->to)) {
        if (cchanged || !newobj.empty()) {
          r.children_changed = true;
          r.new_children = newobj;
        }
        // These children received their values in update_dynamic_children, so they go on the stack
        // marked as installed and the loop only goes on to their own children. New children are
        // reported in the parent's record instead.
        auto push = [&](const std::vector<varobj *> &list, bool is_changed, bool is_type) {
          for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (!is_changed && (*it)->frozen) continue;
            varobj_change c;
            c.var = *it;
            c.changed = is_changed;
            c.type_changed = is_type;
            c.value_installed = true;
            stack.push_back(c);
          }
        };
        push(type_changed, true, true);
        push(changed, true, false);
        push(unchanged, false, false);
        if (r.changed || r.children_changed) result.push_back(r);
        continue;
      }
    }
    // Null slots are deleted children. A frozen child is skipped with everything below it.
    for (auto it = v->children.rbegin(); it != v->children.rend(); ++it) {
      varobj *child = *it;
      if (child == nullptr || child->frozen) continue;
      varobj_change c;
      c.var = child;
      stack.push_back(c);
    }
    if (r.changed || r.type_changed) result.push_back(r);
  }
  return result;
}

void enable_varobj_pretty_printing() { state().pretty_printing = true; }

bool varobj_is_dynamic(const varobj *var) { return has_pretty_printer(var); }

std::string varobj_display_hint(const varobj *var) {
  if (!zek_python_initialized() || !has_pretty_printer(var)) return "";
  return ext().printer_display_hint(var->visualizer.pretty_printer);
}

void set_varobj_visualizer(varobj *var, const char *visualizer) {
  if (!zek_python_start()) return;
  ext_object *constructor = ext().evaluate_in_main(visualizer);
  if (constructor == nullptr) {
    ext().print_error();
    raise_error("Could not evaluate visualizer expression: %s", visualizer);
  }
  build_visualizer(var, constructor);
  // build_visualizer took a reference of its own, so the one from the evaluation is given back.
  // The old children came from the previous way of listing and are dropped as well.
  ext_decref(constructor);
  delete_children(var);
  var->num_children = -1;
}

unsigned &varobjdebug() { return state().debug; }

// Deleting the head root also unlinks it, which is what ends the loop. With the counter back at
// zero the next generated name is "var1" again.
void reset_varobjs() {
  while (state().roots) delete_varobj(state().roots->rootvar, false);
  // Named children of deleted roots went with them; anything left is a
  // temporary the caller owns.
  state().counter = 0;
  state().pretty_printing = false;
}

void _initialize_varobj() {
  // Lets the trees drop their expressions, values and types from an object file while it is being
  // freed, before they could point into it afterwards.
  zek::observers::events.free_objfile.add_observer(forget_objfile_in_varobjs);
  add_setshow_zuinteger_setting(
      "varobj", class_internals, &state().debug, "Set varobj debugging.", "Show varobj debugging.",
      "When non-zero, varobj debugging is enabled.", nullptr,
      [](ui_file *file, int, cmd_list_element *, const char *value) {
        file->print_formatted("Varobj debugging is %s.\n", value);
      },
      &cli_lists.setdebuglist, &cli_lists.showdebuglist);
}
