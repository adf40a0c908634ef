// The process stratum's shared answers: a target with a current thread
// has memory, a stack and registers; the architecture and address space
// are those of the current inferior.
#include "zek/target/inf_child.h"

#include "zek/arch/arch_utils.h"
#include "zek/infrun/inferior.h"
#include "zek/infrun/progspace.h"
#include "zek/infrun/zekthread.h"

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
