// Execution control: its settings and signal dispositions (all-stop or
// non-stop, scheduler locking, fork and exec following, displaced stepping,
// direction, observer mode, "handle" and "info signals"), and the run-control
// engine: resuming, the step-over queue, waiting for events, the stop-event
// state machine, stepping decisions, normal stops and the event loop's entry.
#pragma once

#include <span>

#include "zek/arch/frame.h"
#include "zek/cli/cli_decode.h"
#include "zek/inferior/inferior.h"
#include "zek/target/target.h"
#include "zeksupport/attributes.h"
#include "zeksupport/ptid.h"
#include "zeksupport/signals.h"

class readonly_detached_regcache;
class zekarch;
struct address_space;
struct bpstat;
struct breakpoint;
struct cmd_list_element;
struct symtab_and_line;
struct thread_info;
struct value;
enum bptype : int;

// The texts the enumeration settings point at (compared by identity).
extern const char follow_fork_mode_child[];
extern const char follow_fork_mode_parent[];
extern const char follow_exec_mode_new[];
extern const char follow_exec_mode_same[];
extern const char schedlock_off[];
extern const char schedlock_on[];
extern const char schedlock_step[];
extern const char schedlock_replay[];
extern const char exec_forward[];
extern const char exec_reverse[];

// Execution control's settings and the direction it runs in.  A fresh
// session has those start-up left.
struct run_control_settings {
  unsigned int debug_infrun = 0;
  bool debug_displaced = false;
  bool non_stop = false;
  bool non_stop_setting = false;
  int stop_on_solib_events = 0;
  const char *follow_fork_mode_string = follow_fork_mode_parent;
  const char *follow_exec_mode_string = follow_exec_mode_same;
  const char *scheduler_mode = schedlock_replay;
  const char *exec_direction_setting = exec_forward;
  bool sched_multi = false;
  bool step_stop_if_no_debug = false;
  auto_boolean can_use_displaced_stepping = AUTO_BOOLEAN_AUTO;
  int execution_direction = 0;
  bool detach_on_fork = true;
  bool disable_randomization = true;
  bool observer_mode = false;
  bool observer_mode_setting = false;
};
extern run_control_settings run_control;

int get_signal_stop(zek_signal sig);
int get_signal_print(zek_signal sig);
int get_signal_program(zek_signal sig);
// Each returns the old value.
int set_signal_stop(zek_signal sig, int value);
int set_signal_print(zek_signal sig, int value);
int set_signal_program(zek_signal sig, int value);
// One flag per signal: a signal catchpoint wants it.
void set_signal_catch_flags(std::span<const int> flags);
// 1 to 15, else "Only signals 1-15 are valid as numeric signals. ...".
zek_signal numeric_signal_from_command(int num);
void send_program_signals_to_target();
// The silent-pass flags over the other tables, for one signal or (-1) all.
void refresh_signal_pass_flag(int sig);
void refresh_all_signal_pass_flags();
int get_signal_silent_pass(zek_signal sig);
// The signals the target may pass to the program without reporting them.
std::span<const unsigned char> signal_silent_pass_flags();
// The signal tables and the execution settings back at their start-up
// values (tests).
void reset_signal_tables();

void handle_command(const char *args, int from_tty);
void info_signals_command(const char *args, int from_tty);
// Whether the target runs in non-stop mode now.
bool target_is_non_stop_p();
void update_observer_mode();
value *make_siginfo_value(zekarch *arch);

void _initialize_infrun();

// ---------------------------------------------------------------------------
// The run-control engine.

// How a stepping command treats calls.
enum step_over_calls_kind : int32_t {
  step_into_calls = 0,
  step_over_all_calls = 1,
  step_over_undebuggable_calls = 2,
};

// The record of the target event being handled.
struct execution_control_state {
  ptid_t ptid = null_ptid;
  thread_info *event_thread = nullptr;
  target_waitstatus ws{};
  int func_info_valid = 0;
  CORE_ADDR func_start = 0;
  CORE_ADDR func_end = 0;
  const char *func_name = nullptr;
  int keep_waiting = 0;
  int hit_single_step_breakpoint = 0;
};

enum inferior_event_type : int { INF_EVENT_PENDING = 0, INF_EVENT_COMMAND_DONE = 1 };

