// History and convenience variables for scripts: see convenience.h.
#include "zek/api/convenience.h"

#include <type_traits>

#include "libmoru/strutil.h"
#include "zek/api/handles.h"
#include "zek/types/types.h"
#include "zek/value/internalvar.h"
#include "zek/value_record/value_record.h"

static_assert(std::is_same_v<convenience_function, internal_function_handler>);

value *history_value(int number) { return value_history_entry(number); }

value *convenience_variable(arch_handle arch, const char *name) {
  internalvar *var = lookup_only_internalvar(name);
  if (!var) return nullptr;
  value *v = internalvar_value(arch.get(), var);
  return TYPE_CODE(check_typedef(value_type(v))) == TYPE_CODE_VOID ? nullptr : v;
}

void set_convenience_variable(const char *name, value *v) {
  if (!v) {
    if (internalvar *var = lookup_only_internalvar(name)) clear_internalvar(var);
    return;
  }
  set_internalvar(lookup_internalvar(name), v);
}

void define_convenience_function(const char *name, const char *doc, convenience_function handler,
                                 void *cookie) {
  define_internal_function_owned(checked_strdup(name), checked_strdup(doc), handler, cookie);
}
