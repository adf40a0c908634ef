// What values need of execution control: calling a function in the
// program.  There is no process to run it in until execution control
// exists, so every call is refused.
#pragma once

#include <memory>
#include <vector>

struct type;
struct value;

value *call_function_in_inferior(value *function, type *default_return_type,
                                 const std::vector<value *> &args);

class readonly_detached_regcache;

// A thread's state saved before an inferior call: the caller's registers
// (and, once execution control exists, the rest of the thread's state).
struct inferior_call_state {
  explicit inferior_call_state(std::unique_ptr<readonly_detached_regcache> regs);
  ~inferior_call_state();
  std::unique_ptr<readonly_detached_regcache> registers;
};
readonly_detached_regcache *inferior_call_state_registers(inferior_call_state *state);
// Writes the saved state back into the current thread; consumes it.
void restore_inferior_call_state(std::unique_ptr<inferior_call_state> state);
