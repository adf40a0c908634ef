// Taking over a program found stopped at connect, until execution control
// offers its own: one wait through the target stack, the threads marked
// stopped and the frame printed.
#include "zek/remote/infrun_pending.h"

#include "zek/arch/frame.h"
#include "zek/arch/frame_print.h"
#include "zek/infrun/zekthread.h"
#include "zek/target/target.h"

void start_program_control(int from_tty) {
  target_waitstatus status;
  ptid_t ptid = target_wait(minus_one_ptid, &status, 0);
  if (thread_info *tp = thread_by_ptid(ptid)) switch_to_thread(tp);
  mark_threads_executing(minus_one_ptid, false);
  set_threads_running(minus_one_ptid, false);
  reinit_frame_cache();
  if (any_thread_exists() && inferior_ptid != null_ptid)
    print_stack_frame_safe(get_selected_frame(nullptr), false, SRC_AND_LOC, true);
  (void)from_tty;
}
