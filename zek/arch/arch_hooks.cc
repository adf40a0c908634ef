// The frame and architecture floor's hooks into the floors above: see
// arch_hooks.h.
#include "zek/arch/arch_hooks.h"

#include "zek/arch/arch.h"
#include "zek/support/installed_interface.h"

void frame_breakpoint_interface::delete_call_breakpoints(frame_id, thread_info *) {
  raise_not_supported("Breakpoints");
}
bool frame_breakpoint_interface::stopped_by_user_breakpoint(const block *, bpstat *) {
  raise_not_supported("Breakpoints");
}
frame_breakpoint_interface &frame_breakpoint_hooks() {
  return *installed_interface<frame_breakpoint_interface>();
}

void sparc_cfi_interface::init_sparc32_cfi(zekarch *) {}
sparc_cfi_interface &sparc_cfi_hooks() { return *installed_interface<sparc_cfi_interface>(); }

std::unique_ptr<zekarch> standalone_architecture_interface::make() {
  raise_not_supported("A standalone architecture");
}
