// The state machine of an execution command that needs several stops of
// its thread (stepping N lines, finishing a frame, running to a location,
// an inferior call), and the stop reasons the machine interface prints.
// The thread record owns its machine and tears it down when the thread
// exits; execution control defines the machines.
#pragma once

class interp;
struct thread_info;
struct finish_result;

enum async_reply_reason : int {
  EXEC_ASYNC_BREAKPOINT_HIT = 0,
  EXEC_ASYNC_WATCHPOINT_TRIGGER,
  EXEC_ASYNC_READ_WATCHPOINT_TRIGGER,
  EXEC_ASYNC_ACCESS_WATCHPOINT_TRIGGER,
  EXEC_ASYNC_FUNCTION_FINISHED,
  EXEC_ASYNC_LOCATION_REACHED,
  EXEC_ASYNC_WATCHPOINT_SCOPE,
  EXEC_ASYNC_END_STEPPING_RANGE,
  EXEC_ASYNC_EXITED_SIGNALLED,
  EXEC_ASYNC_EXITED,
  EXEC_ASYNC_EXITED_NORMALLY,
  EXEC_ASYNC_SIGNAL_RECEIVED,
  EXEC_ASYNC_SOLIB_EVENT,
  EXEC_ASYNC_FORK,
  EXEC_ASYNC_VFORK,
  EXEC_ASYNC_SYSCALL_ENTRY,
  EXEC_ASYNC_SYSCALL_RETURN,
  EXEC_ASYNC_EXEC,
};

class thread_fsm {
 public:
  // Captures the interpreter the current command came through.
  thread_fsm();
  virtual ~thread_fsm() = default;
  thread_fsm(const thread_fsm &) = delete;
  thread_fsm &operator=(const thread_fsm &) = delete;

  // Releases what the command set up; once, finished or not.
  virtual void tear_down(thread_info *) {}
  // Whether the thread stays stopped; false: the next step is set up.
  virtual bool check_stop(thread_info *) { return true; }
  virtual finish_result *result_value() { return nullptr; }
  virtual bool reports_stop() { return true; }
  async_reply_reason async_reply_reason_of() { return do_async_reply_reason(); }

  bool is_finished() const { return m_finished; }
  void mark_finished() { m_finished = true; }

  interp *issuing_interp;

 protected:
  virtual async_reply_reason do_async_reply_reason();

 private:
  bool m_finished = false;
};
