// Convenience variables, convenience functions and the value history; each
// held value is detached from the all-values chain so that it outlives the
// command that made it.
#include "zek/value/internalvar.h"
#include "zek/support/session_reset.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include "libmoru/hashtab.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_hooks.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/completer.h"
#include "zek/types/builtin_types.h"
#include "zek/value/type_compare.h"
#include "zek/types/types.h"
#include "zek/value/extension.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zek/arch/trace_hooks.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/value";

struct convenience_function {
  std::string name;
  internal_function_handler handler;
  void *cookie;
};

struct internalvar {
  internalvar *next = nullptr;
  std::string name;
  internalvar_kind kind = IVAR_EMPTY;
  // IVAR_VALUE
  value_counted_ref held;
  // IVAR_MAKER
  const internalvar_funcs *funcs = nullptr;
  void *data = nullptr;
  // IVAR_FUNCTION
  convenience_function *function = nullptr;
  bool canonical = false;
  // IVAR_INTEGER
  type *int_type = nullptr;
  LONGEST integer = 0;
  // IVAR_STRING
  std::string text;
};

namespace {

// The list head; the records themselves are owned by the store.
internalvar *internalvars = nullptr;
std::vector<std::unique_ptr<internalvar>> &internalvar_store() {
  static std::vector<std::unique_ptr<internalvar>> store;
  return store;
}
std::vector<std::unique_ptr<convenience_function>> &function_store() {
  static std::vector<std::unique_ptr<convenience_function>> store;
  return store;
}
std::vector<value_counted_ref> &value_history() {
  static std::vector<value_counted_ref> history;
  return history;
}
// A prefix command's list, filled at start-up: a command table, not
// session state.
static cmd_list &functionlist() {
  static cmd_list list;
  return list;
}

}  // namespace

internalvar *lookup_only_internalvar(const char *name) {
  for (internalvar *var = internalvars; var; var = var->next)
    if (var->name == name) return var;
  return nullptr;
}

internalvar *new_internalvar(const char *name) {
  auto var = std::make_unique<internalvar>();
  var->name = name;
  var->next = internalvars;
  internalvars = var.get();
  internalvar_store().push_back(std::move(var));
  return internalvars;
}

internalvar *new_lazy_internalvar(const char *name, const internalvar_funcs *funcs, void *data) {
  internalvar *var = new_internalvar(name);
  var->kind = IVAR_MAKER;
  var->funcs = funcs;
  var->data = data;
  return var;
}

internalvar *lookup_internalvar(const char *name) {
  internalvar *var = lookup_only_internalvar(name);
  return var ? var : new_internalvar(name);
}

const char *internalvar_name(const internalvar *var) { return var->name.c_str(); }
internalvar_kind internalvar_get_kind(const internalvar *var) { return var->kind; }
internalvar *internalvar_list() { return internalvars; }
internalvar *internalvar_next(const internalvar *var) { return var->next; }

void internalvar_complete_names(completion_tracker &tracker, const char *text) {
  size_t length = std::strlen(text);
  for (internalvar *var = internalvars; var; var = var->next)
    if (var->name.compare(0, length, text) == 0) tracker.add_completion(var->name);
}

void clear_internalvar(internalvar *var) {
  switch (var->kind) {
    case IVAR_VALUE:
      var->held.reset();
      break;
    case IVAR_STRING:
      var->text.clear();
      break;
    case IVAR_MAKER:
      if (var->funcs->release_data) var->funcs->release_data(var->data);
      var->funcs = nullptr;
      var->data = nullptr;
      break;
    default:
      break;
  }
  var->kind = IVAR_EMPTY;
}

void set_internalvar_integer(internalvar *var, LONGEST n) {
  clear_internalvar(var);
  var->kind = IVAR_INTEGER;
  var->int_type = nullptr;
  var->integer = n;
}

void internalvar_set_string(internalvar *var, const char *text) {
  clear_internalvar(var);
  var->kind = IVAR_STRING;
  var->text = text;
}

