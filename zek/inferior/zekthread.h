// Threads: the thread record with the per-thread state execution control
// keeps, the per-inferior thread lists and the two numberings, the current
// thread and switching, saved selections, iteration, the step-over chain,
// run-state setters, stack temporaries and thread-id texts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zek/inferior/frame_id.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/waitstatus.h"
#include "zeksupport/ptid.h"

class regcache;
class thread_fsm;
class ui_out;
class zekarch;
struct address_space;
struct bpstat;
struct breakpoint;
struct symbol;
struct symtab;
struct value;

enum thread_state : int32_t { THREAD_STOPPED = 0, THREAD_RUNNING = 1, THREAD_EXITED = 2 };

// A connection's own data on a thread.
class private_thread_info {
 public:
  virtual ~private_thread_info() = 0;
};

// The execution-control state of the thread's current command.
struct thread_control_state {
  breakpoint *step_resume_breakpoint = nullptr;
  breakpoint *exception_resume_breakpoint = nullptr;
  breakpoint *single_step_breakpoints = nullptr;
  CORE_ADDR step_range_low = 0;
  CORE_ADDR step_range_high = 0;
  symbol *step_origin_function = nullptr;
  int range_step_allowed = 0;
  frame_id step_origin_frame_id{};
  frame_id step_origin_stack_frame_id{};
  int trap_expected = 0;
  int finish_requested = 0;
  int in_inferior_call = 0;
  int32_t step_over_calls_mode = 0;
  int stopped_by_step = 0;
  bpstat *stop_bpstat = nullptr;
  int is_stepping_command = 0;
};

// The last stop's details, kept while the thread is not resumed.
struct thread_suspend_state {
  int32_t stop_signal = 0;
  int32_t stop_cause = 0;
  target_waitstatus pending_waitstatus{};
  int waitstatus_pending_p = 0;
  CORE_ADDR stop_pc = 0;
};

struct thread_info : refcounted_object {
  thread_info(inferior *inf, ptid_t ptid);
  ~thread_info();
  thread_info(const thread_info &) = delete;
  thread_info &operator=(const thread_info &) = delete;

  // Running: state becomes running (announced when it was stopped); not
  // running: stopped, and the thread leaves the step-over chain.
  void set_run_state(bool running);

  ptid_t ptid;
  int global_num = 0;
  int per_inferior_num = 0;
  // Tells it apart from every other thread record this process has made:
  // the global numbers start again when a new process starts, this never
  // does.
  const unsigned long identity;
  inferior *inf = nullptr;
  std::optional<std::string> name;
  int executing = 0;
  int resumed = 0;
  thread_state state = THREAD_STOPPED;
  thread_control_state control;
  thread_suspend_state suspend;
  int last_line = 0;
  symtab *last_symtab = nullptr;
  CORE_ADDR pc_at_resume = 0;
  int stepped_inserted_breakpoint = 0;
  int needs_breakpoint_step_over = 0;
  int needs_watchpoint_step_over = 0;
  int step_after_step_resume_breakpoint = 0;
  std::unique_ptr<thread_fsm> fsm;
  target_waitstatus pending_follow{};
  int stop_requested = 0;
  frame_id longjmp_origin_frame_id = null_frame_id;
  std::unique_ptr<private_thread_info> target_data;
  bool stack_temporaries_enabled = false;
  std::vector<value *> stack_temporaries;
  thread_info *step_over_prev = nullptr;
  thread_info *step_over_next = nullptr;
};

// The current thread's ptid; null when no thread is selected.
extern ptid_t inferior_ptid;

