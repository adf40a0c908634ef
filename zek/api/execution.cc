// The program under the debugger as the front ends name it: see
// execution.h.
#include "zek/api/execution.h"

#include "zek/inferior/zekthread.h"
#include "zek/target/target.h"

std::string current_process_label() {
  if (inferior_ptid == null_ptid) return "No process";
  return top_target_pid_to_str(inferior_ptid);
}

std::string top_target_short_name() {
  target_ops *top = top_of_target_stack();
  return top ? top->identity().short_name : "";
}
