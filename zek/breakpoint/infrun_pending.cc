// The step-over queries of the location list, answered by run control's
// in-line step-over record.
#include "zek/breakpoint/infrun_pending.h"

#include "zek/infrun/infrun.h"

int stepping_past_instruction_at(const address_space *aspace, CORE_ADDR address) {
  return step_over_covers_address(aspace, address) ? 1 : 0;
}
int thread_is_stepping_over_breakpoint(int thread) {
  return thread_steps_over_breakpoint(thread) ? 1 : 0;
}
int stepping_past_nonsteppable_watchpoint() { return step_over_removes_watchpoints(); }
