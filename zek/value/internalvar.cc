// Convenience variables: each holds one counted value detached from the
// all-values chain, so that it outlives the command that set it.
#include "zek/value/internalvar.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/lang/builtin_types.h"
#include "zek/lang/types.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/value";

struct convenience_function {
  std::string name;
  internal_function_handler handler;
  void *cookie;
};

struct internalvar {
  std::string name;
  value_counted_ref contents;  // none while void
  std::unique_ptr<convenience_function> function;
};

namespace {

std::vector<value_counted_ref> &history() {
  static std::vector<value_counted_ref> entries;
  return entries;
}

std::map<std::string, std::unique_ptr<internalvar>> &variables() {
  static std::map<std::string, std::unique_ptr<internalvar>> table;
  return table;
}

}  // namespace

internalvar *lookup_internalvar(const char *name) {
  auto &table = variables();
  auto it = table.find(name);
  if (it != table.end()) return it->second.get();
  auto var = std::make_unique<internalvar>();
  var->name = name;
  internalvar *raw = var.get();
  table.emplace(name, std::move(var));
  return raw;
}

internalvar *lookup_only_internalvar(const char *name) {
  auto &table = variables();
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second.get();
}

void set_internalvar(internalvar *var, value *val) {
  if (var->function) raise_error("Cannot overwrite convenience function %s", var->name.c_str());
  // The variable keeps its own fetched copy, not tied to the program.
  value *copy = value_duplicate(val);
  if (value_lazy(copy)) value_fetch_lazy(copy);
  copy->lval = not_lval;
  copy->location = {};
  copy->modifiable = 1;
  value_set_parent(copy, nullptr);
  copy->bitsize = 0;
  copy->bitpos = 0;
  copy->offset = 0;
  var->contents = value_detach_from_chain(copy);
}

void set_internalvar_integer(internalvar *var, LONGEST n) {
  const builtin_types *bt = arch_builtin_types(current_architecture());
  type *t = n >= INT32_MIN && n <= INT32_MAX ? bt->bt_int : bt->bt_long_long;
  scoped_value_mark mark;
  set_internalvar(var, value_from_integer(t, n));
}

void set_internalvar_component(internalvar *var, LONGEST offset, LONGEST bitpos, LONGEST bitsize,
                               value *newval) {
  if (!var->contents) raise_error("Left operand of assignment is not an lvalue.");
  zek_byte *addr = value_get_writable_contents(var->contents.get());
  if (bitsize)
    store_bit_field(value_type(newval), addr + offset, value_to_longest(newval), bitpos,
                    static_cast<int>(bitsize));
  else
    std::memcpy(addr + offset, value_get_contents(newval),
                TYPE_LENGTH(check_typedef(value_type(newval))));
}

void clear_internalvar(internalvar *var) { var->contents.reset(); }

value *internalvar_value(zekarch *arch, internalvar *var) {
  value *v;
  if (var->function) {
    if (!arch) arch = current_architecture();
    v = new_value(arch_builtin_types(arch)->bt_internal_fn);
  } else if (!var->contents) {
    if (!arch) arch = current_architecture();
    v = new_value(arch_builtin_types(arch)->bt_void);
  } else {
    v = value_duplicate(var->contents.get());
  }
  v->lval = lval_internalvar;
  v->location.var = var;
  return v;
}

bool get_internalvar_integer(internalvar *var, LONGEST *result) {
  if (!var->contents) return false;
  type *t = check_typedef(value_type(var->contents.get()));
  if (TYPE_CODE(t) != TYPE_CODE_INT) return false;
  *result = unpack_as_longest(t, value_get_contents(var->contents.get()));
  return true;
}

const char *internalvar_name(const internalvar *var) { return var->name.c_str(); }

void clear_all_internalvars() {
  variables().clear();
  history().clear();
}

int value_history_append(value *val) {
  if (value_lazy(val)) value_fetch_lazy(val);
  // The location kind stays, so the user can see where it came from.
  val->modifiable = 0;
  history().push_back(value_detach_from_chain(val));
  return static_cast<int>(history().size());
}

value *value_history_entry(int number) {
  int length = static_cast<int>(history().size());
  int absolute = number;
  if (absolute <= 0) absolute += length;
  if (absolute <= 0) {
    if (number == 0) raise_error("The history is empty.");
    raise_error("History does not go back to $$%d.", -number);
  }
  if (absolute > length) raise_error("History has not yet reached $%d.", absolute);
  return value_duplicate(history()[absolute - 1].get());
}

int value_history_length() { return static_cast<int>(history().size()); }

void register_internal_function(const char *name, const char *, internal_function_handler handler,
                                void *cookie) {
  internalvar *var = lookup_internalvar(name);
  var->contents.reset();
  var->function.reset(new convenience_function{name, handler, cookie});
}

static convenience_function *function_of(value *val) {
  zek_assert_as(value_lval_const(val) == lval_internalvar, "VALUE_LVAL (val) == lval_internalvar");
  internalvar *var = value_internalvar_slot(val);
  zek_assert_as(var && var->function, "result");
  return var->function.get();
}

const char *value_internal_function_name(value *val) { return function_of(val)->name.c_str(); }

value *call_internal_function(zekarch *arch, const language_defn *lang, value *func, int argc,
                              value **argv) {
  convenience_function *fn = function_of(func);
  return fn->handler(arch, lang, fn->cookie, argc, argv);
}
