// The front ends' inferiors, threads and program spaces over the inferior
// floor's records.
#include "zek/api/threads.h"

#include <utility>

#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread.h"
#include "zek/infrun/thread_fsm.h"
#include "zek/target/target.h"

bool process_running() { return any_live_inferior(); }
bool program_executing() { return any_thread_running(); }

std::vector<inferior_handle> inferior_handle::all() {
  const std::vector<inferior *> &list = all_inferiors();
  return {list.begin(), list.end()};
}
inferior_handle inferior_handle::selected() { return inferior_handle(current_inferior()); }
inferior_handle inferior_handle::numbered(int number) {
  return inferior_handle(find_inferior_by_number(number));
}
inferior_handle inferior_handle::add_with_own_spaces() {
  return inferior_handle(add_inferior_with_spaces());
}

int inferior_handle::number() const { return inf_->number; }
int inferior_handle::pid() const { return inf_->pid; }
bool inferior_handle::was_attached() const { return inf_->was_attached; }
program_space_handle inferior_handle::space() const { return program_space_handle(inf_->pspace); }
arch_handle inferior_handle::arch() const { return arch_handle(inf_->arch); }
std::optional<int64_t> inferior_handle::exit_code() const {
  if (!inf_->exit_code_valid) return std::nullopt;
  return inf_->exit_code;
}
inferior_environment &inferior_handle::environment() const { return inf_->environment; }
thread_handle inferior_handle::any_thread() const {
  return thread_handle(any_thread_of_inferior(inf_));
}
thread_handle inferior_handle::any_live_thread() const {
  return thread_handle(any_live_thread_of_inferior(inf_));
}
thread_handle inferior_handle::thread_with_target_handle(const uint8_t *handle, int length) const {
  return thread_handle(thread_from_handle(handle, length, inf_));
}
void inferior_handle::select() const { set_current_inferior(inf_); }
void inferior_handle::select_with_thread(thread_handle thread) const {
  set_current_inferior(inf_);
  if (thread)
    switch_to_thread(thread.get());
  else
    switch_to_no_thread();
  set_current_program_space(inf_->pspace);
}
void inferior_handle::remove() const { delete_inferior(inf_); }

std::vector<thread_handle> thread_handle::all() {
  std::vector<thread_handle> list;
  for (inferior *inf : all_inferiors())
    for (thread_info *tp : inf->threads) list.emplace_back(tp);
  return list;
}
bool thread_handle::any() { return any_thread_exists(); }
bool thread_handle::any_selected() { return inferior_ptid != null_ptid; }
ptid_t thread_handle::selected_ptid() { return inferior_ptid; }
thread_handle thread_handle::selected() { return thread_handle(current_thread_or_null()); }
void thread_handle::select_none() { switch_to_no_thread(); }
thread_handle thread_handle::of_ptid(ptid_t ptid) { return thread_handle(thread_by_ptid(ptid)); }
thread_handle thread_handle::numbered(int number) {
  return thread_handle(thread_by_global_number(number));
}

thread_run_state thread_handle::state() const {
  switch (thread_->state) {
    case THREAD_STOPPED:
      return thread_run_state::stopped;
    case THREAD_RUNNING:
      return thread_run_state::running;
    case THREAD_EXITED:
      break;
  }
  return thread_run_state::exited;
}

int thread_handle::number() const { return thread_->per_inferior_num; }
int thread_handle::global_number() const { return thread_->global_num; }
ptid_t thread_handle::ptid() const { return thread_->ptid; }
inferior_handle thread_handle::owner() const { return inferior_handle(thread_->inf); }
zek_signal thread_handle::stop_signal() const {
  return static_cast<zek_signal>(thread_->suspend.stop_signal);
}
bool thread_handle::in_inferior_call() const { return thread_->control.in_inferior_call != 0; }
const std::optional<std::string> &thread_handle::user_name() const { return thread_->name; }
void thread_handle::set_user_name(std::optional<std::string> name) const {
  thread_->name = std::move(name);
}
void thread_handle::select() const { switch_to_thread(thread_); }

bool thread_handle::alive() const { return top_target_thread_alive(thread_->ptid); }
int thread_handle::core() const { return top_target_core_of_thread(thread_->ptid); }
std::vector<uint8_t> thread_handle::target_handle() const {
  return top_of_target_stack()->thread_info_to_thread_handle(thread_);
}
const char *thread_handle::target_name() const {
  return top_of_target_stack()->thread_name(thread_);
}
const char *thread_handle::finished_command_reason() const {
  if (thread_->fsm == nullptr || !thread_->fsm->is_finished()) return nullptr;
  return async_reason_lookup(thread_->fsm->async_reply_reason_of());
}

std::vector<program_space_handle> program_space_handle::all() {
  const std::vector<program_space *> &list = all_program_spaces();
  return {list.begin(), list.end()};
}
program_space_handle program_space_handle::selected() {
  return program_space_handle(current_program_space());
}
objfile *program_space_handle::main_objfile() const { return space_->symfile_objfile; }
const std::vector<objfile *> &program_space_handle::objfiles() const { return space_->objfiles; }
const std::string &program_space_handle::exec_name() const { return space_->exec_filename; }
void program_space_handle::select() const { set_current_program_space(space_); }

registry_data *program_space_handle::new_slot_told(void (*forget)(program_space *, void *)) {
  return register_program_space_data_key(nullptr, forget);
}
void *program_space_handle::slot(registry_data *slot) const {
  return fetch_program_space_data(space_, slot);
}
void program_space_handle::set_slot(registry_data *slot, void *datum) const {
  store_program_space_data(space_, slot, datum);
}

program_space *selected_program_space() { return current_program_space(); }
const std::vector<objfile *> &program_space_objfiles(const program_space *space) {
  return space->objfiles;
}
