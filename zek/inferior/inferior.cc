// Inferiors: construction, the list and its never-reused numbers, the
// current inferior, process start, exit, detach, deletion and pruning,
// the registry wrappers and the selected-inferior announcement.
#include "zek/inferior/inferior.h"
#include "zek/support/session_reset.h"

#include <algorithm>
#include <cstdlib>

#include "zek/inferior/inferior_hooks.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/ui_out.h"
#include "zek/support/identity_index.h"
#include "zeksupport/errors.h"

namespace {

constexpr const char *zek_source_file = "zek/inferior";

// Never destroyed, like the program spaces the inferiors are bound to.
struct inferior_state {
  std::vector<inferior *> inferiors;
  inferior *current = nullptr;
  int highest_inferior_num = 0;
  identity_index<inferior> alive;
};

inferior_state &state() {
  static inferior_state *s = new inferior_state;
  return *s;
}

void call_adapted(void (*func)(void *, void *), void *container, void *value) {
  reinterpret_cast<void (*)(inferior *, void *)>(func)(static_cast<inferior *>(container), value);
}

bool listed(const inferior *inf) {
  const auto &list = state().inferiors;
  return std::find(list.begin(), list.end(), inf) != list.end();
}

void exit_inferior_1(inferior *inf, bool silent) {
  if (!listed(inf)) return;
  for (thread_info *tp : std::vector<thread_info *>(inf->threads)) {
    if (silent)
      delete_thread_silent(tp);
    else
      delete_thread(tp);
  }
  // The frames of the threads just deleted go before the observers (script
  // handlers among them) can ask for them.
  frame_cache_hooks().invalidate_all_regcaches();
  frame_cache_hooks().reinit_frame_cache();
  zek::observers::events.inferior_exit.notify(inf);
  inf->pid = 0;
  inf->pid_is_invented = false;
  inf->target_data.reset();
  if (inf->vfork_parent != nullptr) {
    inf->vfork_parent->vfork_child = nullptr;
    inf->vfork_parent = nullptr;
  }
  if (inf->vfork_child != nullptr) {
    inf->vfork_child->vfork_parent = nullptr;
    inf->vfork_child = nullptr;
  }
  inf->detach_after_vfork = false;
  inf->stop_soon = NO_STOP_QUIETLY;
  frame_cache_hooks().invalidate_all_regcaches();
  frame_cache_hooks().reinit_frame_cache();
}

}  // namespace

inferior_event_settings event_printing;

void refcounted_object::decref() {
  --m_refcount;
  zek_assert_as(m_refcount >= 0, "m_refcount >= 0");
}

private_inferior::~private_inferior() = default;

inferior::inferior(int pid_)
    : identity(state().alive.enter(this)),
      pid(pid_),
      environment(inferior_environment::from_host_environment()) {
  number = ++state().highest_inferior_num;
  registry_alloc_data(&inferior_data_registry(), &registry);
}

inferior::~inferior() {
  continuations.clear();
  if (registry.data != nullptr)
    registry_container_free_data(&inferior_data_registry(), call_adapted, this, &registry);
  // The thread records outlive nothing: the list is empty or every
  // thread exited; free what is left.
  for (thread_info *tp : threads) delete tp;
  state().alive.leave(identity);
}

const std::vector<inferior *> &all_inferiors() {
  current_inferior();
  return state().inferiors;
}

inferior *create_inferior_object(int pid) {
  auto *inf = new inferior(0);
  state().inferiors.push_back(inf);
  zek::observers::events.inferior_added.notify(inf);
  if (pid != 0) set_inferior_process(inf, pid);
  return inf;
}

inferior *add_inferior_announced(int pid) {
  inferior *inf = create_inferior_object(pid);
  if (event_printing.print_inferior_events) {
    if (pid != 0)
      stdout_printf_unpaged("[New inferior %d (%s)]\n", inf->number,
                            inferior_pid_text(pid).c_str());
    else
      stdout_printf_unpaged("[New inferior %d]\n", inf->number);
  }
  return inf;
}

void set_inferior_process(inferior *inf, int pid) {
  if (!any_thread_exists()) reset_thread_list();
  inf->pid = pid;
  inf->exit_code_valid = false;
  inf->exit_code = 0;
  zek::observers::events.inferior_appeared.notify(inf);
}

void exit_inferior(inferior *inf) { exit_inferior_1(inf, false); }
void exit_inferior_quietly(inferior *inf) { exit_inferior_1(inf, true); }

void detach_inferior(inferior *inf) {
  int pid = inf->pid;
  exit_inferior_1(inf, false);
  if (event_printing.print_inferior_events)
    stdout_printf_unpaged("[Inferior %d (%s) detached]\n", inf->number,
                          inferior_pid_text(pid).c_str());
}

void discard_all_inferiors() {
  for (inferior *inf : std::vector<inferior *>(all_inferiors()))
    if (inf->pid != 0) exit_inferior_quietly(inf);
}

