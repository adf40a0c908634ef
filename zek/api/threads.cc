// The front ends' inferiors, threads and program spaces over the inferior
// floor's records.
#include "zek/api/threads.h"

#include <utility>

#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"

const std::vector<inferior *> &inferior_list() { return all_inferiors(); }
inferior *selected_inferior() { return current_inferior(); }
void select_inferior(inferior *inf) { set_current_inferior(inf); }
inferior *inferior_numbered(int number) { return find_inferior_by_number(number); }
inferior *add_inferior_with_own_spaces() { return add_inferior_with_spaces(); }
void remove_inferior(inferior *inf) { delete_inferior(inf); }
bool process_running() { return any_live_inferior(); }
bool program_executing() { return any_thread_running(); }
int inferior_number(const inferior *inf) { return inf->number; }
int inferior_pid(const inferior *inf) { return inf->pid; }
bool inferior_was_attached(const inferior *inf) { return inf->was_attached; }
program_space *inferior_program_space(const inferior *inf) { return inf->pspace; }
zekarch *inferior_architecture(const inferior *inf) { return inf->arch; }
std::optional<int64_t> inferior_exit_code(const inferior *inf) {
  if (!inf->exit_code_valid) return std::nullopt;
  return inf->exit_code;
}

inferior_environment &inferior_env(inferior *inf) { return inf->environment; }

std::vector<thread_info *> thread_list() { return all_threads_list(); }
bool has_selected_thread() { return inferior_ptid != null_ptid; }
thread_info *selected_thread() { return current_thread_or_null(); }
ptid_t selected_ptid() { return inferior_ptid; }
void select_thread(thread_info *thread) { switch_to_thread(thread); }
void select_no_thread() { switch_to_no_thread(); }
bool threads_exist() { return any_thread_exists(); }
thread_info *thread_of_ptid(ptid_t ptid) { return thread_by_ptid(ptid); }
thread_info *any_thread_of(inferior *inf) { return any_thread_of_inferior(inf); }
thread_info *any_live_thread_of(inferior *inf) { return any_live_thread_of_inferior(inf); }
thread_info *thread_numbered(int number) { return thread_by_global_number(number); }

thread_run_state thread_state_of(const thread_info *thread) {
  switch (thread->state) {
    case THREAD_STOPPED:
      return thread_run_state::stopped;
    case THREAD_RUNNING:
      return thread_run_state::running;
    case THREAD_EXITED:
      break;
  }
  return thread_run_state::exited;
}

int thread_number(const thread_info *thread) { return thread->per_inferior_num; }
int thread_global_number(const thread_info *thread) { return thread->global_num; }
ptid_t thread_ptid(const thread_info *thread) { return thread->ptid; }
inferior *thread_inferior(const thread_info *thread) { return thread->inf; }
bool thread_in_inferior_call(const thread_info *thread) {
  return thread->control.in_inferior_call != 0;
}
zek_signal thread_stop_signal(const thread_info *thread) {
  return static_cast<zek_signal>(thread->suspend.stop_signal);
}

const std::optional<std::string> &thread_user_name(const thread_info *thread) {
  return thread->name;
}
void set_thread_user_name(thread_info *thread, std::optional<std::string> name) {
  thread->name = std::move(name);
}

const std::vector<program_space *> &program_space_list() { return all_program_spaces(); }
program_space *selected_program_space() { return current_program_space(); }
void select_program_space(program_space *space) { set_current_program_space(space); }
objfile *program_space_main_objfile(const program_space *space) { return space->symfile_objfile; }
const std::string &program_space_exec_name(const program_space *space) {
  return space->exec_filename;
}
const std::vector<objfile *> &program_space_objfiles(const program_space *space) {
  return space->objfiles;
}

registry_data *new_program_space_slot(void (*forget)(program_space *space, void *datum)) {
  return register_program_space_data_key(nullptr, forget);
}
void *program_space_slot(program_space *space, registry_data *slot) {
  return fetch_program_space_data(space, slot);
}
void set_program_space_slot(program_space *space, registry_data *slot, void *datum) {
  store_program_space_data(space, slot, datum);
}
