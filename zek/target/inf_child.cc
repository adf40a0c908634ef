// The process stratum's shared answers: a target with a current thread
// has memory, a stack and registers; the architecture and address space
// are those of the current inferior.
#include "zek/target/inf_child.h"

#include "zek/arch/arch_utils.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/support/pager.h"
#include "zek/target/corefile.h"
#include "zek/support/ui.h"
#include "zek/target/target_upcalls.h"

process_stratum_target::~process_stratum_target() = default;

namespace {

bool have_current_thread() { return !(inferior_ptid == null_ptid); }

}  // namespace

bool process_stratum_target::supplies_all_memory() { return have_current_thread(); }
bool process_stratum_target::supplies_memory() { return have_current_thread(); }
bool process_stratum_target::supplies_stack() { return have_current_thread(); }
bool process_stratum_target::supplies_registers() { return have_current_thread(); }

zekarch *process_stratum_target::thread_architecture(ptid_t) { return target_zekarch(); }

address_space *process_stratum_target::thread_address_space(ptid_t) {
  return current_address_space();
}

address_space *current_address_space() { return current_inferior()->aspace; }

void announce_detach(int from_tty) {
  if (!from_tty) return;
  const std::string &exec = current_program_space()->exec_filename;
  printf_unpaged(zek_stdout, "Detaching from program: %s, %s\n", exec.c_str(),
                 top_target_pid_to_str(ptid_t{inferior_ptid.pid, 0, 0}).c_str());
}

void standard_mourn_inferior() {
  inferior *inf = current_inferior();
  switch_to_no_thread();
  if (target_upcall_hooks().mark_locations_not_inserted)
    target_upcall_hooks().mark_locations_not_inserted();
  if (inf != nullptr && inf->pid != 0) exit_inferior(inf);
  invalidate_all_regcaches();
  reopen_exec_file_if_changed();
  reinit_frame_cache();
}