// Step-over kind bits.
inline constexpr int STEP_OVER_BREAKPOINT = 1;
inline constexpr int STEP_OVER_WATCHPOINT = 2;

// The in-line step-over in progress (at most one in the debugger).
struct step_over_record {
  const address_space *aspace = nullptr;
  CORE_ADDR address = 0;
  int nonsteppable_watchpoint = 0;
  int thread = -1;
};
extern step_over_record step_over_info;

// The current ptid when the last proceed started.
extern ptid_t previous_current_ptid;
extern int stop_id;
// What the last stop was: a random signal, a dummy frame's end, whether it
// shows the frame.  A fresh session has not stopped.
struct stop_event_state {
  int stopped_by_random_signal = 0;
  int stop_stack_dummy = 0;
  int stop_shows_frame = 0;
  // Set by the target between an interrupt's send and the stop it meets;
  // taken by the next signal stop, dropped when the user resumes.
  bool interrupt_unanswered = false;
};
extern stop_event_state stop_events;
extern cmd_list_element *stop_command_element;

// Resuming.
void clear_proceed_status_thread(thread_info *tp);
void clear_proceed_status(int step);
void reset_wait_state();
void proceed(CORE_ADDR addr, zek_signal siggnal);
void resume(zek_signal sig);
void do_target_resume(ptid_t resume_ptid, int step, zek_signal sig);
ptid_t user_resume_ptid(int step);
ptid_t effective_resume_ptid(int step);
int schedlock_applies(thread_info *tp);
int currently_stepping(thread_info *tp);
int pending_step_over_kind(thread_info *tp);
int plan_software_single_step(zekarch *arch, CORE_ADDR pc);
void keep_going_pass_signal(execution_control_state *ecs);
void keep_going(execution_control_state *ecs);
void prepare_to_wait(execution_control_state *ecs);
void stop_waiting(execution_control_state *ecs);
void record_step_origin(frame_info *frame, const symtab_and_line &sal);
void reset_thread_step_over_flags(thread_info *tp);

// The step-over queue and displaced stepping (no architecture here has the
// hooks, so every step-over is done in-line).
void clear_step_over_info();
// Undoes a resumption of PTID's threads that failed half-way (a breakpoint
// the target refused): none of those still stopped waits for a step-over
// or counts as resumed, and their run state is what they do.  True when
// one of them had been told running.
bool abandon_failed_resumption(ptid_t ptid);
bool step_over_info_valid_p();
int start_step_over();
bool displaced_stepping_usable(thread_info *tp);
int displaced_step_prepare(thread_info *tp);
int finish_displaced_step(thread_info *tp, zek_signal signal);
thread_info *displaced_step_in_progress_thread(inferior *inf);
struct displaced_step_closure;
// The current inferior's copied instruction when ADDRESS is its scratch pad.
displaced_step_closure *displaced_step_closure_at(CORE_ADDR address);
void infrun_on_inferior_exit(inferior *inf);
bool step_over_covers_address(const address_space *aspace, CORE_ADDR address);
bool thread_steps_over_breakpoint(int global_num);
int step_over_removes_watchpoints();
int switch_back_to_stepped_thread(execution_control_state *ecs);
int restart_stepped_thread(thread_info *tp);

// Waiting for events.
ptid_t do_target_wait(ptid_t wait_ptid, target_waitstatus *status, int options);
void stop_all_threads();
void save_pending_status(thread_info *tp, const target_waitstatus &ws);
void adjust_pc_after_trap(thread_info *tp, const target_waitstatus &ws);
void infrun_async(int enable);
void mark_infrun_event_source();
// Whether the event source is marked (tests and the synchronous loop).
bool infrun_event_source_marked();
void context_switch_to_event_thread(execution_control_state *ecs);
// One trace of a wait's result, written as one text.
void trace_target_wait_result(ptid_t waited, ptid_t result, const target_waitstatus &ws);
void set_last_wait_status(ptid_t ptid, const target_waitstatus &status);
void get_last_wait_status(ptid_t *ptid, target_waitstatus *status);
void forget_last_wait_ptid();
void infrun_on_thread_stop_requested(ptid_t ptid);
// Attaches run control to the thread and inferior observers; once.
void init_run_control_observers();
void reinstall_input_handler();
void all_uis_start_sync_execution();
void all_uis_finish_sync_execution();

