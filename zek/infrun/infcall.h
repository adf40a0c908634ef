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

extern bool may_call_functions_p;
extern bool coerce_float_to_double_p;
extern bool unwind_on_signal_p;
extern bool unwind_on_terminating_exception_p;

// Calls FUNCTION with ARGS (coerced in place); DEFAULT_RETURN_TYPE stands
// when the function's type gives none.  DUMMY_DTOR runs when the call's
// dummy frame is popped or discarded.
value *call_function_by_hand_dummy(value *function, type *default_return_type,
                                   std::vector<value *> &args, dummy_frame_dtor_ftype dummy_dtor,
                                   void *dummy_dtor_data);
value *call_function_in_inferior(value *function, type *default_return_type,
                                 const std::vector<value *> &args);

// The code address FUNCTION calls; its return and function types when
// asked for (null when unknown).
CORE_ADDR find_function_address(value *function, type **retval_type, type **function_type);
[[noreturn]] void error_unknown_return_type(const char *func_name);
// The name of the function at ADDRESS for messages, in BUF of SIZE bytes.
const char *get_function_name(CORE_ADDR address, char *buf, int size);

// The caller's state saved before a call, owned by the call's dummy frame:
// its suspend record and registers.
struct inferior_call_state {
  explicit inferior_call_state(suspend_state_snapshot *saved);
  // Registers alone (frame tests build dummy frames without a thread).
  explicit inferior_call_state(std::unique_ptr<readonly_detached_regcache> regs);
  ~inferior_call_state();
  inferior_call_state(const inferior_call_state &) = delete;
  inferior_call_state &operator=(const inferior_call_state &) = delete;

  suspend_state_snapshot *suspend = nullptr;
  std::unique_ptr<readonly_detached_regcache> registers;
};
readonly_detached_regcache *inferior_call_state_registers(inferior_call_state *state);
// Writes the saved state back into the current thread; consumes it.
void restore_inferior_call_state(std::unique_ptr<inferior_call_state> state);

void _initialize_infcall();
