// The value floor's hooks into the floors above: see value_hooks.h.
#include "zek/value/value_hooks.h"

#include "zek/support/installed_interface.h"
#include "zeksupport/errors.h"

value *inferior_call_interface::call_function(value *, type *, const std::vector<value *> &) {
  raise_error("You can't do that without a process to debug.");
}
inferior_call_interface &inferior_call_hooks() {
  return *installed_interface<inferior_call_interface>();
}

value *ada_printing_interface::fix_for_printing(value *) {
  raise_not_supported("Printing Ada values");
}
ada_printing_interface &ada_printing_hooks() {
  return *installed_interface<ada_printing_interface>();
}

value *variable_reader_interface::read_variable(symbol *, const block *, frame_info *) {
  raise_not_supported("Reading variables by their languages");
}
variable_reader_interface &variable_reader_hooks() {
  return *installed_interface<variable_reader_interface>();
}

value *call_function_in_inferior(value *function, type *default_return_type,
                                 const std::vector<value *> &args) {
  return inferior_call_hooks().call_function(function, default_return_type, args);
}

[[noreturn]] void error_unknown_return_type(const char *func_name) {
  if (func_name != nullptr)
    raise_error("'%s' has unknown return type; cast the call to its declared return type",
                func_name);
  raise_error("function has unknown return type; cast the call to its declared return type");
}
