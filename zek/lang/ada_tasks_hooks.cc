// The stand-in Ada task support: no task control block types, no tasks,
// unless hooks supply them.
#include "zek/lang/ada_tasks_hooks.h"
#include "zek/support/session_reset.h"

#include <vector>

namespace {

ada_tasks_hook_record &hooks() {
  static ada_tasks_hook_record h;
  return h;
}

const session_snapshot_registration hooks_reset(hooks());

std::vector<ada_task_info> *task_list() {
  return hooks().task_list ? hooks().task_list() : nullptr;
}

}  // namespace

const char *ada_task_control_block_check() {
  if (hooks().control_block_check) return hooks().control_block_check();
  return "Cannot find Ada_Task_Control_Block type";
}

bool ada_task_number_known(int number) {
  return hooks().task_number_valid && hooks().task_number_valid(number);
}

int ada_task_number_of_ptid(ptid_t ptid) {
  return hooks().task_number_of_ptid ? hooks().task_number_of_ptid(ptid) : 0;
}

ada_task_info *ada_task_info_by_ptid(ptid_t ptid) {
  if (std::vector<ada_task_info> *tasks = task_list())
    for (ada_task_info &t : *tasks)
      if (t.ptid == ptid) return &t;
  return nullptr;
}

void iterate_over_live_ada_tasks(const std::function<void(ada_task_info *)> &callback) {
  if (std::vector<ada_task_info> *tasks = task_list())
    for (ada_task_info &t : *tasks)
      if (t.state != ada_task_terminated) callback(&t);
}

ada_tasks_hook_record set_ada_tasks_hooks(const ada_tasks_hook_record &h) {
  ada_tasks_hook_record old = hooks();
  hooks() = h;
  return old;
}
