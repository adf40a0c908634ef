// Calls into the program are refused without a process; the state saved
// before a call is kept for the dummy frame that stands for it.
#include "zek/infrun/infcall.h"

#include "zek/arch/regcache.h"
#include "zeksupport/errors.h"

value *call_function_in_inferior(value *, type *, const std::vector<value *> &) {
  raise_error("You can't do that without a process to debug.");
}

inferior_call_state::inferior_call_state(std::unique_ptr<readonly_detached_regcache> regs)
    : registers(std::move(regs)) {}
inferior_call_state::~inferior_call_state() = default;

readonly_detached_regcache *inferior_call_state_registers(inferior_call_state *state) {
  return state->registers.get();
}

void restore_inferior_call_state(std::unique_ptr<inferior_call_state> state) {
  current_thread_regcache()->restore(state->registers.get());
}
