// Running and stopping the program as the front ends ask, its threads and
// terminal, and what they report when it stops or the selection changes.
#pragma once

#include <memory>

#include "zeksupport/signals.h"

class saved_thread_selection;
class ui_out;
struct thread_info;

// Whether threads stop and run one at a time ("set non-stop").
bool non_stop_mode();

// Runs the program backward while it lives, forward again after; raises
// when it already runs backward or the target cannot.
class reverse_execution_guard {
 public:
  reverse_execution_guard();
  ~reverse_execution_guard();
  reverse_execution_guard(const reverse_execution_guard &) = delete;
  reverse_execution_guard &operator=(const reverse_execution_guard &) = delete;
};

// Which threads a continue or interrupt is for: the current one (or, all-stop, as
// the scheduler settings say), every thread, or those of one inferior.
struct thread_scope {
  bool all = false;
  int thread_group = -1;  // an inferior's number; -1: none named
};
// Resumes the threads of SCOPE, in the background when BACKGROUND.
void continue_threads_in(const thread_scope &scope, bool background);
// Stops the threads of SCOPE.
void interrupt_threads_in(const thread_scope &scope);
// Waits until the command just started in the foreground is done.
void wait_for_foreground_command();

// Restores the selected thread and frame when it goes.
class thread_selection_keeper {
 public:
  thread_selection_keeper();
  ~thread_selection_keeper();
  thread_selection_keeper(const thread_selection_keeper &) = delete;
  thread_selection_keeper &operator=(const thread_selection_keeper &) = delete;

 private:
  std::unique_ptr<saved_thread_selection> m_saved;
};

// The terminal the program runs on; null for the debugger's own.
void set_program_terminal(const char *name);
const char *program_terminal();

// The "threads" listing of the thread REQUESTED names (null: all), of the
// process PID (-1: any).
void print_threads(ui_out *out, const char *requested, int pid);
// Asks the target which threads there are.
void refresh_threads();
// Detaches from the program, as "detach" does.
void detach_program();

// The selection reports the console prints: the inferior, and the thread
// and frame as SELECTION (observers' user_selected_what bits) says.
void announce_inferior_selection(ui_out *out);
void announce_thread_and_frame_selection(ui_out *out, unsigned selection);

// The stop report (frame, source line, displays when DISPLAYS).
void print_stop_report(ui_out *out, bool displays);
void print_signal_received(ui_out *out, zek_signal sig);
void print_end_of_stepping_range(ui_out *out);
void print_exit_by_signal(ui_out *out, zek_signal sig);
void print_program_exit(ui_out *out, int status);
void print_no_history(ui_out *out);
