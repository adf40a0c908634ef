// What execution control keeps of the threads beside their records: the
// target's thread list and liveness, the threads' texts and variables,
// saved selections, the thread commands and listings, and a thread's
// momentary breakpoints.
#pragma once

#include <string>

#include "zek/inferior/zekthread.h"

// The target's word on the thread list, its handles and its liveness.
void refresh_thread_list();
void delete_dead_threads();
thread_info *thread_from_handle(const zek_byte *handle, int len, inferior *inf);
bool thread_is_alive(thread_info *thread);

std::string thread_target_id_text(thread_info *thread);
value *thread_number_value(zekarch *arch, bool global);

// Restores the current inferior, thread and frame at the end of a scope.
class saved_thread_selection {
 public:
  saved_thread_selection();
  ~saved_thread_selection();
  saved_thread_selection(const saved_thread_selection &) = delete;
  saved_thread_selection &operator=(const saved_thread_selection &) = delete;

 private:
  inferior *m_inf;
  thread_info *m_thread = nullptr;
  bool m_was_stopped = false;
  frame_id m_selected_frame_id = null_frame_id;
  int m_selected_frame_level = -1;
};

// The thread commands (thread, thread apply, taas, tfaas, thread name,
// thread find, info threads) and the thread settings and variables.
void _initialize_thread();

// Machine-interface and console listing of threads.
void print_thread_table(ui_out *uiout, const char *requested, bool global_ids, int pid,
                        bool show_global_ids);
void print_thread_info(ui_out *uiout, const char *requested, int pid);
void announce_selected_thread_frame(ui_out *uiout, unsigned selection);
void select_thread(const char *id_text, thread_info *thread);
void thread_command(const char *tidstr, int from_tty);

// A thread's momentary breakpoints: each is deleted if set and its field
// cleared.
void delete_step_resume_breakpoint(thread_info *thread);
void delete_exception_resume_breakpoint(thread_info *thread);
void delete_single_step_breakpoints(thread_info *thread);
// The thread's own single-step breakpoint is inserted at the pc.
bool thread_single_step_breakpoint_at(thread_info *thread, const address_space *aspace,
                                      CORE_ADDR pc);