void set_internalvar(internalvar *var, value *val) {
  if (var->kind == IVAR_FUNCTION && var->canonical)
    raise_error("Cannot overwrite convenience function %s", var->name.c_str());

  internalvar_kind new_kind;
  value_counted_ref new_value;
  convenience_function *new_function = nullptr;
  switch (TYPE_CODE(check_typedef(value_type(val)))) {
    case TYPE_CODE_VOID:
      new_kind = IVAR_EMPTY;
      break;
    case TYPE_CODE_INTERNAL_FUNCTION:
      zek_assert_as(value_lval_const(val) == lval_internalvar,
                    "VALUE_LVAL (val) == lval_internalvar");
      new_kind = IVAR_FUNCTION;
      new_function = val->location.var->function;
      break;
    default: {
      new_kind = IVAR_VALUE;
      value *copy = value_duplicate(val);
      copy->modifiable = 1;
      // Fetched now, so that a later use does not depend on the target;
      // a component is read from its own place before that place is
      // forgotten.
      if (value_lazy(copy)) value_fetch_lazy(copy);
      // The copy stands alone: no parent, no place inside one.
      value_set_parent(copy, nullptr);
      copy->bitsize = 0;
      copy->bitpos = 0;
      copy->offset = 0;
      remove_dynamic_property(DYN_PROP_DATA_LOCATION, value_type(copy));
      new_value = value_detach_from_chain(copy);
      break;
    }
  }

  // Nothing below may raise: the variable changes all at once.
  clear_internalvar(var);
  var->kind = new_kind;
  if (new_kind == IVAR_VALUE) var->held = std::move(new_value);
  if (new_kind == IVAR_FUNCTION) {
    var->function = new_function;
    var->canonical = false;
  }
}

void set_internalvar_component(internalvar *var, LONGEST offset, LONGEST bitpos, LONGEST bitsize,
                               value *newval) {
  if (var->kind != IVAR_VALUE)
    raise_internal_error(zek_source_file, __LINE__, "set_internalvar_component");
  value *held = var->held.get();
  zek_byte *addr = value_get_writable_contents(held);
  int unit_size = static_cast<int>(value_unit_size(held));
  if (bitsize)
    store_bit_field(value_type(held), addr + offset, value_to_longest(newval), bitpos,
                    static_cast<int>(bitsize));
  else
    std::memcpy(addr + offset * unit_size, value_get_contents(newval),
                TYPE_LENGTH(check_typedef(value_type(newval))));
}

value *internalvar_value(zekarch *arch, internalvar *var) {
  if (!arch) arch = current_architecture();
  const builtin_types *bt = arch_builtin_types(arch);

  if (trace_state_variable *tsv = lookup_tsv_by_name(var->name.c_str())) {
    LONGEST current = 0;
    tsv->value_known = target_trace_state_variable_value(tsv->number, &current);
    if (!tsv->value_known) return new_value(bt->bt_void);
    tsv->value = current;
    return value_from_integer(bt->bt_int64, current);
  }

  value *v;
  switch (var->kind) {
    case IVAR_EMPTY:
      v = new_value(bt->bt_void);
      break;
    case IVAR_FUNCTION:
      v = new_value(bt->bt_internal_fn);
      break;
    case IVAR_INTEGER:
      v = value_from_integer(var->int_type ? var->int_type : bt->bt_int, var->integer);
      break;
    case IVAR_STRING:
      v = value_from_char_array(var->text.data(), static_cast<int>(var->text.size()), bt->bt_char);
      break;
    case IVAR_VALUE:
      v = value_duplicate(var->held.get());
      if (value_lazy(v)) value_fetch_lazy(v);
      break;
    case IVAR_MAKER:
      return var->funcs->produce_value(arch, var, var->data);
    default:
      raise_internal_error(zek_source_file, __LINE__, "bad kind");
  }
  if (value_lval_const(v) != lval_computed) {
    v->lval = lval_internalvar;
    v->location.var = var;
  }
  return v;
}

