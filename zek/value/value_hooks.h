// What the values ask of the floors above them: calling a function of the
// program from an expression, and reading a variable the way its language
// reads it.  Each floor that answers installs its
// interface once at load; until then a call is refused as one without a
// process.
#pragma once

#include <vector>

#include "zek/support/installed_interface.h"

struct block;
struct frame_info;
struct symbol;
struct type;
struct value;

// The run floor's calls of the program's functions (infrun/infcall).
class inferior_call_interface {
 public:
  virtual ~inferior_call_interface() = default;
  // Calls FUNCTION with ARGS; DEFAULT_RETURN_TYPE stands when the
  // function's type gives none.  Refused as a call without a process.
  virtual value *call_function(value *function, type *default_return_type,
                               const std::vector<value *> &args);
};
inferior_call_interface &inferior_call_hooks();

// The value as printed under an Ada language record: its type fixed for
// the object (zek/ada).
class ada_printing_interface {
 public:
  virtual ~ada_printing_interface() = default;
  virtual value *fix_for_printing(value *v);
};
ada_printing_interface &ada_printing_hooks();

// The variable read by its language's reader (zek/lang).
class variable_reader_interface {
 public:
  virtual ~variable_reader_interface() = default;
  virtual value *read_variable(symbol *var, const block *var_block, frame_info *frame);
};
variable_reader_interface &variable_reader_hooks();

// A function of the program called through the installed answers.
value *call_function_in_inferior(value *function, type *default_return_type,
                                 const std::vector<value *> &args);

// The refusal of a call whose function's return type is unknown.
[[noreturn]] void error_unknown_return_type(const char *func_name);