// Creating, deleting and looking up.
thread_info *new_thread_object(inferior *inf, ptid_t ptid);
thread_info *add_thread_silent(ptid_t ptid);
thread_info *add_thread_announced_with_data(ptid_t ptid, std::unique_ptr<private_thread_info> data);
thread_info *add_thread_announced(ptid_t ptid);
void delete_thread(thread_info *thread);
void delete_thread_silent(thread_info *thread);
void mark_thread_exited(thread_info *thread, bool silent);
// Every inferior's threads gone and the global thread numbers restarting
// (a kill or disconnect that leaves no process); each inferior's own
// numbers go on, and only a session reset restarts those.
void reset_thread_list();
void thread_change_ptid(ptid_t old_ptid, ptid_t new_ptid);
thread_info *thread_by_ptid(ptid_t ptid);
thread_info *thread_by_global_number(int number);
// The thread record with IDENTITY until it is freed; null after.
thread_info *thread_with_identity(unsigned long identity);
// The current thread; there must be one.
thread_info *inferior_thread();
// The current thread, or null when none is selected.
thread_info *current_thread_or_null();
thread_info *first_thread_of_inferior(inferior *inf);
thread_info *any_thread_of_inferior(inferior *inf);
thread_info *any_live_thread_of_inferior(inferior *inf);
// The predicate may delete the thread it is given.
thread_info *first_thread_matching(int (*predicate)(thread_info *, void *), void *data);
bool any_thread_exists();
int count_all_threads();
bool global_thread_number_valid(int number);
bool ptid_has_thread(ptid_t ptid);

// The current thread.
void switch_to_thread(thread_info *thread);
void switch_to_thread_without_registers(thread_info *thread);
void switch_to_no_thread();
void validate_registers_access();
bool can_access_registers_thread(thread_info *thread);
bool pc_in_thread_step_range(CORE_ADDR pc, thread_info *thread);

// Run-state flags over the non-exited threads matching a filter.
void set_threads_running(ptid_t ptid, bool running);
void commit_thread_run_state(ptid_t ptid);
void mark_threads_executing(ptid_t ptid, bool executing);
bool threads_are_executing();
// Some thread runs, as the user sees it or in fact: the target has
// something to interrupt, and nothing may read it meanwhile.
bool any_thread_running();
void update_threads_executing();
void set_threads_resumed(ptid_t ptid, bool resumed);
void set_threads_stop_requested(ptid_t ptid, bool stop);

// The step-over chain (its policy belongs to the stepping code).
extern thread_info *step_over_queue_head;
void step_over_chain_enqueue(thread_info *thread);
void step_over_chain_remove(thread_info *thread);
void thread_step_over_chain_remove(thread_info *thread);
void remove_from_step_over_chain_if_queued(thread_info *thread);
thread_info *thread_step_over_chain_next(thread_info *thread);
bool thread_is_in_step_over_chain(thread_info *thread);
bool thread_has_single_step_breakpoints_set(thread_info *thread);
void cancel_thread_execution_command(thread_info *thread);

// Values returned by inferior calls, kept while a call runs.
bool thread_stack_temporaries_enabled(thread_info *thread);
void push_thread_stack_temporary(thread_info *thread, value *v);
bool value_in_thread_stack_temporaries(value *v, thread_info *thread);
value *get_last_thread_stack_temporary(thread_info *thread);
// Collects the thread's stack temporaries for one top-level evaluation: the
// values calls return stay where they are until the scope ends.
class enable_thread_stack_temporaries {
 public:
  explicit enable_thread_stack_temporaries(thread_info *thread);
  ~enable_thread_stack_temporaries();
  enable_thread_stack_temporaries(const enable_thread_stack_temporaries &) = delete;
  enable_thread_stack_temporaries &operator=(const enable_thread_stack_temporaries &) = delete;

 private:
  thread_info *m_thread;
};

// Thread ids and texts.
bool inferior_qualified_thread_ids();
// In a rotating print cell: valid until 16 more such texts were made.
const char *thread_id_text(thread_info *thread);
bool several_threads_seen();

// Every thread of every inferior, inferiors in list order, each in its own
// order; a copy, so that the walk survives deletions.
std::vector<thread_info *> all_threads_list();
// The same for threads matching a filter that have not exited.
std::vector<thread_info *> matching_non_exited_threads(ptid_t filter);