bool get_internalvar_integer(internalvar *var, LONGEST *result) {
  if (var->kind == IVAR_INTEGER) {
    *result = var->integer;
    return true;
  }
  if (var->kind == IVAR_VALUE) {
    type *t = check_typedef(value_type(var->held.get()));
    if (TYPE_CODE(t) == TYPE_CODE_INT) {
      *result = value_to_longest(var->held.get());
      return true;
    }
  }
  return false;
}

bool internalvar_compile_to_agent(internalvar *var, agent_expr *expr, axs_value *value) {
  if (var->kind != IVAR_MAKER || !var->funcs->compile_to_agent) return false;
  var->funcs->compile_to_agent(var, expr, value, var->data);
  return true;
}

void clear_all_internalvars() {
  internalvar **link = &internalvars;
  while (*link) {
    internalvar *var = *link;
    if (var->kind == IVAR_FUNCTION && var->canonical) {
      link = &var->next;
      continue;
    }
    clear_internalvar(var);
    *link = var->next;
  }
  auto &store = internalvar_store();
  std::erase_if(store, [](const std::unique_ptr<internalvar> &var) {
    return !(var->kind == IVAR_FUNCTION && var->canonical);
  });
  clear_value_history();
}

// ---- convenience functions

static void internal_function_help_noop(const char *, int) {}

static cmd_list_element *add_internal_function(const char *name, const char *doc,
                                               internal_function_handler handler, void *cookie,
                                               bool owned) {
  internalvar *var = lookup_internalvar(name);
  auto function = std::make_unique<convenience_function>();
  function->name = name;
  function->handler = handler;
  function->cookie = cookie;
  clear_internalvar(var);
  var->kind = IVAR_FUNCTION;
  var->function = function.get();
  var->canonical = true;
  function_store().push_back(std::move(function));
  cmd_list_element *c =
      add_command(name, class_none, internal_function_help_noop, doc, &functionlist());
  if (owned) {
    c->name_owned = 1;
    c->doc_owned = 1;
  }
  return c;
}

void add_function_prefix_command() {
  add_prefix_command("function", class_none, internal_function_help_noop,
                     "Placeholder command for showing help on convenience functions.",
                     &functionlist(), "function ", 0, &cli_lists.cmdlist);
}

cmd_list_element *register_internal_function(const char *name, const char *doc,
                                             internal_function_handler handler, void *cookie) {
  return add_internal_function(name, doc, handler, cookie, false);
}

cmd_list_element *define_internal_function(const char *name, const char *doc,
                                           internal_function_handler handler, void *cookie) {
  return add_internal_function(name, doc, handler, cookie, false);
}

cmd_list_element *define_internal_function_owned(char *name, char *doc,
                                                 internal_function_handler handler, void *cookie) {
  return add_internal_function(name, doc, handler, cookie, true);
}

static convenience_function *function_of(value *val) {
  zek_assert_as(value_lval_const(val) == lval_internalvar, "VALUE_LVAL (val) == lval_internalvar");
  internalvar *var = val->location.var;
  zek_assert_as(var->kind == IVAR_FUNCTION, "result");
  return var->function;
}

const char *value_internal_function_name(value *val) { return function_of(val)->name.c_str(); }

value *call_internal_function(zekarch *arch, const language_defn *lang, value *func, int argc,
                              value **argv) {
  convenience_function *function = function_of(func);
  return function->handler(arch, lang, function->cookie, argc, argv);
}

// ---- value history

int value_history_append(value *val) {
  if (value_lazy(val)) value_fetch_lazy(val);
  // The location kind stays, so that the user can see where it came from.
  val->modifiable = 0;
  value_counted_ref held = value_detach_from_chain(val);
  value_history().push_back(std::move(held));
  return static_cast<int>(value_history().size());
}

int value_history_length() { return static_cast<int>(value_history().size()); }

