// The target layer's generic detach announcement and mourning, until that
// layer offers them.
#include "zek/remote/target_pending.h"

#include "zek/infrun/inferior.h"
#include "zek/infrun/progspace.h"
#include "zek/infrun/zekthread.h"
#include "zek/support/pager.h"
#include "zek/target/target.h"
#include "zek/top/ui.h"

// Prints the detach notice and clears away a departed inferior, each working on whatever is
// currently selected, so the notice belongs before the mourning, which deselects the thread.
void announce_detach(int from_tty) {
  if (!from_tty) return;
  const std::string &exec = current_program_space()->exec_filename;
  printf_unpaged(zek_stdout, "Detaching from program: %s, %s\n", exec.empty() ? "" : exec.c_str(),
                 top_target_pid_to_str(ptid_t{inferior_ptid.pid, 0, 0}).c_str());
}

void standard_mourn_inferior() {
  // Fetched before the thread is deselected; a null inferior or a pid of 0 skips the exit step.
  inferior *inf = current_inferior();
  switch_to_no_thread();
  if (inf != nullptr && inf->pid != 0) exit_inferior(inf);
}
