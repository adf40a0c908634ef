// Ada tasks: the run time's registry of task control blocks read into a
// numbered task list per inferior, "info tasks" and "task".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "zeksupport/ptid.h"

struct thread_info;

struct ada_task_entry {
  ptid_t ptid = null_ptid;
  uint64_t task_id = 0;
  std::string name;  // at most 256 characters
  int state = 0;
  int priority = 0;
  uint64_t parent = 0;
  uint64_t called_task = 0;
  uint64_t caller_task = 0;
  int base_cpu = 0;
};

int ada_tasks_build_list();
int ada_get_task_number(thread_info *thread);
bool ada_task_number_valid(int number);
ada_task_entry *ada_task_by_ptid(ptid_t ptid);
void ada_tasks_for_each_live(const std::function<void(ada_task_entry *)> &callback);
// Null when the run time's types are found, else which one is missing.
const char *ada_tasks_read_tcb_types();

class ui_out;
struct inferior;
// The task table of the current inferior ("info tasks" and the machine
// interface's task list, which has a thread-id column): all tasks, or only
// the one ARG numbers.
void print_ada_task_info(ui_out *uiout, const char *arg, inferior *inf);
void _initialize_ada_tasks();
// What the Ravenscar layer and the breakpoints below ask of the tasks
// (done by the start-up; tests that read real tasks do it themselves).
void ada_tasks_install_hooks();