value *value_history_entry(int number) {
  auto &history = value_history();
  LONGEST absolute = number;
  if (absolute <= 0) absolute += static_cast<LONGEST>(history.size());
  if (absolute <= 0) {
    if (number == 0) raise_error("The history is empty.");
    raise_error("History does not go back to $$%lld.", -static_cast<long long>(number));
  }
  if (absolute > static_cast<LONGEST>(history.size()))
    raise_error("History has not yet reached $%lld.", static_cast<long long>(absolute));
  return value_duplicate(history[static_cast<size_t>(absolute - 1)].get());
}

value *value_history_reference(const char *text, const char **end) {
  if (text[0] != '$') return nullptr;
  bool back = text[1] == '$';
  const char *digits = text + (back ? 2 : 1);
  const char *p = digits;
  while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
  if (*p == '_' || std::isalpha(static_cast<unsigned char>(*p))) return nullptr;
  int number;
  if (p == digits) {
    number = back ? -1 : 0;
    *end += back ? 2 : 1;
  } else {
    // Digits past any history length only need to stay out of range.
    long long n = 0;
    for (const char *d = digits; d < p && n < 1000000000; ++d) n = n * 10 + (*d - '0');
    if (n > 1000000000) n = 1000000000;
    number = static_cast<int>(back ? -n : n);
    *end = p;
  }
  return value_history_entry(number);
}

bool value_history_integer(const char *text, const char **end, LONGEST *result) {
  value *v = value_history_reference(text, end);
  if (v == nullptr || TYPE_CODE(check_typedef(value_type(v))) != TYPE_CODE_INT) return false;
  *result = value_to_longest(v);
  return true;
}

void clear_value_history() { value_history().clear(); }

namespace {

// A new session has set no convenience variable; the computed ones and the
// functions are the modules' own and stay.
void clear_set_internalvars() {
  for (internalvar *var = internalvars; var; var = var->next)
    if (var->kind == IVAR_VALUE || var->kind == IVAR_INTEGER || var->kind == IVAR_STRING)
      clear_internalvar(var);
}

}  // namespace

void keep_values_past_objfile(objfile *of) {
  htab *copied = new_copied_types_table(of);
  auto detach = [&](value *v) {
    if (TYPE_OBJFILE_OWNED(v->type) && TYPE_OBJFILE(v->type) == of)
      v->type = copy_type_recursive(of, v->type, copied);
    if (TYPE_OBJFILE_OWNED(v->enclosing_type) && TYPE_OBJFILE(v->enclosing_type) == of)
      v->enclosing_type = copy_type_recursive(of, v->enclosing_type, copied);
  };
  for (value_counted_ref &entry : value_history()) detach(entry.get());
  for (internalvar *var = internalvars; var; var = var->next) {
    if (var->kind == IVAR_VALUE) detach(var->held.get());
    if (var->kind == IVAR_INTEGER && var->int_type && TYPE_OBJFILE_OWNED(var->int_type) &&
        TYPE_OBJFILE(var->int_type) == of)
      var->int_type = copy_type_recursive(of, var->int_type, copied);
  }
  keep_extension_values_past_objfile(of, copied);
  htab_destroy(copied);
}

namespace {

// The command tables' number arguments and the shell's exit status go
// through the convenience variables and the history here.
class cli_variables final : public convenience_variable_interface {
 public:
  bool internalvar_integer(const char *name, LONGEST *result) override {
    return get_internalvar_integer(lookup_internalvar(name), result);
  }
  bool history_integer(const char *text, const char **end, LONGEST *result) override {
    return value_history_integer(text, end, result);
  }
  void set_internalvar_integer(const char *name, LONGEST value) override {
    ::set_internalvar_integer(lookup_internalvar(name), value);
  }
  void clear_internalvar(const char *name) override {
    ::clear_internalvar(lookup_internalvar(name));
  }
};

}  // namespace

void _install_internalvar() {
  register_session_reset(clear_set_internalvars);
  // A new session has printed nothing.
  register_session_reset(clear_value_history);
  static cli_variables answers;
  install_hooks<convenience_variable_interface>(answers);
}
