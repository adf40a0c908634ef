// The value floor's hooks into the floors above: see value_upcalls.h.
#include "zek/value/value_upcalls.h"

#include "zeksupport/errors.h"

// A single process-wide record of hooks, built on first use, links the value code to the layers
// above it; the hook is looked up afresh at each call, so a later installation takes effect at
// once.
value_upcalls &value_upcall_hooks() {
  static value_upcalls hooks;
  return hooks;
}

value *call_function_in_inferior(value *function, type *default_return_type,
                                 const std::vector<value *> &args) {
  if (!value_upcall_hooks().call_function)
    raise_error("You can't do that without a process to debug.");
  return value_upcall_hooks().call_function(function, default_return_type, args);
}

[[noreturn]] void error_unknown_return_type(const char *func_name) {
  // A null name picks the wording without a name.
  if (func_name != nullptr)
    raise_error("'%s' has unknown return type; cast the call to its declared return type",
                func_name);
  raise_error("function has unknown return type; cast the call to its declared return type");
}
