// What the Ravenscar thread target and the breakpoints need of the Ada
// task support on the roof: the check for the run time's task control
// block types, the task of a ptid, the live tasks and the task numbers.
// The Ada support installs its answers at start-up; without them the types
// are never found and no task exists.
#pragma once

#include <functional>
#include <vector>

#include "zek/support/installed_interface.h"
#include "zeksupport/ptid.h"

enum ada_task_state { ada_task_unactivated = 0, ada_task_runnable = 1, ada_task_terminated = 2 };

struct ada_task_info {
  ptid_t ptid;
  int state = ada_task_runnable;
  int base_cpu = 1;
};

// Null when the task control block types are found, else why not.
const char *ada_task_control_block_check();
// The task of the current inferior with exactly that ptid, or null.
ada_task_info *ada_task_info_by_ptid(ptid_t ptid);
// Calls back with every task that has not terminated.
void iterate_over_live_ada_tasks(const std::function<void(ada_task_info *)> &callback);

// Whether NUMBER is a task of the current inferior (none without Ada
// support), and the number of the task a ptid runs (0 when none).
bool ada_task_number_known(int number);
int ada_task_number_of_ptid(ptid_t ptid);

class ada_tasks_interface {
 public:
  virtual ~ada_tasks_interface() = default;
  // Null when the task control block types are found, else why not; the
  // default never finds them.
  virtual const char *control_block_check();
  // The defaults know no task.
  virtual bool task_number_valid(int number);
  virtual int task_number_of_ptid(ptid_t ptid);
  // Every task, terminated ones included, refreshed on each call; null
  // when there is no list.
  virtual std::vector<ada_task_info> *task_list();
};