void delete_inferior(inferior *inf) {
  if (!listed(inf)) return;
  for (thread_info *tp : std::vector<thread_info *>(inf->threads)) delete_thread_silent(tp);
  std::erase(state().inferiors, inf);
  zek::observers::events.inferior_removed.notify(inf);
  program_space *pspace = inf->pspace;
  if (pspace != nullptr && program_space_without_inferior(pspace)) delete_program_space(pspace);
  delete inf;
}

void prune_inferiors() {
  for (inferior *inf : std::vector<inferior *>(all_inferiors()))
    if (inf->refcount() == 0 && inf->auto_remove && inf->pid == 0) delete_inferior(inf);
}

void setup_initial_inferior() {
  inferior_state &s = state();
  if (s.current != nullptr) return;
  setup_initial_program_space();
  inferior *inf = create_inferior_object(0);
  inf->incref();
  s.current = inf;
  inf->pspace = current_program_space();
  inf->aspace = inf->pspace->aspace;
}

namespace {

// A fresh session's list: the first inferior alone, numbered 1, without a
// process or threads, and the inferior and thread numbers restarting.
// Before start-up has made the first inferior there is nothing to put back.
void reset_inferior_list() {
  inferior_state &s = state();
  if (s.inferiors.empty()) return;
  switch_to_no_thread();
  inferior *first = s.inferiors.front();
  set_current_inferior(first);
  set_current_program_space(first->pspace);
  for (inferior *inf : std::vector<inferior *>(s.inferiors)) {
    exit_inferior_quietly(inf);
    if (inf != first) delete_inferior(inf);
  }
  reset_thread_list();
  first->last_thread_number = 0;
  first->number = 1;
  s.highest_inferior_num = 1;
}

}  // namespace

inferior *current_inferior() {
  if (state().current == nullptr) current_program_space();
  return state().current;
}

void set_current_inferior(inferior *inf) {
  zek_assert_as(inf != nullptr, "inf != NULL");
  inf->incref();
  if (state().current != nullptr) state().current->decref();
  state().current = inf;
}

inferior *find_inferior_by_number(int number) {
  for (inferior *inf : all_inferiors())
    if (inf->number == number) return inf;
  return nullptr;
}

inferior *inferior_with_identity(unsigned long identity) { return state().alive.find(identity); }

inferior *find_inferior_pid(int pid) {
  zek_assert_as(pid != 0, "pid != 0");
  for (inferior *inf : all_inferiors())
    if (inf->pid == pid) return inf;
  return nullptr;
}

inferior *find_inferior_of_ptid(ptid_t ptid) { return find_inferior_pid(ptid.pid); }

inferior *inferior_of_program_space(program_space *pspace) {
  inferior *cur = current_inferior();
  if (cur->pspace == pspace) return cur;
  for (inferior *inf : all_inferiors())
    if (inf->pspace == pspace) return inf;
  return nullptr;
}

inferior *first_inferior_matching(int (*predicate)(inferior *, void *), void *data) {
  for (inferior *inf : std::vector<inferior *>(all_inferiors()))
    if (listed(inf) && predicate(inf, data) != 0) return inf;
  return nullptr;
}

bool any_inferior_has_process() {
  for (inferior *inf : all_inferiors())
    if (inf->pid != 0) return true;
  return false;
}

int count_inferiors() { return static_cast<int>(all_inferiors().size()); }

std::string inferior_pid_text(int pid) {
  if (pid == 0) return "<null>";
  return process_name_hooks().pid_to_str(ptid_t{pid, 0, 0});
}

void announce_selected_inferior(ui_out *uiout) {
  inferior *inf = current_inferior();
  const std::string &exec = inf->pspace->exec_filename;
  uiout->print_message("[Switching to inferior %d [%s] (%s)]\n", inf->number,
                       inferior_pid_text(inf->pid).c_str(),
                       exec.empty() ? "<noexec>" : exec.c_str());
}

registry_data *register_inferior_data_key(void (*save)(inferior *, void *),
                                          void (*free)(inferior *, void *)) {
  return registry_register_data(&inferior_data_registry(),
                                reinterpret_cast<void (*)(void *, void *)>(save),
                                reinterpret_cast<void (*)(void *, void *)>(free));
}

void store_inferior_data(inferior *inf, registry_data *key, void *value) {
  registry_grow_data(&inferior_data_registry(), &inf->registry);
  registry_set_data(&inf->registry, key, value);
}

void *fetch_inferior_data(inferior *inf, registry_data *key) {
  registry_grow_data(&inferior_data_registry(), &inf->registry);
  return registry_data_get(&inf->registry, key);
}

void clear_inferior_data(inferior *inf) {
  registry_grow_data(&inferior_data_registry(), &inf->registry);
  registry_clear_data(&inferior_data_registry(), call_adapted, inf, &inf->registry);
}

void _install_inferior() {
  register_session_snapshot(event_printing);
  register_session_reset(reset_inferior_list);
}
