// Calling a function of the program from an expression: the dummy frame on
// the inferior's stack, the synchronous run to its return breakpoint, the
// returned value, and the settings that govern calls.
#pragma once

#include <memory>
#include <vector>

#include "zek/arch/frame.h"

struct type;
struct value;
struct suspend_state_snapshot;
class readonly_detached_regcache;

using dummy_frame_dtor_ftype = void (*)(void *data, int registers_valid);

// Inferior calls' settings.  A fresh session has those start-up left.
struct infcall_settings {
  bool may_call_functions_p = true;
  bool coerce_float_to_double_p = true;
  bool unwind_on_signal_p = false;
  bool unwind_on_terminating_exception_p = true;
};
extern infcall_settings infcall_config;

// Calls FUNCTION with ARGS (coerced in place); DEFAULT_RETURN_TYPE stands
// when the function's type gives none.  DUMMY_DTOR runs when the call's
// dummy frame is popped or discarded.
value *call_function_by_hand_dummy(value *function, type *default_return_type,
                                   std::vector<value *> &args, dummy_frame_dtor_ftype dummy_dtor,
                                   void *dummy_dtor_data);

// The code address FUNCTION calls; its return and function types when
// asked for (null when unknown).
CORE_ADDR find_function_address(value *function, type **retval_type, type **function_type);
// The name of the function at ADDRESS for messages, in BUF of SIZE bytes.
const char *get_function_name(CORE_ADDR address, char *buf, int size);

void _initialize_infcall();

// What a call asks the Fortran language while it is the current one:
// the type an argument is converted to, given its parameter's type (a
// pointer argument stays a pointer).  Installed by the Fortran language at
// load.
class fortran_call_interface {
 public:
  virtual ~fortran_call_interface() = default;
  virtual type *parameter_type(value *arg, type *param_type);
};
fortran_call_interface &fortran_call_hooks();
// The arguments a language's compiler passes in pieces (a D slice: its
// length and pointer), which that language (zek/lang/d/d_eval.cc) installs
// at load.
class call_argument_parts_interface {
 public:
  virtual ~call_argument_parts_interface() = default;
  // True, with the pieces to pass in ARG's place, when the callee at
  // FUNCTION takes ARG in pieces.
  virtual bool argument_parts(CORE_ADDR function, value *arg, type *param_type,
                              std::vector<value *> *parts);
};
call_argument_parts_interface &call_argument_parts_hooks();
