// History and convenience variables for scripts: see convenience.h.
#include "zek/api/convenience.h"

#include <memory>

#include "libmoru/strutil.h"
#include "zek/api/handles.h"
#include "zek/api/value_ref.h"
#include "zek/types/types.h"
#include "zek/value/internalvar.h"
#include "zek/value/value_ref_record.h"
#include "zek/value_record/value_record.h"
#include "zek/arch/arch_handles.h"

namespace {

// A front end's function as the value layer calls it: the handler and its
// cookie, kept as long as the value layer keeps the function.
struct front_end_function {
  convenience_function handler;
  void *cookie;
};

std::vector<std::unique_ptr<front_end_function>> &front_end_functions() {
  static std::vector<std::unique_ptr<front_end_function>> functions;
  return functions;
}

value *call_front_end_function(zekarch *arch, const language_defn *lang, void *cookie, int argc,
                               value **argv) {
  const auto *function = static_cast<const front_end_function *>(cookie);
  std::vector<value_ref> args;
  args.reserve(static_cast<size_t>(argc));
  for (int i = 0; i < argc; ++i) args.push_back(ref_of(argv[i]));
  // The result is a temporary of the command, which the chain keeps once
  // the reference goes.
  return record_of(function->handler(handle_of(arch), lang, function->cookie, args));
}

}  // namespace

value_ref history_value(int number) { return ref_of(value_history_entry(number)); }

value_ref convenience_variable(arch_handle arch, const char *name) {
  internalvar *var = lookup_only_internalvar(name);
  if (!var) return {};
  value *v = internalvar_value(record_of(arch), var);
  return TYPE_CODE(check_typedef(value_type(v))) == TYPE_CODE_VOID ? value_ref() : ref_of(v);
}

void set_convenience_variable(const char *name, const value_ref &v) {
  if (!v) {
    if (internalvar *var = lookup_only_internalvar(name)) clear_internalvar(var);
    return;
  }
  set_internalvar(lookup_internalvar(name), record_of(v));
}

void define_convenience_function(const char *name, const char *doc, convenience_function handler,
                                 void *cookie) {
  auto function = std::make_unique<front_end_function>(front_end_function{handler, cookie});
  define_internal_function_owned(checked_strdup(name), checked_strdup(doc), call_front_end_function,
                                 function.get());
  front_end_functions().push_back(std::move(function));
}
