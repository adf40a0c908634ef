// The Ada task support as the floors beneath ask it: no task control block
// types, no tasks, until the Ada support installs its answers.
#include "zek/lang/ada_tasks_hooks.h"

#include <vector>

namespace {
ada_tasks_interface &ada_tasks_hooks() { return *installed_interface<ada_tasks_interface>(); }
}  // namespace

const char *ada_tasks_interface::control_block_check() {
  return "Cannot find Ada_Task_Control_Block type";
}
bool ada_tasks_interface::task_number_valid(int) { return false; }
int ada_tasks_interface::task_number_of_ptid(ptid_t) { return 0; }
std::vector<ada_task_info> *ada_tasks_interface::task_list() { return nullptr; }

const char *ada_task_control_block_check() { return ada_tasks_hooks().control_block_check(); }

bool ada_task_number_known(int number) { return ada_tasks_hooks().task_number_valid(number); }

int ada_task_number_of_ptid(ptid_t ptid) { return ada_tasks_hooks().task_number_of_ptid(ptid); }

ada_task_info *ada_task_info_by_ptid(ptid_t ptid) {
  if (std::vector<ada_task_info> *tasks = ada_tasks_hooks().task_list())
    for (ada_task_info &t : *tasks)
      if (t.ptid == ptid) return &t;
  return nullptr;
}

void iterate_over_live_ada_tasks(const std::function<void(ada_task_info *)> &callback) {
  if (std::vector<ada_task_info> *tasks = ada_tasks_hooks().task_list())
    for (ada_task_info &t : *tasks)
      if (t.state != ada_task_terminated) callback(&t);
}