// Follows a fork caught at the current thread's last stop; false when the
// thread must not be resumed.
bool follow_pending_fork();
// Sets up the inferiors of parent and child and tells the target; nonzero
// when the resume must not go on.
int follow_fork_inferior(int follow_child, int detach_fork);
void follow_inferior_reset_breakpoints();
// The current inferior, a vfork child, execs (1) or exits (0): its parent
// is released.
void handle_vfork_child_exec_or_exit(int exec);

// Handling events.
void handle_inferior_event(execution_control_state *ecs);
void handle_signal_stop(execution_control_state *ecs);
// The target stopped for something else after the user's interrupt went
// out, and the stub may have dropped that interrupt: the next signal stop
// that would not be reported is reported as the interrupt (SIGINT).
void note_unanswered_interrupt();
void forget_unanswered_interrupt();
int handle_syscall_stop(execution_control_state *ecs);
void process_event_stop_test(execution_control_state *ecs);
void finish_step_range(execution_control_state *ecs);
void fill_stop_function_info(zekarch *arch, execution_control_state *ecs);
stop_kind get_inferior_stop_soon(execution_control_state *ecs);

// Step-resume breakpoints and stop services.
void insert_step_resume_breakpoint_at_sal_1(zekarch *arch, const symtab_and_line &sal, frame_id id,
                                            bptype kind);
void insert_step_resume_breakpoint_at_sal(zekarch *arch, const symtab_and_line &sal, frame_id id);
void insert_hp_step_resume_breakpoint_at_frame(frame_info *frame);
void insert_step_resume_breakpoint_at_caller(frame_info *next_frame);
void delete_thread_momentary_breakpoints(thread_info *tp);
void for_each_stopped_thread(void (*fn)(thread_info *));

// Normal stops.  1 when a stop hook resumed the program.
int normal_stop();
int current_stop_id();
void clear_exit_convenience_variables();
void remove_breakpoints_at_stop();

// The event loop's entry and the synchronous loop.
void dispatch_inferior_event(inferior_event_type type, void *client_data);
void handle_pending_inferior_event(void *client_data);
void wait_for_inferior();
void wait_for_remote_start(int from_tty);
void finish_displaced_steps_before_detach();
using continuation_function = void (*)(void *argument, int error);
using continuation_free_function = void (*)(void *argument);
void queue_inferior_continuation(continuation_function function, void *argument,
                                 continuation_free_function free_function);
void run_inferior_continuations(int error);
void discard_inferior_continuations(inferior *inf);

// Every record of the run-control engine back at its start (tests).
void reset_run_control_state();

// One complete trace line on the log stream while "debug infrun" is on;
// the text carries its own "infrun: " prefix and newline.
void infrun_debug_printf(const char *fmt, ...) ZEK_PRINTF(1, 2);
// The step-over record and every inferior's displaced-stepping state
// cleared.
void reset_step_over_state();
// The event source unmarked and the last wait forgotten.
void reset_wait_records();
// After a foreground execution command: runs the event loop until the
// command's stop has been handled and the prompt is due again.
void wait_sync_command_done();

// The stepping commands (step, next, stepi, nexti, until, advance, finish)
// and the "print finish" setting.
void _initialize_infcmd_step();

// A thread's stop state kept across an inferior call: its suspend record,
// its registers, and the signal information of the stop.
struct suspend_state_snapshot;
// A thread's control record and the stop globals, kept the same way.
struct control_state_snapshot;
suspend_state_snapshot *save_suspend_state();
void restore_suspend_state(suspend_state_snapshot *snapshot);
// Writes SNAPSHOT back into the current thread and keeps it: when the
// target refuses the registers, the caller still holds them.
void write_back_suspend_state(const suspend_state_snapshot *snapshot);
void discard_suspend_state(suspend_state_snapshot *snapshot);
readonly_detached_regcache *suspend_state_registers(suspend_state_snapshot *snapshot);
control_state_snapshot *save_control_state();
void restore_control_state(control_state_snapshot *snapshot);
void discard_control_state(control_state_snapshot *snapshot);
