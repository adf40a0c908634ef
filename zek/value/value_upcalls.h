// What the values ask of the floors above them: calling a function of the
// program from an expression, and reading a variable the way its language
// reads it.  The run floor installs its hook when its
// module is loaded; until then a call is refused as one without a process.
#pragma once

#include <vector>

struct block;
struct frame_info;
struct symbol;
struct type;
struct value;

struct value_upcalls {
  // Calls FUNCTION with ARGS; DEFAULT_RETURN_TYPE stands when the
  // function's type gives none (infrun/infcall).
  value *(*call_function)(value *function, type *default_return_type,
                          const std::vector<value *> &args) = nullptr;
  // The value as printed under an Ada language record: its type fixed for
  // the object (zek/ada); unset, the value itself.
  value *(*fix_for_printing)(value *v) = nullptr;
  // The variable read by its language's reader (zek/lang); unset, the
  // default reading.
  value *(*read_variable)(symbol *var, const block *var_block, frame_info *frame) = nullptr;
};

// The installed hooks (one record for the process; main thread only).
value_upcalls &value_upcall_hooks();

// A function of the program called through the installed hook.
value *call_function_in_inferior(value *function, type *default_return_type,
                                 const std::vector<value *> &args);

// The refusal of a call whose function's return type is unknown.
[[noreturn]] void error_unknown_return_type(const char *func_name);
